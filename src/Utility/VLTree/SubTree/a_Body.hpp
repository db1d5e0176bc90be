#pragma once
#include <string>
#include <utility>

#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/VLTree/Entry/a_Body.hpp"
#include "Utility/VLTree/Iterator/a.hpp"
#include "Utility/VLTree/SubTree/a.hpp"
#include "Utility/VLTree/a.hpp"

// Reports name this file and fixed lines, so that a report reads the same
// whatever the build does to the source text.
#define VLSUBTREE_FILE "Utility/VLTree/SubTree/a_Body.hpp"

// The signature of a member as reports spell it: the iterator type is named
// from its class ("VLSubTree<T>::iterator"), which newer compilers shorten to
// "iterator".
inline std::string to_VLSubTreeSignature(std::string text)
{
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::string::size_type at = text.find(from);
    if (at != std::string::npos) {
      text.replace(at, from.size(), to);
    }
  };
  replace("(iterator&)", "(VLSubTree<T>::iterator&)");
  replace("; iterator = ", "; VLSubTree<T>::iterator = ");
  return text;
}

template <typename T>
VLSubTree<T>::VLSubTree() : m_e(), m_p_root(&m_e), m_size(0)
{
}

template <typename T>
VLSubTree<T>::VLSubTree(const EntryOfVLTree<T>& e, const int& n)
    : m_e(e.m_t), m_p_root(&m_e), m_size(0)
{
  static_cast<void>(n);
  try {
    m_size = Graft(&m_e, &e);
  } catch (...) {
    // The destructor of a half-built object does not run: free the copies.
    FreeChildren(&m_e);
    throw;
  }
}

template <typename T>
VLSubTree<T>::VLSubTree(EntryOfVLTree<T>* const p) : m_e(), m_p_root(p), m_size(CountChildren(p))
{
}

template <typename T>
VLSubTree<T>::VLSubTree(EntryOfVLTree<T>* const p, const unsigned int& size)
    : m_e(), m_p_root(p), m_size(size)
{
}

template <typename T>
unsigned int VLSubTree<T>::CountChildren(const EntryOfVLTree<T>* const p)
{
  unsigned int count = 0;
  if (!p->IsLeaf()) {
    for (const EntryOfVLTree<T>* c = p->m_leftmost;; c = c->m_right) {
      ++count;
      if (c->m_right == c) {
        break;
      }
    }
  }
  return count;
}

template <typename T>
VLSubTree<T>::VLSubTree(const VLSubTree<T>& t) : m_e(), m_p_root(t.m_p_root), m_size(t.m_size)
{
}

template <typename T>
VLSubTree<T>::~VLSubTree()
{
}

template <typename T>
bool VLSubTree<T>::IsChild(const EntryOfVLTree<T>* const p) const
{
  if (p == nullptr || m_p_root->IsLeaf()) {
    return false;
  }
  for (const EntryOfVLTree<T>* c = m_p_root->m_leftmost;; c = c->m_right) {
    if (c == p) {
      return true;
    }
    if (c->m_right == c) {
      return false;
    }
  }
}

template <typename T>
void VLSubTree<T>::FreeSubTree(EntryOfVLTree<T>* p) noexcept
{
  // Walks a chain of nodes to free: each node's children are spliced in
  // right after it before it is freed, so no stack is needed however deep
  // the tree is.
  while (p != nullptr) {
    EntryOfVLTree<T>* next = p->m_right == p ? nullptr : p->m_right;
    if (!p->IsLeaf()) {
      EntryOfVLTree<T>* const last = p->m_rightmost;
      last->m_right = next == nullptr ? last : next;
      next = p->m_leftmost;
    }
    delete p;
    p = next;
  }
}

template <typename T>
void VLSubTree<T>::FreeChildren(EntryOfVLTree<T>* const p) noexcept
{
  if (p->IsLeaf()) {
    return;
  }
  EntryOfVLTree<T>* const first = p->m_leftmost;
  p->m_leftmost = p;
  p->m_rightmost = p;
  FreeSubTree(first);
}

template <typename T>
void VLSubTree<T>::AppendChild(EntryOfVLTree<T>* const parent,
                               EntryOfVLTree<T>* const child) noexcept
{
  if (parent->IsLeaf()) {
    parent->m_leftmost = child;
  } else {
    child->m_left = parent->m_rightmost;
    parent->m_rightmost->m_right = child;
  }
  parent->m_rightmost = child;
}

