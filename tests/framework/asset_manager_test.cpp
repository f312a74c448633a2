/*
 * Checks that the asset manager finds the picture for a reward, a piece of equipment or a grade by
 * comparing its answer with the sprite of the expected name. Requests that match no picture must
 * give null.
 */
#include "framework/asset_manager.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using AssetManagerTest = EngineTest;

TEST_F(AssetManagerTest, EachKindHasItsOwnPicturesAndNoneOutsideThem) {
  const AssetManager& assets = AssetManager::Instance();
  const std::pair<const Sprite*, const char*> cases[] = {
      {assets.GetSprite(Enum_RewardType::Currency, 1), "currencies/1"},
      {assets.GetSprite(Enum_RewardType::Weapon, 2), "weapons/2"},
      {assets.GetSprite(Enum_RewardType::Ring, 2), "rings/2"},
      {assets.GetSprite(Enum_RewardType::Amulet, 2), "amulets/2"},
      {assets.GetSprite(Enum_RewardType::Gauntlet, 2), "gauntlets/2"},
      {assets.GetSprite(Enum_RewardType::Skill, 3), "skills/3"},
      {assets.GetSprite(Enum_RewardType::Rune, 0), "runes/0"},
      {assets.GetSprite(Enum_RewardType::TicketSet, 999), "currencies/7"},
      {assets.GetEquipmentSprite(Enum_EquipmentType::Amulet, 1), "amulets/1"},
      {assets.GetFrameSprite(Enum_ItemGrade::SSR), "frames/6"},
      {assets.GetGradeSprite(Enum_ItemGrade::D), "grades/0"},
  };
  // The null check matters, as a missing picture on both sides would otherwise compare equal and
  // pass.
  for (const auto& [sprite, name] : cases) EXPECT_TRUE(sprite != nullptr && sprite == Sprite::TryFind(name)) << name;

  // Having no picture is an ordinary answer for no reward, a negative id and enumeration values
  // cast from bare numbers, so callers must expect null.
  EXPECT_EQ(assets.GetSprite(Enum_RewardType::None, 0), nullptr);
  EXPECT_EQ(assets.GetSprite(Enum_RewardType::Weapon, -1), nullptr);
  EXPECT_EQ(assets.GetEquipmentSprite(Enum_EquipmentType{4}, 0), nullptr);
  EXPECT_EQ(assets.GetFrameSprite(Enum_ItemGrade{99}), nullptr);
}

}  // namespace
}  // namespace raxen
