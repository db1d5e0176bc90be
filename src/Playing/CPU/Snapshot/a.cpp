/*
 * Copies what the search needs from a live field into a snapshot: the image grid, the image table,
 * the two piece images of each queued pair in queue order, and the score. The default constructors
 * give empty, zero values.
 */
#include "Playing/CPU/Snapshot/a.hpp"

#include "Playing/GameStatus/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

PairOfSnapshot::PairOfSnapshot() : m_axis(0), m_second(0)
{
}

PairOfSnapshot::PairOfSnapshot(const int& axis, const int& second) : m_axis(axis), m_second(second)
{
}

SnapshotOfGameStatus::SnapshotOfGameStatus() : m_image(), m_pairs(), m_image_table(), point(0)
{
}

SnapshotOfGameStatus to_SnapshotOfGameStatus(const GameStatusOfTarvelle& field)
{
  SnapshotOfGameStatus snapshot;
  snapshot.m_image = field.m_image;
  // The table is reached through a pointer and copied element by element.
  for (const int& image : *field.m_image_table) {
    snapshot.m_image_table.push_back(image);
  }
  // m_queue holds indices into the handle table, and each index is turned into its pair's two
  // image handles.
  for (const unsigned int& index : field.m_queue) {
    // The table holds PlopetPair objects only, obstacle pairs included.
    const PlopetPair& pair =
        static_cast<const PlopetPair&>(*field.m_handle_table.m_handles[index]);
    snapshot.m_pairs.push_back(PairOfSnapshot(pair.m_axis.m_image_handle,
                                              pair.m_second.m_image_handle));
  }
  snapshot.point = field.point;
  return snapshot;
}
