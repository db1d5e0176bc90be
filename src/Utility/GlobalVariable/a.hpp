#pragma once
// The registry of named values: a pointer to a process-wide value known by a
// name, created from an initial value on the first request of that name and
// kept until the program ends.
//
//   bool* const p = to_GlobalVariable<bool>("NAME", Construct<bool, bool>, false);
//   const unsigned int* const c =
//       to_GlobalConstant<unsigned int>("white", Construct<unsigned int, unsigned int>, v);
//
// Look-up-or-create runs under ErrorLock(). Reads and writes through a
// returned pointer are the caller's to make safe between threads.
#include <string>
#include <type_traits>
#include <utility>

template <typename T, typename... Args>
class callable_Constructor {
  template <typename U>
  static auto test(int) -> decltype(U(std::declval<const Args&>()...), std::true_type());
  template <typename U>
  static std::false_type test(...);

public:
  static constexpr bool value = decltype(test<T>(0))::value;
};

template <typename T, typename... Args>
class imply_TypeOf_Constructor {
public:
  typedef T type;
};

template <bool B, typename R>
class Valid_Construct {};
template <typename R>
class Valid_Construct<true, R> {
public:
  typedef R type;
};

// The value T(args...), declared only where T can be built from the arguments.
template <typename T, typename... Args>
typename Valid_Construct<callable_Constructor<T, Args...>::value,
                         typename imply_TypeOf_Constructor<T, Args...>::type>::type
Construct(const Args&... args)
{
  return T(args...);
}

template <bool B, typename R>
class OriginalToGlobalVariable {};
template <typename R>
class OriginalToGlobalVariable<true, R> {
public:
  typedef R type;
};

template <bool B, typename R>
class OriginalToGlobalConstant {};
template <typename R>
class OriginalToGlobalConstant<true, R> {
public:
  typedef R type;
};

// The named variable of type T; constructor must be Construct<T, Args...>.
template <typename T, typename Ctor, typename... Args>
typename OriginalToGlobalVariable<std::is_same<Ctor, T(const Args&...)>::value, T* const>::type
to_GlobalVariable(const std::string& name, const Ctor& constructor, const Args&... args);

// The named constant of type T; a constant and a variable of the same name
// are different entries.
template <typename T, typename Ctor, typename... Args>
typename OriginalToGlobalConstant<std::is_same<Ctor, T(const Args&...)>::value,
                                  const T* const>::type
to_GlobalConstant(const std::string& name, const Ctor& constructor, const Args&... args);
