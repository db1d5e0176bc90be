/*
 * The exception type thrown for illegal input.
 */
#pragma once
#include "Error/a.hpp"

class IllegalImput : public ErrorType {
public:
  IllegalImput() = default;
  IllegalImput(const IllegalImput&) = default;
  ~IllegalImput() override;
};
