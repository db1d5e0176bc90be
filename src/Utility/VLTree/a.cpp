#include "Utility/VLTree/a_Body.hpp"

#include "Utility/Mod/Angle/a.hpp"
#include "Utility/VLArray/a_Body.hpp"

// The value types the game keeps in trees: columns and chain counts, angles,
// and the simulated image grids of the computer player's search.
template class VLSubTree<unsigned int>;
template class VLSubTree<Angle>;
template class VLSubTree<VLArray<VLArray<int>>>;
template class VLTree<unsigned int>;
template class VLTree<Angle>;
template class VLTree<VLArray<VLArray<int>>>;
template class IteratorOfVLTree<unsigned int>;
template class IteratorOfVLTree<Angle>;
template class IteratorOfVLTree<VLArray<VLArray<int>>>;
template class SequentialIteratorOfVLTree<unsigned int>;
template class SequentialIteratorOfVLTree<Angle>;
template class SequentialIteratorOfVLTree<VLArray<VLArray<int>>>;
