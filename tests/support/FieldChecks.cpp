/*
 * Checks a field for consistency and returns the first problem found as a text, or an empty text
 * when everything holds. CheckField first makes sure all four grids have one shape and that the
 * mode is in the mode table. It then runs the cell, queue and falling-pair checks in that order.
 * The cell check walks the image, movability, dropping and erase grids in lockstep.
 * CheckOpponentOfField separately checks that a computer field is tied to its CPU's keys, name and
 * level.
 */
#include "support/FieldChecks.hpp"

#include <sstream>

#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/System/a.hpp"
#include "Playing/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace test_support {
namespace {

typedef GameStatusOfTarvelle Field;
// Rows run from 0 to m_Y inclusive, hence the +1; columns run from 0 to m_X-1.
constexpr unsigned int kRows = Field::m_Y + 1;
constexpr unsigned int kColumns = Field::m_X;

std::string Cell(const unsigned int row, const unsigned int column)
{
  return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

template <typename T>
bool HasShape(const VLArray<VLArray<T>>& grid)
{
  // The row count is checked before any row, so the per-row loop only looks at grids with the
  // right number of rows.
  if (grid.m_size != kRows) {
    return false;
  }
  for (const VLArray<T>& row : grid) {
    if (row.m_size != kColumns) {
      return false;
    }
  }
  return true;
}

bool IsPicture(const Field& field, const int image)
{
  for (const int picture : *field.m_image_table) {
    if (picture == image) {
      return true;
    }
  }
  return false;
}

// The four iterators advance together with no bounds checks of their own, so HasShape must already
// have passed for all four grids.
std::string CheckCells(const Field& field, const bool dropping_allowed)
{
  unsigned int r = 0;
  auto free_row = field.m_movability.begin();
  auto dropping_row = field.m_dropping.begin();
  auto erase_row = field.m_erase_degree.begin();
  for (const VLArray<int>& image_row : field.m_image) {
    unsigned int c = 0;
    auto free = free_row->begin();
    auto dropping = dropping_row->begin();
    auto erase = erase_row->begin();
    for (const int image : image_row) {
      const auto at = [r, c] { return Cell(r, c); };
      // Zero marks an empty cell; any other value must be one of the images in the field's table.
      if (image != 0 && !IsPicture(field, image)) {
        return "the cell " + at() + " holds an unknown picture " + std::to_string(image);
      }
      // A cell a piece drops into breaks the usual free-means-empty rule: it is free yet already
      // holds its piece.
      if (*dropping) {
        if (!dropping_allowed) {
          return "a piece drops into " + at() + " in the mode " + field.m_game_mode.m_mode;
        }
        if (!*free || image == 0) {
          return "the cell " + at() + " a piece drops into is not free or holds nothing";
        }
      } else if (*free && image != 0) {
        return "the free cell " + at() + " holds a piece";
      } else if (!*free && image == 0) {
        return "the occupied cell " + at() + " holds no piece";
      }
      if (*erase == 4 && image == 0) {
        return "the empty cell " + at() + " is marked to erase";
      }
      ++c;
      ++free;
      ++dropping;
      ++erase;
    }
    ++r;
    ++free_row;
    ++dropping_row;
    ++erase_row;
  }
  return "";
}

std::string CheckQueue(const Field& field)
{
  // Both sizes are checked before seen[pair] or m_in_use[pair] is indexed.
  if (field.m_queue.m_size != Field::m_BCTmax + 1 || field.m_in_use.m_size != Field::m_BCTmax + 1) {
    return "the queue holds " + std::to_string(field.m_queue.m_size) + " pairs";
  }
  // With exactly m_BCTmax+1 entries, none out of range and none repeated, every pair index from 0
  // to m_BCTmax appears exactly once.
  bool seen[Field::m_BCTmax + 1] = {};
  for (const unsigned int pair : field.m_queue) {
    if (pair > Field::m_BCTmax || seen[pair] || !field.m_in_use[pair]) {
      return "the queue lists the pair " + std::to_string(pair) + " wrongly";
    }
    seen[pair] = true;
  }
  for (const PlopetPair& pair : field.m_handle_table.m_pairs) {
    if (!IsPicture(field, pair.m_axis.m_image_handle) || !IsPicture(field, pair.m_second.m_image_handle)) {
      return "a pair holds a piece without a picture";
    }
  }
  return "";
}

// The current pair while it falls at a right angle: both its cells inside
// the field, side by side, and free.
std::string CheckFallingPair(const Field& field)
{
  // Mid-rotation angles are skipped, since the second piece's cell is only checked while the pair
  // stands upright or lies flat.
  if (field.m_game_mode.m_mode != Field::Falling() || field.m_angle.m_residue % 90 != 0) {
    return "";
  }
  const auto* const pair = dynamic_cast<const PlopetPair*>(field.CurrentPlopetHandle(0));
  if (pair == nullptr) {
    return "the current pair is no pair";
  }
  const unsigned int cells[2][2] = {{field.m_row, field.m_column},
                                    {pair->m_second_row, pair->m_second_column}};
  for (const auto& cell : cells) {
    if (cell[0] >= kRows || cell[1] >= kColumns) {
      return "the falling pair stands outside the field at " + Cell(cell[0], cell[1]);
    }
    if (!field.m_movability[cell[0]][cell[1]]) {
      return "the falling pair stands on the occupied cell " + Cell(cell[0], cell[1]);
    }
  }
  // Manhattan distance, taking the smaller value from the larger so the unsigned values never
  // wrap: (3,4) and (4,4) give 1 and pass, while (3,4) and (4,5) give 2 and fail.
  const unsigned int apart = (cells[0][0] > cells[1][0] ? cells[0][0] - cells[1][0] : cells[1][0] - cells[0][0])
                             + (cells[0][1] > cells[1][1] ? cells[0][1] - cells[1][1] : cells[1][1] - cells[0][1]);
  if (apart != 1) {
    return "the falling pair's pieces are not side by side: " + Cell(cells[0][0], cells[0][1]) + " and "
           + Cell(cells[1][0], cells[1][1]);
  }
  return "";
}

}  // namespace

std::string CheckField(const GameStatusOfTarvelle& field)
{
  if (!HasShape(field.m_image) || !HasShape(field.m_movability) || !HasShape(field.m_dropping)
      || !HasShape(field.m_erase_degree)) {
    return "a grid is not of 13 rows of 8 cells";
  }
  // The mode's name is mapped to an index; an index at or past the table's size means the name is
  // not in the table.
  const unsigned int mode = to_ModeIndex(field.m_game_mode.m_mode);
  if (mode >= Field::GMT().m_size) {
    return "the field's mode is unknown: " + field.m_game_mode.m_mode;
  }
  // Any mode whose index is at or after that of Losing counts as over, and cells being dropped
  // into are then allowed, as they are in Dropping.
  const bool over = mode >= to_ModeIndex(Field::Losing());
  const bool dropping_allowed = over || mode == to_ModeIndex(Field::Dropping());
  // All three checks run before the loop, even when an earlier one has already failed; only the
  // first non-empty text is returned.
  for (const std::string& problem : {CheckCells(field, dropping_allowed), CheckQueue(field), CheckFallingPair(field)}) {
    if (!problem.empty()) {
      return problem;
    }
  }
  return "";
}

std::string CheckOpponentOfField(const FieldOfPlaying& field)
{
  const Field& status = *field.m_status;
  if (field.m_cpu == nullptr) {
    // A field with no CPU passes, unless it is flagged as a computer's.
    return status.m_is_cpu ? "a keyboard field is marked as a computer's" : "";
  }
  CPUOfTarvelle& cpu = *field.m_cpu;
  // The key source is compared by address, so it must be the CPU's own StateOfKey object, not an
  // equal copy.
  if (!status.m_is_cpu || status.m_key_source != &to_StateOfKey(cpu)) {
    return "a computer field does not play with its opponent's keys";
  }
  if (status.m_player_name != to_PlayerName(cpu)
      || status.m_level_name != Field::Template_PlayerLevel(to_PlayerLevel(cpu))) {
    return "a computer field shows " + status.m_player_name + " at " + status.m_level_name
           + " for an opponent at level " + std::to_string(to_PlayerLevel(cpu));
  }
  return "";
}

}  // namespace test_support
