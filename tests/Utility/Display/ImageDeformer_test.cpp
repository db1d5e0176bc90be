#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Utility/Display/Image/a.hpp"
#include "Utility/Display/ImageDeformer/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"

namespace {

using toolkit_test::ToolkitTest;

// The pulses of one half size, frame by frame: from frame `from` on (until
// the next row) the velocity and amplitude are these.
struct Segment {
  int from;
  float vc;
  float amp;
};

struct PulseCase {
  const char* name;
  bool horizontal;
  float R;
  std::vector<Segment> segments;
};

// The logo's own pulses with T 15, K 4 and N 2: the half height with R 0.5
// and the half width with R 0.83, both starting at an amplitude of 30.
// Pulse 1 swells for 3.75 frames (turning at 3) and the next is armed at 14;
// pulse 2 turns and is armed where its own length puts it, and then the
// velocity stays 0.
const PulseCase kPulses[] = {
    {"height, R 0.5", false, 0.5f,
     {{0, 0.5f / 3.75f, 30.0f},
      {3, -(0.5f / 3.75f) / 3.0f, 30.0f},
      {14, 0.5f / 3.75f, 15.0f},
      {16, -(0.5f / 3.75f) / 3.0f, 15.0f},
      {21, 0.5f / 1.875f, 7.5f},
      {23, 0.0f, 7.5f}}},
    {"width, R 0.83", true, 0.83f,
     {{0, 0.5f / 3.75f, 30.0f},
      {3, -(0.5f / 3.75f) / 3.0f, 30.0f},
      {14, 0.5f / 3.75f, 30.0f * 0.83f},
      {18, -(0.5f / 3.75f) / 3.0f, 30.0f * 0.83f},
      {26, 0.5f / 3.1125f, 30.0f * 0.83f * 0.83f},
      {28, 0.0f, 30.0f * 0.83f * 0.83f}}},
};

TEST(ExplosiveExtensionTest, DrivesTheChosenHalfSizeThroughDampedPulses)
{
  const int image = -1;
  for (const PulseCase& c : kPulses) {
    SCOPED_TRACE(c.name);
    ImageDeformer d(500, 150, 250, 100, image);
    d.amp_w_half() = 30.0f;
    d.amp_h_half() = 30.0f;
    for (int frame = 0; frame < 40; ++frame) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(d.m_frame_count, frame);
      ExplosiveExtension(d, 15, c.horizontal, 4.0f, 2, c.R);
      const Segment* now = &c.segments.front();
      for (const Segment& s : c.segments) {
        if (s.from <= frame) now = &s;
      }
      EXPECT_FLOAT_EQ(c.horizontal ? d.vc_w_half() : d.vc_h_half(), now->vc);
      EXPECT_FLOAT_EQ(c.horizontal ? d.amp_w_half() : d.amp_h_half(), now->amp);
      // The other half size is not touched.
      EXPECT_EQ(c.horizontal ? d.vc_h_half() : d.vc_w_half(), 0.0f);
      EXPECT_EQ(c.horizontal ? d.amp_h_half() : d.amp_w_half(), 30.0f);
      d.Update();
    }
    // Once the pulses are over nothing moves: the deformer is stable, and
    // the half size stays where the last pulse left it.
    EXPECT_TRUE(d.m_stable);
    EXPECT_NE(c.horizontal ? d.m_phase_w_half : d.m_phase_h_half, 0.0f);
  }
}

TEST(ExplosiveExtensionTest, NoPulsesLeaveTheDeformerUntouched)
{
  const int image = -1;
  for (int n : {0, -2}) {
    for (int frame : {0, 3, 14, 16}) {
      ImageDeformer d(500, 150, 250, 100, image);
      d.m_frame_count = frame;
      d.amp_w_half() = 18.0f;
      d.vc_w_half() = 0.25f;
      d.amp_h_half() = 30.0f;
      ExplosiveExtension(d, 15, true, 4.0f, n, 0.5f);
      ExplosiveExtension(d, 15, false, 4.0f, n, 0.5f);
      EXPECT_EQ(d.amp_w_half(), 18.0f) << n << " " << frame;
      EXPECT_EQ(d.vc_w_half(), 0.25f) << n << " " << frame;
      EXPECT_EQ(d.amp_h_half(), 30.0f) << n << " " << frame;
      EXPECT_EQ(d.vc_h_half(), 0.0f) << n << " " << frame;
    }
  }
}

