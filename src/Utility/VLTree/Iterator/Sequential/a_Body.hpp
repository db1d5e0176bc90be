#pragma once
#include "Error/BreakPoint/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "Utility/VLTree/Iterator/Sequential/a.hpp"
#include "Utility/VLTree/Iterator/a_Body.hpp"
#include "Utility/VLTree/SubTree/a_Body.hpp"

// Reports name this file and fixed lines, so that a report reads the same
// whatever the build does to the source text.
#define VLTREE_SEQUENTIAL_FILE "Utility/VLTree/Iterator/Sequential/a_Body.hpp"

template <typename T>
SequentialIteratorOfVLTree<T>::SequentialIteratorOfVLTree() : m_itr(), m_path()
{
}

template <typename T>
SequentialIteratorOfVLTree<T>::SequentialIteratorOfVLTree(VLSubTree<T>& t) : m_itr(t), m_path()
{
}

template <typename T>
void SequentialIteratorOfVLTree<T>::operator[](const int& i)
{
  if (i != 0) {
    if (m_itr.m_p != nullptr && m_itr.m_p->IsLeaf()) {
      ThrowIllegalImput(VLTREE_SEQUENTIAL_FILE, 53, __PRETTY_FUNCTION__, "i", i);
      // While another error is pending the leaf goes on the path and the
      // position stays on it.
    }
    // The step is taken on a copy first: a null position throws, and the
    // path is then left as it was.
    IteratorOfVLTree<T> next = m_itr;
    next[i];
    m_path.push_back(m_itr);
    m_itr = next;
    return;
  }
  if (m_path.m_size == 0) {
    ThrowIllegalImput(VLTREE_SEQUENTIAL_FILE, 42, __PRETTY_FUNCTION__, "i", i);
    // While another error is pending there is no parent to go to: stay.
    return;
  }
  m_itr = m_path[m_path.m_size - 1];
  m_path.pop_back();
}

template <typename T>
void SequentialIteratorOfVLTree<T>::erase_back_Body(VLSubTree<T>& t,
                                                    SequentialIteratorOfVLTree<T>& itr)
{
  if (itr.m_path.m_size == 0) {
    ThrowFaultInCoding(VLTREE_SEQUENTIAL_FILE, 109, __PRETTY_FUNCTION__);
  }
  if (itr.m_path.m_size == 1) {
    t.erase(itr.m_itr);
    return;
  }
  itr.m_path.pop_front();
  VLSubTree<T> parent = t[itr.m_path[0]];
  erase_back_Body(parent, itr);
}

template <typename T>
void SequentialIteratorOfVLTree<T>::EraseAlongPath(VLSubTree<T>& t, const unsigned int& k,
                                                   IteratorOfVLTree<T> node) const
{
  if (k == m_path.m_size) {
    t.erase(node);
    return;
  }
  IteratorOfVLTree<T> next = m_path[k];
  // A child of t's root, as the path says, is reached without counting its
  // children: the handle only passes the erasure down. Anything else goes
  // through the index operator, which reports it.
  if (t.IsChild(next.m_p)) {
    VLSubTree<T> parent(next.m_p, 0u);
    EraseAlongPath(parent, k + 1, node);
    return;
  }
  VLSubTree<T> parent = t[next];
  EraseAlongPath(parent, k + 1, node);
}

template <typename T>
void SequentialIteratorOfVLTree<T>::erase_back(VLSubTree<T>& t)
{
  // Where to go afterwards is read before the node is freed; the node is then
  // erased along the path as it stands, which spares a copy of the path.
  EntryOfVLTree<T>* const node = m_itr.m_p;
  EntryOfVLTree<T>* neighbour = nullptr;
  if (node != nullptr) {
    if (node->m_right != node) {
      neighbour = node->m_right;
    } else if (node->m_left != node) {
      neighbour = node->m_left;
    } else if (m_path.m_size == 0) {
      // At the root: there is no parent to go to, which is reported.
      operator[](0);
    }
  }
  if (m_path.m_size == 0) {
    erase_back_Body(t, *this);
  } else {
    EraseAlongPath(t, 1, m_itr);
  }
  if (neighbour != nullptr) {
    m_itr.m_p = neighbour;
  } else if (node != nullptr) {
    operator[](0);
  }
}

#undef VLTREE_SEQUENTIAL_FILE
