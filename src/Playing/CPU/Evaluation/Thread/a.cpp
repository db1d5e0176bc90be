// The life of a search thread: started with its own copy of the field, asked
// to stop through m_refresh, and always joined.
#include "Playing/CPU/Evaluation/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

void EvaluationData::Start(const GameStatusOfTarvelle& field,
                           const VLArray<VLArray<unsigned int>>& weights)
{
  Start(to_SnapshotOfGameStatus(field), weights);
}

void EvaluationData::Start(const SnapshotOfGameStatus& field,
                           const VLArray<VLArray<unsigned int>>& weights)
{
  // The copies are replaced only once no thread reads them: a thread reads
  // the copy it was started with for the whole of its life.
  Quit();
  m_snapshot = field;
  m_snapshot_weights = weights;
  PrepareSearch();
  m_thread = std::thread([this] { Execute(m_snapshot, m_snapshot_weights); });
}

void EvaluationData::PrepareSearch()
{
  // The request is taken here, where no search runs: taken by the search
  // itself, a stop asked before its first line would be read as a discard
  // and lost.
  m_discard = m_refresh.exchange(false);
  flag = StatusOfSearch::Computing;
  m_computing = true;
  m_armed = false;
}

CountsOfSearches& to_CountsOfSearches()
{
  static CountsOfSearches counts;
  return counts;
}

void EvaluationData::Quit()
{
  if (!m_thread.joinable()) {
    return;
  }
  // A search that has already cleared m_computing has nothing left to stop,
  // and its trees stay for the next pair.
  if (m_computing.load(std::memory_order_acquire)) {
    m_refresh = true;
  }
  m_thread.join();
}

void EvaluationData::Join()
{
  if (m_thread.joinable()) {
    m_thread.join();
  }
}
