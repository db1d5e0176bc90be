// The pieces (plopets), the stone obstacle, the big title piece and the
// menu cursors.
#include "pictures.hpp"

namespace art {

// index must be 0 to 3, because the table is read without a check.
Rgba piece_colour(int index) {
  static const Rgba colours[colour_count] = {rgb(236, 40, 52), rgb(255, 206, 16), rgb(44, 198, 76),
                                             rgb(36, 118, 246)};
  return colours[index];
}

namespace {

const Rgba ink = rgb(34, 26, 44);
const Rgba white = rgb(255, 255, 255);

// The body: a dark rim, a shaded fill lit from the upper left and a shine.
void draw_body(Canvas& canvas, const Shape& body, V c, float r, Rgba base) {
  // The inner fill is the body shrunk by rim, which leaves a dark ring at least 1.3 pixels wide.
  const float rim = std::max(1.3f, 0.08f * r);
  canvas.fill(body, darker(base, 0.6f));
  canvas.fill(grown(body, -rim),
              radial(c + V{-0.35f * r, -0.45f * r}, 1.6f * r, lighter(base, 0.4f), darker(base, 0.12f)));
  canvas.fill(ellipse(c + V{-0.38f * r, -0.52f * r}, 0.27f * r, 0.15f * r), with_alpha(white, 0.75f),
              std::max(1.0f, 0.08f * r));
}

void draw_eyes(Canvas& canvas, V c, float r, Rgba base, V gaze) {
  for (float side : {-1.0f, 1.0f}) {
    const V eye = c + V{side * 0.33f * r, -0.16f * r};
    const Shape white_part = ellipse(eye, 0.2f * r, 0.26f * r);
    canvas.fill(grown(white_part, std::max(0.6f, 0.04f * r)), darker(base, 0.6f));
    canvas.fill(white_part, white);
    // The pupil sits 0.04r low by default. A gaze of (1, 0) shifts it 0.08r to the right.
    const V pupil = eye + V{gaze.x * 0.08f * r, 0.04f * r + gaze.y * 0.1f * r};
    canvas.fill(circle(pupil, 0.13f * r), ink);
    canvas.fill(circle(pupil + V{-0.045f * r, -0.05f * r}, 0.05f * r), white);
  }
}

void draw_mouth(Canvas& canvas, V c, float r, bool cheerful) {
  const V m = c + V{0.0f, 0.17f * r};
  if (cheerful) {
    // The box spans from m.y to m.y+0.4r, so the mouth is the lower half of the ellipse.
    const Shape mouth = intersect(ellipse(m, 0.19f * r, 0.17f * r),
                                  rounded_box(m + V{0.0f, 0.2f * r}, V{0.3f * r, 0.2f * r}, 0.0f));
    canvas.fill(mouth, rgb(120, 30, 50));
    canvas.fill(intersect(mouth, circle(m + V{0.0f, 0.2f * r}, 0.1f * r)), rgb(250, 120, 140));
  } else {
    // Angles of 25° to 155° lie below the arc's centre, which gives a smile.
    canvas.fill(arc(m + V{0.0f, -0.06f * r}, 0.14f * r, radians(25), radians(155), std::max(1.1f, 0.07f * r)),
                ink);
  }
  for (float side : {-1.0f, 1.0f})
    canvas.fill(ellipse(c + V{side * 0.62f * r, 0.14f * r}, 0.13f * r, 0.08f * r), rgb(255, 110, 140, 0.5f),
                std::max(1.0f, 0.05f * r));
}

// Dice pips on the belly: one for the first colour up to four for the last.
void draw_pips(Canvas& canvas, V c, float r, Rgba base, int count) {
  // Row count−1 holds that many offsets, and the unused entries are zero, so count must be 1 to 4.
  // Offsets are scaled by 0.21r across and 0.13r down.
  static const V layouts[colour_count][colour_count] = {
      {{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}}, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  const V centre = c + V{0.0f, 0.6f * r};
  for (int i = 0; i < count; ++i) {
    const V p = centre + V{layouts[count - 1][i].x * 0.21f * r, layouts[count - 1][i].y * 0.13f * r};
    const Shape pip = circle(p, 0.09f * r);
    canvas.fill(grown(pip, std::max(0.5f, 0.035f * r)), darker(base, 0.55f));
    canvas.fill(pip, white);
  }
}

// A four-pointed sparkle.
void draw_sparkle(Canvas& canvas, V c, float size, Rgba colour) {
  const float w = size * 0.22f;
  // The eight points alternate between tips at size and inner corners at w.
  canvas.fill(polygon({c + V{0, -size}, c + V{w, -w}, c + V{size, 0}, c + V{w, w}, c + V{0, size},
                       c + V{-w, w}, c + V{-size, 0}, c + V{-w, -w}}),
              colour);
}

}  // namespace

void draw_plopet(Canvas& canvas, V c, float r, int index, const Look& look) {
  const Rgba base = piece_colour(index);
  // The body ellipse is slightly flattened and lowered by 0.03r. The eyes and mouth are then drawn
  // over it in that order.
  draw_body(canvas, ellipse(c + V{0.0f, 0.03f * r}, r, 0.95f * r), c, r, base);
  draw_eyes(canvas, c, r, base, look.gaze);
  draw_mouth(canvas, c, r, look.cheerful);
  if (look.pips) draw_pips(canvas, c, r, base, index + 1);
}

void draw_heart(Canvas& canvas, V c, float size, Rgba colour) {
  const Shape lobes = unite(circle(c + V{-0.25f * size, -0.12f * size}, 0.28f * size),
                            circle(c + V{0.25f * size, -0.12f * size}, 0.28f * size));
  const Shape point = polygon({c + V{-0.5f * size, -0.05f * size}, c + V{0.5f * size, -0.05f * size},
                               c + V{0.0f, 0.5f * size}},
                              0.02f * size);
  // Blending rounds the seams where the lobes meet the triangle.
  const Shape heart = blend(lobes, point, 0.08f * size);
  canvas.fill(grown(heart, std::max(1.0f, 0.07f * size)), darker(colour, 0.5f));
  canvas.fill(heart, linear(c + V{0, -0.4f * size}, lighter(colour, 0.35f), c + V{0, 0.5f * size}, colour));
  canvas.fill(ellipse(c + V{-0.25f * size, -0.2f * size}, 0.1f * size, 0.07f * size), with_alpha(white, 0.7f));
}

Canvas piece(int index) {
  Canvas canvas(50, 50);
  draw_plopet(canvas, V{25.0f, 24.5f}, 23.5f, index);
  return canvas;
}

Canvas obstacle() {
  Canvas canvas(50, 50);
  const V c{25.0f, 25.0f};
  const Shape block = rounded_box(c, V{22.5f, 22.5f}, 7.0f);
  const Shape face = grown(block, -1.6f);
  canvas.fill(block, rgb(52, 54, 60));
  canvas.fill(face, linear(V{0, 4}, rgb(176, 179, 186), V{0, 46}, rgb(108, 111, 120)));
  // Bevel: a lit upper-left rim and a shaded lower-right rim.
  canvas.fill(subtract(face, moved(face, V{2.2f, 2.2f})), rgb(235, 237, 242, 0.55f));
  canvas.fill(subtract(face, moved(face, V{-2.2f, -2.2f})), rgb(30, 32, 38, 0.35f));
  // Cracks, each with a lighter lip below it so it reads as cut into stone.
  const std::vector<std::vector<V>> cracks = {
      {{11, 9}, {17, 17}, {14, 23}, {21, 30}},
      {{17, 17}, {24, 16}},
      {{39, 29}, {34, 35}, {37, 41}},
  };
  for (const auto& line : cracks) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      // The lighter lip is offset down and to the right and drawn first, so the dark crack covers
      // all of it except one edge.
      canvas.fill(segment(line[i] + V{0.6f, 0.9f}, line[i + 1] + V{0.6f, 0.9f}, 1.3f), rgb(220, 222, 228, 0.5f));
      canvas.fill(segment(line[i], line[i + 1], 1.5f), rgb(58, 60, 67));
    }
  }
  // The fixed seed gives the same speckles on every run. Each speckle reads four numbers in turn,
  // so reordering the calls moves them.
  Scatter scatter(7);
  for (int i = 0; i < 18; ++i) {
    // Positions fall in [7, 43) on both axes, inside the face.
    const V p{7 + 36 * scatter.next(), 7 + 36 * scatter.next()};
    const bool dark = scatter.next() < 0.6f;
    canvas.fill(circle(p, 0.6f + 0.7f * scatter.next()), dark ? rgb(70, 72, 80, 0.45f) : rgb(230, 232, 236, 0.4f));
  }
  return canvas;
}

