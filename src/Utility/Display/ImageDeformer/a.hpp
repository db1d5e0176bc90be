#pragma once
// An image stretched over a rectangle given by its centre and half sizes,
// each of which can wobble along a sine curve with its own amplitude, phase
// and phase velocity. A phase of 1 is half a sine period.
//
// Single precision throughout, as the fields are floats: the phases are
// float sums of their velocities, the offsets amp × sinf(phase × 3.1415925f)
// (the constant one unit in the last place below the float nearest to π),
// and the pulses' turns are found in float. Nothing seen hangs on it: in
// double the title's logo would be drawn at most about 0.0001 pixel
// elsewhere over its whole cycle, and its pulses would turn on the same
// frames. No test would change either: the title's test compares the
// logo's corners to a thousandth of a pixel, and the deformer's own uses
// phases whose sine is exactly 1 or -1 in both precisions.

class ImageDeformer_Body {
public:
  int m_x;  // centre of the drawn rectangle
  int m_y;
  int m_w_half;
  int m_h_half;
  float m_amp_x, m_phase_x, m_vc_x;  // amplitude (pixels), phase, phase per frame
  float m_amp_y, m_phase_y, m_vc_y;
  float m_amp_w_half, m_phase_w_half, m_vc_w_half;
  float m_amp_h_half, m_phase_h_half, m_vc_h_half;
  int m_frame_count;  // frames counted by Update
  bool m_initial;     // every phase is 0: drawn without offsets
  bool m_stable;      // every velocity is 0: nothing moves

  // At rest: every amplitude, phase and velocity 0, initial and stable.
  ImageDeformer_Body(const int& x, const int& y, const int& w_half, const int& h_half);

  float& amp_w_half() { return m_amp_w_half; }
  float& amp_h_half() { return m_amp_h_half; }
  float& vc_w_half() { return m_vc_w_half; }
  float& vc_h_half() { return m_vc_h_half; }

  // One frame: counts it and advances every phase by its velocity; with all
  // velocities 0 it only counts and reports itself stable.
  void Update();
  void CheckInitial();
  void CheckStable();
};

class ImageDeformer : public ImageDeformer_Body {
public:
  int m_image;  // the kit image handle, a copy of the one given

  // Keeps a copy of the image handle, so that any handle will do, a
  // temporary's too.
  ImageDeformer(const int& x, const int& y, const int& w_half, const int& h_half, const int& image);

  // Draws the image bilinearly over the wobbled rectangle, transparency on.
  // Blend mode 0 leaves the blend state alone; any other mode is set for the
  // image and put back to 0 with the same parameter.
  void Display(const int& blend_mode, const int& blend_param) const;
};

// Drives the half width (horizontal) or half height of d through N damped
// pulses, one step per call at d's frame count: pulse k lasts T × R^(k-1)
// frames, swells over a K-th of it and falls back K - 1 times slower, and
// each pulse after the first starts with the amplitude multiplied by R.
// Past the last pulse the velocity is 0. K must be above 1; N of 0 or less
// leaves d untouched.
void ExplosiveExtension(ImageDeformer& d, const int& T, const bool& horizontal, const float& K,
                        const int& N, const float& R);
