#pragma once
#include <mutex>

#include "Error/a.hpp"
#include "Utility/GlobalVariable/a.hpp"
#include "Utility/List/LabeledList/a_Body.hpp"

// Finds the name in the list, or files a new value for it made by make().
template <typename P, typename Make>
P to_GlobalEntry_Body(LabeledList<P, std::string>& list, const std::string& name, Make make)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  if (P* const found = list.Find(name)) {
    return *found;
  }
  P const p = make();
  try {
    list.Insert(name, p);
  } catch (...) {
    delete p;
    throw;
  }
  return p;
}

template <typename T, typename Ctor, typename... Args>
typename OriginalToGlobalVariable<std::is_same<Ctor, T(const Args&...)>::value, T* const>::type
to_GlobalVariable(const std::string& name, const Ctor& constructor, const Args&... args)
{
  // One list per instance for the whole process, never destroyed, so that a
  // thread still running at exit finds it alive.
  static LabeledList<T*, std::string>* const g_t = new LabeledList<T*, std::string>();
  return to_GlobalEntry_Body(*g_t, name, [&] { return new T(constructor(args...)); });
}

template <typename T, typename Ctor, typename... Args>
typename OriginalToGlobalConstant<std::is_same<Ctor, T(const Args&...)>::value,
                                  const T* const>::type
to_GlobalConstant(const std::string& name, const Ctor& constructor, const Args&... args)
{
  static LabeledList<const T*, std::string>* const g_t = new LabeledList<const T*, std::string>();
  return to_GlobalEntry_Body(*g_t, name,
                             [&]() -> const T* { return new T(constructor(args...)); });
}
