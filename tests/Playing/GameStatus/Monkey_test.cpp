// A field fed seeded random keys for well over 100,000 frames across many
// games, on both cell sizes, with obstacle points owed now and then. No key
// sequence may crash the game, report an error, send the program to its
// error screen, or leave a cell in a state that contradicts itself; and no
// piece may be lost or appear from nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"
#include "support/PlayDriver.hpp"

namespace {

using test_support::RunPlayFrame;
using test_support::ScriptedKeys;

class MonkeyTest : public test_support::HeadlessKitTest {
protected:
  void SetUp() override { DxLib::Test::SetRandomSeed(7u); }
  void TearDown() override { test_support::SettleErrors(); }
};

// Every key of play, in groups that act alike.
const std::vector<std::vector<int>>& KeyGroups()
{
  using namespace DxLib;
  static const std::vector<std::vector<int>> groups = {
      {KEY_INPUT_LEFT},
      {KEY_INPUT_RIGHT},
      {KEY_INPUT_DOWN},
      {KEY_INPUT_RETURN, KEY_INPUT_RSHIFT, KEY_INPUT_C},
      {KEY_INPUT_TAB, KEY_INPUT_CAPSLOCK, KEY_INPUT_LSHIFT, KEY_INPUT_Z},
      {KEY_INPUT_T, KEY_INPUT_Y, KEY_INPUT_U, KEY_INPUT_I, KEY_INPUT_F, KEY_INPUT_G, KEY_INPUT_H,
       KEY_INPUT_J, KEY_INPUT_K, KEY_INPUT_V, KEY_INPUT_B, KEY_INPUT_N, KEY_INPUT_M, KEY_INPUT_X},
  };
  return groups;
}

// What is wrong with the field's cells, or empty.
std::string CheckCells(const GameStatusOfTarvelle& field, int& occupied)
{
  const VLArray<const int>& table = *field.m_image_table;
  const auto is_piece = [&](const int image) {
    for (const int handle : table) {
      if (image == handle) {
        return true;
      }
    }
    return false;
  };
  const bool erasing = field.m_game_mode.m_mode == GameStatusOfTarvelle::Erasing();
  occupied = 0;
  auto free_row = field.m_movability.begin();
  auto dropping_row = field.m_dropping.begin();
  auto mark_row = field.m_erase_degree.begin();
  int r = 0;
  for (const VLArray<int>& image_row : field.m_image) {
    auto free = (*free_row).begin();
    auto dropping = (*dropping_row).begin();
    auto mark = (*mark_row).begin();
    int c = 0;
    for (const int image : image_row) {
      const std::string cell = " at (" + std::to_string(r) + ", " + std::to_string(c) + ")";
      if (*dropping && !*free) {
        return "a dropping piece in a taken cell" + cell;
      }
      if (*free && !*dropping && image != 0) {
        return "a free cell with a piece" + cell;
      }
      if ((!*free || *dropping) && !is_piece(image)) {
        return "a piece of no colour" + cell;
      }
      if (*mark != 1 && !(*mark == 4 && erasing && !*free)) {
        return "a stray erase mark" + cell;
      }
      if (image != 0) {
        ++occupied;
      }
      ++free;
      ++dropping;
      ++mark;
      ++c;
    }
    ++free_row;
    ++dropping_row;
    ++mark_row;
    ++r;
  }
  return "";
}

// Fills rows 8 to 12 of every column but the first two with random pieces,
// matches included, and a line at the bottom whose erase lets the pieces
// above it drop into a second line, so that the next landing sets off erases
// and chains. Returns the number of pieces put in.
int Prefill(GameStatusOfTarvelle& field, std::mt19937& chance)
{
  int pieces = 0;
  for (unsigned int r = 8; r <= 12; ++r) {
    for (unsigned int c = 2; c < 8; ++c) {
      const unsigned int k = chance() % 10 == 0 ? GameStatusOfTarvelle::m_ZorbetNumber : chance() % 4;
      field.m_image[r][c] = (*field.m_image_table)[k];
      field.m_movability[r][c] = false;
      ++pieces;
    }
  }
  const VLArray<const int>& table = *field.m_image_table;
  const unsigned int cells[8][3] = {{12, 2, 0}, {12, 3, 1}, {12, 4, 2}, {12, 5, 3},
                                    {12, 6, 3}, {11, 3, 0}, {11, 4, 1}, {11, 5, 2}};
  for (const auto& cell : cells) {
    field.m_image[cell[0]][cell[1]] = table[cell[2]];
  }
  return pieces;
}

// The current pair stays inside the field whenever it is in play.
std::string CheckPair(GameStatusOfTarvelle& field)
{
  const std::string& mode = field.m_game_mode.m_mode;
  for (unsigned int i = 1; i <= 6; ++i) {
    if (mode == GameStatusOfTarvelle::GMT()[i]()) {
      const PlopetPair& pair = static_cast<const PlopetPair&>(*field.CurrentPlopetHandle(0));
      if (field.m_column >= 8 || field.m_row > 12 || pair.m_second_column >= 8
          || pair.m_second_row > 12) {
        return "the pair outside the field in mode " + mode + ": axis ("
               + std::to_string(field.m_row) + ", " + std::to_string(field.m_column)
               + "), second (" + std::to_string(pair.m_second_row) + ", "
               + std::to_string(pair.m_second_column) + "), angle "
               + std::to_string(field.m_angle.m_residue);
      }
    }
  }
  return "";
}

TEST_F(MonkeyTest, RandomKeysNeverBreakAField)
{
  constexpr long kFrames = 120000;
  std::mt19937 chance(20240611u);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Per group: how likely a held key is let go, and an idle one pressed.
  const double release[] = {0.08, 0.08, 0.05, 0.5, 0.5, 0.5};
  const double press[] = {0.04, 0.04, 0.06, 0.05, 0.05, 0.04};

  ModeHandle main("SystemMode", "playing");
  int point = 0;
  ScriptedKeys keys;
  bool single = true;
  auto field = std::make_unique<GameStatusOfTarvelle>(main, point, single, true);
  field->m_key_source = &keys;

  std::vector<int> held;
  int games = 0;
  int reloads = 0;  // of this game: one per landed pair
  int prefilled = 0;  // pieces this game began with
  long erases = 0;
  long obstacles = 0;
  unsigned int max_chain = 0;
  std::string fault;

  testing::internal::CaptureStdout();
  for (long frame = 0; frame < kFrames && fault.empty(); ++frame) {
    // Keys: each group's key goes down or up at random.
    std::vector<int> next;
    for (std::size_t g = 0; g < KeyGroups().size(); ++g) {
      const std::vector<int>& group = KeyGroups()[g];
      int down = -1;
      for (const int key : group) {
        for (const int h : held) {
          if (h == key) {
            down = key;
          }
        }
      }
      if (down >= 0 && unit(chance) >= release[g]) {
        next.push_back(down);
      } else if (down < 0 && unit(chance) < press[g]) {
        next.push_back(group[chance() % group.size()]);
      }
    }
    held = next;
    // Now and then the field falls behind in a battle.
    if (unit(chance) < 0.0005) {
      point -= static_cast<int>(chance() % 30);
    }

    const std::string before = field->m_game_mode.m_mode;
    keys.Hold(held);
    keys.Count();
    RunPlayFrame(*field);
    const std::string& after = field->m_game_mode.m_mode;

    int occupied = 0;
    fault = CheckCells(*field, occupied);
    if (fault.empty()) {
      fault = CheckPair(*field);
    }
    if (fault.empty() && main.m_mode != "playing") {
      fault = "the error screen: " + main.m_mode;
    }
    if (before == GameStatusOfTarvelle::Reloading()) {
      ++reloads;
      const PlopetPair& entered =
          field->m_handle_table.m_pairs[field->m_queue[GameStatusOfTarvelle::m_BCTmax]];
      obstacles += entered.m_acceleration < 0.5f ? 1 : 0;
      // Every landed pair brought two pieces; the erased ones are gone.
      if (fault.empty()
          && occupied != prefilled + 2 * reloads - static_cast<int>(field->m_erased_total)) {
        fault = "pieces lost or made: " + std::to_string(occupied) + " after "
                + std::to_string(reloads) + " pairs";
      }
    }
    if (before != GameStatusOfTarvelle::Erasing() && after == GameStatusOfTarvelle::Erasing()) {
      ++erases;
    }
    if (field->m_max_chain > max_chain) {
      max_chain = field->m_max_chain;
    }
    if (!fault.empty()) {
      fault += " (frame " + std::to_string(frame) + ", game " + std::to_string(games) + ")";
    }
    if (after == GameStatusOfTarvelle::Losing()) {
      // The next game, on the other cell size every other time.
      ++games;
      reloads = 0;
      if (games % 2 == 0) {
        *field = GameStatusOfTarvelle(main, point, single, true);
      } else {
        single = !single;
        field = std::make_unique<GameStatusOfTarvelle>(main, point, single, true);
        point = 0;
      }
      field->m_key_source = &keys;
      prefilled = games % 3 == 0 ? 0 : Prefill(*field, chance);
    }
  }
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(fault, "");
  EXPECT_EQ(out, "");
  // The run did see what it was meant to.
  const std::string seen = std::to_string(games) + " games, " + std::to_string(erases)
                           + " erase steps, longest chain " + std::to_string(max_chain) + ", "
                           + std::to_string(obstacles) + " obstacle pairs";
  EXPECT_GE(games, 5) << seen;
  EXPECT_GT(erases, 0) << seen;
  EXPECT_GT(max_chain, 1u) << seen;
  EXPECT_GT(obstacles, 0) << seen;
  RecordProperty("seen", seen);
}

}  // namespace
