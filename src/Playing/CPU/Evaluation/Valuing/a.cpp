// Valuing a strategy: its chains along the path from the current pair down
// to the leaf, and the weight of the pieces its final field keeps, each cell
// weighing less where it already takes part in a partial colour sequence.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Playing/CPU/FlatField/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

// The term of one occupied cell at (y, x). In the top visible row a piece
// with a free cell to its right blocks the way of the next pairs: it weighs a
// million more. Otherwise an obstacle weighs by its column alone, more to the
// left. The two rules exclude each other in this order. Unsigned arithmetic.
unsigned int TermOfCell(const unsigned int& width, const int& obstacle, const int& cell,
                        const bool& right_is_empty, unsigned int& weight, const unsigned int& degree,
                        const unsigned int& x, const unsigned int& y)
{
  if (x + 1 < width && y == 1) {
    if (right_is_empty) {
      weight += 1000000u;
    }
  } else if (cell == obstacle) {
    weight = width * (width - x);
  }
  return weight * (4u - degree);
}

}  // namespace

void EvaluationData::UpdateCurrentValTable(const SnapshotOfGameStatus& field,
                                           const VLArray<VLArray<unsigned int>>& weights)
{
  CheckRefreshing();
  UpdateCurrentValTable_Body(field, to_FlatWeightGrid(weights));
}

void EvaluationData::UpdateCurrentValTable_Body(const SnapshotOfGameStatus& field,
                                                const FlatWeightGrid& weights)
{
  // The path's first entry is the root; the others and the current node are
  // the placements from the current pair down to the leaf, positions 0 on.
  ValueOfStrategy value(m_level);
  value.mc = 0;
  value.t = 3;
  value.ac = 0;
  const auto count = [&value](const unsigned int& chain, const unsigned int& position) {
    if (chain > value.mc) {
      value.mc = chain;
      value.t = position;
    }
    value.ac += chain;
  };
  unsigned int position = 0;
  bool root = true;
  for (const IteratorOfVLTree<unsigned int>& entry : m_itr_chain.m_path) {
    if (root) {
      root = false;
      continue;
    }
    count(*entry, position);
    ++position;
  }
  if (m_itr_chain.m_path.m_size > 0) {
    count(*m_itr_chain.m_itr, position);
  }
  CheckRefreshing();
  value.w = SumOfWeights_Body(field, weights);
  value.not_behind = m_not_behind;
  m_val_table[m_val_table.m_size - 1].push_back(value);
}

unsigned int EvaluationData::SumOfWeights(const SnapshotOfGameStatus& field,
                                          const VLArray<VLArray<unsigned int>>& weights)
{
  CheckRefreshing();
  return SumOfWeights_Body(field, to_FlatWeightGrid(weights));
}

unsigned int EvaluationData::SumOfWeights_Body(const SnapshotOfGameStatus& field,
                                               const FlatWeightGrid& weights)
{
  // The erase marks of the leaf's image, as UpdateEraseDegree makes them.
  CheckRefreshing();
  const FlatImageGrid image = to_FlatImageGrid(*m_itr_image.m_itr);
  FlatMarkGrid marks;
  GradedMarks(to_ErasableColours(field.m_image_table), image, m_itr_image.m_itr.m_p, marks);
  AssignFlatGrid(m_erase_degree, marks);
  CheckRefreshing();

  const int obstacle = field.m_image_table[GameStatusOfTarvelle::m_ZorbetNumber];
  unsigned int sum = 0;
  for (unsigned int y = kFieldBottomRow; y >= 1; --y) {
    for (unsigned int x = 0; x < kFieldColumns; ++x) {
      const int cell = image[y][x];
      if (cell == 0) {
        continue;
      }
      unsigned int w = weights[y][x];
      CheckRefreshing();
      const bool right_is_empty = x + 1 < kFieldColumns && image[y][x + 1] == 0;
      sum += TermOfCell(m_width, obstacle, cell, right_is_empty, w, marks[y][x], x, y);
    }
  }
  return sum;
}

void EvaluationData::UpdateEraseDegree(const SnapshotOfGameStatus& field,
                                       const ImageOfStrategy& image)
{
  CheckRefreshing();
  FlatMarkGrid marks;
  GradedMarks(to_ErasableColours(field.m_image_table), to_FlatImageGrid(image), nullptr, marks);
  AssignFlatGrid(m_erase_degree, marks);
  CheckRefreshing();
}

void EvaluationData::GradedMarks(const ErasableColours& colours, const FlatImageGrid& image,
                                 const EntryOfVLTree<ImageOfStrategy>* node,
                                 FlatMarkGrid& marks) const
{
  // The last erase cycle of a landing ran the graded test on the final image,
  // so the child just simulated brings its marks along. They are taken only
  // for the very image (and colours) they were found on.
  if (node != nullptr && colours == m_landing_colours) {
    for (unsigned int i = 0; i < m_landing_count; ++i) {
      const Landing& landing = m_landings[i];
      if (landing.node == node) {
        if (landing.image == image) {
          marks = landing.marks;
          return;
        }
        break;
      }
    }
  }
  for (auto& row : marks) {
    row.fill(1u);
  }
  bool erasable = false;
  CheckErasability_Flat(colours, image, marks, erasable, false);
}

void EvaluationData::AddCurrentWeight(const int& obstacle, const VLArray<int>& row,
                                      unsigned int& weight, const unsigned int& degree,
                                      const unsigned int& x, const unsigned int& y,
                                      unsigned int& sum) const
{
  CheckRefreshing();
  const bool right_is_empty = x + 1 < m_width && y == 1 && row[x + 1] == 0;
  sum += TermOfCell(m_width, obstacle, row[x], right_is_empty, weight, degree, x, y);
}
