// The field's use of the erase rule.
#include "Playing/GameStatus/Erasing/Rule/a.hpp"
#include "Playing/GameStatus/a.hpp"

// Runs the erase rule over the field's pieces and turns its answer into the field's next request.
// CheckErasability_Body and the two free functions only add the field's own colour table
// (m_image_table) to the rule's calls. CheckErasability marks the cells of complete windows in
// m_erase_degree, then asks for Erasing and counts a chain, or asks for Reloading.
void GameStatusOfTarvelle::CheckErasability_Body(const VLArray<VLArray<int>>& image,
                                                 VLArray<VLArray<unsigned int>>& marks,
                                                 bool& erasable, const bool& mode) const
{
  CheckErasability_Grid(*m_image_table, image, marks, erasable, mode);
}

void GameStatusOfTarvelle::CheckErasability()
{
  bool erasable = false;
  // With mode true the rule only writes 4 into cells of complete windows, the degree the erase
  // fade draws darkened.
  CheckErasability_Body(m_image, m_erase_degree, erasable, true);
  if (erasable) {
    DBS = Erasing();
    AddChain();
  } else {
    DBS = Reloading();
  }
}

// m_max_chain only grows: a chain of 3 after a best of 2 raises it to 3.
void GameStatusOfTarvelle::AddChain()
{
  ++m_chain;
  if (m_chain > m_max_chain) {
    m_max_chain = m_chain;
  }
}

// Lets callers pass a field instead of its colour table.
void CheckLinearGroebner(const GameStatusOfTarvelle& field, const int& dx, const int& dy,
                         const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                         bool& erasable, const bool& mode)
{
  CheckLinearGroebner_Body(*field.m_image_table, dx, dy, image, marks, erasable, mode);
}

void CheckGrandeGroebner(const GameStatusOfTarvelle& field, const unsigned int& rotation,
                         const VLArray<VLArray<int>>& image, VLArray<VLArray<unsigned int>>& marks,
                         bool& erasable, const bool& mode)
{
  CheckGrandeGroebner_Body(*field.m_image_table, rotation, image, marks, erasable, mode);
}
