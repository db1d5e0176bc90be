// The opening picture: someone who loves plopets, hugging one on a green
// hill while the other three bounce around.
#include "pictures.hpp"

namespace art {

namespace {

// Colours shared by the person's drawing.
const Rgba ink = rgb(34, 26, 44);
const Rgba skin = rgb(255, 222, 196);
const Rgba hair = rgb(96, 60, 42);
const Rgba shirt = rgb(150, 112, 222);

// Layers are painted back to front. The white border is the card grown by three pixels and painted
// first. Intersecting with the card keeps the sun's glow and the hills inside its rounded corners.
void draw_scenery(Canvas& canvas, const Shape& card) {
  canvas.fill(grown(card, 3.0f), rgb(255, 255, 255));
  canvas.fill(card, linear(V{0, 0}, rgb(112, 184, 250), V{0, 210}, rgb(214, 238, 255)));
  // A softness of 12 spreads the edge into a wide glow around the sun.
  canvas.fill(intersect(card, circle(V{352, 44}, 60)), rgb(255, 244, 180, 0.35f), 12.0f);
  canvas.fill(circle(V{352, 44}, 24), linear(V{0, 20}, rgb(255, 246, 170), V{0, 68}, rgb(255, 214, 80)));
  const V clouds[] = {{64, 52}, {236, 34}};
  for (V c : clouds)
    canvas.fill(unite({circle(c, 16), circle(c + V{18, -8}, 19), circle(c + V{38, 0}, 15),
                       rounded_box(c + V{19, 6}, V{30, 9}, 9)}),
                rgb(255, 255, 255, 0.92f));
  // The hills are huge circles centred far below the canvas, so only their tops show.
  canvas.fill(intersect(card, circle(V{60, 520}, 330)), rgb(150, 214, 120));
  canvas.fill(intersect(card, circle(V{230, 580}, 360)),
              linear(V{0, 220}, rgb(118, 206, 104), V{0, 290}, rgb(70, 164, 82)));
}

// Each outlined part fills a grown copy in a darker colour first and then the part itself over it,
// which leaves a thin rim.
void draw_person(Canvas& canvas) {
  const V head{200, 128};
  // Hair behind the head, legs, body and sleeves.
  canvas.fill(rounded_box(head + V{0, 22}, V{57, 42}, 24), hair);
  for (float x : {186.0f, 214.0f}) {
    canvas.fill(segment(V{x, 250}, V{x, 270}, 15), rgb(60, 70, 130));
    // The shoes are pushed three pixels outward: left for the leg at x < 200, right for the other.
    canvas.fill(ellipse(V{x + (x < 200 ? -3.0f : 3.0f), 276}, 12, 7), rgb(120, 60, 50));
  }
  const Shape body = polygon({{166, 186}, {234, 186}, {252, 258}, {148, 258}}, 10);
  canvas.fill(grown(body, 1.5f), darker(shirt, 0.45f));
  canvas.fill(body, linear(V{0, 180}, lighter(shirt, 0.2f), V{0, 260}, shirt));
  for (float side : {-1.0f, 1.0f}) {
    const Shape sleeve = segment(V{200 + side * 34, 196}, V{200 + side * 46, 232}, 18);
    canvas.fill(grown(sleeve, 1.5f), darker(shirt, 0.45f));
    canvas.fill(sleeve, shirt);
  }
  // Head, ears, then the fringe over the forehead.
  for (float side : {-1.0f, 1.0f}) canvas.fill(circle(head + V{side * 49, 8}, 10), darker(skin, 0.08f));
  canvas.fill(grown(circle(head, 50), 1.5f), darker(skin, 0.4f));
  canvas.fill(circle(head, 50), skin);
  // A circle a little larger than the head, cut by a box and three circles, gives hair with a
  // scalloped lower edge.
  const Shape cap = intersect(circle(head + V{0, -4}, 55),
                              unite({rounded_box(head + V{0, -42}, V{70, 34}, 0), circle(head + V{-30, -14}, 20),
                                     circle(head + V{0, -20}, 20), circle(head + V{30, -14}, 20)}));
  canvas.fill(cap, linear(V{0, 70}, lighter(hair, 0.25f), V{0, 120}, hair));
  canvas.fill(arc(head + V{10, -66}, 12, radians(150), radians(300), 5), hair);
  canvas.fill(ellipse(head + V{-22, -36}, 14, 5), rgb(255, 255, 255, 0.3f), 3.0f);
  // A beaming face: eyes shut with joy, an open smile and red cheeks.
  for (float side : {-1.0f, 1.0f}) {
    // With y down, angles from 200° to 340° lie above the centre, so each eye is an upward curve.
    canvas.fill(arc(head + V{side * 19, 8}, 8, radians(200), radians(340), 3.5f), ink);
    canvas.fill(ellipse(head + V{side * 30, 21}, 9, 5), rgb(255, 110, 140, 0.5f), 2.0f);
  }
  const V m = head + V{0, 22};
  // The box spans from m.y down to m.y+24, so only the lower half of the ellipse remains.
  const Shape mouth = intersect(ellipse(m, 12, 11), rounded_box(m + V{0, 12}, V{14, 12}, 0));
  canvas.fill(mouth, rgb(140, 40, 56));
  canvas.fill(intersect(mouth, circle(m + V{0, 13}, 7)), rgb(250, 122, 140));
}

}  // namespace

// The calls paint over one another, so their order sets the layering. The hands come after the
// hugged piece so that they sit on top of it.
Canvas opening() {
  Canvas canvas(400, 290);
  const Shape card = rounded_box(V{200, 145}, V{196, 141}, 22);
  draw_scenery(canvas, card);
  const V shadows[] = {{70, 266}, {330, 268}};
  for (V s : shadows) canvas.fill(ellipse(s, 26, 6), rgb(0, 60, 0, 0.25f), 3.0f);
  draw_person(canvas);
  // The hugged piece, held by two hands.
  draw_plopet(canvas, V{200, 220}, 33, 0, Look{V{0, -0.6f}, true, true});
  for (float side : {-1.0f, 1.0f}) {
    canvas.fill(circle(V{200 + side * 34, 232}, 10), darker(skin, 0.35f));
    canvas.fill(circle(V{200 + side * 34, 232}, 8.5f), skin);
  }
  draw_plopet(canvas, V{70, 240}, 27, 1, Look{V{0.8f, -0.3f}, true, true});
  draw_plopet(canvas, V{330, 242}, 27, 2, Look{V{-0.8f, -0.3f}, true, true});
  draw_plopet(canvas, V{338, 150}, 22, 3, Look{V{-0.8f, 0.2f}, true, false});
  // Angles of 60° to 120° lie below the centre, so this short white arc sits under the flying
  // piece.
  canvas.fill(arc(V{338, 150}, 32, radians(60), radians(120), 3), rgb(255, 255, 255, 0.8f));
  const Rgba love = rgb(255, 84, 128);
  draw_heart(canvas, V{118, 66}, 24, love);
  draw_heart(canvas, V{282, 56}, 30, love);
  draw_heart(canvas, V{92, 140}, 16, love);
  draw_heart(canvas, V{270, 116}, 14, love);
  return canvas;
}

}  // namespace art
