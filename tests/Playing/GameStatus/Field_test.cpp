/*
 * Tests the playing field GameStatusOfTarvelle and its PlopetPair pieces by reading and writing
 * their members directly. A headless graphics kit is started once per suite, and each test reseeds
 * the random source, so the colours a constructor draws can be predicted with Draws. The tests
 * cover a fresh field, its layout, restarting by assignment and by Initialise, pair geometry, the
 * erase check with its chain count, the static name lists, and how an out-of-range level is
 * reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Error/a.hpp"
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Controller/Key/a.hpp"
#include "Utility/Display/Image/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"

namespace {

// One headless kit for the whole program, so that the image handles of the
// field's table stay valid from test to test.
class FieldTest : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    // Reset, then headless, then the graph mode, all before DxLib_Init.
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::SetGraphMode(999, 639, 32, 60);
    DxLib::DxLib_Init();
  }
  static void TearDownTestSuite()
  {
    // Ended once, after every test of the suite has run.
    DxLib::DxLib_End();
    DxLib::Test::Reset();
  }
  void SetUp() override
  {
    // Reseeded for each test, so the pair colours a field's constructor draws are the same on
    // every run.
    DxLib::Test::SetRandomSeed(kSeed);
    // IsPause returns a shared static flag, so a pause set by one test must not carry into the
    // next.
    GameStatusOfTarvelle::IsPause() = false;
  }
  void TearDown() override { test_support::SettleErrors(); }

  // The next n draws of Random(3) after the seed, without disturbing them.
  static std::vector<int> Draws(const std::uint32_t seed, const int n)
  {
    // Reads n values of GetRand(3), then reseeds to the same seed, so the code under test sees the
    // very same values next. For example, Draws(kSeed, 10) followed by a constructor gives the
    // five pairs exactly those ten colours.
    DxLib::Test::SetRandomSeed(seed);
    std::vector<int> draws;
    for (int i = 0; i < n; ++i) {
      draws.push_back(DxLib::GetRand(3));
    }
    DxLib::Test::SetRandomSeed(seed);
    return draws;
  }

  // The shared table of five image handles; entry 4 is the obstacle piece, as
  // InitialiseNextPaysForObstaclePairs shows.
  static const VLArray<const int>& Table() { return GameStatusOfTarvelle::PlopetImageTableTemplate(); }

  static constexpr std::uint32_t kSeed = 20240611u;
  // The field keeps a reference to this handle; Initialise empties its string and int lists.
  ModeHandle m_main{"SystemMode", "playing"};
  // The field binds this counter by reference. It starts at 17 to show that construction leaves it
  // alone, while assignment sets it to 0.
  int m_point = 17;
};

PlopetPair& Pair(GameStatusOfTarvelle& field, const unsigned int i)
{
  // Indexes the pair storage directly, not through the queue.
  return field.m_handle_table.m_pairs[i];
}

template <typename T>
bool AllCells(const VLArray<VLArray<T>>& grid, const T& value)
{
  // True only for exactly 13 rows of 8 cells, each equal to value.
  if (grid.m_size != 13) {
    return false;
  }
  for (const VLArray<T>& row : grid) {
    if (row.m_size != 8) {
      return false;
    }
    for (const T& cell : row) {
      if (cell != value) {
        return false;
      }
    }
  }
  return true;
}

std::vector<unsigned int> Queue(const GameStatusOfTarvelle& field)
{
  // Pair indices in the order the pairs come into play.
  return std::vector<unsigned int>(field.m_queue.begin(), field.m_queue.end());
}

// Checks the state that both a constructor and an assignment leave. The current pair starts at
// column 0, row 1, angle 90 (upright), and every grid is uniform.
void ExpectFresh(GameStatusOfTarvelle& field)
{
  EXPECT_EQ(field.m_game_mode.m_name, "GameMode");
  EXPECT_EQ(field.m_game_mode.m_mode, "sliding");
  EXPECT_FALSE(field.m_transition.m_not_started);
  EXPECT_EQ(Queue(field), (std::vector<unsigned int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(std::vector<bool>(field.m_in_use.begin(), field.m_in_use.end()),
            std::vector<bool>(5, true));
  EXPECT_TRUE(AllCells(field.m_movability, true));
  EXPECT_TRUE(AllCells(field.m_dropping, false));
  EXPECT_TRUE(AllCells(field.m_erase_degree, 1u));
  EXPECT_TRUE(AllCells(field.m_image, 0));
  EXPECT_EQ(field.m_column, 0u);
  EXPECT_EQ(field.m_row, 1u);
  EXPECT_EQ(field.m_angle.m_residue, 90);
  EXPECT_EQ(field.m_angular_velocity, 0.0f);
  EXPECT_EQ(field.m_switch_offset, 0);
  EXPECT_EQ(field.m_switch_velocity, 0.0f);
  EXPECT_EQ(field.step, 0);
  EXPECT_EQ(field.m_falling_speed, 0u);
  EXPECT_EQ(field.m_erased, 0u);
  EXPECT_EQ(field.m_erased_total, 0u);
  EXPECT_EQ(field.m_chain, 0u);
  EXPECT_EQ(field.m_max_chain, 0u);
  EXPECT_FALSE(field.m_all_clear);
  EXPECT_EQ(field.m_all_clear_count, 0u);
  EXPECT_EQ(field.m_drop_velocity, 0.0f);
  EXPECT_EQ(field.DBV, "nothing");
  EXPECT_EQ(field.DBP, "nothing");
  EXPECT_EQ(field.DBS, "nothing");
  EXPECT_TRUE(field.m_show_result);
  // Pair i waits in slot i, bound to this field.
  for (unsigned int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    PlopetPair& pair = Pair(field, i);
    // The pairs hold references to the field's column, angle, DBS and point, compared here by
    // address, so anything a pair writes lands in the field.
    EXPECT_EQ(field.m_handle_table.m_handles[i], &pair);
    EXPECT_EQ(pair.m_owner, &field);
    EXPECT_EQ(&pair.m_column, &field.m_column);
    EXPECT_EQ(&pair.m_angle, &field.m_angle);
    EXPECT_EQ(&pair.DBS, &field.DBS);
    EXPECT_EQ(&pair.point, &field.point);
    EXPECT_EQ(pair.m_x, field.m_slot_x[i]);
    EXPECT_EQ(pair.m_y, field.m_slot_y[i]);
    EXPECT_EQ(pair.m_vx, 0.0f);
    EXPECT_EQ(pair.m_vy, 0.0f);
    EXPECT_EQ(pair.m_acceleration, 0.5f);
    EXPECT_EQ(pair.m_axis.m_x, pair.m_x);
    EXPECT_EQ(pair.m_axis.m_y, pair.m_y);
    EXPECT_EQ(pair.m_second.m_x, pair.m_x);
    // The second piece starts one cell below the axis.
    EXPECT_EQ(pair.m_second.m_y, pair.m_y + field.m_plopet_size);
    EXPECT_EQ(pair.m_second_column, 0u);
    EXPECT_EQ(pair.m_second_row, 0u);
  }
}

// The colours of the five pairs as table indices, second piece then axis.
std::vector<int> PairColours(GameStatusOfTarvelle& field)
{
  const VLArray<const int>& table = *field.m_image_table;
  // Returns the handle's position in the table, or -1 when the handle is not in the first five
  // entries.
  const auto index = [&](const int handle) {
    for (unsigned int k = 0; k < 5; ++k) {
      if (table[k] == handle) {
        return static_cast<int>(k);
      }
    }
    return -1;
  };
  std::vector<int> colours;
  for (unsigned int i = 0; i < 5; ++i) {
    // Second piece before axis, the order in which the constructor draws them.
    colours.push_back(index(Pair(field, i).m_second.m_image_handle));
    colours.push_back(index(Pair(field, i).m_axis.m_image_handle));
  }
  return colours;
}

// Every state that a game changes, changed.
void Dirty(GameStatusOfTarvelle& field)
{
  // The game mode is set to losing so that the restart visibly brings it back to sliding.
  Memorise(field.m_game_mode, GameStatusOfTarvelle::Losing(), "somewhere", 1, "f");
  field.m_column = 5;
  field.m_row = 9;
  field.m_angle = Angle(180);
  field.m_angular_velocity = 3.0f;
  field.m_switch_offset = 7;
  field.m_switch_velocity = 1.5f;
  field.step = 33;
  field.m_falling_speed = 12;
  field.m_erased = 4;
  field.m_erased_total = 250;
  field.m_chain = 2;
  field.m_max_chain = 5;
  field.m_all_clear = true;
  field.m_all_clear_count = 3;
  field.m_drop_velocity = 4.5f;
  field.DBV = "speed up";
  field.DBP = "shifting";
  field.DBS = "erasing";
  field.m_movability[12][3] = false;
  field.m_dropping[11][2] = true;
  field.m_erase_degree[10][1] = 4;
  field.m_image[12][3] = (*field.m_image_table)[2];
  field.m_queue[0] = 3;
  field.m_queue[3] = 0;
  field.m_in_use[2] = false;
  field.m_show_result = false;
  field.point = -30;
  Pair(field, 1).m_x = 5;
  Pair(field, 1).m_acceleration = 0.2f;
  // Initialise does not reset these values; it raises the restart request and empties m_main's
  // lists, which the restart test checks.
  field.Initialise();
}

}  // namespace

TEST_F(FieldTest, FreshKeyboardField)
{
  // Arguments: single field, first player.
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  ExpectFresh(field);
  EXPECT_EQ(m_point, 17);  // the counter is not touched
  EXPECT_EQ(&field.point, &m_point);
  EXPECT_EQ(&field.m_handle, &m_main);
  // A field of a player, not the CPU, reads keys from the keyboard singleton.
  EXPECT_EQ(field.m_key_source,
            static_cast<StateOfKey*>(&SingletonType<KeyBoard>::GetUniqueObject()));
  EXPECT_FALSE(field.m_is_cpu);
  EXPECT_EQ(field.m_player_name, "あなた");
  EXPECT_EQ(field.m_level_name, "不明");
  EXPECT_TRUE(field.m_first);
  // Every field shares the template table by pointer.
  EXPECT_EQ(field.m_image_table, &GameStatusOfTarvelle::PlopetImageTableTemplate());
  EXPECT_EQ(field.m_transition.m_count, 0u);
  EXPECT_EQ(field.m_transition.m_max, 20u);
  EXPECT_FALSE(field.m_transition.m_closing);
  EXPECT_FALSE(field.m_transition.m_finished);
  // Only the first flag differs.
  const GameStatusOfTarvelle second(m_main, m_point, false, false);
  EXPECT_FALSE(second.m_first);
}

TEST_F(FieldTest, ImageTableHoldsFiveDistinctHandles)
{
  const VLArray<const int>& table = Table();
  // Four colours and the obstacle.
  ASSERT_EQ(table.m_size, 5u);
  for (unsigned int i = 0; i < 5; ++i) {
    EXPECT_GT(table[i], 0);
    for (unsigned int j = 0; j < i; ++j) {
      EXPECT_NE(table[i], table[j]);
    }
  }
  EXPECT_EQ(table[4], ToImageHandle("image/ゾルベット.png"));
  EXPECT_EQ(table[0], ToImageHandle("image/プロペット（その１）.png"));
}

TEST_F(FieldTest, LayoutOfThePlacements)
{
  struct Case {
    bool single, first;
    int cell, x0, y0, next_x0, next_y0;
    std::vector<int> slot_x, slot_y;
    int frame[4], next_frame[4];
  };
  // The expected values follow the cell size. For a single field (cell 50, origin 300,20), the
  // frame is 299,19 to 300+8·50−2 = 698 and 20+12·50−2 = 618. The slots start at next_x0 + cell/2
  // = 825 and next_y0 + 5·cell/2 = 245. For cell 25 these become 362 (25/2 rounds down to 12) and
  // 262.
  const Case cases[] = {
      {true, true, 50, 300, 20, 800, 120, {825, 875, 925, 975, 975}, {245, 245, 295, 345, 345},
       {299, 19, 698, 618}, {799, 119, 948, 318}},
      {false, true, 25, 100, 100, 350, 200, {362, 387, 412, 437, 437}, {262, 262, 287, 312, 312},
       {99, 99, 298, 398}, {349, 199, 423, 298}},
      {false, false, 25, 550, 100, 800, 200, {812, 837, 862, 887, 887}, {262, 262, 287, 312, 312},
       {549, 99, 748, 398}, {799, 199, 873, 298}},
      // Placed outside the window; no game mode uses it.
      {true, false, 50, 1200, 20, 1700, 120, {1725, 1775, 1825, 1875, 1875},
       {245, 245, 295, 345, 345}, {1199, 19, 1598, 618}, {1699, 119, 1848, 318}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "single " << c.single << " first " << c.first);
    const GameStatusOfTarvelle field(m_main, m_point, c.single, c.first);
    EXPECT_EQ(field.m_plopet_size, c.cell);
    EXPECT_EQ(field.m_x0, c.x0);
    EXPECT_EQ(field.m_y0, c.y0);
    EXPECT_EQ(field.m_next_x0, c.next_x0);
    EXPECT_EQ(field.m_next_y0, c.next_y0);
    // The static templates must give the same values as the members.
    EXPECT_EQ(GameStatusOfTarvelle::Template_Plopet_size(c.single), c.cell);
    EXPECT_EQ(GameStatusOfTarvelle::Template_x0(c.single, c.first), c.x0);
    EXPECT_EQ(GameStatusOfTarvelle::Template_y0(c.single), c.y0);
    EXPECT_EQ(std::vector<int>(field.m_slot_x.begin(), field.m_slot_x.end()), c.slot_x);
    EXPECT_EQ(std::vector<int>(field.m_slot_y.begin(), field.m_slot_y.end()), c.slot_y);
    const Frame& f = field.m_field_frame;
    EXPECT_EQ((std::vector<int>{f.m_x1, f.m_y1, f.m_x2, f.m_y2}),
              std::vector<int>(std::begin(c.frame), std::end(c.frame)));
    const Frame& n = field.m_next_frame;
    EXPECT_EQ((std::vector<int>{n.m_x1, n.m_y1, n.m_x2, n.m_y2}),
              std::vector<int>(std::begin(c.next_frame), std::end(c.next_frame)));
    // Both frames are white and 20 thick.
    for (const Frame* frame : {&f, &n}) {
      EXPECT_EQ(frame->m_thickness, 20);
      EXPECT_EQ((std::vector<int>{frame->m_red, frame->m_green, frame->m_blue}),
                (std::vector<int>{255, 255, 255}));
    }
  }
}

TEST_F(FieldTest, PairsTakeTheSeededDrawsInOrder)
{
  // Pair 0 draws first: its second piece, then its axis piece; then pair 1...
  const std::vector<int> draws = Draws(kSeed, 10);
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  EXPECT_EQ(PairColours(field), draws);
}

TEST_F(FieldTest, RestartByAssignmentOverADirtiedField)
{
  GameStatusOfTarvelle field(m_main, m_point, false, true);
  // Entries that the Initialise inside Dirty must clear.
  m_main.m_strings.push_back("Battle", "Someone");
  m_main.m_ints.push_back(3);
  Dirty(field);
  EXPECT_TRUE(field.m_transition.m_not_started);
  EXPECT_EQ(m_main.m_strings.m_size, 0u);
  EXPECT_EQ(m_main.m_ints.m_size, 0u);

  const std::uint32_t seed = 77u;
  // Assignment builds a temporary, which takes draws 1 to 10; the new pairs of the assigned field
  // then take draws 11 to 20.
  const std::vector<int> draws = Draws(seed, 20);
  field = GameStatusOfTarvelle(m_main, m_point, false, true);
  // The bound counter is reset by assignment.
  EXPECT_EQ(m_point, 0);
  ExpectFresh(field);
  EXPECT_EQ(field.m_player_name, "あなた");
  // The temporary took the first ten draws; the field's new pairs the next ten.
  EXPECT_EQ(PairColours(field), std::vector<int>(draws.begin() + 10, draws.end()));
  // The layout is the field's own and stays.
  EXPECT_EQ(field.m_plopet_size, 25);
  EXPECT_EQ(field.m_x0, 100);
}

TEST_F(FieldTest, SelfAssignmentKeepsGridsAndQueue)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  field.m_image[12][0] = Table()[1];
  field.m_movability[12][0] = false;
  field.m_queue[0] = 4;
  field.m_queue[4] = 0;
  field.m_in_use[1] = false;
  field.m_chain = 3;
  Pair(field, 2).m_x = 1;
  // Self-assignment keeps the grids, the queue, m_in_use and the chain. It still zeroes the
  // counter and rebuilds the five pairs, which take ten draws from seed 5.
  const std::vector<int> draws = Draws(5u, 10);
  GameStatusOfTarvelle& same = field;
  field = same;
  EXPECT_EQ(m_point, 0);
  EXPECT_EQ(field.m_image[12][0], Table()[1]);
  EXPECT_FALSE(field.m_movability[12][0]);
  EXPECT_EQ(Queue(field), (std::vector<unsigned int>{4, 1, 2, 3, 0}));
  EXPECT_FALSE(field.m_in_use[1]);
  EXPECT_EQ(field.m_chain, 3u);
  // Five fresh pairs all the same.
  EXPECT_EQ(Pair(field, 2).m_x, field.m_slot_x[2]);
  EXPECT_EQ(PairColours(field), draws);
}

TEST_F(FieldTest, InitialiseRaisesTheRestartRequest)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  field.m_transition.m_count = 9;
  field.m_transition.m_closing = true;
  field.m_transition.m_finished = true;
  m_main.m_strings.push_back("SolitaireSingle");
  m_main.m_ints.push_back(1, 2);
  // Restarts the transition: not started, count 0 and not finished, while closing stays as it was.
  // It also empties m_main's lists.
  field.Initialise();
  EXPECT_TRUE(field.m_transition.m_not_started);
  EXPECT_EQ(field.m_transition.m_count, 0u);
  EXPECT_FALSE(field.m_transition.m_finished);
  EXPECT_TRUE(field.m_transition.m_closing);
  EXPECT_EQ(m_main.m_strings.m_size, 0u);
  EXPECT_EQ(m_main.m_ints.m_size, 0u);
  // Empty lists stay empty, without a report.
  testing::internal::CaptureStdout();
  // A second call, with the lists already empty, prints no report.
  field.Initialise();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FieldTest, CurrentPlopetHandleFollowsTheQueue)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  for (unsigned int i = 0; i < 5; ++i) {
    // CurrentPlopetHandle(i) returns the pair whose index is at queue position i.
    EXPECT_EQ(field.CurrentPlopetHandle(i), &Pair(field, i));
  }
  field.m_queue[0] = 2;
  field.m_queue[2] = 0;
  EXPECT_EQ(field.CurrentPlopetHandle(0), &Pair(field, 2));
  EXPECT_EQ(field.CurrentPlopetHandle(2), &Pair(field, 0));
}

TEST_F(FieldTest, ComputeCoordinateSubTakesTheLowerPiecesRow)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  struct Case {
    int angle;
    unsigned int column, row;
    unsigned int axis_row, second_column, second_row;
  };
  // Each case holds angle, column, row in, then the expected axis row, second column and second
  // row. Angle 0 puts the second piece to the right and 180 to the left. At 90 the second is one
  // row up: given row 0, the axis moves down to row 1. At 270 the second takes the given row and
  // the axis moves up one: row 5 gives axis 4, second 5. At 45 both pieces share one cell.
  const Case cases[] = {
      {0, 3, 5, 5, 4, 5},   {90, 3, 5, 5, 3, 4},  {180, 3, 5, 5, 2, 5}, {270, 3, 5, 4, 3, 5},
      {90, 2, 0, 1, 2, 0},  {270, 2, 0, 0, 2, 1}, {0, 6, 0, 0, 7, 0},   {45, 3, 5, 5, 3, 5},
      {270, 0, 12, 11, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " row " << c.row);
    unsigned int row = c.row;
    unsigned int second_column = 99;
    unsigned int second_row = 99;
    // The row is passed by reference and may be moved.
    Pair(field, 0).ComputeCoordinateSub(c.column, row, second_column, second_row, Angle(c.angle));
    EXPECT_EQ(row, c.axis_row);
    EXPECT_EQ(second_column, c.second_column);
    EXPECT_EQ(second_row, c.second_row);
  }
}

TEST_F(FieldTest, UpdateImageWritesBothPieces)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  PlopetPair& pair = Pair(field, 0);
  VLArray<VLArray<int>> image = to_VLMatrix(8u, 13u, 0);
  // Upright at row 1, as the search puts a pair into the entry rows.
  pair.UpdateImage(0, 0, image, 4, 1, Angle(90));
  EXPECT_EQ(image[1][4], pair.m_axis.m_image_handle);
  EXPECT_EQ(image[0][4], pair.m_second.m_image_handle);
  // Given row 0 upright: rows 1 and 0 as well.
  VLArray<VLArray<int>> top = to_VLMatrix(8u, 13u, 0);
  // Row 0 upright is moved down, so it writes the same two rows.
  pair.UpdateImage(0, 0, top, 2, 0, Angle(90));
  EXPECT_EQ(top[1][2], pair.m_axis.m_image_handle);
  EXPECT_EQ(top[0][2], pair.m_second.m_image_handle);
  // Lying left, and the explicit form.
  VLArray<VLArray<int>> lying = to_VLMatrix(8u, 13u, 0);
  pair.UpdateImage(0, 0, lying, 5, 12, Angle(180));
  EXPECT_EQ(lying[12][5], pair.m_axis.m_image_handle);
  EXPECT_EQ(lying[12][4], pair.m_second.m_image_handle);
  // The explicit form takes the axis cell (column 0, row 3), then the second cell (column 1, row
  // 4).
  pair.UpdateImage(0, 0, lying, 0, 3, 1, 4);
  EXPECT_EQ(lying[3][0], pair.m_axis.m_image_handle);
  EXPECT_EQ(lying[4][1], pair.m_second.m_image_handle);
  VLArray<VLArray<bool>> free = to_VLMatrix(8u, 13u, true);
  // Angle 0 at column 6, row 7 blocks only (7,6) and (7,7).
  pair.UpdateMovability(0, 0, free, 6, 7, Angle(0));
  EXPECT_FALSE(free[7][6]);
  EXPECT_FALSE(free[7][7]);
  EXPECT_TRUE(free[6][6]);
}

TEST_F(FieldTest, SynchroniseCoordinatePlacesThePieces)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  PlopetPair& pair = Pair(field, 0);
  pair.m_x = 300;
  pair.m_y = 120;
  struct Case {
    int angle, offset;
    int axis_x, axis_y, second_x, second_y;
  };
  const Case cases[] = {
      {0, 0, 300, 120, 350, 120},   {90, 0, 300, 120, 300, 70},  {180, 0, 300, 120, 250, 120},
      {270, 0, 300, 120, 300, 170}, {45, 0, 300, 120, 335, 85},  {90, 20, 300, 100, 300, 90},
      {0, 20, 320, 120, 330, 120},  {135, 0, 300, 120, 265, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " offset " << c.offset);
    field.m_angle = Angle(c.angle);
    field.m_switch_offset = c.offset;
    pair.SynchroniseCoordinateMain();
    EXPECT_EQ(pair.m_axis.m_x, c.axis_x);
    EXPECT_EQ(pair.m_axis.m_y, c.axis_y);
    EXPECT_EQ(pair.m_second.m_x, c.second_x);
    EXPECT_EQ(pair.m_second.m_y, c.second_y);
  }
  // A waiting pair stands upright whatever the current pair's angle.
  field.m_angle = Angle(0);
  // SynchroniseCoordinateSub ignores the field's angle and stands the pair upright.
  pair.SynchroniseCoordinateSub();
  EXPECT_EQ(pair.m_axis.m_x, 300);
  EXPECT_EQ(pair.m_axis.m_y, 120);
  EXPECT_EQ(pair.m_second.m_x, 300);
  EXPECT_EQ(pair.m_second.m_y, 70);
}

TEST_F(FieldTest, InitialiseNextPaysForObstaclePairs)
{
  struct Case {
    int point;
    bool obstacle;
    int point_after;
  };
  // At −8 or below, the next pair is an obstacle pair and 8 is added: −8 gives 0, −16 gives −8,
  // −20 gives −12. At −7 or above, nothing changes.
  const Case cases[] = {{-8, true, 0}, {-7, false, -7}, {-20, true, -12}, {0, false, 0},
                        {5, false, 5}, {-16, true, -8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    GameStatusOfTarvelle field(m_main, m_point, true, true);
    PlopetPair& pair = Pair(field, 3);
    pair.m_vx = 3.0f;
    pair.m_second_row = 7;
    field.point = c.point;
    const std::uint32_t seed = 99u;
    // Predicts the two colours of an ordinary pair. An obstacle pair draws none, so the next
    // GetRand still returns draws[0].
    const std::vector<int> draws = Draws(seed, 2);
    pair.InitialiseNext();
    EXPECT_EQ(field.point, c.point_after);
    // Either way the pair moves to the last slot, stops, and stands upright with the second piece
    // 50 below the axis.
    EXPECT_EQ(pair.m_x, field.m_slot_x[4]);
    EXPECT_EQ(pair.m_y, field.m_slot_y[4]);
    EXPECT_EQ(pair.m_vx, 0.0f);
    EXPECT_EQ(pair.m_vy, 0.0f);
    EXPECT_EQ(pair.m_axis.m_x, field.m_slot_x[4]);
    EXPECT_EQ(pair.m_axis.m_y, field.m_slot_y[4]);
    EXPECT_EQ(pair.m_second.m_y, field.m_slot_y[4] + 50);
    EXPECT_EQ(pair.m_second_column, 0u);
    EXPECT_EQ(pair.m_second_row, 0u);
    EXPECT_EQ(pair.m_owner, &field);
    if (c.obstacle) {
      // Obstacle pairs get acceleration 0.2 instead of 0.5.
      EXPECT_EQ(pair.m_acceleration, 0.2f);
      EXPECT_EQ(pair.m_axis.m_image_handle, Table()[4]);
      EXPECT_EQ(pair.m_second.m_image_handle, Table()[4]);
      // No colour was drawn.
      EXPECT_EQ(DxLib::GetRand(3), draws[0]);
    } else {
      EXPECT_EQ(pair.m_acceleration, 0.5f);
      EXPECT_EQ(pair.m_second.m_image_handle, Table()[static_cast<unsigned int>(draws[0])]);
      EXPECT_EQ(pair.m_axis.m_image_handle, Table()[static_cast<unsigned int>(draws[1])]);
    }
  }
}

TEST_F(FieldTest, InitialiseMainPutsThePairAtTheEntry)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  PlopetPair& pair = Pair(field, 1);
  field.m_column = 6;
  field.m_row = 11;
  field.m_angle = Angle(0);
  pair.m_second_column = 7;
  pair.m_second_row = 11;
  pair.m_x = 123;
  // Puts the field's current position back to the entry (column 0, row 1, angle 90) and clears the
  // pair's second cell, but leaves the pair's own pixel position.
  pair.InitialiseMain();
  EXPECT_EQ(field.m_column, 0u);
  EXPECT_EQ(field.m_row, 1u);
  EXPECT_EQ(field.m_angle.m_residue, 90);
  EXPECT_EQ(pair.m_second_column, 0u);
  EXPECT_EQ(pair.m_second_row, 0u);
  EXPECT_EQ(pair.m_x, 123);
}

TEST_F(FieldTest, DisplaySubDrawsBothPiecesOverTheirCells)
{
  // Two-player field, so the cell is 25.
  GameStatusOfTarvelle field(m_main, m_point, false, true);
  PlopetPair& pair = Pair(field, 1);
  pair.SynchroniseCoordinateSub();
  DxLib::Test::SetRecording(true);
  pair.DisplaySub();
  pair.DisplayMain();
  const std::vector<DxLib::Test::DrawCall> calls = DxLib::Test::TakeRecordedCalls();
  DxLib::Test::SetRecording(false);
  // DisplaySub and DisplayMain each draw axis then second, with the same rectangles.
  ASSERT_EQ(calls.size(), 4u);
  const int x = field.m_slot_x[1];
  const int y = field.m_slot_y[1];
  // Each piece covers cell+1 pixels: the axis spans x to x+26 and y−25 to y+1, and the second
  // piece is one cell higher.
  const std::vector<std::vector<double>> expected = {
      {double(x), double(y - 25), double(x + 26), double(y + 1),
       double(pair.m_axis.m_image_handle), 1},
      {double(x), double(y - 50), double(x + 26), double(y - 24),
       double(pair.m_second.m_image_handle), 1},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[i].function, "DrawExtendGraph");
    EXPECT_EQ(calls[i].args, expected[i % 2]);
  }
}

TEST_F(FieldTest, CheckErasabilityCountsOneChainStepPerErase)
{
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  const VLArray<const int>& table = Table();
  // A line and a column sharing a cell.
  for (unsigned int k = 0; k < 4; ++k) {
    field.m_image[12][k] = table[k];
    field.m_image[9 + k][3] = table[k];
  }
  field.m_max_chain = 0;
  // An erasable grid gives "erasing", adds one to the chain and raises the maximum to match.
  field.CheckErasability();
  EXPECT_EQ(field.DBS, "erasing");
  EXPECT_EQ(field.m_chain, 1u);
  EXPECT_EQ(field.m_max_chain, 1u);
  unsigned int marked = 0;
  for (const VLArray<unsigned int>& row : field.m_erase_degree) {
    for (const unsigned int mark : row) {
      marked += mark == 4 ? 1 : 0;
    }
  }
  EXPECT_EQ(marked, 7u);
  // The grid is unchanged, yet the chain still rises: each erasing check counts one step.
  field.CheckErasability();
  EXPECT_EQ(field.m_chain, 2u);
  EXPECT_EQ(field.m_max_chain, 2u);
  // Nothing to erase: reload, the chain as it was.
  field.m_image = to_VLMatrix(8u, 13u, 0);
  field.m_max_chain = 5;
  // Nothing erasable gives "reloading", leaves the chain as it is and does not lower a higher
  // maximum.
  field.CheckErasability();
  EXPECT_EQ(field.DBS, "reloading");
  EXPECT_EQ(field.m_chain, 2u);
  EXPECT_EQ(field.m_max_chain, 5u);
  // The obstacle never matches.
  field.m_image[12][0] = table[0];
  // The obstacle in the second place breaks the line.
  field.m_image[12][1] = table[4];
  field.m_image[12][2] = table[2];
  field.m_image[12][3] = table[3];
  field.CheckErasability();
  EXPECT_EQ(field.DBS, "reloading");
}

TEST_F(FieldTest, EraseTestOnAGridOfTheSearch)
{
  // The member and the window-by-window forms agree on a grid that is not
  // the field's own, in the graded mode.
  GameStatusOfTarvelle field(m_main, m_point, true, true);
  const VLArray<const int>& table = Table();
  VLArray<VLArray<int>> image = to_VLMatrix(8u, 13u, 0);
  // Row 12 holds colours 0, 1, 2, with another colour 1 above the middle one; in mode false, the
  // line run of three raises columns 0 and 2 to 3.
  image[12][0] = table[0];
  image[12][1] = table[1];
  image[11][1] = table[1];
  image[12][2] = table[2];
  VLArray<VLArray<unsigned int>> marks = to_VLMatrix(8u, 13u, 1u);
  bool erasable = false;
  // The body works only on the grids passed in, not on the field's own.
  field.CheckErasability_Body(image, marks, erasable, false);
  VLArray<VLArray<unsigned int>> literal = to_VLMatrix(8u, 13u, 1u);
  bool literal_erasable = false;
  const int steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (const auto& s : steps) {
    // These forms take the field in place of a table.
    CheckLinearGroebner(field, s[0], s[1], image, literal, literal_erasable, false);
  }
  for (unsigned int r = 0; r < 4; ++r) {
    CheckGrandeGroebner(field, r, image, literal, literal_erasable, false);
  }
  EXPECT_FALSE(erasable);
  EXPECT_FALSE(literal_erasable);
  EXPECT_EQ(marks[12][0], 3u);
  EXPECT_EQ(marks[12][2], 3u);
  for (unsigned int r = 0; r < 13; ++r) {
    for (unsigned int c = 0; c < 8; ++c) {
      EXPECT_EQ(marks[r][c], literal[r][c]);
    }
  }
  // The field's own grids are untouched.
  EXPECT_TRUE(AllCells(field.m_erase_degree, 1u));
}

TEST_F(FieldTest, StaticListsAndNames)
{
  // Twelve functions, each returning one mode name.
  const VLArray<GameStatusOfTarvelle::ModeName>& gmt = GameStatusOfTarvelle::GMT();
  const std::vector<std::string> names = {
      "sliding",  "falling", "left shifting", "right shifting", "left rotating", "right rotating",
      "switching", "dropping", "erasing",     "reloading",      "losing",        "winning"};
  ASSERT_EQ(gmt.m_size, 12u);
  for (unsigned int i = 0; i < 12; ++i) {
    EXPECT_EQ(gmt[i](), names[i]);
  }
  // gmt[0] returns the very string that Sliding returns.
  EXPECT_EQ(&gmt[0](), &GameStatusOfTarvelle::Sliding());
  EXPECT_EQ(GameStatusOfTarvelle::Winning(), "winning");
  EXPECT_EQ(Nothing(), "nothing");
  EXPECT_EQ(GameStatusOfTarvelle::SpeedUp(), "speed up");
  EXPECT_EQ(std::vector<unsigned int>(GameStatusOfTarvelle::Prime().begin(),
                                      GameStatusOfTarvelle::Prime().end()),
            (std::vector<unsigned int>{2, 3, 5, 7}));
  const std::vector<std::string> levels = {"ノーマル", "レギュラー", "スムース", "ノンシンギュラー",
                                           "ベースフィールド"};
  for (unsigned int level = 0; level < 5; ++level) {
    EXPECT_EQ(GameStatusOfTarvelle::Template_PlayerLevel(level), levels[level]);
  }
  EXPECT_FALSE(GameStatusOfTarvelle::IsPause());
  // IsPause returns the same static object on every call.
  EXPECT_EQ(&GameStatusOfTarvelle::IsPause(), &GameStatusOfTarvelle::IsPause());
  static_assert(GameStatusOfTarvelle::m_X == 8 && GameStatusOfTarvelle::m_Y == 12
                && GameStatusOfTarvelle::m_wall == 8 && GameStatusOfTarvelle::m_BCTmax == 4
                && GameStatusOfTarvelle::m_ZorbetNumber == 4);
}

TEST_F(FieldTest, LevelOutOfRangeIsReportedByTheList)
{
  test_support::SettleErrors();
  // The report and error numbers are read before the failing call.
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  bool thrown = false;
  try {
    // There are five levels, so index 5 fails in VLArray's operator[] and throws ErrorType after
    // printing its report.
    GameStatusOfTarvelle::Template_PlayerLevel(5);
  } catch (const ErrorType&) {
    thrown = true;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(thrown);
  const std::string function =
      "const T& VLArray<T>::operator[](const uint&) const [with T = const std::__cxx11::basic_string<char>& "
      "(*)(); uint = unsigned int]";
  EXPECT_EQ(out, test_support::IllegalImputReport(report, "Utility/VLArray/a_Body.hpp", 230, function,
                                                  "      with a parameter `i == 5'")
                     + test_support::SolvedLines(error));
}