template <typename T>
EntryOfVLTree<T>* VLSubTree<T>::Clone(const EntryOfVLTree<T>* const source)
{
  EntryOfVLTree<T>* const copy = new EntryOfVLTree<T>(source->m_t);
  if (source->IsLeaf()) {
    return copy;
  }
  try {
    for (const EntryOfVLTree<T>* c = source->m_leftmost;; c = c->m_right) {
      AppendChild(copy, Clone(c));
      if (c->m_right == c) {
        break;
      }
    }
  } catch (...) {
    FreeSubTree(copy);
    throw;
  }
  return copy;
}

template <typename T>
unsigned int VLSubTree<T>::Graft(EntryOfVLTree<T>* const target,
                                 const EntryOfVLTree<T>* const source)
{
  if (target != source) {
    target->m_t = source->m_t;
  }
  if (source->IsLeaf()) {
    return 0;
  }
  // The last child is fixed before anything is appended: when the source is
  // the target itself its chain of children grows while it is walked.
  const EntryOfVLTree<T>* const last = source->m_rightmost;
  unsigned int count = 0;
  for (const EntryOfVLTree<T>* c = source->m_leftmost;; c = c->m_right) {
    AppendChild(target, Clone(c));
    ++count;
    if (c == last) {
      break;
    }
  }
  return count;
}

template <typename T>
void VLSubTree<T>::LeafToTree(const VLSubTree<T>& t)
{
  // The count rises one child at a time, so that it stays right if a copy
  // fails part-way.
  const EntryOfVLTree<T>* const source = t.m_p_root;
  if (m_p_root != source) {
    m_p_root->m_t = source->m_t;
  }
  if (source->IsLeaf()) {
    return;
  }
  const EntryOfVLTree<T>* const last = source->m_rightmost;
  for (const EntryOfVLTree<T>* c = source->m_leftmost;; c = c->m_right) {
    AppendChild(m_p_root, Clone(c));
    ++m_size;
    if (c == last) {
      break;
    }
  }
}

template <typename T>
void VLSubTree<T>::Concatenate(const VLTree<T>& t)
{
  EntryOfVLTree<T>* const target = m_p_root->m_rightmost;
  if (!target->IsLeaf()) {
    ThrowIllegalImput(VLSUBTREE_FILE, 590, __PRETTY_FUNCTION__, "*this , t", *this, t);
    // While another error is pending the graft goes on: t's subtrees follow
    // the node's own children.
  }
  if (target == m_p_root) {
    LeafToTree(t);
  } else {
    Graft(target, t.m_p_root);
  }
}

template <typename T>
void VLSubTree<T>::Concatenate(const iterator& itr, const VLTree<T>& t)
{
  EntryOfVLTree<T>* const target = itr.m_p;
  if (target == nullptr || !target->IsLeaf()) {
    static const std::string signature = to_VLSubTreeSignature(__PRETTY_FUNCTION__);
    ThrowIllegalImput(VLSUBTREE_FILE, 614, signature.c_str(), "itr , t", itr, t);
    // While another error is pending: no position, no graft; a node with
    // children is grafted onto all the same.
    if (target == nullptr) {
      return;
    }
  }
  if (target == m_p_root) {
    LeafToTree(t);
  } else {
    Graft(target, t.m_p_root);
  }
}

template <typename T>
void VLSubTree<T>::Concatenate(const iterator& itr, VLTree<T>&& t)
{
  EntryOfVLTree<T>* const target = itr.m_p;
  EntryOfVLTree<T>* const source = t.m_p_root;
  if (target == nullptr || !target->IsLeaf() || target == source) {
    Concatenate(itr, static_cast<const VLTree<T>&>(t));
    return;
  }
  target->m_t = std::move(source->m_t);
  // Children do not point at their parent: handing them over is a matter of
  // the two links of the parents.
  if (!source->IsLeaf()) {
    target->m_leftmost = source->m_leftmost;
    target->m_rightmost = source->m_rightmost;
    source->m_leftmost = source;
    source->m_rightmost = source;
  }
  if (target == m_p_root) {
    m_size += t.m_size;
  }
  t.m_size = 0;
}

template <typename T>
template <typename... Args>
void VLSubTree<T>::push_RightMost(const T& t, const Args&... ts)
{
  AppendChild(m_p_root, new EntryOfVLTree<T>(t));
  ++m_size;
  if constexpr (sizeof...(ts) > 0) {
    push_RightMost(ts...);
  }
}

