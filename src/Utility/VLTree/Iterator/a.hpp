#pragma once
// A bare position in an ordered tree: a pointer to a node, or null for no
// position. Copies are plain copies of the pointer.
#include <string>

#include "Utility/VLTree/Entry/a.hpp"

template <typename T> class VLSubTree;

template <typename T>
class IteratorOfVLTree {
public:
  EntryOfVLTree<T>* m_p;

  // No position.
  IteratorOfVLTree();
  explicit IteratorOfVLTree(EntryOfVLTree<T>* p);
  // On t's root in use.
  explicit IteratorOfVLTree(VLSubTree<T>& t);

  // Moves to a child and returns this iterator: i > 0 to the i-th child
  // counted from the first (1 is the first), i < 0 to the -i-th counted from
  // the last, 0 nowhere. A step with nowhere to go stays: at a leaf the
  // position does not move, and past the children it stops at the last (or,
  // from the right, the first). A null position is reported as a null access.
  IteratorOfVLTree<T>& operator[](const int& i);

  // The value at the position.
  T& operator*() const { return m_p->m_t; }
  T* operator->() const { return &m_p->m_t; }

  bool operator==(const IteratorOfVLTree<T>& other) const { return m_p == other.m_p; }
};

// An iterator's text in error reports: "NaN_I", wherever it points.
template <typename T>
std::string to_string(const IteratorOfVLTree<T>& itr);
