/*
 * Shows the costume table as a row of cards and keeps them in step with what the player owns and
 * wears. InitSlots gives the slots their rows when the screen is created, and Refresh then reads
 * the save data again, also on a Costume refresh event. Putting a costume on goes through
 * CostumeData, while the marks for new costumes live in AlarmManager: a click on a card clears its
 * own mark, and closing the screen clears them all.
 */
#include "ui/screens/costume/ui_costume.h"

#include "engine/core/numeric.h"
#include "engine/widgets/skeleton_image.h"
#include "framework/asset_manager.h"
#include "framework/sound_manager.h"
#include "gamedata/save/alarm_manager.h"
#include "gamedata/save/costume_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "gamedata/spec/string_value.h"
#include "ui/kit/kit.h"

namespace raxen {

void UI_Costume_Stat::InitStat(Enum_StatType statType, float value) {
  // The value is a fraction, so 0.15 reads "15%". Zero hides the whole line, and the texts keep
  // their old content.
  Object().SetActive(value != 0);
  if (value == 0) return;
  _txtStatType->SetText(StringValue::GetStatName(statType));
  Localize::SetLocalizeFont(*_txtStatType);
  _txtStatValue->SetText(Format("{0:N0}%", value * 100));
}

void UI_Costume_Slot::Init(const SpecCostume* data) {
  _data = data;
  const auto& assets = AssetManager::Instance();
  // A costume without a skeleton gets no pictures. _data is already set by then, so Refresh still
  // knows the row and decides whether the card is shown.
  if (!HasIndex(assets.CostumeSkeleton, data->fieldID) || assets.CostumeSkeleton[data->fieldID] == nullptr) return;
  _skeletonGraphic->SetAsset(assets.CostumeSkeleton[data->fieldID]);
  _imgFrame->SetSprite(assets.GetFrameSprite(data->grade));
  _imgGrade->SetSprite(assets.GetGradeSprite(data->grade));
  _txtNoOption->Object().SetActive(data->statValue1 == 0);
}

void UI_Costume_Slot::Refresh() {
  // A slot that never got its row, as happens to those InitSlots skips, has no _data and must stop
  // here before the row is read.
  if (_data == nullptr || !HasIndex(AssetManager::Instance().CostumeSkeleton, _data->fieldID)) {
    return Object().SetActive(false);
  }
  const CostumeData& costumes = PlayerDataManager::CostumeData();
  const int index = _data->fieldID;
  const bool isOwned = costumes.IsOwned(index);
  const bool isWorn = costumes.EquippedIndex() == index;
  // At most one of lock, worn mark and wear button is on, since each needs a different mix of
  // owned and worn.
  _imgLock->SetActive(!isOwned && !_data->canPurchase);
  _onEquipped->SetActive(isOwned && isWorn);
  _notOwned->SetActive(!isOwned);
  _btnEquip->Object().SetActive(isOwned && !isWorn);
  _imgSelected->SetActive(false);
  _alarm->SetActive(AlarmManager::Instance().IsNewCostume(index));

  Localize::SetLocalizeText(*_txtName, Format("Costume_{0:D2}", index));
  statText1->InitStat(_data->statType1, _data->statValue1);
  statText2->InitStat(_data->statType2, _data->statValue2);
  statText3->InitStat(_data->statType3, _data->statValue3);
  statText4->InitStat(_data->statType4, _data->statValue4);
  statText5->InitStat(_data->statType5, _data->statValue5);
}

void UI_Costume_Slot::Select() { _imgSelected->SetActive(true); }

void UI_Costume_Slot::OnClickSlot() { AlarmManager::Instance().DisableCostumeAlarm(_data->fieldID); }

void UI_Costume_Slot::OnClickEquipmentButton() {
  // The sound plays only when the costume was really put on, while the mark is cleared either way.
  // The cards are not redrawn here and change with the next Refresh.
  if (PlayerDataManager::CostumeData().TryEquip(_data->fieldID))
    SoundManager::Instance().PlaySound("raxen_sfx_item_equip");
  OnClickSlot();
}

void UI_Costume::InitSlots() {
  const auto& costumes = SpecDataManager::Instance().GetSpecCostume();
  // Asks only for the slots still lacking: 12 rows and 5 slots give 7.
  Expand(CountOf(costumes) - CountOf(_slotList));
  for (int i = 0; i < CountOf(costumes); ++i) {
    // Slots pair with rows by position, so a row marked for sale still takes up a slot, which is
    // hidden and left without data.
    costumes[i].canPurchase ? _slotList[i]->Object().SetActive(false) : _slotList[i]->Init(&costumes[i]);
  }
}

void UI_Costume::Refresh() {
  for (UI_Costume_Slot* slot : _slotList) slot->Refresh();
}

void UI_Costume::Close() {
  AlarmManager::Instance().ClearAllCostumeAlarm();
  UI_BaseContent::Close();
}

void UI_Costume::OnGameEvent(RefreshEvent e) {
  if (e.Type == Enum_RefreshEventType::Costume) Refresh();
}

void UI_Costume::OnCreate() {
  UI_BaseContent::OnCreate();
  InitSlots();
}

}  // namespace raxen
