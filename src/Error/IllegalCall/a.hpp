#pragma once
// Illegal call: an operation that is not allowed in the current state, such as
// removing from an empty list.
#include "Error/a.hpp"

class IllegalCall : public ErrorType {
public:
  IllegalCall() = default;
  IllegalCall(const IllegalCall&) = default;
  ~IllegalCall() override;
};

// The illegal-call report; returns without throwing. While another error is
// pending and no overlap is permitted it becomes a fault in coding, which
// throws FaultInCoding.
void IndicateIllegalCall(const char* FILE, const int& LINE, const char* FUNC);
// The illegal-call report behind its own pending test, then a throw of
// IllegalCall; while an error is pending, an unknown error is thrown instead.
[[noreturn]] void ThrowIllegalCall(const char* FILE, const int& LINE, const char* FUNC);
