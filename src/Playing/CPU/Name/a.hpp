#pragma once
// The computer opponents' names and the names of their levels: the title
// offers them in its menus and hands the chosen ones to the playing screen,
// the computer player plays by the names and a computer field shows both.
// Each is one string for the whole run, so callers may keep a reference and
// compare against it.
#include <string>

#include "Utility/VLArray/a.hpp"

// A name behind a function.
typedef const std::string& (*NameText)();

const std::string& ImoutoChan();  // "妹ちゃん"
const std::string& OniiChan();    // "お兄ちゃん"
const std::string& TsubaroSan();  // "ツバロさん"
const std::string& MikeraSan();   // "ミケラさん"
// "誰でも": the menus' answer for an opponent drawn at random from the four;
// it is never a player's name itself.
const std::string& AnyOne();
// The four opponents in their order: the menus' answers 0 to 3, and the
// numbers a random opponent is drawn by.
const VLArray<NameText>& OpponentNames();

// The names of the levels 0 to 4.
const std::string& NormalLevel();       // "ノーマル"
const std::string& RegularLevel();      // "レギュラー"
const std::string& SmoothLevel();       // "スムース"
const std::string& NonSingularLevel();  // "ノンシンギュラー"
const std::string& BaseFieldLevel();    // "ベースフィールド"
// The five levels' names, level 0 first.
const VLArray<NameText>& LevelNames();
