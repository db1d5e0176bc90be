#include "Utility/Controller/a.hpp"
