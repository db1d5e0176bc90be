#pragma once
// The ordered tree with its iterators: include this to use the tree.
#include <utility>

#include "Utility/VLTree/Iterator/Sequential/a_Body.hpp"
#include "Utility/VLTree/Iterator/a_Body.hpp"
#include "Utility/VLTree/SubTree/a_Body.hpp"
#include "Utility/VLTree/a.hpp"

template <typename T>
VLTree<T>::VLTree() : VLSubTree<T>()
{
}

template <typename T>
VLTree<T>::VLTree(const EntryOfVLTree<T>& e, const int& n) : VLSubTree<T>(e, n)
{
}

template <typename T>
VLTree<T>::VLTree(VLTree<T>&& t) : VLSubTree<T>()
{
  *this = std::move(t);
}

template <typename T>
VLTree<T>& VLTree<T>::operator=(VLTree<T>&& t)
{
  if (&t == this) {
    return *this;
  }
  EntryOfVLTree<T>& root = this->m_e;
  EntryOfVLTree<T>& other = t.m_e;
  root.m_t = std::move(other.m_t);
  VLSubTree<T>::FreeChildren(&root);
  // Children do not point at their parent, so handing them over is only a
  // matter of the root's two links.
  if (!other.IsLeaf()) {
    root.m_leftmost = other.m_leftmost;
    root.m_rightmost = other.m_rightmost;
    other.m_leftmost = &other;
    other.m_rightmost = &other;
  }
  this->m_size = t.m_size;
  t.m_size = 0;
  return *this;
}

template <typename T>
VLTree<T>::~VLTree()
{
  VLSubTree<T>::FreeChildren(this->m_p_root);
}
