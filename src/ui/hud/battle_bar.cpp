/*
 * Lays out the bars at the top of the screen and handles the question whether to give up a fight.
 * A fight's bar is the common battle bar plus an exit button, and the slot that it returns is what
 * AddHealthbar fills with its layers. The question remembers the battle it was asked in, and a
 * routine on the dialog checks each frame whether that battle is over, so that a late answer
 * cannot end another one.
 */
#include "ui/hud/battle_bar.h"

#include <memory>

#include "battle/battles/battle_manager.h"
#include "battle/presentation/healthbar.h"
#include "engine/async/waits.h"
#include "engine/render/sprite.h"
#include "gamedata/spec/localize.h"
#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_shaking.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr float kTop = 18;
constexpr float kTitleHeight = 56;
constexpr float kSlotHeight = 48;
constexpr float kEmblemSize = 76;

kit::Node AddFill(kit::Node slot, Color color) {
  return slot.Box("Fill").Fill(4).With<Image>(Sprite::Find("kit/bar_fill")).Tint(color);
}

Slider& AddLevel(kit::Node slot, Color color) {
  SceneObject& fill = AddFill(slot, color).Object();
  auto& slider = fill.AddComponent<Slider>();
  slider.SetFill(fill.GetComponent<Image>());
  return slider;
}

// A different ID means that another battle has taken over; a decided one has its outcome though it
// is still current.
bool HasEnded(int battleID) {
  const BattleManager& battles = BattleManager::Instance();
  return battles.BattleID() != battleID || battles.IsBattleDecided();
}

/// The dialog is shared: `question` lives only for as long as it still asks this one.
Task<> WithdrawWhenEnded(int battleID, std::weak_ptr<Action> question) {
  while (!HasEnded(battleID)) co_await NextFrame();
  if (!question.expired()) UI_Popup_OK::Instance().OnClickCancel();
}

}  // namespace

kit::Node LayOutBattleBar(kit::Node root, float width, float buttonRoom, std::string_view emblem,
                          kit::Field<Text> title) {
  // The height is 132 - 18 = 114. The title takes the upper 56 and the slot the next 48, which
  // leaves 10 below. The slot starts at 62, 14 inside the emblem's width of 76.
  const float height = kBattleBarBottom - kTop;
  root.Sized(width, height).At(anchor::kTop, kBattleBarX, -kTop);
  NoticeLane::Instance().KeepReadable(root.Transform(), true);
  root.Text(kit::Type::Heading, title).Fill({kEmblemSize, 0, buttonRoom, height - kTitleHeight});
  const kit::Node slot =
      root.Box("Slot").Fill({kEmblemSize - 14, kTitleHeight, buttonRoom, height - kTitleHeight - kSlotHeight});
  root.Icon(emblem, kEmblemSize).At(anchor::kBottomLeft, 0, -2);
  return slot;
}

kit::Node LayOutFightBar(kit::Node root, std::string_view emblem, kit::Field<Text> title, kit::Handler<> onExit,
                         kit::Field<SceneObject> exitButton) {
  // The 88 kept free on the right is the room for the exit button.
  const kit::Node slot = LayOutBattleBar(root, 800, 88, emblem, title);
  root.IconButton(kit::Tone::Plum, "icons/exit", std::move(onExit)).At(anchor::kBottomRight, 0, -8).Bind(exitButton);
  return slot;
}

Healthbar& AddHealthbar(kit::Node root, kit::Node slot, Color color, kit::Field<Image> behind) {
  slot.With<Image>(Sprite::Find("kit/bar_track"));
  // Layers are added from back to front: the full bar if its field is bound, then the trail, then
  // the health, which hides the trail except where health was just lost.
  if (!behind.Name().empty()) AddFill(slot, kit::kRim).Bind(behind);
  Slider& trail = AddLevel(slot, kit::kText);
  Slider& health = AddLevel(slot, color);
  auto& healthbar = root.Object().AddComponent<Healthbar>();
  healthbar.Bind(&health, &trail, slot.Literal(kit::Type::SmallNumber, "").Object().GetComponent<Text>());
  auto& shaking = root.Object().AddComponent<UI_Shaking>();
  healthbar.OnChanged.Add(shaking, [&shaking] { shaking.Shake(); });
  return healthbar;
}

kit::Node AddSubBar(kit::Node root, int line, std::string_view icon, kit::Field<Slider> gauge, Color color,
                    kit::Field<Text> seconds) {
  constexpr float kLineHeight = 46;
  root.Sized(440, 36).At(anchor::kTop, kBattleBarX - 10, -kBattleBarBottom - kLineHeight * static_cast<float>(line));
  const kit::Node bar = root.Gauge(gauge, color).Fill();
  bar.Icon(icon, kit::kSmallIcon).At(anchor::kLeft, -30);
  bar.Text(kit::Type::SmallNumber, seconds);
  return bar;
}

void ShowBattleTitle(Text& title) {
  const Battle* battle = BattleManager::Instance().CurrentBattle();
  // Without a current battle the title is emptied, so that no earlier one stays on show.
  title.SetText(battle != nullptr ? battle->GetBattleTitle() : "");
  Localize::SetLocalizeFont(title);
}

void AskToGiveUp(Action onConfirm) {
  const int battleID = BattleManager::Instance().BattleID();
  // Shared so that its lifetime marks the question's: `giveUp` holds it strongly, the routine
  // weakly. A strong reference in the routine would keep it from ever expiring.
  const auto confirm = std::make_shared<Action>(std::move(onConfirm));
  const auto giveUp = [battleID, confirm] {
    // The answer may come after the end but before the routine's next check; then neither
    // `onConfirm` nor the giving up may run.
    if (HasEnded(battleID)) return;
    (*confirm)();
    BattleManager::Instance().GiveUpBattle();
  };
  UI_Popup_OK& dialog = UI_Popup_OK::Instance();
  dialog.Open(Localize::GetString("UIPopup_GiveUp"), Localize::GetString("UIPopup_GiveUp_Desc"), giveUp, [] {});
  dialog.StartRoutine(WithdrawWhenEnded(battleID, confirm));
}

}  // namespace raxen
