#pragma once
// An ordered tree of values, or a handle on a subtree of another tree.
//
// VLSubTree<T> is the base of VLTree<T> and also a handle on a node that lives
// inside another tree: operations on a handle change that tree in place, and
// a handle owns nothing. Only a VLTree owns (and frees) the nodes below its
// root. A node does not know its parent; the iterators record the way up.
#include <string>

#include "Utility/VLTree/Entry/a.hpp"

template <typename T> class VLTree;
template <typename T> class IteratorOfVLTree;
template <typename T> class SequentialIteratorOfVLTree;

template <typename T>
class VLSubTree {
public:
  typedef IteratorOfVLTree<T> iterator;

  // The tree's own root storage. A handle does not use it: its root is the
  // node it was made on.
  EntryOfVLTree<T> m_e;
  // The root in use: &m_e for a tree, a node of another tree for a handle.
  EntryOfVLTree<T>* m_p_root;
  // Number of children of the root.
  unsigned int m_size;

  // A handle on t's root in use: it shares t's nodes and owns none of them.
  VLSubTree(const VLSubTree<T>& t);
  // Rebinding a handle through a reference to a tree would orphan the tree's
  // nodes, so handles are made, never assigned.
  VLSubTree& operator=(const VLSubTree&) = delete;
  // Frees no node.
  virtual ~VLSubTree();

  // The root takes t's root value, and deep copies of t's root children are
  // appended after the root's own children. Meant for a root that is a leaf.
  void LeafToTree(const VLSubTree<T>& t);
  // Grafts t onto the root's last child, which must be a leaf (onto the root
  // itself when it has no child): the node takes t's root value and copies of
  // t's subtrees become its children. t is not changed.
  void Concatenate(const VLTree<T>& t);
  // Grafts t onto the node at itr, a leaf at any depth (the root included).
  void Concatenate(const iterator& itr, const VLTree<T>& t);
  // The same graft without copies: the node takes t's root value and t's
  // nodes themselves, and t is left a lone root. A refused graft is reported
  // (and, while another error is pending, made) as the copying form does.
  void Concatenate(const iterator& itr, VLTree<T>&& t);
  // Appends each value, in order, as a new last child (leaf) of the root.
  template <typename... Args>
  void push_RightMost(const T& t, const Args&... ts);
  // Removes the root's last child with everything below it.
  void pop_RightMost();
  // Removes the root's child at itr with everything below it; itr moves to
  // its right sibling, else its left sibling, else the root, and is returned.
  iterator erase(iterator& itr);
  // The root's only child takes the root's place; the root keeps its own
  // sibling links, so a handle's node stays where it is among its siblings.
  void pop_Root();
  // A handle on the root's child at itr.
  VLSubTree<T> operator[](iterator& itr);
  // "value(child,child,...)": a leaf shows as its value followed by "()".
  std::string Display() const;

protected:
  // A tree of one root holding T().
  VLSubTree();
  // A tree with its own root holding a copy of e's value, and deep copies of
  // e's child subtrees below it. n has no use. Only VLTree offers it, since
  // a VLSubTree would never free the copies.
  VLSubTree(const EntryOfVLTree<T>& e, const int& n);
  // A handle on node p.
  explicit VLSubTree(EntryOfVLTree<T>* p);
  // A handle on node p that takes size as its count of children, for a
  // handle that only passes an erasure further down.
  VLSubTree(EntryOfVLTree<T>* p, const unsigned int& size);

  static unsigned int CountChildren(const EntryOfVLTree<T>* p);
  // Whether p is one of the root's children.
  bool IsChild(const EntryOfVLTree<T>* p) const;
  // Frees every node below p (p stays, a leaf).
  static void FreeChildren(EntryOfVLTree<T>* p) noexcept;
  // Frees p and every node below it, without recursion. p must be unlinked.
  static void FreeSubTree(EntryOfVLTree<T>* p) noexcept;
  // Links child, a lone node, as the last child of parent.
  static void AppendChild(EntryOfVLTree<T>* parent, EntryOfVLTree<T>* child) noexcept;
  // A new, unlinked deep copy of the subtree at source.
  static EntryOfVLTree<T>* Clone(const EntryOfVLTree<T>* source);
  // target takes source's value, and deep copies of source's children are
  // appended to target's; returns how many. Safe when source and target lie
  // in the same tree: each copy is finished before it is linked.
  static unsigned int Graft(EntryOfVLTree<T>* target, const EntryOfVLTree<T>* source);
  static void Display_Body(const EntryOfVLTree<T>* p, std::string& text);

  friend class SequentialIteratorOfVLTree<T>;
};

// A tree's text in error reports is its display.
template <typename T>
std::string to_string(const VLSubTree<T>& t);
