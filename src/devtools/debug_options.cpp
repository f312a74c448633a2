/*
 * Runs the debug panel's options by name. A static table ties the name of a member to a pointer to
 * it, and Apply looks the name up, then either calls the action or parses the text into the value.
 * Actions take no arguments: they read the values set earlier on the same object, so a value must
 * be applied before its action. Most actions change the saved player data directly, and some also
 * start a stage or trigger a refresh event so that the change shows.
 */
#include "devtools/debug_options.h"

#include <algorithm>
#include <limits>

#include "battle/battles/battle_manager.h"
#include "battle/skills/player_skill_manager.h"
#include "devtools/number_input.h"
#include "engine/core/numeric.h"
#include "framework/debug.h"
#include "framework/inhouse/enum_utils.h"
#include "framework/refresh_event.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_extension.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/localize.h"
#include "gamedata/spec/spec_data_manager.h"
#include "online/net/ef_spec.h"
#include "online/net/net_manager.h"
#include "ui/guide/guide_manager.h"

namespace raxen {

namespace {

constexpr int kFinishedQuestProgress = 999999;

// Text that does not parse leaves the value as it was, so a typing error keeps the last good
// setting.
template <class Number>
bool Parse(std::string_view text, Number& value) {
  const std::optional<Number> parsed = ParseNumber<Number>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

/// A part's name, or the sum of several parts' flags.
bool Parse(std::string_view text, eDataType& value) {
  eDataType parts{};
  // A number is tried first, and text that is no number is then looked up as a part's name.
  if (int flags = 0; Parse(text, flags)) {
    parts = static_cast<eDataType>(flags);
  } else if (!PlayerDataExtension::TryGetToDataType(text, parts)) {
    return false;
  }
  // Turns down flags outside ALL before anything is stored, which matters for numbers, since the
  // cast above accepts whatever int it is given.
  if (!HasFlag(eDataType::ALL, parts)) return false;
  value = parts;
  return true;
}

/// A position in the guide chain, or the name of a task's kind for the first task of that kind, so that a script names
/// the task it needs wherever the chain puts it.
bool ParseGuide(std::string_view text, int& value) {
  // A number is taken as it stands, without a check against the chain's length. ResetGuide raises
  // a negative one to 0 when it reads it.
  if (Parse(text, value)) return true;
  const std::optional<Enum_GuideType> type = EnumUtils::TryParse<Enum_GuideType>(text);
  if (!type) return false;
  const std::vector<SpecGuideQuest>& chain = SpecDataManager::Instance().GetSpecGuideQuest();
  const auto task = std::ranges::find(chain, *type, &SpecGuideQuest::type);
  // A kind can be a valid name and still have no task in the chain, which counts as bad input.
  if (task == chain.end()) return false;
  // Positions count from zero, so a kind whose first task is the third in the chain gives 2.
  value = static_cast<int>(task - chain.begin());
  return true;
}

void Add(Enum_CurrencyType type, double amount) { PlayerDataManager::CurrencyData().Add(type, amount); }

/// The start-up scene has no fight, and a tool's hero is not fit for one. No player started it, so the debug panel
/// stays open over it.
void StartStage(int level) {
  BattleManager* battles = BattleManager::TryGetInstance();
  if (battles != nullptr && !IsToolScene()) battles->BattleInitialize(Enum_BattleType::Stage, level, false);
}

// Being a coroutine, it keeps the packet in its own frame, so the packet outlives the wait for
// Load.
Task<> LoadAndDrop(eDataType parts) {
  const PacketLoad packet(parts);
  co_await NetManager::Instance().Load(packet, true);
}

}  // namespace

DebugOptions& DebugOptions::Current() { return PerRun<DebugOptions>(); }

// The order shapes the panel. Its layout starts a page whenever the category changes, so entries
// of one category must stay together, and it puts an action on the row of the value just before
// it.
const std::vector<DebugOptions::Entry>& DebugOptions::Entries() {
// Expands to two initializers, the member's name as text and the pointer to it. Renaming a member
// therefore also changes the name that Apply accepts.
#define MEMBER(name) #name, &DebugOptions::name
  static const std::vector<Entry> entries = {
      {"재화", MEMBER(GemAmount)},
      {"재화", MEMBER(AddGem), "다이아"},
      {"재화", MEMBER(GoldAmount)},
      {"재화", MEMBER(AddGold), "골드"},
      {"재화", MEMBER(Dice)},
      {"재화", MEMBER(AddDice), "주사위"},
      {"재화", MEMBER(Promo)},
      {"재화", MEMBER(AddPromotionStone), "각성석"},
      {"재화", MEMBER(EnchantAmount)},
      {"재화", MEMBER(AddES), "장비강화석"},
      {"재화", MEMBER(EqPromotionStoneAmount)},
      {"재화", MEMBER(AddEPS), "장비초월석"},
      {"재화", MEMBER(TicketAmount)},
      {"재화", MEMBER(AddTicket), "던전 입장권"},
      {"성장", MEMBER(LevelUpCount)},
      {"성장", MEMBER(LevelUp), "레벨 업"},
      {"성장", MEMBER(Promotion), "각성"},
      {"스테이지", MEMBER(Stage)},
      {"스테이지", MEMBER(MoveStage), "스테이지 이동"},
      {"가이드", MEMBER(Guide), "가이드 이동"},
      {"가이드", MEMBER(ResetGuide), "가이드 이동"},
      {"가이드", MEMBER(CompleteGuide), "가이드 종료"},
      {"가이드", MEMBER(ClearAllQuest), "퀘스트 완료"},
      {"서버_테스트", MEMBER(세이브데이터타입)},
      {"서버_테스트", MEMBER(데이터세이브)},
      {"서버_테스트", MEMBER(로드데이터타입)},
      {"서버_테스트", MEMBER(데이터로드)},
      {"서버_테스트", MEMBER(스펙버전)},
      {"서버_테스트", MEMBER(스펙다운로드)},
      {"서버_테스트", MEMBER(언어버전)},
      {"서버_테스트", MEMBER(언어다운로드)},
      {"로컬라이징", MEMBER(SetKorean), "한국어"},
      {"로컬라이징", MEMBER(SetEnglish), "영어"},
      {"스킬", MEMBER(ToggleCoolTimeCheat), "쿨타임 0"},
      {"스킬", MEMBER(GetAllSkill), "모든 스킬"},
      {"코스튬", MEMBER(CostumeIndex), "코스튬인덱스"},
      {"코스튬", MEMBER(CostumeChange), "코스튬"},
      {"초기화", MEMBER(ResetData), "초기화"},
  };
#undef MEMBER
  return entries;
}

bool DebugOptions::Apply(std::string_view member, std::string_view value) {
  // Receives whichever pointer type the entry holds. An action ignores the text and succeeds,
  // while a value succeeds only if its text parses.
  const auto apply = [&](auto target) {
    if constexpr (std::is_member_function_pointer_v<decltype(target)>) {
      (this->*target)();
      return true;
    } else {
      // The pointer comparison compiles only for int members, so this branch keeps it away from
      // the other types. Guide needs it because it also accepts the name of a task's kind.
      if constexpr (std::is_same_v<decltype(target), int DebugOptions::*>) {
        if (target == &DebugOptions::Guide) return ParseGuide(value, Guide);
      }
      return Parse(value, this->*target);
    }
  };
  const auto entry = std::ranges::find(Entries(), member, &Entry::member);
  // An unknown member and a rejected value both fall through to the same log line.
  if (entry != Entries().end() && std::visit(apply, entry->target)) return true;
  Debug::LogErrorFormat("[X] 디버그 옵션 {0}: 잘못된 입력 \"{1}\"", member, value);
  return false;
}

void DebugOptions::AddGem() { Add(Enum_CurrencyType::Gem, GemAmount); }
void DebugOptions::AddGold() { Add(Enum_CurrencyType::Gold, GoldAmount); }
void DebugOptions::AddDice() { Add(Enum_CurrencyType::Dice, Dice); }
void DebugOptions::AddPromotionStone() { Add(Enum_CurrencyType::PromotionStone, Promo); }
void DebugOptions::AddES() { Add(Enum_CurrencyType::EnchantStone, EnchantAmount); }
void DebugOptions::AddEPS() { Add(Enum_CurrencyType::EquipmentPromotionStone, EqPromotionStoneAmount); }

// The amount is not shared out: with TicketAmount at 3, each kind of dungeon ticket gets 3.
void DebugOptions::AddTicket() {
  for (const Enum_CurrencyType ticket : kDungeonTickets) Add(ticket, TicketAmount);
}

void DebugOptions::LevelUp() {
  UserData& user = PlayerDataManager::UserData();
  // The cost is read again for each level, as it can change on the way up. A cost of the largest
  // float ends the loop early, so that amount is never added as experience.
  for (int i = 0; i < LevelUpCount && user.GetNextLevelExp() < std::numeric_limits<float>::max(); ++i) {
    user.AddExp(user.GetNextLevelExp());
  }
}

void DebugOptions::Promotion() {
  PromotionData& promotion = PlayerDataManager::PromotionData();
  // Reports the current level's promotion battle as cleared, without a fight.
  promotion.OnClearPromotionBattle(promotion.CurrentPromotionLevel());
}

void DebugOptions::MoveStage() {
  StageData& stages = PlayerDataManager::StageData();
  // Clears the stage before the wanted one, so 5 clears stage 4. The fight then starts from the
  // StageLevel that the save data holds afterwards.
  stages.StageClear(StageData::ClampToTable(Stage) - 1);
  StartStage(stages.StageLevel);
}

void DebugOptions::ResetGuide() {
  std::ranges::fill(PlayerDataManager::GachaData().GachaCount, 0);
  // The move comes before the guide is started and the refresh is sent, so that both work from the
  // new position.
  PlayerDataManager::GuideData().MoveTo(std::max(Guide, 0));
  if (GuideManager* guides = GuideManager::TryGetInstance()) guides->TryStartGuide(false);
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

void DebugOptions::CompleteGuide() {
  // The running guide is stopped before its position changes under it.
  if (GuideManager* guides = GuideManager::TryGetInstance()) guides->StopGuide();
  GuideData& guide = PlayerDataManager::GuideData();
  // The largest int asks for a position beyond the end of the chain, whatever its length.
  guide.MoveTo(std::numeric_limits<int>::max());
  guide.IntroWatched = true;
  StartStage(StageData::ClampToTable(PlayerDataManager::StageData().HighestStageLevel));
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
}

void DebugOptions::ClearAllQuest() {
  QuestData& quests = PlayerDataManager::QuestData();
  std::ranges::fill(quests.DailyProgress, kFinishedQuestProgress);
  std::ranges::fill(quests.WeeklyProgress, kFinishedQuestProgress);
  // Progress is filled but the clear flags are reset, which leaves the quests finished and not yet
  // marked as cleared. Assigning with the current size keeps the lists' lengths.
  quests.DailyClear.assign(quests.DailyClear.size(), false);
  quests.WeeklyClear.assign(quests.WeeklyClear.size(), false);
}

void DebugOptions::데이터세이브() {
  // NONE is the starting value, so pressing the button before choosing a part saves nothing.
  if (세이브데이터타입 == eDataType::NONE) return;
  Debug::LogErrorFormat("Save : {0}", ToFlagNames(세이브데이터타입));
  PlayerDataManager::Instance().SaveData(세이브데이터타입, true);
}

void DebugOptions::데이터로드() {
  if (로드데이터타입 != eDataType::NONE) StartTask(LoadAndDrop(로드데이터타입));
}

void DebugOptions::스펙다운로드() { EFSpec::SpecData(스펙버전); }
void DebugOptions::언어다운로드() { EFSpec::LocalizationData(언어버전); }
void DebugOptions::SetKorean() { Localize::SetLanguage(Localize::kKorean); }
void DebugOptions::SetEnglish() { Localize::SetLanguage(Localize::kEnglish); }
void DebugOptions::ToggleCoolTimeCheat() { PlayerSkillManager::SetZeroCoolTime(!PlayerSkillManager::ZeroCoolTime()); }

void DebugOptions::GetAllSkill() {
  // One press adds one level to each skill, and a level already at the int limit stays there
  // instead of wrapping.
  for (int& level : PlayerDataManager::SkillData().Levels) level = SaturatingAdd(level, 1);
  RefreshEvent::Trigger(Enum_RefreshEventType::Skill);
}

void DebugOptions::CostumeChange() {
  const int last = CountOf(SpecDataManager::Instance().GetSpecCostume()) - 1;
  // With four costumes last is 3, so index 9 becomes 3 and -2 becomes 0. The lower bound is
  // applied last because an empty table makes last -1, which must still end as 0.
  PlayerDataManager::CostumeData().SetCostumeForce(std::max(std::min(CostumeIndex, last), 0));
}

}  // namespace raxen
