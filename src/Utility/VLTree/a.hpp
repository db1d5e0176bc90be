#pragma once
// VLTree<T>: an ordered tree that owns every node below its root.
#include "Utility/VLTree/SubTree/a.hpp"

template <typename T>
class VLTree : public VLSubTree<T> {
public:
  // A root holding T(), no children.
  VLTree();
  // A deep copy of the subtree at e (its value and all its descendants),
  // owned by this tree. n has no use; callers pass 0.
  VLTree(const EntryOfVLTree<T>& e, const int& n);
  // Two trees must never own the same nodes, so a tree is not copied
  // implicitly; copy one with VLTree(*t.m_p_root, 0) or LeafToTree.
  VLTree(const VLTree<T>&) = delete;
  VLTree<T>& operator=(const VLTree<T>&) = delete;
  // Takes t's root value and children; t is left a lone root.
  VLTree(VLTree<T>&& t);
  VLTree<T>& operator=(VLTree<T>&& t);
  // Frees every node below the root.
  ~VLTree() override;
};
