/*
 * Builds the summon screen from the table of summon kinds: a column of tabs on the left and the
 * selling panel beside it. The table's order matters, because a tab's index is later cast to the
 * summon type.
 */
#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "ui/framework/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/summon_kinds.h"
#include "ui/screens/summon/ui_gacha.h"
#include "ui/screens/summon/ui_gacha_panel.h"

namespace raxen {

void UI_Gacha::Layout(kit::Node root) {
  auto screen = root.Screen("UISummon", HANDLER(Close));
  screen.Corner().Part(FIELD(_uiCurrency));
  auto body = screen.Row().Grow();

  auto tabs = body.Column(kit::kTightGap).Width(330);
  for (int i = 0; i < CountOf(kSummonKinds); ++i) {
    const SummonKind& kind = kSummonKinds[i];
    auto tab = tabs.Tab(FIELD(_toggles), "", HANDLER(SelectPopup, i)).Grow();
    // With five prizes the middle is 5 / 2 = 2, so the weapon tab shows item 27.
    const Sprite* prize = AssetManager::Instance().GetSprite(kind.rewardType, kind.showcase[kind.showcase.size() / 2]);
    auto icon = tab.Box("Icon").With<Image>(prize, ImageMode::KeepAspect).Sized(kit::kLargeIcon);
    tab.Label(kit::Type::Heading, kind.tabKey).Grow();
    // Only this tab gets a lock icon, bound to the single field that Refresh switches.
    if (kind.rewardType == Enum_RewardType::Amulet) {
      icon.Icon("kit/lock").At(anchor::kBottomRight, kit::kGap, -kit::kTightGap).Bind(FIELD(_onLockAmulet));
    }
  }
  body.Part(FIELD(_panelGacha)).Grow();
}

}  // namespace raxen
