/*
 * The object is a function-local static: it is built on the first call and destroyed at program
 * exit.
 */
#pragma once
#include "Utility/Controller/Singleton/a.hpp"

template <typename T>
T& SingletonType<T>::GetUniqueObject()
{
  static T t;
  return t;
}
