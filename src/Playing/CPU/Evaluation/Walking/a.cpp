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
  itr.m_itr.m_p = node != nullptr && node->m_right != node ? node->m_right : nullptr;
}

// One iterator at its tree's root with nothing on its path.
template <typename T>
void ToRoot(SequentialIteratorOfVLTree<T>& itr, VLTree<T>& tree)
{
  itr.m_itr = IteratorOfVLTree<T>(tree);
  itr.m_path = VLArray<IteratorOfVLTree<T>>();
}

}  // namespace

bool EvaluationData::HasChild() const
{
  const EntryOfVLTree<unsigned int>* const node = m_itr_xn.m_itr.m_p;
  return node != nullptr && !node->IsLeaf();
}

bool EvaluationData::HasRightSibling() const
{
  const EntryOfVLTree<unsigned int>* const node = m_itr_xn.m_itr.m_p;
  return node != nullptr && node->m_right != node;
}

void EvaluationData::ShiftToSubStrategy()
{
  CheckRefreshing();
  StepDown();
}

void EvaluationData::StepDown()
{
  m_itr_xn[1];
  m_itr_c[1];
  m_itr_chain[1];
  m_itr_image[1];
  ++nest;
  m_val_table.push_back(VLArray<ValueOfStrategy>());
}

void EvaluationData::ShiftToBaseStrategy()
{
  CheckRefreshing();
  m_itr_xn[0];
  m_itr_c[0];
  m_itr_chain[0];
  m_itr_image[0];
  --nest;
  // The node just left is valued by the best of its children.
  m_val_table.pop_back();
  m_val_table[m_val_table.m_size - 1].push_back(m_value);
}

void EvaluationData::ShiftToRightStrategy()
{
  CheckRefreshing();
  ToRightSibling(m_itr_xn);
  ToRightSibling(m_itr_c);
  ToRightSibling(m_itr_chain);
  ToRightSibling(m_itr_image);
}

void EvaluationData::ShiftToLeftMostNodeStrategy()
{
  CheckRefreshing();
  m_itr_xn[0];
  m_itr_xn[1];
  m_itr_c[0];
  m_itr_c[1];
  m_itr_chain[0];
  m_itr_chain[1];
  m_itr_image[0];
  m_itr_image[1];
}

void EvaluationData::ShiftToRootStrategy()
{
  Reroot();
  nest = 0;
  m_val_table = VLArray<VLArray<ValueOfStrategy>>();
}

void EvaluationData::Reroot()
{
  ToRoot(m_itr_xn, m_tree_xn);
  ToRoot(m_itr_c, m_tree_c);
  ToRoot(m_itr_chain, m_tree_chain);
  ToRoot(m_itr_image, m_tree_image);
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
