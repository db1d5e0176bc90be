#include "Playing/CPU/Name/a.hpp"

#include "Playing/GameStatus/ConstantText/a.hpp"

TARVELLE_CONSTANT_TEXT(ImoutoChan, "妹ちゃん")
TARVELLE_CONSTANT_TEXT(OniiChan, "お兄ちゃん")
TARVELLE_CONSTANT_TEXT(TsubaroSan, "ツバロさん")
TARVELLE_CONSTANT_TEXT(MikeraSan, "ミケラさん")
TARVELLE_CONSTANT_TEXT(AnyOne, "誰でも")

#undef TARVELLE_CONSTANT_TEXT
