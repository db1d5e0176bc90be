// The search's data: construction, destruction, the stop request and the
// debug streams.
#include "Playing/CPU/Evaluation/a.hpp"

#include "Error/IllegalImput/a_Body.hpp"
#include "Playing/CPU/Refresh/a.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/a_Body.hpp"

namespace {

// The first call truncates the file; the stream then appends to it.
std::ofstream OpenDebugStream(const char* name)
{
  std::ofstream(name, std::ios::out | std::ios::trunc).close();
  return std::ofstream(name, std::ios::out | std::ios::app);
}

}  // namespace

EvaluationData_Body::EvaluationData_Body(const unsigned int& width, const unsigned int& height,
                                         const unsigned int& level)
    : m_width(width),
      m_height(height),
      m_level(level),
      m_not_behind(true),
      xn_best(0),
      c_best(90),
      m_value(m_level),
      m_tree_xn(),
      m_tree_c(),
      m_tree_chain(),
      m_tree_image(),
      m_erase_degree(),
      nest(0),
      m_val_table(),
      step(1),
      m_pass_limit(2 * level),
      flag(StatusOfSearch::NotStartedYet),
      m_computing(false),
      m_armed(true),
      m_refresh(false)
{
  // The search works on grids of the field's size in flat form: for any
  // other size it would read and write the wrong cells.
  if (width != kFieldColumns || height != kFieldBottomRow) {
    ThrowIllegalImput(__FILE__, __LINE__, __PRETTY_FUNCTION__, "width , height", width, height);
    // Only recorded while another error is being reported: the search takes
    // the field's size.
    m_width = kFieldColumns;
    m_height = kFieldBottomRow;
  }
}

EvaluationData_Body::~EvaluationData_Body() = default;

std::ofstream& EvaluationData_Body::a()
{
  static std::ofstream stream = OpenDebugStream("a.txt");
  return stream;
}

std::ofstream& EvaluationData_Body::aa()
{
  static std::ofstream stream = OpenDebugStream("aa.txt");
  return stream;
}

EvaluationData::EvaluationData(const unsigned int& width, const unsigned int& height,
                               const unsigned int& level)
    : EvaluationData_Body(width, height, level),
      m_itr_xn(m_tree_xn),
      m_itr_c(m_tree_c),
      m_itr_chain(m_tree_chain),
      m_itr_image(m_tree_image),
      m_landing_hook(),
      m_refresh_hook(),
      // The landings are written before they are read; only their count
      // needs a value.
      m_landing_count(0),
      m_last_landing(&m_spare_landing),
      m_landing_colours(),
      m_thread(),
      m_discard(false),
      m_snapshot(),
      m_snapshot_weights()
{
}

void EvaluationData::ThrowRefresh()
{
  throw RefreshType();
}
