#pragma once
#include "Error/Parameters/a_Body.hpp"
