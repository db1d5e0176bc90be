// The search between two pairs and the body of one search: keeping the part
// of the tree under the chosen placement, or discarding it, and the copy of a
// search by assignment.
#include <utility>
#include <vector>

#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

// Every child of a tree's root removed, last first.
template <typename T>
void EraseBelowRoot(VLTree<T>& tree)
{
  while (!tree.m_p_root->IsLeaf()) {
    tree.pop_RightMost();
  }
}

// Places mine on its own tree where theirs stands on a tree of the same
// shape: from the root down by the same children, each found by its place
// among its siblings; a position past the last sibling is no node.
template <typename T>
void Follow(SequentialIteratorOfVLTree<T>& mine, const SequentialIteratorOfVLTree<T>& theirs)
{
  std::vector<const EntryOfVLTree<T>*> way;
  for (const IteratorOfVLTree<T>& entry : theirs.m_path) {
    way.push_back(entry.m_p);
  }
  way.push_back(theirs.m_itr.m_p);
  for (std::size_t i = 1; i < way.size(); ++i) {
    const EntryOfVLTree<T>* const parent = way[i - 1];
    int child = 1;
    const EntryOfVLTree<T>* c = parent->m_leftmost;
    while (c != way[i] && c->RightSibling() != nullptr) {
      c = c->RightSibling();
      ++child;
    }
    mine[child];
    if (c != way[i]) {
      mine.m_itr.m_p = nullptr;
    }
  }
}

}  // namespace

void EvaluationData::EraseBelowRoots()
{
  ForEachIterator([](auto&, auto& tree) { EraseBelowRoot(tree); });
}

void EvaluationData::Initialise()
{
  // "ready" follows the search's "waiting", after which the search touches
  // nothing: what is left of its thread is only waited for. Only the main
  // thread asks for a stop, so none can come between the test and the keep.
  // A search asked to stop leaves its trees to be discarded even when the
  // pair stands at its place.
  if (flag.load() == StatusOfSearch::Ready && !m_refresh.load()) {
    Reset();
  } else {
    m_refresh = true;
  }
  flag = StatusOfSearch::NotStartedYet;
}

void EvaluationData::Reset()
{
  Join();
  // The walk stands at the roots at the end of every pass; it is put there
  // in any case, so that no iterator is left on the node that goes.
  ShiftToRootStrategy();
  ForEachIterator([](auto&, auto& tree) { tree.pop_Root(); });
  StepDownToLeaf();
  if (m_pass_limit >= step) {
    ++step;
  }
}

void EvaluationData::Discard()
{
  ShiftToRootStrategy();
  EraseBelowRoots();
  step = 1;
}

void EvaluationData::Forget()
{
  Discard();
  m_refresh = false;
}

void EvaluationData::Execute(const SnapshotOfGameStatus& field,
                             const VLArray<VLArray<unsigned int>>& weights)
{
  to_CountsOfSearches().started.fetch_add(1, std::memory_order_relaxed);
  try {
    if (std::exchange(m_discard, false)) {
      Discard();
    }
    // A kept tree goes on from the leaf where Initialise left the walk.
    if (!HasChildAtRoot()) {
      StartFromTheField(field);
    }
    Evaluate(field, weights);
    to_CountsOfSearches().finished.fetch_add(1, std::memory_order_relaxed);
  } catch (ErrorType&) {
    // The search ends where it stands; the error, now handled, prints its
    // solved line as it goes.
    to_CountsOfSearches().abandoned.fetch_add(1, std::memory_order_relaxed);
  }
  // Counted before the end is published, so that a joined search is counted.
  m_computing.store(false, std::memory_order_release);
}

bool EvaluationData::HasChildAtRoot() const
{
  return !m_tree_xn.m_p_root->IsLeaf();
}

EvaluationData& EvaluationData::operator=(const EvaluationData& other)
{
  // Nothing may be replaced under a running search.
  Quit();
  ShiftToRootStrategy();
  m_width = other.m_width;
  m_height = other.m_height;
  m_level = other.m_level;
  m_not_behind = other.m_not_behind;
  xn_best = other.xn_best;
  c_best = other.c_best;
  m_value = other.m_value;
  if (this != &other) {
    EraseBelowRoots();
    ForEachWalk([this, &other](auto, const auto tree) { (this->*tree).LeafToTree(other.*tree); });
  }
  m_erase_degree = other.m_erase_degree;
  nest = other.nest.load();
  if (this != &other) {
    m_val_table = VLArray<VLArray<ValueOfStrategy>>();
    for (const VLArray<ValueOfStrategy>& values : other.m_val_table) {
      m_val_table.push_back(values);
      // A copied value judges by this search's level, never by other's.
      for (ValueOfStrategy& value : *--m_val_table.end()) {
        value.level = &m_level;
      }
    }
  }
  step = other.step.load();
  m_pass_limit = other.m_pass_limit;
  flag = other.flag.load();
  // This object's own search thread has just been joined.
  m_computing = false;
  m_armed = other.m_armed;
  m_refresh = other.m_refresh.load();
  m_discard = other.m_discard;
  // The iterators stand on this object's own trees, where other's stand, so
  // that the depth and the lists of values copied above still fit the walk.
  Reroot();
  if (this != &other) {
    ForEachWalk([this, &other](const auto itr, auto) { Follow(this->*itr, other.*itr); });
  }
  return *this;
}

EvaluationData::~EvaluationData()
{
  Quit();
  ShiftToRootStrategy();
}
