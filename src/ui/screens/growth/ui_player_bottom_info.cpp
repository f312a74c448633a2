/*
 * Keeps the two strips at the foot of the growth hub up to date: the combat power with the
 * equipped items, and the condition of the next promotion. A strip listens for refresh events only
 * while it is active, lets Shows pick those that concern it, and answers with a full Refresh. A
 * slot remembers just its kind and index; texts, sprites and states are read anew from the
 * player's data and the spec tables on each redraw. Taps lead on to the equipment screen or to the
 * hub's promotion popup.
 */
#include "ui/screens/growth/ui_player_bottom_info.h"

#include "engine/core/numeric.h"
#include "framework/asset_manager.h"
#include "framework/number_text.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"

namespace raxen {

namespace {

constexpr int kStagesPerDifficulty = 50;
constexpr int kStagesPerChapter = 10;

/// The name of the stage whose clearing makes `stageCount` stages cleared.
std::string StageName(int stageCount) {
  // The count starts at 1 and the stage number at 0. So 61 cleared stages give stage 60:
  // difficulty 60 / 50 = 1 and 10 within it, which is chapter 2, stage 1, shown as "2-1". A count
  // of 0 is raised to 1 and names the first stage, "1-1".
  const int stage = std::max(stageCount, 1) - 1;
  const int inDifficulty = stage % kStagesPerDifficulty;
  return Format("{0} {1}-{2}", Localize::GetString(Format("Stage_Difficulty_{0:D2}", stage / kStagesPerDifficulty)),
                inDifficulty / kStagesPerChapter + 1, inDifficulty % kStagesPerChapter + 1);
}

}  // namespace

void GrowthStrip::OnGameEvent(RefreshEvent e) {
  if (Shows(e.Type)) Refresh();
}

bool GrowthStrip::Shows(Enum_RefreshEventType type) const { return type == Enum_RefreshEventType::PlayerGrowth; }

// Events sent while the strip is hidden do not reach it, so it redraws once on becoming active.
void GrowthStrip::OnActivate() {
  GameEventRegister::AddGameEventListening<RefreshEvent>(*this);
  Refresh();
}

void GrowthStrip::OnDeactivate() { GameEventRegister::RemoveGameEventListening<RefreshEvent>(*this); }

void UI_Player_BottomInfo_Equipment_Slot::InitEquipment(Enum_EquipmentType type, int index) {
  _type = type;
  _index = index;
  Refresh();
}

void UI_Player_BottomInfo_Equipment_Slot::Refresh() {
  _imgFrame->Object().SetActive(_index >= 0);
  // A negative index means no item. Stopping here keeps it out of the table lookup below, which
  // has no entry for it.
  if (_index < 0) return;

  const EquipmentData& equipment = PlayerDataManager::EquipmentData();
  const auto& assets = AssetManager::Instance();
  const auto& item = *SpecDataManager::Instance().GetEquipmentTypeSpecData(_type).at(_index);
  const int level = equipment.GetLevel(_type, _index);
  _imgIcon->SetSprite(assets.GetEquipmentSprite(_type, _index));
  _imgIcon->SetColor(level > 0 ? Color{} : Color{0, 0, 0});
  _imgGrade->SetSprite(assets.GetGradeSprite(item.grade));
  _imgFrame->SetSprite(assets.GetFrameSprite(item.grade));
  _txtEnchanctLevel->SetText(equipment.IsMaxLevel(_type, _index) ? "Lv.Max" : Format("Lv.{0}", level));
  _txtForgeLevel->SetText(Format("+{0}", equipment.GetForgedLevel(_type, _index)));
  // The comparison includes item.star itself: a value of 0 lights one star, a value of 2 lights
  // three.
  for (int i = 0; SceneObject * star : _starParent->Children()) star->SetActive(i++ <= item.star);
}

void UI_Player_BottomInfo_Equipment_Slot::OnClickSlot() {
  if (_index < 0) return;
  UI_Equipment::Instance().Open();
  UI_Equipment::Instance().SelectTargetSlot(_type, _index);
}

void UI_Player_BottomInfo_Equipment::Refresh() {
  _txtPlayerPower->SetText(DoubleExtension::ToUnitString(PlayerDataManager::PlayerDataContainer().GetPlayerPower()));
  // The list must follow the numbering of Enum_EquipmentType, because the counter is cast to the
  // kind: weapon 0, ring 1, amulet 2, gauntlet 3.
  for (int kind = 0; auto* slot : {_weaponSlot, _ringSlot, _amuletSlot, _gauntletSlot}) {
    const auto type = static_cast<Enum_EquipmentType>(kind++);
    slot->InitEquipment(type, PlayerDataManager::EquipmentData().GetEquippedIndex(type));
  }
}

bool UI_Player_BottomInfo_Equipment::Shows(Enum_RefreshEventType type) const {
  // An item's level changes its text, and any change of stats the power.
  return GrowthStrip::Shows(type) || type == Enum_RefreshEventType::Equipment || type == Enum_RefreshEventType::Stat;
}

void UI_Player_BottomInfo_Promotion::Refresh() {
  const PromotionData& promotion = PlayerDataManager::PromotionData();
  // Levels index the promotion table. With five rows, level 3 finds row 4 and shows a required
  // stage, while level 4 finds no row 5 and shows the completed text.
  if (HasIndex(SpecDataManager::Instance().GetSpecPromotion(), promotion.CurrentPromotionLevel() + 1)) {
    Localize::SetLocalizeText(*_txtRequireLevel, "UIGrowth_Awakening_Condition",
                              StageName(promotion.GetRequireStageLevel()));
  } else {
    Localize::SetLocalizeText(*_txtRequireLevel, "UIGrowth_Awakening_Complete");
  }
  const bool canChallenge = promotion.IsEnableChallenge();
  _alarm->SetActive(canChallenge);
  _btnPromotion->SetInteractable(canChallenge);
  _imgButtonActive->SetEnabled(canChallenge);
}

void UI_Player_BottomInfo_Promotion::OnClickPromotionButton() { UI_Player::Instance().OpenPromotionPopup(); }

}  // namespace raxen
