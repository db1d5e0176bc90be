// The candidate placements of the next pair: every column the pair can reach
// along the top visible row, each with the angles that fit there.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

unsigned int EvaluationData::MaxValidCoordinate(const ImageOfStrategy& image) const
{
  CheckRefreshing();
  // A new pair enters at column 0 of row 1 and moves right along row 1 as
  // far as it is free; column 0 itself and the hidden row are not looked at.
  const VLArray<int>& row = image[1];
  unsigned int m = 0;
  while (m + 1 < m_width && row[m + 1] == 0) {
    ++m;
  }
  return m;
}

void EvaluationData::SetSubStrategies(const SnapshotOfGameStatus&, const ImageOfStrategy& image,
                                      VLTree<unsigned int>& columns, VLTree<Angle>& angles) const
{
  CheckRefreshing();
  const unsigned int m = MaxValidCoordinate(image);
  columns.m_p_root->m_t = *m_itr_xn.m_itr;
  angles.m_p_root->m_t = *m_itr_c.m_itr;
  const auto append = [&](const unsigned int& column, const int& angle) {
    columns.push_RightMost(column);
    angles.push_RightMost(Angle(angle));
    CheckRefreshing();
  };
  // Upright both ways everywhere; lying with the other piece to the right
  // where the next column is reachable, to the left where the previous is.
  for (unsigned int i = 0; i <= m; ++i) {
    append(i, 90);
    append(i, 270);
    if (i < m) {
      append(i, 0);
    }
    if (i > 0) {
      append(i, 180);
    }
  }
}

void EvaluationData::SetSubStrategiesToCurrentNode(const SnapshotOfGameStatus& field,
                                                   const ImageOfStrategy& image)
{
  CheckRefreshing();
  VLTree<unsigned int> columns;
  VLTree<Angle> angles;
  SetSubStrategies(field, image, columns, angles);
  m_tree_xn.Concatenate(m_itr_xn.m_itr, std::move(columns));
  m_tree_c.Concatenate(m_itr_c.m_itr, std::move(angles));
}
