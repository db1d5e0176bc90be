/*
 * Draws anti-aliased vector shapes into a float RGBA image and saves it as a PNG. Each Shape pairs
 * a signed-distance function with a pixel rectangle. The combinators wrap their inputs' distance
 * functions in new lambdas and merge or adjust their rectangles. Canvas::fill samples only the
 * pixels inside a shape's rectangle, turns the distance at each pixel centre into coverage, and
 * composites the paint over premultiplied pixels. at() and write_png convert those pixels back to
 * straight colour.
 */
#include "canvas.hpp"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <limits>

namespace art {

// t is the projection of x onto the p→q axis divided by the axis length squared, so it is 0 at p
// and 1 at q, and mix clamps it beyond them. For example, p=(0,0), q=(0,10), x=(3,5) gives 50/100
// = 0.5. The 1e-6 floor keeps p == q from dividing by zero.
Paint linear(V p, Rgba a, V q, Rgba b) {
  const V axis = q - p;
  const float span = std::max(dot(axis, axis), 1e-6f);
  return [=](V x) { return mix(a, b, dot(x - p, axis) / span); };
}

Paint radial(V centre, float r, Rgba a, Rgba b) {
  return [=](V x) { return mix(a, b, length(x - centre) / r); };
}

namespace {

// The extra pixel on every side leaves room for the one-pixel edge ramp that fill draws.
Bounds around(V c, float rx, float ry) { return {c.x - rx - 1, c.y - ry - 1, c.x + rx + 1, c.y + ry + 1}; }

Bounds hull(Bounds a, Bounds b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// If the two rectangles do not meet, the result has x0 > x1 or y0 > y1, and fill's loops then
// visit no pixels.
Bounds overlap(Bounds a, Bounds b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Bounds widened(Bounds b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

float segment_distance(V p, V a, V b) {
  const V ab = b - a;
  // Clamping t to [0, 1] keeps the nearest point on the segment. For a=(0,0), b=(10,0), p=(15,3),
  // t clamps from 1.5 to 1, so the distance is measured to b. When a == b, the floor makes t 0 and
  // the distance is measured to a.
  const float t = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return length(p - (a + ab * t));
}

}  // namespace

Shape circle(V c, float r) {
  return {[=](V p) { return length(p - c) - r; }, around(c, r, r)};
}

Shape ellipse(V c, float rx, float ry) {
  // A close estimate of the distance to an ellipse (exact on the axes),
  // good enough for a one-pixel edge ramp.
  return {[=](V p) {
            const V q = p - c;
            // k0 is 1 exactly on the ellipse, and k1 is the length of the gradient of the scaled
            // radius. Dividing k0(k0−1) by k1 converts that level into pixels.
            const float k0 = std::hypot(q.x / rx, q.y / ry);
            const float k1 = std::hypot(q.x / (rx * rx), q.y / (ry * ry));
            // At the centre the gradient vanishes, so the smaller semi-axis stands in as the
            // inside depth.
            if (k1 < 1e-9f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
          },
          around(c, rx, ry)};
}

Shape rounded_box(V c, V half, float radius) {
  return {[=](V p) {
            const V q = p - c;
            // dx and dy measure past a box shrunk by radius on each side. For half=(10,10), radius
            // 2, and p = c+(12,0): dx=4, dy=−8, outside=4, inner term 0, result 4−2=2, two pixels
            // right of the edge.
            const float dx = std::abs(q.x) - half.x + radius;
            const float dy = std::abs(q.y) - half.y + radius;
            const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
            return outside + std::min(std::max(dx, dy), 0.0f) - radius;
          },
          around(c, half.x, half.y)};
}

Shape segment(V a, V b, float width) {
  const float w = width / 2;
  Bounds box{std::min(a.x, b.x) - w - 1, std::min(a.y, b.y) - w - 1, std::max(a.x, b.x) + w + 1,
             std::max(a.y, b.y) + w + 1};
  return {[=](V p) { return segment_distance(p, a, b) - w; }, box};
}

Shape arc(V c, float r, float t0, float t1, float width) {
  const float w = width / 2;
  const V e0 = c + V{std::cos(t0), std::sin(t0)} * r;
  const V e1 = c + V{std::cos(t1), std::sin(t1)} * r;
  return {[=](V p) {
            const V q = p - c;
            // The angle is moved into [t0, t0+2π). Points whose angle lies within t1 measure to
            // the ring, and all others measure to the nearer end point, which gives the round
            // caps.
            float t = std::atan2(q.y, q.x);
            while (t < t0) t += 2 * pi;
            while (t >= t0 + 2 * pi) t -= 2 * pi;
            if (t <= t1) return std::abs(length(q) - r) - w;
            return std::min(length(p - e0), length(p - e1)) - w;
          },
          around(c, r + w, r + w)};
}

Shape polygon(std::vector<V> points, float round) {
  // The rectangle starts inverted so that the first hull with a point replaces it.
  Bounds box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (V p : points) box = hull(box, Bounds{p.x, p.y, p.x, p.y});
  return {[points = std::move(points), round](V p) {
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j starts at the last point, so the closing edge from the last point back to the
            // first is included.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
              const V a = points[j], b = points[i];
              best = std::min(best, segment_distance(p, a, b));
              // Even-odd crossing test on a ray to the right.
              if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                inside = !inside;
            }
            // best is the unsigned distance to the nearest edge. The crossing test only chooses
            // its sign, and round then grows the result outward.
            return (inside ? -best : best) - round;
          },
          widened(box, round + 1)};
}

Shape unite(Shape a, Shape b) {
  return {[da = a.distance, db = b.distance](V p) { return std::min(da(p), db(p)); },
          hull(a.bounds, b.bounds)};
}

Shape unite(std::vector<Shape> parts) {
  Shape all = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) all = unite(all, parts[i]);
  return all;
}

Shape intersect(Shape a, Shape b) {
  return {[da = a.distance, db = b.distance](V p) { return std::max(da(p), db(p)); },
          overlap(a.bounds, b.bounds)};
}

Shape subtract(Shape a, Shape b) {
  // The result lies within a, so a's rectangle still holds it.
  return {[da = a.distance, db = b.distance](V p) { return std::max(da(p), -db(p)); }, a.bounds};
}

Shape blend(Shape a, Shape b, float k) {
  return {[da = a.distance, db = b.distance, k](V p) {
            const float x = da(p), y = db(p);
            // h is 1 when a is well inside b's distance and 0 in the reverse case. Near the seam
            // the last term digs out up to k/4. When x == y, h = 0.5 and the result is x − k/4.
            const float h = std::clamp(0.5f + 0.5f * (y - x) / k, 0.0f, 1.0f);
            return y + (x - y) * h - k * h * (1.0f - h);
          },
          widened(hull(a.bounds, b.bounds), k)};
}

Shape moved(Shape s, V d) {
  return {[f = s.distance, d](V p) { return f(p - d); },
          Bounds{s.bounds.x0 + d.x, s.bounds.y0 + d.y, s.bounds.x1 + d.x, s.bounds.y1 + d.y}};
}

Shape grown(Shape s, float by) {
  // A negative amount shrinks the shape, which the old rectangle already holds, so only growth
  // widens it.
  return {[f = s.distance, by](V p) { return f(p) - by; }, widened(s.bounds, std::max(by, 0.0f))};
}

// The pixel count is computed in size_t rather than int.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_premultiplied(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
  // The rectangle is widened by softness so the wider ramp is not cut off. It is then clamped to
  // the canvas.
  const Bounds b = widened(shape.bounds, softness);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  const int x1 = std::min(m_width, static_cast<int>(std::ceil(b.x1)));
  const int y1 = std::min(m_height, static_cast<int>(std::ceil(b.y1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const V p{x + 0.5f, y + 0.5f};
      // A pixel on the edge gets 0.5. With softness 1, coverage is full at d ≤ −0.5 and zero at d
      // ≥ 0.5. With softness 6 the ramp spans six pixels.
      const float coverage = std::clamp(0.5f - shape.distance(p) / softness, 0.0f, 1.0f);
      // Skipping uncovered pixels here avoids calling the paint for them.
      if (coverage <= 0.0f) continue;
      const Rgba c = paint(p);
      const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
      Rgba& d = m_premultiplied[static_cast<std::size_t>(y) * m_width + x];
      // This is "over" compositing on premultiplied values. Half coverage of opaque red over an
      // empty pixel stores r=0.5, a=0.5, and at() turns that back into r=1, a=0.5.
      d.r = c.r * a + d.r * (1 - a);
      d.g = c.g * a + d.g * (1 - a);
      d.b = c.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

Rgba Canvas::at(int x, int y) const {
  // x must be in [0, width) and y in [0, height), because the index is not checked.
  const Rgba& p = m_premultiplied[static_cast<std::size_t>(y) * m_width + x];
  if (p.a <= 0.0f) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

bool Canvas::write_png(const std::string& path) const {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(m_width) * m_height * 4);
  auto to_byte = [](float v) {
    // For example, 0.5 maps to 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      const Rgba c = at(x, y);
      std::uint8_t* out = &bytes[(static_cast<std::size_t>(y) * m_width + x) * 4];
      out[3] = to_byte(c.a);
      // A fully transparent pixel keeps no colour, so equal images give equal files.
      const bool clear = out[3] == 0;
      out[0] = clear ? 0 : to_byte(c.r);
      out[1] = clear ? 0 : to_byte(c.g);
      out[2] = clear ? 0 : to_byte(c.b);
    }
  }
  // The zeroed png_image plus the version field is what libpng's simplified API expects. A row
  // stride of 0 makes libpng take rows as packed, width×4 bytes each.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(m_width);
  image.height = static_cast<png_uint_32>(m_height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    std::fprintf(stderr, "tarvelle_art: cannot write %s: %s\n", path.c_str(), image.message);
    return false;
  }
  return true;
}

}  // namespace art
