// Helpers for the tests of the computer player's search: fields drawn as
// text, snapshots of them, and the walk of the four iterators by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Playing/CPU/Evaluation/a.hpp"
#include "Playing/CPU/Refresh/a.hpp"
#include "Playing/CPU/Snapshot/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace search_test {

// Four colours and the obstacle, as an image table holds them: '1' to '4'
// are 101 to 104, 'Z' is 105.
constexpr int kObstacle = 105;

inline int Cell(const char ch)
{
  return ch == '.' ? 0 : (ch == 'Z' ? kObstacle : 100 + (ch - '0'));
}

inline char Char(const int cell)
{
  return cell == 0 ? '.' : (cell == kObstacle ? 'Z' : static_cast<char>('0' + cell - 100));
}

// A grid from rows drawn as text, the last string being row 12 and the first
// row 0 when all 13 are given: '.' empty, '1' to '4' the colours, 'Z' the
// obstacle. Rows not given are empty.
inline ImageOfStrategy Image(const std::vector<std::string>& rows)
{
  ImageOfStrategy grid = to_VLMatrix(8u, 13u, 0);
  const unsigned int top = 13 - static_cast<unsigned int>(rows.size());
  for (unsigned int i = 0; i < rows.size(); ++i) {
    for (unsigned int c = 0; c < 8; ++c) {
      grid[top + i][c] = Cell(rows[i][c]);
    }
  }
  return grid;
}

// The bottom `rows` rows of a grid as text, drawn like Image.
inline std::vector<std::string> Text(const ImageOfStrategy& grid, const unsigned int rows = 13)
{
  std::vector<std::string> text;
  for (unsigned int r = 13 - rows; r < 13; ++r) {
    std::string line;
    for (unsigned int c = 0; c < 8; ++c) {
      line += Char(grid[r][c]);
    }
    text.push_back(line);
  }
  return text;
}

// Marks as text: a digit per cell.
inline std::vector<std::string> MarkText(const VLArray<VLArray<unsigned int>>& marks,
                                         const unsigned int rows = 13)
{
  std::vector<std::string> text;
  for (unsigned int r = 13 - rows; r < 13; ++r) {
    std::string line;
    for (unsigned int c = 0; c < 8; ++c) {
      line += static_cast<char>('0' + marks[r][c]);
    }
    text.push_back(line);
  }
  return text;
}

// A snapshot of a field drawn as text whose queue holds the given pairs,
// each written axis piece first ("12": axis '1', other piece '2').
inline SnapshotOfGameStatus Snapshot(const std::vector<std::string>& rows,
                                     const std::vector<std::string>& pairs = {"12", "34", "12",
                                                                              "34", "12"},
                                     const int point = 0)
{
  SnapshotOfGameStatus field;
  field.m_image = Image(rows);
  for (const std::string& pair : pairs) {
    field.m_pairs.push_back(PairOfSnapshot(Cell(pair[0]), Cell(pair[1])));
  }
  field.m_image_table.push_back(101, 102, 103, 104, kObstacle);
  field.point = point;
  return field;
}

// A weight table of 13 rows of 8, every weight the same.
inline VLArray<VLArray<unsigned int>> Weights(const unsigned int weight)
{
  return to_VLMatrix(8u, 13u, weight);
}

// The four iterators down to the child of the current node at `child`
// (1 the first), with a new value list, as the walk goes down.
inline void Down(EvaluationData& data, const int child = 1)
{
  data.m_itr_xn[child];
  data.m_itr_c[child];
  data.m_itr_chain[child];
  data.m_itr_image[child];
  ++data.nest;
  data.m_val_table.push_back(VLArray<ValueOfStrategy>());
}

// The values of the current node's children, in order, from the chain and
// image trees.
inline std::vector<unsigned int> ChildChains(const EvaluationData& data)
{
  std::vector<unsigned int> chains;
  const EntryOfVLTree<unsigned int>* node = data.m_itr_chain.m_itr.m_p;
  if (node->IsLeaf()) {
    return chains;
  }
  for (const EntryOfVLTree<unsigned int>* c = node->m_leftmost;; c = c->m_right) {
    chains.push_back(c->m_t);
    if (c->m_right == c) {
      break;
    }
  }
  return chains;
}

inline std::vector<ImageOfStrategy const*> ChildImages(const EvaluationData& data)
{
  std::vector<ImageOfStrategy const*> images;
  const EntryOfVLTree<ImageOfStrategy>* node = data.m_itr_image.m_itr.m_p;
  if (node->IsLeaf()) {
    return images;
  }
  for (const EntryOfVLTree<ImageOfStrategy>* c = node->m_leftmost;; c = c->m_right) {
    images.push_back(&c->m_t);
    if (c->m_right == c) {
      break;
    }
  }
  return images;
}

// The placements of the current node's children as "column/angle" texts.
inline std::vector<std::string> ChildPlacements(const EvaluationData& data)
{
  std::vector<std::string> placements;
  const EntryOfVLTree<unsigned int>* x = data.m_itr_xn.m_itr.m_p;
  const EntryOfVLTree<Angle>* a = data.m_itr_c.m_itr.m_p;
  if (x->IsLeaf()) {
    return placements;
  }
  x = x->m_leftmost;
  a = a->m_leftmost;
  for (;;) {
    placements.push_back(std::to_string(x->m_t) + "/" + std::to_string(a->m_t.m_residue));
    if (x->m_right == x) {
      break;
    }
    x = x->m_right;
    a = a->m_right;
  }
  return placements;
}

// Expands the current node as a pass does: its candidates, then their
// landings.
inline void Expand(EvaluationData& data, const SnapshotOfGameStatus& field,
                   const ImageOfStrategy& image)
{
  data.SetSubStrategiesToCurrentNode(field, image);
  data.UpdateImageTree(field, image);
}

// Runs f and reports whether it threw RefreshType; what the error's
// destruction prints is discarded.
template <typename F>
bool StopsWithRefresh(F f)
{
  bool thrown = false;
  testing::internal::CaptureStdout();
  try {
    f();
  } catch (const RefreshType&) {
    thrown = true;
  }
  testing::internal::GetCapturedStdout();
  return thrown;
}

}  // namespace search_test
