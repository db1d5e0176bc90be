#pragma once
// One node of an ordered tree. Nodes are linked without null pointers: every
// missing neighbour is the node itself.
#include <cstddef>

#include "Utility/VLArray/BlockCache/a.hpp"

template <typename T>
class EntryOfVLTree {
public:
  T m_t;
  EntryOfVLTree* m_left;       // left sibling; itself for a first child and a root
  EntryOfVLTree* m_right;      // right sibling; itself for a last child and a root
  EntryOfVLTree* m_leftmost;   // first child; itself for a leaf
  EntryOfVLTree* m_rightmost;  // last child; itself for a leaf

  // A lone leaf holding T() or a copy of t.
  EntryOfVLTree();
  explicit EntryOfVLTree(const T& t);
  // A copy would point at the source's neighbours: nodes are never copied,
  // only their values.
  EntryOfVLTree(const EntryOfVLTree&) = delete;
  EntryOfVLTree& operator=(const EntryOfVLTree&) = delete;

  bool IsLeaf() const { return m_leftmost == this; }
  // The right sibling; null for a last child and a root.
  EntryOfVLTree* RightSibling() { return m_right == this ? nullptr : m_right; }
  const EntryOfVLTree* RightSibling() const { return m_right == this ? nullptr : m_right; }

  // Each node is its own block, reused by the thread that frees it.
  static void* operator new(std::size_t)
  {
    static_assert(sizeof(EntryOfVLTree) <= m_block && alignof(EntryOfVLTree) <= 16);
    return BlockCache<m_block>::Take();
  }
  static void operator delete(void* block) noexcept { BlockCache<m_block>::Give(block); }

private:
  static constexpr std::size_t m_block = (sizeof(T) + 4 * sizeof(void*) + 15) / 16 * 16;
};
