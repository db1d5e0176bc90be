// Reducing and choosing: a finished group of siblings keeps its best three,
// the root its best child. Values are compared only with Less, in sibling
// order, so that ties go to the earlier sibling.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

// f(value, position) for the first n values of a list, in order. Positions
// past the list are asked of its index operator, which reports them.
template <typename F>
void ForFirst(const VLArray<ValueOfStrategy>& values, const unsigned int& n, F&& f)
{
  auto it = values.begin();
  for (unsigned int i = 0; i < n; ++i) {
    if (i < values.m_size) {
      f(*it, i);
      ++it;
    } else {
      f(values[i], i);
    }
  }
}

}  // namespace

void EvaluationData::SelectBestThree(const VLArray<ValueOfStrategy>& values, const unsigned int& n,
                                     unsigned int& first, unsigned int& second, unsigned int& third)
{
  m_value.Initialise(m_not_behind);
  ValueOfStrategy runner_up(m_value);
  ValueOfStrategy bronze(m_value);
  first = 0;
  second = 0;
  third = 0;
  ForFirst(values, n, [&](const ValueOfStrategy& v, const unsigned int& i) {
    if (!ValueOfStrategy::Less(bronze, v)) {
      return;
    }
    if (!ValueOfStrategy::Less(runner_up, v)) {
      bronze = v;
      third = i;
    } else if (ValueOfStrategy::Less(m_value, v)) {
      bronze = runner_up;
      third = second;
      runner_up = m_value;
      second = first;
      m_value = v;
      first = i;
    } else {
      bronze = runner_up;
      third = second;
      runner_up = v;
      second = i;
    }
  });
}

void EvaluationData::FindBest(const bool& not_behind, const VLArray<ValueOfStrategy>& values,
                              const unsigned int& n, unsigned int& index)
{
  m_value.Initialise(not_behind);
  ForFirst(values, n, [&](const ValueOfStrategy& v, const unsigned int& i) {
    if (ValueOfStrategy::Less(m_value, v)) {
      m_value = v;
      index = i;
    }
  });
}

void EvaluationData::EraseCurrentNode()
{
  ForEachIterator([](auto& itr, auto& tree) { itr.erase_back(tree); });
}

void EvaluationData::ReduceStrategies(const SnapshotOfGameStatus&)
{
  CheckRefreshing();
  const VLArray<ValueOfStrategy>& values = m_val_table[m_val_table.m_size - 1];
  unsigned int first = 0;
  unsigned int second = 0;
  unsigned int third = 0;
  SelectBestThree(values, values.m_size, first, second, third);
  // The list of values stays as it is; it goes when the walk climbs.
  KeepSiblings(first, second, third);
}

void EvaluationData::ChooseBestStrategy(const SnapshotOfGameStatus& field, unsigned int& column,
                                        Angle& angle)
{
  CheckRefreshing();
  const VLArray<ValueOfStrategy>& values = m_val_table[m_val_table.m_size - 1];
  unsigned int best = 0;
  FindBest(field.point >= 0, values, values.m_size, best);
  KeepSiblings(best, best, best);
  column = *m_itr_xn.m_itr;
  angle = *m_itr_c.m_itr;
}

void EvaluationData::KeepSiblings(const unsigned int& first, const unsigned int& second,
                                  const unsigned int& third)
{
  // From the first sibling on, each one kept or erased in turn; the walk
  // ends on the last one kept.
  for (unsigned int j = 0;; ++j) {
    const bool last = !HasRightSibling();
    if (j == first || j == second || j == third) {
      if (last) {
        break;
      }
      ShiftToRightStrategy();
    } else {
      EraseCurrentNode();
      if (last) {
        break;
      }
    }
  }
}

void EvaluationData::UpdateBestStrategy(unsigned int& column, Angle& angle, const unsigned int& i,
                                        const unsigned int& n)
{
  CheckRefreshing();
  column = *m_itr_xn.m_itr;
  angle = *m_itr_c.m_itr;
  if (i + 1 < n) {
    ShiftToRightStrategy();
  }
}

void EvaluationData::SearchBestStrategy(const SnapshotOfGameStatus& field,
                                        const VLArray<ValueOfStrategy>& values,
                                        const unsigned int& n, unsigned int& index)
{
  CheckRefreshing();
  FindBest(field.point >= 0, values, n, index);
}

void EvaluationData::EnumerateStrategies(const SnapshotOfGameStatus&,
                                         const VLArray<ValueOfStrategy>& values,
                                         const unsigned int& n, unsigned int& first,
                                         unsigned int& second, unsigned int& third)
{
  CheckRefreshing();
  SelectBestThree(values, n, first, second, third);
}

void EvaluationData::EraseCurrentStrategy(const SnapshotOfGameStatus&)
{
  CheckRefreshing();
  EraseCurrentNode();
}
