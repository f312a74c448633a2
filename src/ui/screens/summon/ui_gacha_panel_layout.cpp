/*
 * Builds the selling panel: a stage with one banner for each summon kind, the free result laid
 * over it, the level bar and a row of three buttons. Banners share the same place and are told
 * apart by showing one at a time. Each banner spreads five prizes in a fan whose size, position
 * and tilt follow from the distance to the middle.
 */
#include <cstdlib>

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/summon_button.h"
#include "ui/screens/summon/summon_kinds.h"
#include "ui/screens/summon/ui_gacha_level_slider.h"
#include "ui/screens/summon/ui_gacha_panel.h"

namespace raxen {

namespace {

/// A prize on its frame, `place` steps from the middle of a fan.
void AddPrize(kit::Node fan, Enum_RewardType type, int index, int place) {
  const AssetManager& assets = AssetManager::Instance();
  const Sprite* sprite = assets.GetSprite(type, index);
  // An item without a sprite leaves a gap in the fan; the other prizes keep their places.
  if (sprite == nullptr) return;

  const float step = static_cast<float>(place);
  // Item fills these three pointers, and the sprites are set through them further down.
  Image* frame = nullptr;
  Image* icon = nullptr;
  Image* badge = nullptr;
  // Size falls with distance: 270 in the middle, 220 one step out, 170 two steps out.
  auto card = fan.Item({"", frame}, {"", icon}, {"", badge}).Sized(270 - 50 * std::abs(step));
  // One step right gives x = 252 - 18 = 234, y = -14 and a tilt of -7; two steps give x = 2 * (252
  // - 36) = 432, y = -56 and -14. The steps between cards shrink outwards, and the squared drop
  // bends the row into an arc.
  card.At(anchor::kCenter, step * (252 - 18 * std::abs(step)), -14 * step * step).Object().SetLocalRotation(-7 * step);
  const Enum_ItemGrade grade = SpecDataManager::Instance().GetItemGrade(type, index);
  frame->SetSprite(assets.GetFrameSprite(grade));
  icon->SetSprite(sprite);
  badge->SetSprite(assets.GetGradeSprite(grade));
  card.Effect("ui_sparkle");
}

kit::Node AddBanner(kit::Node stage, const SummonKind& kind) {
  auto banner = stage.Box("Banner").Fill(10).Clipped();
  banner.Panel(kit::Shape::Glow, kind.color.WithAlpha(0.55f)).Sized(1700, 900).At(anchor::kCenter, 0, -50);
  banner.Panel(kit::Shape::Rays, kind.color.WithAlpha(0.4f)).Sized(1500).At(anchor::kCenter, 0, -50).Spins();
  banner.Label(kit::Type::Title, kind.titleKey).At(anchor::kTop, 0, -22);
  banner.Label(kit::Type::Caption, kind.descriptionKey).At(anchor::kTop, 0, -94);

  auto fan = banner.Box("Showcase").Sized(0).At(anchor::kCenter, 0, -56).Pops();
  // From the outside in, so that the best prize lies on top.
  const int middle = CountOf(kind.showcase) / 2;
  // Places -2 to 2 map to entries 0 to 4, so the showcase needs exactly five.
  for (int place : {-2, 2, -1, 1, 0}) AddPrize(fan, kind.rewardType, kind.showcase[middle + place], place);
  return banner;
}

}  // namespace

void UI_Gacha_Panel::Layout(kit::Node root) {
  root.AsColumn(kit::kTightGap);

  auto stage = root.Panel(kit::Shape::Well).Grow();
  // Each banner is appended in table order, which InitGachaType relies on to find it by type.
  for (const SummonKind& kind : kSummonKinds) AddBanner(stage, kind).Bind(FIELD(_gachaPanelObejct));
  // Added after the banners to lie over them, and hidden until a free draw succeeds.
  auto gift = stage.Panel(kit::Shape::Rounded, kit::kVeil).Fill(10).Bind(FIELD(_freeResult)).Hidden();
  // At the top, leaving the room above the buttons to a lesson's arrow and balloon.
  auto notice =
      gift.Panel(kit::Shape::Notice).At(anchor::kTop, 0, -kit::kGap).AsColumn(kit::kWideGap).Padding(56, 40).Pops();
  notice.Tap(HANDLER(CloseFreeResult));
  notice.Label(kit::Type::Heading, "UISummon_FreeResult").Tint(kit::kGold);
  notice.Row().Align(anchor::kCenter).Bind(FIELD(_freeResultParent));
  gift.Effect("ui_confetti");

  // Here the bar also shows the level reward.
  root.Part(FIELD(_levelSlider), true);

  auto offers = root.Row(kit::kTightGap);
  // The returned second line holds the free draws left, where the paid buttons show a price.
  AddSummonButton(offers, kit::Tone::Teal, FIELD(_btnADButton), FIELD(_txtADGachaAmount), HANDLER(OnClickADGachaButton))
      .Text(kit::Type::Number, FIELD(_txtADGachaDailyLimit));
  AddPaidSummonButton(offers, FIELD(_btnSmallGachaButton), FIELD(_txtSmallGachaAmount), FIELD(_txtSmallGachaPrice),
                      HANDLER(OnClickSmallGachaButton));
  AddPaidSummonButton(offers, FIELD(_btnBigGachaButton), FIELD(_txtBigGachaAmount), FIELD(_txtBigGachaPrice),
                      HANDLER(OnClickBigGachaButton));

  // The guide marks fill the small summon button, so this has to come after the call that binds
  // it.
  const kit::Node small(_btnSmallGachaButton->Transform());
  small.Box("SkillGuide").Fill().Bind(FIELD(_imgForSkillGuide));
  small.Box("WeaponGuide").Fill().Bind(FIELD(_imgForWeaponGuide));
}

}  // namespace raxen
