// Simulated landings: each child of a node is its parent's image with the
// next pair written over the entry rows, after which pieces fall and
// erasable groups are erased, over and over, until nothing changes. The
// number of erase cycles is the placement's chain count.
//
// The work is done on flat copies of the grids with the field's own erase
// rule; what the trees receive is the list form the game keeps.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Playing/CPU/FlatField/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

void EvaluationData::UpdateImageTree(const SnapshotOfGameStatus& field, const ImageOfStrategy& image)
{
  CheckRefreshing();
  // The children of a node at depth nest place the pair at that queue
  // position; there is none past the fifth.
  const PairOfSnapshot& pair = field.m_pairs[nest];
  VLTree<unsigned int> chains;
  VLTree<ImageOfStrategy> images;
  SetImageTree(field, image, pair, chains, images);
  m_tree_chain.Concatenate(m_itr_chain.m_itr, std::move(chains));
  m_tree_image.Concatenate(m_itr_image.m_itr, std::move(images));
}

void EvaluationData::SetImageTree(const SnapshotOfGameStatus& field, const ImageOfStrategy& image,
                                  const PairOfSnapshot& pair, VLTree<unsigned int>& chains,
                                  VLTree<ImageOfStrategy>& images)
{
  CheckRefreshing();
  chains.m_p_root->m_t = *m_itr_chain.m_itr;
  images.m_p_root->m_t = *m_itr_image.m_itr;
  IteratorOfVLTree<unsigned int> column = m_itr_xn.m_itr;
  column[1];
  IteratorOfVLTree<Angle> angle = m_itr_c.m_itr;
  angle[1];
  const ErasableColours colours = to_ErasableColours(field.m_image_table);
  const FlatImageGrid flat = to_FlatImageGrid(image);
  m_landing_count = 0;
  m_landing_colours = colours;
  bool done = false;
  while (!done) {
    SetCurrentImage_Body(colours, flat, pair, chains, images, column, angle, done);
  }
  // The marks of the last erase cycle, as a cycle on the list grids leaves them.
  AssignFlatGrid(m_erase_degree, m_last_landing->marks);
}

void EvaluationData::SetCurrentImage(const SnapshotOfGameStatus& field, const ImageOfStrategy& image,
                                     const PairOfSnapshot& pair, VLTree<unsigned int>& chains,
                                     VLTree<ImageOfStrategy>& images,
                                     IteratorOfVLTree<unsigned int>& column,
                                     IteratorOfVLTree<Angle>& angle, bool& done)
{
  const ErasableColours colours = to_ErasableColours(field.m_image_table);
  m_landing_count = 0;
  m_landing_colours = colours;
  SetCurrentImage_Body(colours, to_FlatImageGrid(image), pair, chains, images, column, angle, done);
  AssignFlatGrid(m_erase_degree, m_last_landing->marks);
}

void EvaluationData::SetCurrentImage_Body(const ErasableColours& colours,
                                          const FlatImageGrid& image, const PairOfSnapshot& pair,
                                          VLTree<unsigned int>& chains,
                                          VLTree<ImageOfStrategy>& images,
                                          IteratorOfVLTree<unsigned int>& column,
                                          IteratorOfVLTree<Angle>& angle, bool& done)
{
  if (m_landing_hook) {
    m_landing_hook();
  }
  CheckRefreshing();
  // A node has at most 30 children; any beyond are simulated all the same
  // but not kept for their valuation.
  const bool kept = m_landing_count < m_landings.size();
  Landing& landing = kept ? m_landings[m_landing_count] : m_spare_landing;
  m_last_landing = &landing;
  landing.image = image;
  const unsigned int chain = Land(colours, landing.image, landing.marks, pair, *column, *angle);
  chains.push_RightMost(chain);
  images.push_RightMost(ImageOfStrategy());
  EntryOfVLTree<ImageOfStrategy>* const node = images.m_p_root->m_rightmost;
  AssignFlatGrid(node->m_t, landing.image);
  landing.node = node;
  if (kept) {
    ++m_landing_count;
  }
  EntryOfVLTree<unsigned int>* const next = column.m_p->RightSibling();
  done = next == nullptr;
  if (!done) {
    column.m_p = next;
    angle.m_p = angle.m_p->RightSibling();
  }
}

unsigned int EvaluationData::Land(const ErasableColours& colours, FlatImageGrid& image,
                                  FlatMarkGrid& marks, const PairOfSnapshot& pair,
                                  const unsigned int& column, const Angle& angle)
{
  if (!PutPairOnEntryRows(image, column, angle, pair.m_axis, pair.m_second)) {
    // A cell outside the grid: written through the lists, whose index check
    // reports it.
    unsigned int axis_row = 0;
    unsigned int second_column = 0;
    unsigned int second_row = 0;
    EntryCellsOfPair(column, angle, axis_row, second_column, second_row);
    ImageOfStrategy grid;
    AssignFlatGrid(grid, image);
    grid[axis_row][column] = pair.m_axis;
    grid[second_row][second_column] = pair.m_second;
    image = to_FlatImageGrid(grid);
  }
  unsigned int chain = 0;
  bool changed = true;
  // Whether the image changed since the erase test last ran on it: a cycle
  // whose test found nothing, followed by one in which nothing falls, sees
  // the same image, and the test would find the same nothing and the same
  // marks.
  bool tested = false;
  while (changed) {
    changed = false;
    CheckRefreshing();
    if (DropPieces(image)) {
      changed = true;
      tested = false;
    }
    CheckRefreshing();
    if (!tested) {
      const unsigned int before = chain;
      ErasePlopet_Body(colours, chain, image, marks, changed);
      tested = chain == before;
    }
  }
  return chain;
}

void EvaluationData::ErasePlopet_Body(const ErasableColours& colours, unsigned int& chain,
                                      FlatImageGrid& image, FlatMarkGrid& marks, bool& changed)
{
  for (auto& row : marks) {
    row.fill(1u);
  }
  bool erasable = false;
  CheckErasability_Flat(colours, image, marks, erasable, false);
  if (!erasable) {
    return;
  }
  // Row 0 is in no window, so nothing there is ever marked 4.
  for (unsigned int r = kFieldBottomRow; r >= 1; --r) {
    for (unsigned int c = 0; c < kFieldColumns; ++c) {
      if (marks[r][c] == 4) {
        image[r][c] = 0;
      }
    }
  }
  changed = true;
  ++chain;
}

void EvaluationData::ErasePlopet(const SnapshotOfGameStatus& field, unsigned int& chain,
                                 ImageOfStrategy& image, bool& changed)
{
  CheckRefreshing();
  FlatImageGrid flat = to_FlatImageGrid(image);
  FlatMarkGrid marks;
  const unsigned int before = chain;
  ErasePlopet_Body(to_ErasableColours(field.m_image_table), chain, flat, marks, changed);
  AssignFlatGrid(m_erase_degree, marks);
  if (chain != before) {
    AssignFlatGrid(image, flat);
  }
}

void EvaluationData::DropPlopet(const SnapshotOfGameStatus&, ImageOfStrategy& image,
                                bool& changed) const
{
  CheckRefreshing();
  FlatImageGrid flat = to_FlatImageGrid(image);
  if (DropPieces(flat)) {
    AssignFlatGrid(image, flat);
    changed = true;
  }
}
