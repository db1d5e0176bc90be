#pragma once
// Illegal access: following a null or uninitialised pointer.
#include <string>

#include "Error/a.hpp"

class IllegalAccess : public ErrorType {
public:
  IllegalAccess() = default;
  IllegalAccess(const IllegalAccess&) = default;
  ~IllegalAccess() override;
};

class NullAccess : public IllegalAccess {
public:
  NullAccess() = default;
  NullAccess(const NullAccess&) = default;
  ~NullAccess() override = default;
};

// The kind line of a null access.
void IndicateNullAccess_Body(const std::string& FUNC);
// The kind line of an access through an uninitialised pointer.
void IndicateUninitialisedAccess_Body(const std::string& FUNC);
