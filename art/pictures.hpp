// The game's pictures, each drawn by one function onto a fresh canvas.
#pragma once

#include "canvas.hpp"

namespace art {

// The four piece colours in the order the erase rule reads them: red,
// yellow, green, blue, as in a rainbow.
inline constexpr int colour_count = 4;
Rgba piece_colour(int index);

// How a piece looks: where its eyes turn, whether it shows the dice pips
// of its place in the order (index + 1, for players who cannot tell the
// colours apart) and whether it smiles with an open mouth.
struct Look {
  V gaze{0.0f, 0.0f};  // pupil shift, in parts of the eye's size
  bool pips = true;
  bool cheerful = false;
};

// A round piece of colour `index` centred on c with radius r.
void draw_plopet(Canvas& canvas, V c, float r, int index, const Look& look = {});
// A small heart whose point is at the bottom, centred on c.
void draw_heart(Canvas& canvas, V c, float size, Rgba colour);

Canvas piece(int index);         // 50x50, one of the four colours
Canvas obstacle();               // 50x50, the grey stone
Canvas title_logo();             // 500x200, "Tarvelle"
Canvas grande();                 // 200x200, the title's big piece
Canvas cursor(int size);         // size x size, a piece pointing right
Canvas opening();                // 400x290, the opening picture

}  // namespace art
