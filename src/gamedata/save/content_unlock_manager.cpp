/*
 * Tests the gates of the table against the player's progress and keeps the opened contents as bits
 * in _unlockContents. OnCreate fills the set, so the player's save parts must be loaded before
 * this object is created. IsUnlock reads only the bits: a gate met later counts once a
 * TryUnlockContents call has seen it.
 */
#include "gamedata/save/content_unlock_manager.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "gamedata/ports/data_ui_port.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {
namespace {

constexpr int kStagesPerChapter = 10;
constexpr int kStagesPerDifficulty = 50;

const SpecContentUnlock* FindGate(Enum_ContentType type) {
  const std::vector<SpecContentUnlock>& gates = SpecDataManager::Instance().GetSpecContentUnlock();
  const auto gate = std::ranges::find(gates, type, &SpecContentUnlock::content);
  // The pointer leads into the table itself; null means that the content has no gate.
  return gate == gates.end() ? nullptr : &*gate;
}

bool IsMet(const SpecContentUnlock& gate) {
  switch (gate.trigger) {
    case Enum_UnlockTrigger::Stage:
      return PlayerDataManager::StageData().HighestStageLevel >= gate.condition;
    case Enum_UnlockTrigger::Level:
      return PlayerDataManager::UserData().level >= gate.condition;
    case Enum_UnlockTrigger::Awaken:
      return PlayerDataManager::PromotionData().CurrentPromotionLevel() >= gate.condition;
  }
  // A gate with some other trigger stays shut.
  return false;
}

/// The stage whose clear makes `count` stages cleared, such as "Hard 3-3".
std::string StageText(int count) {
  // Stages are counted from 1 but split from 0. For a count of 113, level is 112: difficulty 2 and
  // 12 within it, which reads as 2-3.
  const int level = SaturatingAdd(count, -1);
  const std::string difficulty = Localize::GetString(Format("Stage_Difficulty_{0:D2}", level / kStagesPerDifficulty));
  const int within = level % kStagesPerDifficulty;
  return Format("{0} {1}-{2}", difficulty, within / kStagesPerChapter + 1, within % kStagesPerChapter + 1);
}

std::string LockText(const SpecContentUnlock& gate) {
  switch (gate.trigger) {
    case Enum_UnlockTrigger::Stage:
      return Localize::GetStringFormat("UIPopup_Content_Lock_StageDesc", gate.trigger, StageText(gate.condition));
    case Enum_UnlockTrigger::Level:
      return Localize::GetStringFormat("UIPopup_Content_Lock_Desc", gate.trigger, gate.condition);
    case Enum_UnlockTrigger::Awaken:
      return Localize::GetStringFormat("UIPopup_Content_Lock_AwakenDesc", static_cast<Enum_ItemGrade>(gate.condition));
  }
  return {};
}

}  // namespace

void ContentUnlockManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // The quiet overload is used so that contents opened in earlier sessions are not announced again
  // at each start.
  for (Enum_ContentType type : EnumUtils::GetValues<Enum_ContentType>()) TryUnlockContents(type);
}

bool ContentUnlockManager::TryUnlockContents(Enum_ContentType type) {
  const SpecContentUnlock* gate = FindGate(type);
  // A content without a gate can't be opened here.
  if (!gate || !IsMet(*gate)) return false;
  _unlockContents = _unlockContents | type;
  return true;
}

bool ContentUnlockManager::TryUnlockContents(Enum_UnlockTrigger trigger) {
  std::vector<Enum_ContentType> opened;
  for (const SpecContentUnlock& gate : SpecDataManager::Instance().GetSpecContentUnlock()) {
    // Skipping what is already open means that a content is announced once. The popup has to be
    // ignored, or the test itself would tell the player that the content now opening is locked.
    if (gate.trigger != trigger || !IsMet(gate) || IsUnlock(gate.content, true)) continue;
    _unlockContents = _unlockContents | gate.content;
    opened.push_back(gate.content);
  }
  if (opened.empty()) return false;
  DataUi().OpenContentUnlock(opened);
  return true;
}

bool ContentUnlockManager::IsUnlock(Enum_ContentType type, bool ignorePopup) const {
  // A value that combines several contents is open only when all its bits are set.
  if ((_unlockContents & type) == type) return true;
  if (const SpecContentUnlock* gate = ignorePopup ? nullptr : FindGate(type)) {
    DataUi().OpenPopupOK(Localize::GetString("UIPopup_Content_Lock"), LockText(*gate), nullptr, nullptr);
  }
  return false;
}

bool ContentUnlockManager::IsUnlock(Enum_DungeonType type, bool ignorePopup) const {
  constexpr Enum_ContentType kContents[] = {Enum_ContentType::GoblinDungeon, Enum_ContentType::EquipmentDungeon,
                                            Enum_ContentType::DragonDungeon, Enum_ContentType::TowerDungeon};
  const int index = static_cast<int>(type);
  // The list is indexed by the value of the dungeon type, so its order must follow that enum. A
  // value outside it counts as locked and shows no popup.
  return HasIndex(kContents, index) && IsUnlock(kContents[index], ignorePopup);
}

}  // namespace raxen
