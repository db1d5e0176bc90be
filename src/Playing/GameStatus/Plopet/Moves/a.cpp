// The pair's moves are not built yet. These bodies only complete the pair's
// table of virtual functions so that pairs can be made; nothing calls them
// until the stages of play exist, and those replace this file with the real
// moves in the stages' own folders.
#include "Playing/GameStatus/Plopet/a.hpp"

void PlopetPair::UpdateFallingStatus() {}
void PlopetPair::UpdateShiftingStatus() {}
void PlopetPair::CheckLeftShiftability() {}
void PlopetPair::CheckRightShiftability() {}
void PlopetPair::UpdateRotatingStatus() {}
void PlopetPair::CheckLeftRotatability() {}
void PlopetPair::CheckRightRotatability() {}
void PlopetPair::UpdateSwitchingStatus() {}
