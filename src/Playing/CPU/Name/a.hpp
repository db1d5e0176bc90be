#pragma once
// The computer opponents' names: the title offers them in its menus and
// hands the chosen one to the playing screen, and the computer player plays
// by them. Each is one string for the whole run, so callers may keep a
// reference and compare against it.
#include <string>

const std::string& ImoutoChan();  // "妹ちゃん"
const std::string& OniiChan();    // "お兄ちゃん"
const std::string& TsubaroSan();  // "ツバロさん"
const std::string& MikeraSan();   // "ミケラさん"
// "誰でも": the menus' answer for an opponent drawn at random from the four;
// it is never a player's name itself.
const std::string& AnyOne();