Canvas grande() {
  Canvas canvas(200, 200);
  const V c{100.0f, 106.0f};
  // A soft glow so the piece stands out on the dark title screen.
  canvas.fill(circle(c, 92.0f), rgb(255, 255, 255, 0.22f), 10.0f);
  draw_plopet(canvas, c, 86.0f, 3, Look{V{0.0f, -0.2f}, false, true});
  for (int i = 0; i < colour_count; ++i) {
    static const V places[colour_count] = {{22, 24}, {178, 30}, {182, 172}, {20, 168}};
    draw_sparkle(canvas, places[i], 13.0f, lighter(piece_colour(i), 0.2f));
  }
  return canvas;
}

Canvas cursor(int size) {
  Canvas canvas(size, size);
  const float s = static_cast<float>(size);
  const V c{0.42f * s, 0.5f * s};
  const float r = 0.37f * s;
  const Shape head = circle(c, r);
  // The triangle reaches 0.97 of the width, and blending it into the head rounds the joint into a
  // pointer.
  const Shape tip = polygon({c + V{0.0f, -0.3f * s}, V{0.97f * s, 0.5f * s}, c + V{0.0f, 0.3f * s}}, 0.02f * s);
  const Rgba base = piece_colour(1);
  draw_body(canvas, blend(head, tip, 0.12f * s), c, r, base);
  // The eyes are shifted slightly right and look fully right, toward the tip.
  draw_eyes(canvas, c + V{0.05f * r, 0.0f}, r, base, V{1.0f, 0.0f});
  draw_mouth(canvas, c + V{0.1f * r, 0.05f * r}, r, false);
  return canvas;
}

}  // namespace art
