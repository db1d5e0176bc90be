// Passes of the search. In pass p a leaf at depth d is expanded when
// d <= p / 2, so the strategies valued in pass p place p / 2 + 1 pairs. An
// odd pass makes the choice at the root; the even pass after it expands the
// chosen child's leaves one level further and values them again, which keeps
// the choice and prepares the tree for the next pair.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Playing/CPU/FlatField/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

void EvaluationData::Evaluate(const SnapshotOfGameStatus& field,
                              const VLArray<VLArray<unsigned int>>& weights)
{
  CheckRefreshing();
  const unsigned int a = step;
  m_not_behind = field.point >= 0;
  const FlatWeightGrid flat_weights = to_FlatWeightGrid(weights);
  while (nest != 0) {
    CheckRefreshing();
    ExpandOrValueLeaf(field, flat_weights, a / 2);
  }
  if (step % 2 == 1 && m_pass_limit >= step) {
    EvaluateAgain(field, weights);
  }
  // Only a search still under way publishes. Above all, a search whose pair
  // has gone (the opponent set "not started yet" and asked it to stop)
  // never publishes its stale result; and the pass after a choosing pass
  // leaves alone a status the opponent has already moved on.
  StatusOfSearch computing = StatusOfSearch::Computing;
  flag.compare_exchange_strong(computing, StatusOfSearch::Waiting);
}

void EvaluationData::EvaluateAgain(const SnapshotOfGameStatus& field,
                                   const VLArray<VLArray<unsigned int>>& weights)
{
  CheckRefreshing();
  ++step;
  ShiftToLeaf();
  Evaluate(field, weights);
}

void EvaluationData::ExpandOrValueLeaf(const SnapshotOfGameStatus& field,
                                       const FlatWeightGrid& weights, const unsigned int& bound)
{
  if (bound >= nest) {
    const ImageOfStrategy& image = *m_itr_image.m_itr;
    SetSubStrategiesToCurrentNode(field, image);
    CheckRefreshing();
    UpdateImageTree(field, image);
    ShiftToSubStrategy();
    return;
  }
  CheckRefreshing();
  UpdateCurrentValTable_Body(field, weights);
  ShiftToNextStrategy(field);
}

void EvaluationData::SearchInitialStrategies(const SnapshotOfGameStatus& field)
{
  CheckRefreshing();
  StartFromTheField(field);
}

void EvaluationData::StartFromTheField(const SnapshotOfGameStatus& field)
{
  SetSubStrategies(field, field.m_image, m_tree_xn, m_tree_c);
  UpdateImageTree(field, field.m_image);
  ShiftToSubStrategy();
}

void EvaluationData::CheckDeepestNest(const SnapshotOfGameStatus& field, const unsigned int& bound,
                                      bool& leaf)
{
  CheckRefreshing();
  if (bound >= nest) {
    SetSubStrategiesToCurrentNode(field, *m_itr_image.m_itr);
  }
  leaf = !HasChild();
}

void EvaluationData::CheckNextStrategy(const SnapshotOfGameStatus& field,
                                       const VLArray<VLArray<unsigned int>>& weights)
{
  CheckRefreshing();
  UpdateCurrentValTable(field, weights);
  ShiftToNextStrategy(field);
}

void EvaluationData::CheckSubStrategy(const SnapshotOfGameStatus& field,
                                      const VLArray<VLArray<unsigned int>>&)
{
  CheckRefreshing();
  UpdateImageTree(field, *m_itr_image.m_itr);
  ShiftToSubStrategy();
}

void EvaluationData::CheckStrategies(const SnapshotOfGameStatus& field,
                                     const VLArray<VLArray<unsigned int>>& weights,
                                     const unsigned int& bound)
{
  CheckRefreshing();
  ExpandOrValueLeaf(field, to_FlatWeightGrid(weights), bound);
}
