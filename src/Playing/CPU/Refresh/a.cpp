/*
 * Defines RefreshType's destructor out of line, with its default behaviour.
 */
#include "Playing/CPU/Refresh/a.hpp"

RefreshType::~RefreshType() = default;
