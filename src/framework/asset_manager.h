#pragma once

#include <vector>

#include "framework/item_types.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

class SkeletonDataAsset;
struct Sprite;

/// The pictures that the screens look up by number. Each list is the sprites of one atlas that are named 0, 1, 2 and
/// so on: "weapons/0". A kind or an index outside the lists gives null.
class AssetManager final : public SingletonBehaviour<AssetManager> {
 public:
  using Sprites = std::vector<const Sprite*>;

  Sprites EquipmentWeaponSprites;
  Sprites EquipmentRingSprites;
  Sprites EquipmentAmuletSprites;
  Sprites EquipmentGauntlerSprites;
  Sprites SkillIconSprites;
  Sprites FrameSprites;
  Sprites GradeSprites;
  Sprites CurrencyIcon;
  Sprites RuneIcon;
  Sprites DungeonThumbnail;
  std::vector<const SkeletonDataAsset*> CostumeSkeleton;

  const Sprite* GetSprite(Enum_RewardType type, int index) const;
  const Sprite* GetEquipmentSprite(Enum_EquipmentType type, int index) const;
  const Sprite* GetFrameSprite(Enum_ItemGrade grade) const;
  const Sprite* GetGradeSprite(Enum_ItemGrade grade) const;

 protected:
  void OnAttach() override;
};

}  // namespace raxen
