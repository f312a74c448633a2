#pragma once

#include <vector>

namespace raxen {

class CharacterObject;

/// Fighters are pooled and last as long as their scene, so lists hold plain pointers, none of them null.
using CharacterList = std::vector<CharacterObject*>;

/// Drops the fighters that are dead or hidden.
void RemoveUntargetable(CharacterList& characters);

/// Sorts by x, which puts the monster nearest to the hero first. Equals keep their order.
void SortNearestFirst(CharacterList& characters);

}  // namespace raxen