template <typename T>
void VLSubTree<T>::pop_RightMost()
{
  EntryOfVLTree<T>* const root = m_p_root;
  if (root->IsLeaf()) {
    IndicateIllegalCall(VLSUBTREE_FILE, 180, __PRETTY_FUNCTION__);
    return;
  }
  EntryOfVLTree<T>* const last = root->m_rightmost;
  if (last->m_left == last) {
    root->m_leftmost = root;
    root->m_rightmost = root;
  } else {
    EntryOfVLTree<T>* const left = last->m_left;
    left->m_right = left;
    root->m_rightmost = left;
  }
  last->m_left = last;
  FreeSubTree(last);
  if (m_size > 0) {
    --m_size;
  }
}

template <typename T>
typename VLSubTree<T>::iterator VLSubTree<T>::erase(VLSubTree<T>::iterator& itr)
{
  EntryOfVLTree<T>* const node = itr.m_p;
  if (!IsChild(node)) {
    static const std::string signature = to_VLSubTreeSignature(__PRETTY_FUNCTION__);
    ThrowIllegalImput(VLSUBTREE_FILE, 379, signature.c_str(), "itr", itr);
    // While another error is pending: a position that is not a child here
    // is not followed, and nothing changes.
    return itr;
  }
  EntryOfVLTree<T>* const root = m_p_root;
  EntryOfVLTree<T>* const left = node->m_left == node ? nullptr : node->m_left;
  EntryOfVLTree<T>* const right = node->m_right == node ? nullptr : node->m_right;
  if (left == nullptr && right == nullptr) {
    root->m_leftmost = root;
    root->m_rightmost = root;
    itr.m_p = root;
  } else if (left == nullptr) {
    right->m_left = right;
    root->m_leftmost = right;
    itr.m_p = right;
  } else if (right == nullptr) {
    left->m_right = left;
    root->m_rightmost = left;
    itr.m_p = left;
  } else {
    left->m_right = right;
    right->m_left = left;
    itr.m_p = right;
  }
  node->m_left = node;
  node->m_right = node;
  FreeSubTree(node);
  if (m_size > 0) {
    --m_size;
  }
  return itr;
}

template <typename T>
void VLSubTree<T>::pop_Root()
{
  EntryOfVLTree<T>* const root = m_p_root;
  EntryOfVLTree<T>* const child = root->m_leftmost;
  if (child == root || child->m_right != child) {
    IndicateIllegalCall(VLSUBTREE_FILE, 250, __PRETTY_FUNCTION__);
    return;
  }
  root->m_t = std::move(child->m_t);
  if (child->IsLeaf()) {
    root->m_leftmost = root;
    root->m_rightmost = root;
  } else {
    root->m_leftmost = child->m_leftmost;
    root->m_rightmost = child->m_rightmost;
  }
  delete child;
  m_size = CountChildren(root);
}

template <typename T>
VLSubTree<T> VLSubTree<T>::operator[](VLSubTree<T>::iterator& itr)
{
  if (!IsChild(itr.m_p)) {
    static const std::string signature = to_VLSubTreeSignature(__PRETTY_FUNCTION__);
    ThrowIllegalImput(VLSUBTREE_FILE, 496, signature.c_str(), "itr", itr);
    // While another error is pending the handle is made on itr's node
    // wherever it lies; on no position, on this root.
    return VLSubTree<T>(itr.m_p == nullptr ? m_p_root : itr.m_p);
  }
  return VLSubTree<T>(itr.m_p);
}

template <typename T>
void VLSubTree<T>::Display_Body(const EntryOfVLTree<T>* const p, std::string& text)
{
  text += to_string_Normalised_Body(p->m_t);
  text += "(";
  if (!p->IsLeaf()) {
    for (const EntryOfVLTree<T>* c = p->m_leftmost;; c = c->m_right) {
      Display_Body(c, text);
      if (c->m_right == c) {
        break;
      }
      text += ",";
    }
  }
  text += ")";
}

template <typename T>
std::string VLSubTree<T>::Display() const
{
  std::string text;
  Display_Body(m_p_root, text);
  return text;
}

template <typename T>
std::string to_string(const VLSubTree<T>& t)
{
  return t.Display();
}

#undef VLSUBTREE_FILE
