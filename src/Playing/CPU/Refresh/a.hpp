#pragma once
// The error that ends a search nobody wants any more. It carries nothing of
// its own: the search thread catches it with every other error, and its
// destruction prints the solved line like any handled error.
#include "Error/a.hpp"

class RefreshType : public ErrorType {
public:
  RefreshType() = default;
  RefreshType(const RefreshType&) = default;
  ~RefreshType() override;
};
