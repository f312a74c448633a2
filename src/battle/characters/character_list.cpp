#include "battle/characters/character_list.h"

#include <algorithm>

#include "battle/characters/character_object.h"

namespace raxen {

void RemoveUntargetable(CharacterList& characters) {
  std::erase_if(characters, [](const CharacterObject* character) { return !character->IsTargetable(); });
}

void SortNearestFirst(CharacterList& characters) {
  // An insertion sort: the lists are short, and std::stable_sort would allocate at every swing.
  const auto xOf = [](const CharacterObject* character) { return character->Position().x; };
  for (auto next = characters.begin(); next != characters.end(); ++next) {
    std::rotate(std::ranges::upper_bound(characters.begin(), next, xOf(*next), {}, xOf), next, next + 1);
  }
}

}  // namespace raxen
