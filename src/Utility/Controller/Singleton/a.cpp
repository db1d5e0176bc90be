#include "Utility/Controller/Singleton/a_Body.hpp"
