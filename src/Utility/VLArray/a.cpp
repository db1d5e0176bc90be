#include "Utility/VLArray/a_Body.hpp"

// The instances every part of the game uses, built once here.
template class VLArray<bool>;
template class VLArray<int>;
template class VLArray<unsigned int>;
template class VLArray<std::string>;
template class VLArray<VLArray<bool>>;
template class VLArray<VLArray<int>>;
template class VLArray<VLArray<unsigned int>>;
