#include "Utility/Display/ImageDeformer/a.hpp"

#include <cmath>

#include "DxLib.h"

namespace {

constexpr float kPi = 3.1415925f;

// The offset of a value on its sine curve; a phase of exactly 0 adds nothing,
// however large the amplitude.
float SineOffset(const float& amp, const float& phase)
{
  return phase != 0.0f ? amp * sinf(phase * kPi) : 0.0f;
}

}  // namespace

ImageDeformer_Body::ImageDeformer_Body(const int& x, const int& y, const int& w_half,
                                       const int& h_half)
    : m_x(x), m_y(y), m_w_half(w_half), m_h_half(h_half),
      m_amp_x(0.0f), m_phase_x(0.0f), m_vc_x(0.0f),
      m_amp_y(0.0f), m_phase_y(0.0f), m_vc_y(0.0f),
      m_amp_w_half(0.0f), m_phase_w_half(0.0f), m_vc_w_half(0.0f),
      m_amp_h_half(0.0f), m_phase_h_half(0.0f), m_vc_h_half(0.0f),
      m_frame_count(0), m_initial(true), m_stable(true)
{
}

void ImageDeformer_Body::CheckInitial()
{
  m_initial = m_phase_x == 0.0f && m_phase_y == 0.0f && m_phase_w_half == 0.0f
              && m_phase_h_half == 0.0f;
}

void ImageDeformer_Body::CheckStable()
{
  m_stable = m_vc_x == 0.0f && m_vc_y == 0.0f && m_vc_w_half == 0.0f && m_vc_h_half == 0.0f;
}

void ImageDeformer_Body::Update()
{
  ++m_frame_count;
  CheckStable();
  if (m_stable) {
    return;
  }
  m_phase_x += m_vc_x;
  m_phase_y += m_vc_y;
  m_phase_w_half += m_vc_w_half;
  m_phase_h_half += m_vc_h_half;
  CheckInitial();
}

ImageDeformer::ImageDeformer(const int& x, const int& y, const int& w_half, const int& h_half,
                             const int& image)
    : ImageDeformer_Body(x, y, w_half, h_half), m_image(image)
{
}

void ImageDeformer::Display(const int& blend_mode, const int& blend_param) const
{
  float x = static_cast<float>(m_x);
  float y = static_cast<float>(m_y);
  float w = static_cast<float>(m_w_half);
  float h = static_cast<float>(m_h_half);
  if (!m_initial) {
    x += SineOffset(m_amp_x, m_phase_x);
    y += SineOffset(m_amp_y, m_phase_y);
    w += SineOffset(m_amp_w_half, m_phase_w_half);
    h += SineOffset(m_amp_h_half, m_phase_h_half);
  }
  if (blend_mode != 0) {
    DxLib::SetDrawBlendMode(blend_mode, blend_param);
  }
  DxLib::SetDrawMode(DxLib::DX_DRAWMODE_BILINEAR);
  DxLib::DrawExtendGraphF(x - w, y - h, x + w, y + h, m_image, TRUE);
  DxLib::SetDrawMode(DxLib::DX_DRAWMODE_NEAREST);
  if (blend_mode != 0) {
    DxLib::SetDrawBlendMode(0, blend_param);
  }
}

void ExplosiveExtension(ImageDeformer& d, const int& T, const bool& horizontal, const float& K,
                        const int& N, const float& R)
{
  if (N <= 0) {
    return;
  }
  float& amp = horizontal ? d.amp_w_half() : d.amp_h_half();
  float& vc = horizontal ? d.vc_w_half() : d.vc_h_half();
  const int c = d.m_frame_count;
  const float t = static_cast<float>(T);

  // The pulse that holds frame c: e is its share of the first pulse's
  // length and strength, S the frame at which it ends.
  float e = 1.0f;
  float S = t;
  if (c > T) {
    e = R;
    S = t + t * R;
    if (N == 1) {
      vc = 0.0f;
      return;
    }
    int k = 2;
    while (static_cast<float>(c) > S) {
      e *= R;
      ++k;
      S += t * e;
      if (k > N) {
        vc = 0.0f;
        return;
      }
    }
  }

  const float L = t * e / K;  // the swell, in frames
  if (L <= 0.0f) {
    return;
  }
  // The turns are compared in floating point: a frame is a whole number, and
  // so is a truncated turn, whatever its size.
  const float frame = static_cast<float>(c);
  if (c == 0) {
    vc = 0.5f / L;
  }
  if (frame == std::trunc(S - (K - 1.0f) * L)) {
    vc = -vc / (K - 1.0f);
  }
  if (frame == std::trunc(S - 1.0f)) {
    amp *= R;
    vc = 0.5f / L;
  }
}
