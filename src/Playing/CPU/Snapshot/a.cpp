#include "Playing/CPU/Snapshot/a.hpp"

#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

PairOfSnapshot::PairOfSnapshot() : m_obstacle(false), m_axis(0), m_second(0)
{
}

PairOfSnapshot::PairOfSnapshot(const bool& obstacle, const int& axis, const int& second)
    : m_obstacle(obstacle), m_axis(axis), m_second(second)
{
}

SnapshotOfGameStatus::SnapshotOfGameStatus() : m_image(), m_pairs(), m_image_table(), point(0)
{
}

SnapshotOfGameStatus to_SnapshotOfGameStatus(const GameStatusOfTarvelle& field)
{
  SnapshotOfGameStatus snapshot;
  snapshot.m_image = field.m_image;
  for (const int& image : *field.m_image_table) {
    snapshot.m_image_table.push_back(image);
  }
  const int obstacle = snapshot.m_image_table[GameStatusOfTarvelle::m_ZorbetNumber];
  for (const unsigned int& index : field.m_queue) {
    // The table holds PlopetPair objects only; an obstacle pair in play is
    // one whose pieces both show the obstacle.
    const PlopetPair& pair =
        static_cast<const PlopetPair&>(*field.m_handle_table.m_handles[index]);
    const int axis = pair.m_axis.m_image_handle;
    const int second = pair.m_second.m_image_handle;
    snapshot.m_pairs.push_back(PairOfSnapshot(axis == obstacle && second == obstacle, axis, second));
  }
  snapshot.point = field.point;
  return snapshot;
}
