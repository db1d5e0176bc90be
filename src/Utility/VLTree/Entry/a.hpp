#pragma once
// One node of an ordered tree. Nodes are linked without null pointers: every
// missing neighbour is the node itself.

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
};
