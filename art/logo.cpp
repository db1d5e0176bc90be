// The title logo: "Tarvelle" in a round stroke lettering of our own, with
// the four pieces sitting on its small letters in their order.
#include "pictures.hpp"

#include <string_view>

namespace art {

namespace {

// A stroke of a letter in font units: x to the right, y up, the baseline at
// 0, the small letters 1 high and the tall ones 1.45. A stroke is a line
// from a to b, or, when `round` is set, an arc about a of radius b.x from
// angle b.y to `to` (degrees, counter-clockwise).
struct Stroke {
  V a, b;
  bool round = false;
  float to = 0;
};

struct Glyph {
  std::vector<Stroke> strokes;
  float advance;
};

Stroke line(V a, V b) { return {a, b}; }
Stroke bow(V centre, float radius, float from, float to) { return {centre, V{radius, from}, true, to}; }

Glyph glyph(char letter) {
  switch (letter) {
    case 'T': return {{line({0, 1.45f}, {1.1f, 1.45f}), line({0.55f, 1.45f}, {0.55f, 0})}, 1.1f};
    case 'a': return {{bow({0.5f, 0.5f}, 0.5f, 0, 360), line({1, 1}, {1, 0})}, 1.0f};
    case 'r': return {{line({0, 1}, {0, 0}), bow({0.55f, 0.45f}, 0.55f, 50, 180)}, 0.9f};
    case 'v': return {{line({0, 1}, {0.5f, 0}), line({0.5f, 0}, {1, 1})}, 1.0f};
    case 'e': return {{line({0, 0.5f}, {1, 0.5f}), bow({0.5f, 0.5f}, 0.5f, 0, 320)}, 1.0f};
    case 'l': return {{line({0, 1.45f}, {0, 0})}, 0.0f};
    default: return {{}, 0.5f};
  }
}

// Where one letter sits on the canvas: font units to pixels.
struct Placement {
  V origin;  // the baseline's left end, in pixels
  float scale;
  V at(V p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
};

Shape stroke_shape(const Stroke& s, const Placement& place, float width) {
  if (!s.round) return segment(place.at(s.a), place.at(s.b), width);
  // y flips from font units to pixels, so counter-clockwise angles become
  // clockwise ones: the arc from -to to -from in pixel angles.
  return arc(place.at(s.a), s.b.x * place.scale, radians(-s.to), radians(-s.b.y), width);
}

Shape letter_shape(const Glyph& g, const Placement& place, float width) {
  std::vector<Shape> parts;
  for (const Stroke& s : g.strokes) parts.push_back(stroke_shape(s, place, width));
  return unite(parts);
}

}  // namespace

Canvas title_logo() {
  Canvas canvas(500, 200);
  constexpr std::string_view name = "Tarvelle";
  constexpr float gap = 0.42f, scale = 49.0f, weight = 0.28f;
  constexpr float baseline = 152.0f;
  // A little bounce: every other letter sits a few pixels higher.
  const float bounce[] = {0, -4, 2, -3, 3, -4, 2, -3};

  float total = weight;
  for (char ch : name) total += glyph(ch).advance + gap;
  total -= gap;

  std::vector<Shape> letters;
  std::vector<Placement> places;
  float x = (500.0f - total * scale) / 2 + weight * scale / 2;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const Placement place{V{x, baseline + bounce[i]}, scale};
    letters.push_back(letter_shape(glyph(name[i]), place, weight * scale));
    places.push_back(place);
    x += (glyph(name[i]).advance + gap) * scale;
  }

  const Rgba outline = rgb(44, 30, 92);
  for (const Shape& s : letters) canvas.fill(moved(grown(s, 7.0f), V{3, 5}), rgb(0, 0, 0, 0.45f), 6.0f);
  for (const Shape& s : letters) canvas.fill(grown(s, 7.5f), rgb(255, 255, 255));
  for (const Shape& s : letters) canvas.fill(grown(s, 5.5f), outline);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Rgba colour = piece_colour(static_cast<int>(i % colour_count));
    const float top = places[i].origin.y - 1.6f * scale, bottom = places[i].origin.y + 0.2f * scale;
    canvas.fill(letters[i], linear(V{0, top}, lighter(colour, 0.55f), V{0, bottom}, colour));
    // A gloss over the upper part of each stroke.
    canvas.fill(subtract(grown(letters[i], -2.5f), moved(letters[i], V{1.5f, 4.5f})),
                rgb(255, 255, 255, 0.45f));
  }
  // The four pieces, in their order, sitting on the small letters "a", "r",
  // "v" and the last "e" (the one before it stands between two tall ones).
  const std::size_t seats[colour_count] = {1, 2, 3, 7};
  for (int i = 0; i < colour_count; ++i) {
    const std::size_t seat = seats[i];
    const float r = 17.0f;
    const V c{places[seat].origin.x + glyph(name[seat]).advance * scale / 2,
              places[seat].origin.y - scale - weight * scale / 2 - 5.5f - 0.9f * r};
    draw_plopet(canvas, c, r, i, Look{V{i % 2 == 0 ? 0.7f : -0.7f, -0.3f}, true, false});
  }
  return canvas;
}

}  // namespace art
