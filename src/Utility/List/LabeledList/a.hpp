#pragma once
// Key tuples and lists of values filed under unique key tuples.
#include <string>

#include "Utility/VLArray/a.hpp"

template <typename... Args>
class DirectProduct;

template <>
class DirectProduct<> {
public:
  DirectProduct() = default;
  DirectProduct(const DirectProduct&) = default;
  DirectProduct& operator=(const DirectProduct&) = default;
  virtual ~DirectProduct() = default;
};

template <typename T, typename... Args>
class DirectProduct<T, Args...> {
public:
  T m_t;
  DirectProduct<Args...> m_rest;

  // Value-initialised elements: the sentinel of a key list holds one.
  DirectProduct() : m_t(), m_rest() {}
  explicit DirectProduct(const T& t, const Args&... args) : m_t(t), m_rest(args...) {}
  DirectProduct(const DirectProduct&) = default;
  DirectProduct& operator=(const DirectProduct&) = default;
  virtual ~DirectProduct() = default;
};

// Whether every element of the tuple equals the corresponding key.
bool Equal(const DirectProduct<>& d);
template <typename Key1, typename... Key2>
bool Equal(const DirectProduct<Key1, Key2...>& d, const Key1& key1, const Key2&... key2);

// The text of a key tuple in reports: "( ", the elements' texts joined by
// " , ", " )"; a string element stands between double quotes.
std::string to_string(const DirectProduct<>& d);
template <typename T, typename... Args>
std::string to_string(const DirectProduct<T, Args...>& d);

template <typename T, typename Key1, typename... Key2>
class LabeledList {
public:
  VLArray<DirectProduct<Key1, Key2...>> m_key;  // key tuples, in insertion order
  VLArray<T> m_t;                                // values, in the same order

  // Files t under the key tuple; a duplicate key is illegal input.
  void Insert(const Key1& key1, const Key2&... key2, const T& t);
  // The value filed under the key tuple; a missing key is illegal input.
  T& operator()(const Key1& key1, const Key2&... key2);
  // The value filed under the key tuple, or null when there is none.
  T* Find(const Key1& key1, const Key2&... key2);
};
