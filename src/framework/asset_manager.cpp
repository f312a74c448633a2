/*
 * Fills the picture lists when the manager is attached and answers lookups by kind, index or grade
 * from them. The getters pick a list and leave the range check to At. Before OnAttach has run the
 * lists are empty, so lookups give null.
 */
#include "framework/asset_manager.h"

#include "engine/core/numeric.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_library.h"
#include "framework/format.h"

namespace raxen {
namespace {

AssetManager::Sprites NumberedSprites(std::string_view atlas) {
  // The list's size is the next number to look for, which keeps index and sprite number equal.
  // Loading ends at the first gap: with 0, 1 and 3 present, the list holds two sprites.
  AssetManager::Sprites sprites;
  while (const Sprite* sprite = Sprite::TryFind(Format("{0}/{1}", atlas, sprites.size()))) sprites.push_back(sprite);
  return sprites;
}

// Takes an int or an enum; the cast lets a grade or currency serve as an index.
template <class Index>
const Sprite* At(const AssetManager::Sprites& sprites, Index index) {
  return HasIndex(sprites, static_cast<int>(index)) ? sprites[static_cast<int>(index)] : nullptr;
}

}  // namespace

void AssetManager::OnAttach() {
  EquipmentWeaponSprites = NumberedSprites("weapons");
  EquipmentRingSprites = NumberedSprites("rings");
  EquipmentAmuletSprites = NumberedSprites("amulets");
  EquipmentGauntlerSprites = NumberedSprites("gauntlets");
  SkillIconSprites = NumberedSprites("skills");
  FrameSprites = NumberedSprites("frames");
  GradeSprites = NumberedSprites("grades");
  CurrencyIcon = NumberedSprites("currencies");
  RuneIcon = NumberedSprites("runes");
  DungeonThumbnail = NumberedSprites("dungeons");
  CostumeSkeleton = SkeletonLibrary::List("costumes");
}

const Sprite* AssetManager::GetSprite(Enum_RewardType type, int index) const {
  switch (type) {
    case Enum_RewardType::Currency:
      return At(CurrencyIcon, index);
    case Enum_RewardType::Weapon:
      return At(EquipmentWeaponSprites, index);
    case Enum_RewardType::Ring:
      return At(EquipmentRingSprites, index);
    case Enum_RewardType::Amulet:
      return At(EquipmentAmuletSprites, index);
    case Enum_RewardType::Gauntlet:
      return At(EquipmentGauntlerSprites, index);
    case Enum_RewardType::Skill:
      return At(SkillIconSprites, index);
    case Enum_RewardType::Rune:
      return At(RuneIcon, index);
    case Enum_RewardType::TicketSet:
      // The index is ignored here: every ticket set shows the icon of Ticket1.
      return At(CurrencyIcon, Enum_CurrencyType::Ticket1);
    default:
      return nullptr;
  }
}

const Sprite* AssetManager::GetEquipmentSprite(Enum_EquipmentType type, int index) const {
  // The order must follow the values of Enum_EquipmentType, which index this array: a type of
  // value 2 gets the amulets.
  const std::array lists{&EquipmentWeaponSprites, &EquipmentRingSprites, &EquipmentAmuletSprites,
                         &EquipmentGauntlerSprites};
  const int kind = static_cast<int>(type);
  return HasIndex(lists, kind) ? At(*lists[kind], index) : nullptr;
}

const Sprite* AssetManager::GetFrameSprite(Enum_ItemGrade grade) const { return At(FrameSprites, grade); }

const Sprite* AssetManager::GetGradeSprite(Enum_ItemGrade grade) const { return At(GradeSprites, grade); }

}  // namespace raxen
