/*
 * Both constructors make a lone leaf: all four links point at the node itself.
 */
#pragma once
#include "Utility/VLTree/Entry/a.hpp"

template <typename T>
EntryOfVLTree<T>::EntryOfVLTree()
    : m_t(), m_left(this), m_right(this), m_leftmost(this), m_rightmost(this)
{
}

template <typename T>
EntryOfVLTree<T>::EntryOfVLTree(const T& t)
    : m_t(t), m_left(this), m_right(this), m_leftmost(this), m_rightmost(this)
{
}
