// The opponent's debug overlay, drawn beside its field. A running search
// writes its result, its trees and its walk as it goes, so while one runs
// the overlay shows only the status, the counters and a result already
// published; the path of the walk only once no search runs.
#include <string>

#include "DxLib.h"
#include "Playing/CPU/a.hpp"
#include "Playing/GameStatus/a.hpp"
#include "Utility/Display/Colour/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

namespace {

// A node's column, angle and chain count, each "?" where there is no node.
std::string Placement(const EntryOfVLTree<unsigned int>* column, const EntryOfVLTree<Angle>* angle,
                      const EntryOfVLTree<unsigned int>* chain)
{
  const std::string unknown = "?";
  return "               (" + (column != nullptr ? std::to_string(column->m_t) : unknown) + ","
         + (angle != nullptr ? std::to_string(angle->m_t.m_residue) : unknown) + ","
         + (chain != nullptr ? std::to_string(chain->m_t) : unknown) + ")";
}

}  // namespace

void CPUOfTarvelle::Display(const GameStatusOfTarvelle& field) const
{
  const unsigned int colour = *white();
  const int x = field.m_x0 + (-11 * field.m_plopet_size) / 2;
  const int y = field.m_y0 + 260;
  const EvaluationData& search = m_evaluation;
  const StatusOfSearch status = search.flag.load();
  const bool idle = !search.m_computing.load(std::memory_order_acquire);
  // Once published ("waiting", then taken), the search writes no result.
  const bool published = idle || status == StatusOfSearch::Computed
                         || status == StatusOfSearch::Ready;
  DxLib::DrawString(x, y, "Eval::", colour);
  DxLib::DrawFormatString(x, y + 20, colour, "FUNC = %s", "not started yet");
  if (published) {
    const ValueOfStrategy& value = search.m_value;
    DxLib::DrawFormatString(x, y + 40, colour, "(mc,ac,t,w) = (%d,%d,%d,%d)",
                            static_cast<int>(value.mc), static_cast<int>(value.ac),
                            static_cast<int>(value.t), static_cast<int>(value.w));
  } else {
    DxLib::DrawString(x, y + 40, "(mc,ac,t,w) = (?,?,?,?)", colour);
  }
  DxLib::DrawFormatString(x, y + 60, colour, "flag = %s", to_StatusText(status).c_str());
  DxLib::DrawFormatString(x, y + 80, colour, "step = %d", static_cast<int>(m_frame_count));
  DxLib::DrawFormatString(x, y + 100, colour, "(nest,step) = (%d,%d)",
                          static_cast<int>(search.nest.load()), static_cast<int>(search.step.load()));
  if (published) {
    DxLib::DrawFormatString(x, y + 120, colour, "(xn,c)_best = (%d,%d)",
                            static_cast<int>(search.xn_best), search.c_best.m_residue);
  } else {
    DxLib::DrawString(x, y + 120, "(xn,c)_best = (?,?)", colour);
  }
  DxLib::DrawString(x, y + 140, "(xn,c,chain) =", colour);
  if (idle) {
    // From the root down the path, then the current node.
    int line = y + 140;
    auto column = search.m_itr_xn.m_path.begin();
    auto angle = search.m_itr_c.m_path.begin();
    auto chain = search.m_itr_chain.m_path.begin();
    for (; column != search.m_itr_xn.m_path.end(); ++column, ++angle, ++chain, line += 20) {
      DxLib::DrawString(x, line, Placement(column->m_p, angle->m_p, chain->m_p).c_str(), colour);
    }
    DxLib::DrawString(x, line,
                      Placement(search.m_itr_xn.m_itr.m_p, search.m_itr_c.m_itr.m_p,
                                search.m_itr_chain.m_itr.m_p)
                          .c_str(),
                      colour);
  }
  const int key_x = field.m_next_x0 + (-3 * field.m_plopet_size) / 2;
  unsigned int index = 0;
  auto name = KeyNameTable().begin();
  for (const unsigned int& key : KeyTable()) {
    if (m_key_state[key]) {
      DxLib::DrawFormatString(key_x, field.m_next_y0 + 380 + 20 * static_cast<int>(index), colour,
                              "INPUT: %s", name->c_str());
    }
    ++index;
    ++name;
  }
}
