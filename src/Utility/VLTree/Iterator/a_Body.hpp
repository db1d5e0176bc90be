#pragma once
#include <string>

#include "Error/IllegalAccess/a_Body.hpp"
#include "Utility/VLTree/Entry/a_Body.hpp"
#include "Utility/VLTree/Iterator/a.hpp"
#include "Utility/VLTree/SubTree/a.hpp"

// Reports name this file and fixed lines, so that a report reads the same
// whatever the build does to the source text.
#define VLTREE_ITERATOR_FILE "Utility/VLTree/Iterator/a_Body.hpp"

template <typename T>
IteratorOfVLTree<T>::IteratorOfVLTree() : m_p(nullptr)
{
}

template <typename T>
IteratorOfVLTree<T>::IteratorOfVLTree(EntryOfVLTree<T>* const p) : m_p(p)
{
}

template <typename T>
IteratorOfVLTree<T>::IteratorOfVLTree(VLSubTree<T>& t) : m_p(t.m_p_root)
{
}

template <typename T>
IteratorOfVLTree<T>& IteratorOfVLTree<T>::operator[](const int& i)
{
  // Steps are counted in 64 bits (-INT_MIN does not fit an int), and the walk
  // stops as soon as a step would stay where it is. At a leaf the position
  // does not move at all: the sibling links of the leaf itself are no
  // children of it.
  if (i > 0) {
    if (m_p == nullptr) {
      ThrowNullAccess(VLTREE_ITERATOR_FILE, 82, __PRETTY_FUNCTION__, "m_p", m_p);
    }
    if (m_p->IsLeaf()) {
      return *this;
    }
    m_p = m_p->m_leftmost;
    for (long long step = 1; step < i; ++step) {
      if (m_p == nullptr) {
        ThrowNullAccess(VLTREE_ITERATOR_FILE, 86, __PRETTY_FUNCTION__, "m_p", m_p);
      }
      if (m_p->m_right == m_p) {
        break;
      }
      m_p = m_p->m_right;
    }
  } else if (i < 0) {
    if (m_p == nullptr) {
      ThrowNullAccess(VLTREE_ITERATOR_FILE, 94, __PRETTY_FUNCTION__, "m_p", m_p);
    }
    if (m_p->IsLeaf()) {
      return *this;
    }
    m_p = m_p->m_rightmost;
    for (long long step = 1; step < -static_cast<long long>(i); ++step) {
      if (m_p == nullptr) {
        ThrowNullAccess(VLTREE_ITERATOR_FILE, 98, __PRETTY_FUNCTION__, "m_p", m_p);
      }
      if (m_p->m_left == m_p) {
        break;
      }
      m_p = m_p->m_left;
    }
  }
  return *this;
}

template <typename T>
std::string to_string(const IteratorOfVLTree<T>&)
{
  return "NaN_I";
}

#undef VLTREE_ITERATOR_FILE
