/*
 * Fills one card of the dungeon list from the dungeon table and the save data. Initialize stores
 * the index and draws at once, later calls to Refresh draw again, and a press passes the index to
 * whoever set Delegate.
 */
#include "ui/screens/dungeon/ui_dungeon_panel.h"

#include "framework/format.h"
#include "gamedata/save/content_unlock_manager.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_rows.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/dungeon/dungeon_display.h"

namespace raxen {

void UI_DungeonPanel::Initialize(int index) {
  _index = index;
  Refresh();
}

void UI_DungeonPanel::Refresh() {
  const DungeonData& dungeons = PlayerDataManager::DungeonData();
  const SpecDungeonType& row = dungeons.GetDungeonData(_index);

  _imgThumbnail->SetSprite(DungeonThumbnail(_index));
  _imgCurrencyImage->SetSprite(TicketIcon(_index));
  Localize::SetLocalizeText(*_txtCurrencyAmount, "UIDungeon_Ticket", TicketsHeld(_index));
  Localize::SetLocalizeText(*_txtThumbnailTitle, Format("Dungeon_{0}", _index));
  Localize::SetLocalizeText(*_txtThumbnailDescription, Format("Dungeon_Description_{0}", _index));

  const bool isUnlocked = ContentUnlockManager::Instance().IsUnlock(row.dungeonType, true);
  _onLockObj->SetActive(!isUnlocked);
  _btnEnter->SetInteractable(isUnlocked);
  // A locked dungeon shows no alarm, even when the keys would allow an entry.
  _alarm->SetActive(isUnlocked && dungeons.IsEnableToEnter(_index));
  // The condition is written only while locked, as its text sits on the lock panel that is
  // otherwise hidden.
  if (!isUnlocked) Localize::SetLocalizeText(*_txtUnlockCondition, "UIDungeon_Condition", row.requireLevel);

  const std::vector<Reward> rewards = dungeons.GetDungeonRewardList(row.dungeonType);
  // front() needs at least one cell. Layout makes two, so it must have run before the first
  // Refresh.
  UI_RewardSlot::Fill(_rewardCells, *_rewardCells.front()->Object().Parent(), rewards);
}

void UI_DungeonPanel::OnClicked() {
  // Calling an empty std::function throws, so a press before Delegate is set does nothing.
  if (Delegate) Delegate(_index);
}

}  // namespace raxen
