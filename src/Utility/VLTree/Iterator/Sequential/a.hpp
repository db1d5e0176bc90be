#pragma once
// A position in an ordered tree that keeps the way down, so that it can go
// back up and can erase the node it stands on and move to a neighbour.
#include "Utility/VLArray/a.hpp"
#include "Utility/VLTree/Iterator/a.hpp"

template <typename T> class VLSubTree;

template <typename T>
class SequentialIteratorOfVLTree {
public:
  // The current position.
  IteratorOfVLTree<T> m_itr;
  // The positions passed on the way down: first the root the iterator was
  // placed on, last the parent of the current position; empty at that root.
  VLArray<IteratorOfVLTree<T>> m_path;

  // No position, empty path.
  SequentialIteratorOfVLTree();
  // On t's root in use, with an empty path.
  explicit SequentialIteratorOfVLTree(VLSubTree<T>& t);

  // i != 0 goes down to a child as IteratorOfVLTree::operator[](i) does and
  // records the way; i == 0 goes back to the parent.
  void operator[](const int& i);
  // Erases the node at the position, with everything below it, from t, and
  // moves to its right sibling, else its left sibling, else its parent. t
  // must be the tree whose root is the first entry of the path.
  void erase_back(VLSubTree<T>& t);
  // The erasing part of erase_back, on the path of itr (which it consumes):
  // descends handle by handle along the path and erases itr's node from its
  // parent.
  static void erase_back_Body(VLSubTree<T>& t, SequentialIteratorOfVLTree<T>& itr);

private:
  // erase_back_Body along this iterator's own path from entry k on, without
  // copying the path; t's root is entry k - 1.
  void EraseAlongPath(VLSubTree<T>& t, const unsigned int& k, IteratorOfVLTree<T> node) const;
};
