/*
 * Implements the list: building, copying, moving, appending, removing, indexed access, display and
 * grid building. Every change goes through a few private helpers: push_back_Body links one new
 * entry before the sentinel, unlink_Body removes one, clear_Body frees all, and splice_Body moves
 * another list's whole chain in constant time. The sentinel closes the ring, so no step tests for
 * null. A call on an empty list or with an index out of range is reported, and the method then
 * returns early or hands back an existing value.
 */
#pragma once
#include <cstdio>

#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/VLArray/a.hpp"

template <typename T>
VLArray<T>::VLArray() : m_e{T(), &m_e, &m_e}, m_p_e(&m_e), m_size(0)
{
}

template <typename T>
template <typename... Args>
VLArray<T>::VLArray(const T& t, const Args&... ts) : VLArray()
{
  try {
    push_back(t, ts...);
  } catch (...) {
    clear_Body();
    throw;
  }
}

template <typename T>
VLArray<T>::VLArray(const VLArray<T>& a) : m_e{a.m_e.m_t, &m_e, &m_e}, m_p_e(&m_e), m_size(0)
{
  // No other constructor is delegated to here, so if a copy throws the destructor does not run:
  // the entries linked so far are freed below before the exception goes on.
  try {
    for (const T& t : a) {
      push_back_Body(t);
    }
  } catch (...) {
    clear_Body();
    throw;
  }
}

template <typename T>
VLArray<T>::VLArray(VLArray<T>&& a) : m_e{a.m_e.m_t, &m_e, &m_e}, m_p_e(&m_e), m_size(0)
{
  // m_e was linked to itself above, so the splice fills an empty ring; a ends empty, its sentinel
  // pointing at itself.
  splice_Body(a);
}

template <typename T>
VLArray<T>::~VLArray()
{
  clear_Body();
}

template <typename T>
VLArray<T>& VLArray<T>::operator=(const VLArray<T>& a)
{
  if (this != &a) {
    // Copy first, then swap the elements in: a failed copy leaves this list
    // as it was. The sentinel's value stays this list's own.
    VLArray<T> copy;
    for (const T& t : a) {
      copy.push_back_Body(t);
    }
    // Reached only once every copy succeeded; clearing and splicing cannot throw.
    clear_Body();
    splice_Body(copy);
  }
  return *this;
}

template <typename T>
VLArray<T>& VLArray<T>::operator=(VLArray<T>&& a) noexcept
{
  if (this != &a) {
    clear_Body();
    splice_Body(a);
  }
  return *this;
}

template <typename T>
template <typename... Args>
void VLArray<T>::push_back(const T& t, const Args&... ts)
{
  push_back_Body(t);
  if constexpr (sizeof...(ts) > 0) {
    push_back(ts...);
  }
}

template <typename T>
void VLArray<T>::push_back_Body(const T& t)
{
  // The entry is linked only once its value is fully built.
  Entry* const p = new Entry{t, m_e.m_prev, m_p_e};
  m_e.m_prev->m_next = p;
  m_e.m_prev = p;
  ++m_size;
}

template <typename T>
void VLArray<T>::pop_back()
{
  if (m_size == 0) {
    IndicateIllegalCall("Utility/VLArray/a_Body.hpp", 100, __PRETTY_FUNCTION__);
    return;
  }
  // The sentinel's m_prev is the last element.
  unlink_Body(m_e.m_prev);
}

template <typename T>
void VLArray<T>::pop_front()
{
  if (m_size == 0) {
    IndicateIllegalCall("Utility/VLArray/a_Body.hpp", 122, __PRETTY_FUNCTION__);
    return;
  }
  unlink_Body(m_e.m_next);
}

template <typename T>
void VLArray<T>::unlink_Body(Entry* const p) noexcept
{
  p->m_prev->m_next = p->m_next;
  p->m_next->m_prev = p->m_prev;
  delete p;
  --m_size;
}

template <typename T>
void VLArray<T>::clear_Body() noexcept
{
  // Last to first, as removing one by one would, but without relinking the
  // neighbours of entries that go too: the list is emptied in one step.
  Entry* p = m_e.m_prev;
  // The sentinel is reset before anything is freed, so the list is already consistently empty
  // during the loop.
  m_e.m_prev = m_p_e;
  m_e.m_next = m_p_e;
  m_size = 0;
  while (p != m_p_e) {
    Entry* const prev = p->m_prev;
    delete p;
    p = prev;
  }
}

template <typename T>
void VLArray<T>::splice_Body(VLArray<T>& a) noexcept
{
  // An empty a must be skipped: its m_next is its own sentinel, which would be linked into this
  // list.
  if (a.m_size == 0) {
    return;
  }
  Entry* const first = a.m_e.m_next;
  Entry* const last = a.m_e.m_prev;
  first->m_prev = m_e.m_prev;
  m_e.m_prev->m_next = first;
  last->m_next = m_p_e;
  m_e.m_prev = last;
  // For example, 2 elements plus a's 3 give 5, and a is reset to an empty ring of size 0.
  m_size += a.m_size;
  a.m_e.m_next = a.m_p_e;
  a.m_e.m_prev = a.m_p_e;
  a.m_size = 0;
}

template <typename T>
typename VLArray<T>::Entry* VLArray<T>::walk_Body(const uint& i) const
{
  // From the nearer end: indices below half the size from the front.
  const Entry* p;
  // For example, with size 5, i = 1 takes one step from the front, and i = 2 takes two steps back
  // from index 4.
  if (i < m_size / 2) {
    p = m_e.m_next;
    for (uint k = 0; k < i; ++k) {
      p = p->m_next;
    }
  } else {
    p = m_e.m_prev;
    // Needs m_size > 0, which holds because callers check i < m_size first.
    for (uint k = m_size - 1; k > i; --k) {
      p = p->m_prev;
    }
  }
  return const_cast<Entry*>(p);
}

template <typename T>
T& VLArray<T>::operator[](const uint& i)
{
  if (i >= m_size) {
    ThrowIllegalImput("Utility/VLArray/a_Body.hpp", 194, __PRETTY_FUNCTION__, "i", i);
    // Another error is pending: the last element, or the sentinel's value.
    return m_e.m_prev->m_t;
  }
  return walk_Body(i)->m_t;
}

template <typename T>
const T& VLArray<T>::operator[](const uint& i) const
{
  if (i >= m_size) {
    ThrowIllegalImput("Utility/VLArray/a_Body.hpp", 230, __PRETTY_FUNCTION__, "i", i);
    return m_e.m_prev->m_t;
  }
  return walk_Body(i)->m_t;
}

template <typename T>
std::string VLArray<T>::Display() const requires std::is_same_v<T, int>
{
  std::string text = "(";
  bool first = true;
  for (const int& t : *this) {
    if (!first) {
      text += ",";
    }
    first = false;
    char digits[16];
    // Sixteen characters hold any 32-bit int in decimal with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%d", t);
    text += digits;
  }
  return text + ")";
}

template <typename T>
typename VLMatrix_Body<WrappedUInt<2>, T>::type to_VLMatrix(const unsigned int& width,
                                                             const unsigned int& height,
                                                             const T& value)
{
  VLArray<T> row;
  for (unsigned int x = 0; x < width; ++x) {
    // Width 0 leaves the row empty, so the grid gets height empty rows.
    row.push_back(value);
  }
  typename VLMatrix_Body<WrappedUInt<2>, T>::type grid;
  for (unsigned int y = 0; y < height; ++y) {
    // Each push copies the row through the copy constructor, so rows share no entries.
    grid.push_back(row);
  }
  return grid;
}
