// A small drawing kit for the art program: an RGBA float canvas and shapes
// given by signed distance (negative inside, in pixels), which gives every
// edge an analytic anti-aliased coverage without supersampling.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct V {
  float x = 0, y = 0;
};
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(V a, float s) { return {a.x * s, a.y * s}; }
inline float dot(V a, V b) { return a.x * b.x + a.y * b.y; }
inline float length(V a) { return std::sqrt(dot(a, a)); }

inline constexpr float pi = 3.14159265358979f;
inline float radians(float degrees) { return degrees * pi / 180.0f; }

// A straight (not premultiplied) colour, each channel 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
inline Rgba rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
inline Rgba mix(Rgba p, Rgba q, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
          p.a + (q.a - p.a) * t};
}
inline Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
inline Rgba lighter(Rgba c, float t) { return mix(c, with_alpha(rgb(255, 255, 255), c.a), t); }
inline Rgba darker(Rgba c, float t) { return mix(c, with_alpha(rgb(0, 0, 0), c.a), t); }

// Pixel rectangle [x0, x1) x [y0, y1) that holds everything a shape covers.
struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct Shape {
  std::function<float(V)> distance;
  Bounds bounds;
};

using Paint = std::function<Rgba(V)>;
inline Paint solid(Rgba c) {
  return [c](V) { return c; };
}
// Linear gradient from colour a at point p to colour b at point q.
Paint linear(V p, Rgba a, V q, Rgba b);
// Radial gradient from colour a at the centre to colour b at radius r.
Paint radial(V centre, float r, Rgba a, Rgba b);

// Primitive shapes.
Shape circle(V c, float r);
Shape ellipse(V c, float rx, float ry);
Shape rounded_box(V c, V half, float radius);
// A stroke from a to b of the given width with round ends.
Shape segment(V a, V b, float width);
// A stroke along the circle (c, r) from angle t0 to t1 (radians, y down,
// t0 < t1), round ends.
Shape arc(V c, float r, float t0, float t1, float width);
// A closed polygon (any winding), grown by `round` pixels for soft corners.
Shape polygon(std::vector<V> points, float round = 0.0f);

// Combinations.
Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> parts);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// A union whose seam is rounded over about k pixels.
Shape blend(Shape a, Shape b, float k);
// The shape moved by d, or grown by `by` pixels (shrunk when negative).
Shape moved(Shape s, V d);
Shape grown(Shape s, float by);

class Canvas {
public:
  Canvas(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }

  // Paints the shape over what is there. `softness` widens the edge ramp
  // (1 is a crisp anti-aliased edge; larger values blur, for shadows).
  void fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
  void fill(const Shape& shape, Rgba colour, float softness = 1.0f) {
    fill(shape, solid(colour), softness);
  }

  // The straight colour of one pixel.
  Rgba at(int x, int y) const;

  // Writes an 8-bit RGBA PNG; false (with a line on stderr) on failure.
  bool write_png(const std::string& path) const;

private:
  int m_width, m_height;
  std::vector<Rgba> m_premultiplied;
};

// A reproducible sequence of numbers in [0, 1) for speckles and scatter.
class Scatter {
public:
  explicit Scatter(unsigned int seed) : m_state(seed) {}
  float next() {
    m_state = m_state * 1664525u + 1013904223u;
    return (m_state >> 8) / 16777216.0f;
  }

private:
  unsigned int m_state;
};

}  // namespace art
