/*
 * Checks the small drawing pieces: PositionHandle arithmetic, named colours from the registry, Box
 * and its blend handling, the outline ramp of Frame, and the range and seeding of Random. The
 * fixture records kit draw calls, so each test compares the exact calls made, with their arguments
 * and blend state.
 */
#include <gtest/gtest.h>

#include <set>

#include "Utility/Display/Box/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/Display/Frame/a.hpp"
#include "Utility/Display/Position/a.hpp"
#include "Utility/Display/Random/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"

namespace {

using toolkit_test::ToolkitTest;

TEST(PositionHandleTest, ArithmeticIsComponentWiseAndDivisionTruncatesTowardZero)
{
  const PositionHandle p(-3, 7);
  // Division truncates each component toward zero: -3/2 gives -1, not -2, and 7/2 gives 3.
  EXPECT_EQ(p / 2, PositionHandle(-1, 3));
  EXPECT_EQ(p * 3, PositionHandle(-9, 21));
  EXPECT_EQ(p + PositionHandle(10, 1), PositionHandle(7, 8));
  EXPECT_EQ(p - PositionHandle(10, 1), PositionHandle(-13, 6));
  PositionHandle q(5, -5);
  (q += PositionHandle(1, 1)) *= 2;
  EXPECT_EQ(q, PositionHandle(12, -8));
  (q -= PositionHandle(2, 2)) /= 4;
  EXPECT_EQ(q, PositionHandle(2, -2));
  EXPECT_EQ(to_string(q), "(2,-2)");
}

using ColourTest = ToolkitTest;

TEST_F(ColourTest, NamedColoursComeFromTheRegistryAndOnlyColourlessIsZero)
{
  EXPECT_EQ(*white(), DxLib::GetColor(255, 255, 255));
  EXPECT_EQ(*black(), DxLib::GetColor(0, 0, 0));
  // Black is a nonzero colour value, which leaves 0 free to mean colourless.
  EXPECT_NE(*black(), 0u);
  EXPECT_EQ(colourless(), 0);
  // Both calls return the same pointer, and to_NamedColour with the same name returns that same
  // registry entry.
  EXPECT_EQ(white(), white());
  EXPECT_EQ(white(), to_NamedColour("white", 255, 255, 255));
}

using BoxTest = ToolkitTest;

TEST_F(BoxTest, ColourZeroDrawsNothingWhateverTheBlendMode)
{
  Record();
  for (int mode : {0, 1}) {
    // With colour 0, neither mode makes any call, not even SetDrawBlendMode.
    Box(10, 10, 20, 20, 0).Display(mode, 128);
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BoxTest, BlendModeZeroKeepsTheBlendStateAndOthersEndUnblended)
{
  const unsigned int red = DxLib::GetColor(255, 0, 0);
  // The blend state is set before recording starts, so the calls below show whether Box leaves it
  // alone.
  DxLib::SetDrawBlendMode(1, 100);
  Record();
  Box(10, 20, 30, 40, red).Display(0, 77);
  std::vector<DxLib::Test::DrawCall> calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].function, "DrawBox");
  // The trailing 1 is the fill flag, and the draw happens under the earlier blend state (1, 100).
  EXPECT_EQ(calls[0].args, (std::vector<double>{10, 20, 30, 40, double(red), 1}));
  EXPECT_EQ(calls[0].blendMode, 1);
  EXPECT_EQ(calls[0].blendParam, 100);

  // A nonzero mode wraps the draw in SetDrawBlendMode(1,64) and SetDrawBlendMode(0,64). Blending
  // ends off, and the parameter stays 64.
  Box(10, 20, 30, 40, red).Display(1, 64);
  calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].function, "SetDrawBlendMode");
  EXPECT_EQ(calls[0].args, (std::vector<double>{1, 64}));
  EXPECT_EQ(calls[1].function, "DrawBox");
  EXPECT_EQ(calls[1].blendParam, 64);
  EXPECT_EQ(calls[2].function, "SetDrawBlendMode");
  EXPECT_EQ(calls[2].args, (std::vector<double>{0, 64}));
}

using FrameTest = ToolkitTest;

TEST_F(FrameTest, OutlinesRampFromBlackToTheColourAndBack)
{
  struct Case {
    int thickness;
    std::vector<int> factors;  // d of each outline, from the inside out
  };
  // The listed factors equal 255*2*min(i, thickness-i)/thickness, truncated. For thickness 20,
  // outline 3 gets 1530/20 = 76 and outline 11 gets 229. Thickness 2 reaches 255 at its second
  // outline, and a thickness of zero or below draws nothing.
  const std::vector<Case> cases = {
      {20, {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 229, 204, 178, 153, 127, 102, 76, 51,
            25}},
      {2, {0, 255}},
      {1, {0}},
      {0, {}},
      {-3, {}},
  };
  Record();
  for (const Case& c : cases) {
    Frame(100, 200, 300, 400, c.thickness, 255, 200, 100).Display();
    const std::vector<DxLib::Test::DrawCall> calls = Calls();
    ASSERT_EQ(calls.size(), c.factors.size()) << "thickness " << c.thickness;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const int d = c.factors[i];
      const double k = double(i);
      EXPECT_EQ(calls[i].function, "DrawBox");
      // Outline i widens the rectangle by i pixels on every side. Each channel is scaled by d/255
      // in integer arithmetic, and the box is drawn unfilled.
      EXPECT_EQ(calls[i].args,
                (std::vector<double>{100 - k, 200 - k, 300 + k, 400 + k,
                                     double(DxLib::GetColor(255 * d / 255, 200 * d / 255,
                                                            100 * d / 255)),
                                     0}))
          << "thickness " << c.thickness << " outline " << i;
    }
  }
}

using RandomTest = ToolkitTest;

TEST_F(RandomTest, ReachesBothEndsAndIsRepeatableUnderASeed)
{
  std::set<int> seen;
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    // Random(0) always gives 0. It is called in the same place on both runs, so the Random(3)
    // sequences stay aligned whether or not it consumes a draw.
    EXPECT_EQ(Random(0), 0);
    const int r = Random(3);
    seen.insert(r);
    first.push_back(r);
  }
  // The upper bound is inclusive: over 200 tries, Random(3) yields each of 0 to 3.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  // This is the seed the fixture set in SetUp, so the sequence starts over from the beginning.
  DxLib::Test::SetRandomSeed(20240611u);
  std::vector<int> second;
  for (int i = 0; i < 200; ++i) {
    Random(0);
    second.push_back(Random(3));
  }
  EXPECT_EQ(first, second);
}

}  // namespace
