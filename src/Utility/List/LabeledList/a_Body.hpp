/*
 * Holds the templates for key tuples and LabeledList. Equal and to_string recurse over a tuple one
 * element at a time and end at the empty tuple. The list keeps keys and values in two parallel
 * arrays that Find walks together, so a look-up is linear in the count. Insert must keep both
 * arrays the same length.
 */
#pragma once
#include "Error/IllegalImput/a_Body.hpp"
#include "Error/Parameters/a_Body.hpp"
#include "Utility/List/LabeledList/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

template <typename Key1, typename... Key2>
bool Equal(const DirectProduct<Key1, Key2...>& d, const Key1& key1, const Key2&... key2)
{
  // && stops at the first element that differs, so later elements are not compared.
  return d.m_t == key1 && Equal(d.m_rest, key2...);
}

template <typename... Args>
std::string to_string_DirectProduct_Body(const DirectProduct<Args...>& d);

template <typename T, typename... Args>
std::string to_string(const DirectProduct<T, Args...>& d)
{
  return "( " + to_string_DirectProduct_Body(d) + " )";
}

template <typename... Args>
std::string to_string_DirectProduct_Body(const DirectProduct<Args...>& d)
{
  // to_string never reaches this branch, because its tuples hold at least one element. It keeps
  // the recursion well formed.
  if constexpr (sizeof...(Args) == 0) {
    return "";
  } else if constexpr (sizeof...(Args) == 1) {
    return to_string_Normalised_Body(d.m_t);
  } else {
    return to_string_Normalised_Body(d.m_t) + " , " + to_string_DirectProduct_Body(d.m_rest);
  }
}

template <typename T, typename Key1, typename... Key2>
void LabeledList<T, Key1, Key2...>::Insert(const Key1& key1, const Key2&... key2, const T& t)
{
  // The search runs before anything is pushed, so the existing key is the one Find returns later.
  if (Find(key1, key2...) != nullptr) {
    ThrowIllegalImput("Utility/List/LabeledList/a_Body.hpp", 49, __PRETTY_FUNCTION__,
                      "m_key , key1 , key2...", m_key, key1);
    // Another error is pending: the duplicate is filed after the first.
  }
  m_key.push_back(DirectProduct<Key1, Key2...>(key1, key2...));
  try {
    m_t.push_back(t);
  } catch (...) {
    m_key.pop_back();  // the two lists keep the same length
    throw;
  }
}

template <typename T, typename Key1, typename... Key2>
T* LabeledList<T, Key1, Key2...>::Find(const Key1& key1, const Key2&... key2)
{
  // The value iterator steps once for each key, so it always points at the value filed beside the
  // key being tested.
  auto value = m_t.begin();
  for (const DirectProduct<Key1, Key2...>& d : m_key) {
    if (Equal(d, key1, key2...)) {
      return &*value;
    }
    ++value;
  }
  return nullptr;
}

template <typename T, typename Key1, typename... Key2>
T& LabeledList<T, Key1, Key2...>::operator()(const Key1& key1, const Key2&... key2)
{
  if (T* const value = Find(key1, key2...)) {
    return *value;
  }
  ThrowIllegalImput("Utility/List/LabeledList/a_Body.hpp", 38, __PRETTY_FUNCTION__,
                    "m_key , key1 , key2...", m_key, key1);
  // Another error is pending: the first value, or the sentinel's when empty.
  return *m_t.begin();
}
