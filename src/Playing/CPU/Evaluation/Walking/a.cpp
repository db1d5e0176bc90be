// Walking the trees: the four iterators move together, so that they always
// stand at the same node with the same path.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

// One iterator on to its node's right sibling, or to no node.
template <typename T>
void ToRightSibling(SequentialIteratorOfVLTree<T>& itr)
{
  EntryOfVLTree<T>* const node = itr.m_itr.m_p;
  itr.m_itr.m_p = node != nullptr ? node->RightSibling() : nullptr;
}

// One iterator at its tree's root with nothing on its path.
template <typename T>
void ToRoot(SequentialIteratorOfVLTree<T>& itr, VLTree<T>& tree)
{
  itr.m_itr = IteratorOfVLTree<T>(tree);
  itr.m_path = VLArray<IteratorOfVLTree<T>>();
}

// The step of each iterator to its first child, and back to its parent.
constexpr auto kDown = [](auto& itr, auto&) { itr[1]; };
constexpr auto kUp = [](auto& itr, auto&) { itr[0]; };

}  // namespace

bool EvaluationData::HasChild() const
{
  const EntryOfVLTree<unsigned int>* const node = m_itr_xn.m_itr.m_p;
  return node != nullptr && !node->IsLeaf();
}

bool EvaluationData::HasRightSibling() const
{
  const EntryOfVLTree<unsigned int>* const node = m_itr_xn.m_itr.m_p;
  return node != nullptr && node->RightSibling() != nullptr;
}

void EvaluationData::ShiftToSubStrategy()
{
  CheckRefreshing();
  StepDown();
}

void EvaluationData::StepDown()
{
  ForEachIterator(kDown);
  ++nest;
  m_val_table.push_back(VLArray<ValueOfStrategy>());
}

void EvaluationData::ShiftToBaseStrategy()
{
  CheckRefreshing();
  ForEachIterator(kUp);
  --nest;
  // The node just left is valued by the best of its children.
  m_val_table.pop_back();
  m_val_table[m_val_table.m_size - 1].push_back(m_value);
}

void EvaluationData::ShiftToRightStrategy()
{
  CheckRefreshing();
  ForEachIterator([](auto& itr, auto&) { ToRightSibling(itr); });
}

void EvaluationData::ShiftToLeftMostNodeStrategy()
{
  CheckRefreshing();
  ForEachIterator(kUp);
  ForEachIterator(kDown);
}

void EvaluationData::ShiftToRootStrategy()
{
  Reroot();
  nest = 0;
  m_val_table = VLArray<VLArray<ValueOfStrategy>>();
}

void EvaluationData::Reroot()
{
  ForEachIterator([](auto& itr, auto& tree) { ToRoot(itr, tree); });
}

void EvaluationData::ShiftToLeaf()
{
  while (HasChild()) {
    ShiftToSubStrategy();
  }
}

void EvaluationData::StepDownToLeaf()
{
  while (HasChild()) {
    StepDown();
  }
}

void EvaluationData::ShiftToNextStrategy(const SnapshotOfGameStatus& field)
{
  CheckRefreshing();
  // Each finished group is reduced and valued into its parent, up to the
  // root's children, where the choice is made and the pass ends.
  while (!HasRightSibling()) {
    ShiftToLeftMostNodeStrategy();
    if (nest == 1) {
      ChooseBestStrategy(field, xn_best, c_best);
      ShiftToRootStrategy();
      return;
    }
    ReduceStrategies(field);
    ShiftToBaseStrategy();
    CheckRefreshing();
  }
  ShiftToRightStrategy();
  CheckRefreshing();
  ShiftToLeaf();
}
