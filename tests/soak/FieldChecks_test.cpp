// The soak trusts CheckField to notice a broken field after every frame; a
// check that never fires would let a million frames pass unseen. Each case
// breaks one rule of a field in play and expects the check to say so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DxLibTest.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"
#include "support/FieldChecks.hpp"
#include "support/PlayDriver.hpp"

namespace {

using Field = GameStatusOfTarvelle;

class FieldChecksTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override
  {
    // A fixed seed makes the run to the falling mode, and so the field each case breaks, the same
    // on every run.
    DxLib::Test::SetRandomSeed(20240611u);
    // IsPause is reached through the class rather than a field, so it is reset here to keep a
    // pause left by another test from carrying over.
    Field::IsPause() = false;
  }
  void TearDown() override { test_support::SettleErrors(); }

  ModeHandle m_main{"SystemMode", "playing"};
  int m_point = 0;
  test_support::ScriptedKeys m_keys;
};

TEST_F(FieldChecksTest, AFieldInPlayPassesAndEachBrokenRuleIsNamed)
{
  Field field(m_main, m_point, true, true);
  field.m_key_source = &m_keys;
  test_support::RunUntilMode(field, m_keys, Field::Falling());
  ASSERT_EQ(field.m_game_mode.m_mode, Field::Falling());
  // The untouched field must pass first, so that each case's report can come only from its own
  // break.
  ASSERT_EQ(test_support::CheckField(field), "");

  // The first entry of the image table is a known picture, so the cases that place it break only
  // the rule they name.
  const int piece = (*field.m_image_table)[0];
  const struct {
    const char* broken;
    std::function<void(Field&)> breaks;
    const char* named;
  } cases[] = {
      {"a free cell with a piece", [&](Field& f) { f.m_image[12][0] = piece; }, "free cell"},
      {"an occupied cell without one", [](Field& f) { f.m_movability[12][0] = false; }, "occupied cell"},
      {"a piece of no picture",
       [](Field& f) {
         // The cell is marked occupied first, so that only the unknown value, and not a free cell
         // holding a piece, can be what the check reports.
         f.m_movability[12][0] = false;
         f.m_image[12][0] = 987654;
       },
       "unknown picture"},
      {"an empty cell marked to erase", [](Field& f) { f.m_erase_degree[12][0] = 4; }, "marked to erase"},
      {"a pair queued twice", [](Field& f) { f.m_queue[1] = f.m_queue[0]; }, "queue"},
      {"the falling pair on a piece",
       [&](Field& f) {
         // The pair's own cell is marked occupied and given a known picture, so the only rule left
         // broken is the pair lying on a piece.
         f.m_movability[f.m_row][f.m_column] = false;
         f.m_image[f.m_row][f.m_column] = piece;
       },
       "falling pair"},
      {"a mode the field does not have", [](Field& f) { f.m_game_mode = "resting"; }, "mode is unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.broken);
    // Each case breaks its own field, built the same way and assigned from the one in play, so no
    // break carries over to the next case.
    Field copy(m_main, m_point, true, true);
    copy = field;
    c.breaks(copy);
    // The whole report is printed on failure, so the actual text shows beside the name that was
    // expected.
    EXPECT_NE(test_support::CheckField(copy).find(c.named), std::string::npos)
        << test_support::CheckField(copy);
  }
}

}  // namespace
