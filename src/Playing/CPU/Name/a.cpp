/*
 * Defines the opponent and level names through TARVELLE_CONSTANT_TEXT and gathers them into two
 * lists built once on first use. The lists' order gives the menus' indices.
 */
#include "Playing/CPU/Name/a.hpp"

#include "Playing/GameStatus/ConstantText/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

TARVELLE_CONSTANT_TEXT(ImoutoChan, "妹ちゃん")
TARVELLE_CONSTANT_TEXT(OniiChan, "お兄ちゃん")
TARVELLE_CONSTANT_TEXT(TsubaroSan, "ツバロさん")
TARVELLE_CONSTANT_TEXT(MikeraSan, "ミケラさん")
TARVELLE_CONSTANT_TEXT(AnyOne, "誰でも")

TARVELLE_CONSTANT_TEXT(NormalLevel, "ノーマル")
TARVELLE_CONSTANT_TEXT(RegularLevel, "レギュラー")
TARVELLE_CONSTANT_TEXT(SmoothLevel, "スムース")
TARVELLE_CONSTANT_TEXT(NonSingularLevel, "ノンシンギュラー")
TARVELLE_CONSTANT_TEXT(BaseFieldLevel, "ベースフィールド")

#undef TARVELLE_CONSTANT_TEXT

const VLArray<NameText>& OpponentNames()
{
  // AnyOne is left out, so a draw from this list never yields it.
  static const VLArray<NameText> names(&ImoutoChan, &OniiChan, &TsubaroSan, &MikeraSan);
  return names;
}

const VLArray<NameText>& LevelNames()
{
  // The order matches levels 0 to 4.
  static const VLArray<NameText> names(&NormalLevel, &RegularLevel, &SmoothLevel,
                                       &NonSingularLevel, &BaseFieldLevel);
  return names;
}