TEST(ImageDeformerTest, UpdateCountsFramesAndAdvancesThePhases)
{
  const int image = -1;
  ImageDeformer still(500, 150, 250, 100, image);
  still.m_amp_x = 40.0f;
  for (int i = 0; i < 3; ++i) still.Update();
  EXPECT_EQ(still.m_frame_count, 3);
  EXPECT_TRUE(still.m_stable);
  EXPECT_TRUE(still.m_initial);
  EXPECT_EQ(still.m_phase_x, 0.0f);

  ImageDeformer moving(500, 150, 250, 100, image);
  moving.m_vc_y = 0.25f;
  moving.Update();
  EXPECT_FALSE(moving.m_stable);
  EXPECT_FALSE(moving.m_initial);
  moving.Update();
  EXPECT_EQ(moving.m_phase_y, 0.5f);
  // Velocities that bring every phase back to 0 make it initial again.
  moving.m_vc_y = -0.5f;
  moving.Update();
  EXPECT_TRUE(moving.m_initial);
  EXPECT_FALSE(moving.m_stable);
}

using ImageDeformerDisplayTest = ToolkitTest;

// The rectangle drawn, and the draw and blend modes around it.
struct Drawn {
  std::vector<double> corners;
  int drawMode;
  int blendMode;
  int blendParam;
};

Drawn DrawnOf(const std::vector<DxLib::Test::DrawCall>& calls)
{
  for (const DxLib::Test::DrawCall& call : calls) {
    if (call.function == "DrawExtendGraphF") {
      return Drawn{std::vector<double>(call.args.begin(), call.args.begin() + 4), call.drawMode,
                   call.blendMode, call.blendParam};
    }
  }
  ADD_FAILURE() << "no stretched draw";
  return Drawn{};
}

TEST_F(ImageDeformerDisplayTest, DrawsTheWobbledRectangleBilinearly)
{
  const int& image = ToImageHandle("image/タイトルロゴ.png");
  ImageDeformer d(500, 150, 250, 100, image);
  d.m_amp_x = 8.0f;
  d.m_amp_w_half = 20.0f;
  d.m_amp_h_half = 1000.0f;  // its phase stays 0: no offset however large
  d.m_phase_x = 0.5f;        // sin(π/2): the whole amplitude
  d.m_phase_w_half = 1.5f;   // sin(3π/2): minus the amplitude

  Record();
  d.Display(0, 255);
  // Initial: drawn plainly, whatever the phases.
  Drawn plain = DrawnOf(Calls());
  EXPECT_EQ(plain.corners, (std::vector<double>{250, 50, 750, 250}));
  EXPECT_EQ(plain.drawMode, DxLib::DX_DRAWMODE_BILINEAR);
  EXPECT_EQ(plain.blendMode, 0);

  d.m_initial = false;
  d.Display(DxLib::DX_BLENDMODE_ALPHA, 128);
  const std::vector<DxLib::Test::DrawCall> calls = Calls();
  Drawn moved = DrawnOf(calls);
  const float x = 500.0f + 8.0f * sinf(0.5f * 3.1415925f);
  const float w = 250.0f + 20.0f * sinf(1.5f * 3.1415925f);
  EXPECT_EQ(moved.corners, (std::vector<double>{x - w, 50, x + w, 250}));
  EXPECT_EQ(moved.blendMode, DxLib::DX_BLENDMODE_ALPHA);
  EXPECT_EQ(moved.blendParam, 128);
  // Nearest again afterwards, and the blend mode back to none with the
  // same parameter.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].function, "SetDrawMode");
  EXPECT_EQ(calls[calls.size() - 2].args, std::vector<double>{0});
  EXPECT_EQ(calls.back().function, "SetDrawBlendMode");
  EXPECT_EQ(calls.back().args, (std::vector<double>{0, 128}));
}

// The deformer keeps its own copy of the handle: one given as a temporary,
// gone by the time of drawing, still draws that image.
TEST_F(ImageDeformerDisplayTest, DrawsTheHandleItWasGivenEvenFromATemporary)
{
  const int image = ToImageHandle("image/タイトルロゴ.png");
  const ImageDeformer d(500, 150, 250, 100, image + 0);
  Record();
  d.Display(0, 255);
  bool drawn = false;
  for (const DxLib::Test::DrawCall& call : Calls()) {
    if (call.function == "DrawExtendGraphF") {
      drawn = true;
      EXPECT_EQ(call.args[4], image);
    }
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
