#pragma once
// The one object of a type, built on first use and destroyed at exit:
// SingletonType<KeyBoard>::GetUniqueObject() is the keyboard.
template <typename T>
class SingletonType {
public:
  virtual ~SingletonType() = default;
  static T& GetUniqueObject();
};
