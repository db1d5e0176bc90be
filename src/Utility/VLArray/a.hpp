#pragma once
// The list container of the game: a circular doubly linked list with a
// sentinel entry, and grids built as lists of rows.
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#include "Utility/VLArray/BlockCache/a.hpp"

typedef unsigned int uint;

template <typename T>
class EntryOfVLArray {
public:
  T m_t;
  EntryOfVLArray* m_prev;
  EntryOfVLArray* m_next;

  // Each element is its own block, reused by the thread that frees it.
  static void* operator new(std::size_t)
  {
    static_assert(sizeof(EntryOfVLArray) <= m_block && alignof(EntryOfVLArray) <= 16);
    return Blocks::Take();
  }
  static void operator delete(void* block) noexcept { Blocks::Give(block); }

private:
  static constexpr std::size_t m_block = (sizeof(T) + 2 * sizeof(void*) + 15) / 16 * 16;
  typedef BlockCache<m_block> Blocks;
};

template <typename T, typename Entry>
class IteratorOfVLArray {
public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = std::remove_const_t<T>;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T&;

  IteratorOfVLArray() : m_p(nullptr) {}
  explicit IteratorOfVLArray(Entry* p) : m_p(p) {}
  reference operator*() const { return m_p->m_t; }
  pointer operator->() const { return &m_p->m_t; }
  IteratorOfVLArray& operator++() { m_p = m_p->m_next; return *this; }
  IteratorOfVLArray operator++(int) { IteratorOfVLArray old = *this; m_p = m_p->m_next; return old; }
  IteratorOfVLArray& operator--() { m_p = m_p->m_prev; return *this; }
  IteratorOfVLArray operator--(int) { IteratorOfVLArray old = *this; m_p = m_p->m_prev; return old; }
  bool operator==(const IteratorOfVLArray& other) const { return m_p == other.m_p; }
  bool operator!=(const IteratorOfVLArray& other) const { return m_p != other.m_p; }

private:
  Entry* m_p;
};

template <typename T>
class VLArray {
public:
  typedef EntryOfVLArray<T> Entry;
  typedef IteratorOfVLArray<T, Entry> iterator;
  typedef IteratorOfVLArray<const T, const Entry> const_iterator;

  // The sentinel: its m_t is handed out by the index operator when an element
  // that does not exist is asked for while another error is pending. Its
  // m_prev is the last element, its m_next the first; both point to the
  // sentinel itself when the list is empty.
  Entry m_e;
  // The list's own sentinel; a new last element takes its m_next from it.
  Entry* const m_p_e;
  // Number of elements: read it, never write it.
  uint m_size;

  VLArray();
  // A list holding copies of the given values, in order.
  template <typename... Args>
  explicit VLArray(const T& t, const Args&... ts);
  // Copies the elements and the sentinel's value.
  VLArray(const VLArray<T>& a);
  // Takes a's elements as they are, without copying them, and copies the
  // sentinel's value; a is left empty.
  VLArray(VLArray<T>&& a);
  ~VLArray();

  // Takes copies of the source's elements; the sentinel keeps its own value.
  // If a copy fails, the list keeps its old elements.
  VLArray<T>& operator=(const VLArray<T>& a);
  // Takes a's elements as they are (a is left empty); the sentinel keeps its
  // own value.
  VLArray<T>& operator=(VLArray<T>&& a) noexcept;

  template <typename... Args>
  void push_back(const T& t, const Args&... ts);
  void pop_back();
  void pop_front();

  T& operator[](const uint& i);
  const T& operator[](const uint& i) const;

  // "(1,2,3)": the elements in decimal, for lists of int only.
  std::string Display() const requires std::is_same_v<T, int>;

  iterator begin() { return iterator(m_e.m_next); }
  iterator end() { return iterator(&m_e); }
  const_iterator begin() const { return const_iterator(m_e.m_next); }
  const_iterator end() const { return const_iterator(&m_e); }

private:
  void push_back_Body(const T& t);
  // Unlinks and frees one element.
  void unlink_Body(Entry* p) noexcept;
  // The entry of element i < m_size.
  Entry* walk_Body(const uint& i) const;
  // Frees every element, last first, without any report.
  void clear_Body() noexcept;
  // Moves the elements of a (which must be a different list) to the end of
  // this list without copying them.
  void splice_Body(VLArray<T>& a) noexcept;
};

// Grids: VLMatrix_Body<WrappedUInt<2>, T>::type is VLArray<VLArray<T>>.
template <unsigned int N>
class WrappedUInt {};

template <typename N, typename T>
class VLMatrix_Body;

template <typename T>
class VLMatrix_Body<WrappedUInt<0>, T> {
public:
  typedef T type;
};

template <unsigned int N, typename T>
class VLMatrix_Body<WrappedUInt<N>, T> {
public:
  typedef VLArray<typename VLMatrix_Body<WrappedUInt<N - 1>, T>::type> type;
};

// A grid of height rows, each of width copies of value: grid[row][column].
template <typename T>
typename VLMatrix_Body<WrappedUInt<2>, T>::type to_VLMatrix(const unsigned int& width,
                                                             const unsigned int& height,
                                                             const T& value);
