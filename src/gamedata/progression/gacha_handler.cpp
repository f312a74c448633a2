/*
 * Runs a summon in three steps: draw a grade for each result, turn each grade into an item or
 * skill, then grant the whole list and report it to quests and analytics. The base class fixes
 * that order, and the equipment and skill handlers supply the steps. The draw counts in GachaData
 * are read here but not raised, so the caller has to add the draws.
 */
#include "gamedata/progression/gacha_handler.h"

#include <algorithm>

#include "framework/inhouse/enum_utils.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/progression/weighted_draw.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

std::vector<int> GachaHandler::Gacha(int count, bool /*skipChest*/) {
  std::vector<int> results = GetGachaResultList(count);
  // The list is passed by reference and may be changed while it is granted, so the caller gets
  // back what was really given.
  GachaResultAction(results);
  return results;
}

std::vector<int> GachaHandler::GetGachaResultList(int gachaCount) {
  // A negative count becomes an empty list instead of a huge size. Each entry holds a grade after
  // the first loop and an id after the second.
  std::vector<int> results(std::max(gachaCount, 0));
  for (int& grade : results) grade = ProcessGachaPercent();
  for (int& result : results) result = GachaByGrade(result);
  return results;
}

int GachaHandler::GetStarCount() {
  return WeightedDraw(SpecDataManager::Instance().GetSpecEquipmentStarPercent(), &SpecEquipmentStarPercent::percent);
}

// Entries keep the order of first appearance: 7, 3, 7 gives (7, 2) and (3, 1).
std::vector<std::pair<int, int>> GachaHandler::ListToDictionary(const std::vector<int>& list) {
  std::vector<std::pair<int, int>> tally;
  for (int id : list) {
    const auto entry = std::ranges::find(tally, id, &std::pair<int, int>::first);
    if (entry == tally.end()) {
      tally.emplace_back(id, 1);
    } else {
      ++entry->second;
    }
  }
  return tally;
}

EquipmentGachaHandler::EquipmentGachaHandler(Enum_GachaType type)
    : _type(type), _kind(GetGachaEquipmentType(type).value()) {}

int EquipmentGachaHandler::ProcessGachaPercent() {
  const int level = PlayerDataManager::GachaData().GetGachaLevel(_type);
  return WeightedDraw(SpecDataManager::Instance().GetSpecEquipmentGachaPercent().at(level).percents);
}

// Picks the highest item that does not exceed the drawn grade and star, comparing grade first. For
// a draw of (3, 2) among (2, 4), (3, 1) and (3, 3), the last is too high and (3, 1) beats (2, 4).
// If every item ranks above the draw, the first one is given.
int EquipmentGachaHandler::GachaByGrade(int grade) {
  const auto rank = [](const SpecEquipment* row) { return std::pair(static_cast<int>(row->grade), row->star); };
  const std::pair drawn(grade, GetStarCount());

  const auto& items = SpecDataManager::Instance().GetEquipmentTypeSpecData(_kind);
  const SpecEquipment* best = nullptr;
  for (const SpecEquipment* item : items) {
    if (rank(item) <= drawn && (!best || rank(item) > rank(best))) best = item;
  }
  return (best ? best : items.at(0))->typeIndex;
}

void EquipmentGachaHandler::GachaResultAction(std::vector<int>& resultList) {
  const int total = static_cast<int>(resultList.size());
  PlayerDataManager::EquipmentData().AddEquipmentList(_kind, resultList);
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::Gacha, total);
  // Analytics gets one entry for each distinct item, with its number of copies, rather than one
  // for each draw.
  for (const auto& [id, copies] : ListToDictionary(resultList)) {
    Analytics().EQUIPMENT_EARNED_GACHA(EnumUtils::ToEnumString(_kind), id, 1, copies, total);
  }
}

int SkillGachaHandler::ProcessGachaPercent() {
  // Skill summons have no levels, so row 0 serves them all.
  return WeightedDraw(SpecDataManager::Instance().GetSpecSkillGachaPercent().at(0).percents);
}

int SkillGachaHandler::GachaByGrade(int grade) {
  if (grade > static_cast<int>(Enum_ItemGrade::SSR)) return 0;

  std::vector<int> candidates;
  for (const SpecSkill& skill : SpecDataManager::Instance().GetSpecSkill()) {
    if (static_cast<int>(skill.grade) == grade && skill.fieldID != kNeverDrawnSkill)
      candidates.push_back(skill.fieldID);
  }
  // A grade without a skill to draw passes the draw on to the next higher grade. Beyond SSR the
  // search ends with 0, which also ends the recursion.
  return candidates.empty() ? GachaByGrade(grade + 1) : UniformDraw(candidates);
}

void SkillGachaHandler::GachaResultAction(std::vector<int>& resultList) {
  // This works only while the count is still 0, so the caller must add the draws after the summon,
  // not before. The first result is replaced in the list itself, so it is both granted and shown.
  const bool isFirstSummon = PlayerDataManager::GachaData().GetGachaCount(Enum_GachaType::SkillGacha) == 0;
  if (isFirstSummon && !resultList.empty()) resultList.front() = kFirstSkill;

  const int total = static_cast<int>(resultList.size());
  PlayerDataManager::SkillData().AddSkillList(resultList);
  PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::Gacha, total);
  for (const auto& [id, copies] : ListToDictionary(resultList)) Analytics().SKILL_EARNED_GACHA(id, 1, copies, total);
}

}  // namespace raxen
