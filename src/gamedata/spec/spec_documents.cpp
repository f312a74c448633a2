/*
 * Turns the JSON text of a design or localization document into typed records, or throws
 * MalformedDocument. Both Parse functions go through ParseJson and then Read, which picks a branch
 * from the C++ type of its target and recurses through ReadList for rows and through ReadMembers
 * and ReadMember for fields. The MEMBERS lines tie each record to its JSON keys. No state is
 * shared: values go into the caller's record, and a fault gathers its place as it passes outwards
 * through the nested calls.
 */
#include "gamedata/spec/spec_documents.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "framework/inhouse/array_converter.h"

namespace raxen {
namespace {

using nlohmann::json;

/// Fills `out` from a JSON value of the matching type, or throws.
template <class T>
void Read(const json& value, T& out);

/// Reads the members of a record; there is one for each, made by MEMBERS below.
template <class Record>
void ReadMembers(const json& object, Record& record);

void Require(bool holds, const char* expected) {
  if (!holds) throw MalformedDocument(std::string("expected ") + expected);
}

/// Puts the name of a member or the number of a row before a fault found inside it.
[[noreturn]] void RethrowAt(const std::string& place, const std::exception& fault) {
  // Each level wraps the message from the level below, so the path reads from the outside in. Text
  // in the exp of the fifth stage gives "spec_data: SpecStage: row 4: exp: expected a whole number
  // in range".
  throw MalformedDocument(place + ": " + fault.what());
}

template <class T>
void ReadMember(const json& object, const char* name, T& out) {
  const auto member = object.find(name);
  // An absent member and an explicit null both leave out untouched, so a field keeps its default
  // and an optional stays empty. A caller that needs the member must test for it.
  if (member == object.end() || member->is_null()) return;
  try {
    Read(*member, out);
  } catch (const std::exception& fault) {
    RethrowAt(name, fault);
  }
}

// Converts a JSON number to T without wrapping or rounding. The parser stores a whole number
// without a minus sign as unsigned, which is compared exactly; negative and fractional notation
// goes through double. Text and booleans become NAN, which fails the comparisons below and is so
// rejected.
template <class T>
T ReadWhole(const json& value) {
  if (value.is_number_unsigned()) {
    Require(std::in_range<T>(value.get<std::uint64_t>()), "a smaller number");
    return value.get<T>();
  }
  // A spreadsheet may export 3 as 3.0. The bound is a power of two, which a double holds exactly.
  const double number = value.is_number() ? value.get<double>() : NAN;
  // For int the bound is 2147483648, so 2147483647.0 still passes. Comparing with max() would not
  // do for uint64_t, since as a double it rounds up to 2^64, one past the range.
  const bool fits = number >= std::numeric_limits<T>::min() && number < std::ldexp(1.0, std::numeric_limits<T>::digits);
  Require(fits && number == std::trunc(number), "a whole number in range");
  // The checks must come first, because casting a double outside T's range is undefined behaviour.
  return static_cast<T>(number);
}

template <class T>
void ReadList(const json& value, std::vector<T>& list) {
  if constexpr (std::is_arithmetic_v<T>) {
    // An empty optional from the converter becomes an empty list.
    list = ArrayConverter<T>::ReadJson(value).value_or(std::vector<T>());
  } else {
    Require(value.is_array(), "a list of rows");
    list.reserve(value.size());
    try {
      // The row is appended before it is read, so size() - 1 is the index of the row that failed:
      // if the third row is bad, the size is 3 and the message says row 2.
      for (const json& row : value) Read(row, list.emplace_back());
    } catch (const std::exception& fault) {
      RethrowAt("row " + std::to_string(list.size() - 1), fault);
    }
  }
}

// The order of the branches matters: bool counts as integral in C++, so it must be caught before
// ReadWhole. A type that no branch claims is taken for a record and needs a MEMBERS line, because
// ReadMembers has no general definition.
template <class T>
void Read(const json& value, T& out) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    value.get_to(out);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadWhole<int>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadWhole<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    // The test is made on the double, before narrowing: 1e39 fits a double field but exceeds
    // float's largest value, about 3.4e38, and is rejected there.
    Require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max(), "a number in range");
    value.get_to(out);
  } else if constexpr (requires { out.has_value(); }) {
    Read(value, out.emplace());
  } else if constexpr (requires { ReadList(value, out); }) {
    ReadList(value, out);
  } else {
    Require(value.is_object(), "an object");
    ReadMembers(value, out);
  }
}

// The field's own name becomes the JSON key, so renaming a field also changes the key that is
// looked up.
#define READ_MEMBER(name) ReadMember(object, #name, record.name);
#define MEMBERS(Record, ...)                                            \
  template <>                                                           \
  void ReadMembers(const json& object, Record& record) {                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__)) \
  }

// A field left out of its list still compiles but keeps its default whatever the document says;
// the inherited fieldID has to be listed too. Row records stand before ServerSpecData because a
// specialization must be declared before code that would instantiate it.
MEMBERS(SpecQuest, fieldID, questType, trigger, requireProgress, rewardType, rewardIndex, rewardCount)
MEMBERS(SpecGuideQuest, fieldID, type, requireProgress, rewardType, rewardIndex, rewardCount, nameKey, isAutoClear,
        isForce)
MEMBERS(SpecStage, fieldID, stageIndex, monsterLevels, monsterTypes, miniBossLevel, bossLevel, bossType, exp, gold,
        enchantStone, enchantStoneProb, diceProb, weaponIndex, weaponProb, ringIndex, ringProb, gauntletIndex,
        gauntletProb, necklessIndex, necklessProb)
MEMBERS(SpecMonster, fieldID, level, HP, damage)
MEMBERS(SpecMonsterType, fieldID, moveSpeed, attackRange)
MEMBERS(SpecAttackGrowth, fieldID, level, cost, attack)
MEMBERS(SpecHealthGrowth, fieldID, level, cost, health)
MEMBERS(SpecCriticalProbGrowth, fieldID, level, cost, criticalChancePercentage)
MEMBERS(SpecCriticalDamGrowth, fieldID, level, cost, criticalDamagePercentage)
MEMBERS(SpecSuperCriticalProbGrowth, fieldID, level, cost, criticalChancePercentage)
MEMBERS(SpecSuperCriticalDamGrowth, fieldID, level, cost, criticalDamagePercentage)
MEMBERS(SpecDrainLife, fieldID, level, cost, drainLifePercentage)
MEMBERS(SpecPlayerGrowthSystemValue, fieldID, goldDrainLifeRequirePromotionLevel,
        goldSuperCriticalPercentRequirePromotionLevel, goldSuperCriticalDamageRequirePromotionLevel, runeUnlockLevel,
        adBuffDuration)
MEMBERS(SpecEXP, fieldID, level, exp)
MEMBERS(SpecLevelUpStatGrowth, fieldID, statType, requireLevel, costPerLevel, defaultValue, increaseValue, maxLevel)
MEMBERS(SpecPlayerRuneGrowth, fieldID, statType, increaseValue, maxLevel)
MEMBERS(SpecPlayerRuneCost, fieldID, level, cost)
MEMBERS(SpecPromotion, fieldID, grade, damage, health, raxenDamage, raxenAttackSpeed, raxenCriticalDamage,
        raxenDuration, upgradeMaxLevel, requireStageLevel, rewardSkinIndex)
MEMBERS(SpecPromotionStage, fieldID, grade, stageLevel, healthFactor, timeLimit)
MEMBERS(SpecPromotionUpgrade, fieldID, statType, defaultValue, upgradeValue, currencyType, requrieAmountPerLevel)
MEMBERS(SpecPromotionDiceProb, fieldID, grade, probability)
MEMBERS(SpecPromotionDiceStat, fieldID, statType, D, C, B, A, S, SR, SSR)
MEMBERS(SpecEquipment, fieldID, typeIndex, equipmentType, grade, star, nameKey, levelUpCost, levelUpCostIncrease,
        forgeUpCostPerLevel, mainStatValue, mainStatValuePerLevel, mainStatValuePerForgedLevel, ownStat1Type,
        ownStat1Value, ownStat1ValueForgedLevelUp, ownStat2Type, ownStat2Value, ownStat2ValueForgedLevelUp,
        ownStat3Type, ownStat3Value, ownStat3ValueForgedLevelUp, optionCount)
MEMBERS(SpecEquipmentDiceProb, fieldID, grade, prob)
MEMBERS(SpecEquipmentDiceCost, fieldID, lockedCount, cost)
MEMBERS(SpecEquipmentDiceStat, fieldID, statType, D, C, B, A, S, SR, SSR)
MEMBERS(SpecEquipmentSet, fieldID, fieldId, typeIndex, setName, partOptionDisc, entireOptionDisc)
MEMBERS(SpecEquipmentUpgrade, fieldID, level, gold)
MEMBERS(SpecGachaType, fieldID, gachaType, adGachaAmount, smallGachaPrice, smallGachaAmount, bigGachaPrice,
        bigGachaAmount, unlockStage)
MEMBERS(SpecEquipmentGachaPercent, fieldID, percents)
MEMBERS(SpecSkillGachaPercent, fieldID, percents)
MEMBERS(SpecEquipmentGachaLevel, fieldID, requireCountFromLastLevel, requireTotalCount, levelRewardGrade,
        levelRewardStarCount)
MEMBERS(SpecEquipmentStarPercent, fieldID, percent)
MEMBERS(SpecSkill, fieldID, grade, value, increaseValue, subValue, increaseSubValue, time, targetCount, cooldown,
        isPassive)
MEMBERS(SpecCostume, fieldID, grade, statType1, statValue1, statType2, statValue2, statType3, statValue3, statType4,
        statValue4, statType5, statValue5, canPurchase, price)
MEMBERS(SpecContentUnlock, fieldID, content, trigger, condition)
MEMBERS(SpecDialogue, fieldID, dialogueID, speakerID, dialougeKey, isRight)
MEMBERS(SpecDungeonType, fieldID, title, dungeonType, currencyType, reward, limitTime, requireLevel)
MEMBERS(SpecDungeonSystemValue, fieldID, dragonGroggyDuration, dragonRequireDebuffTime, dragonGroggyDamage,
        goblinKillTime, equipNormalHurdle, equipHardHurdle)
MEMBERS(SpecGoblinDungeon, fieldID, monsterLevel, monsterHp, gold, gem, epicMonsterHp, epicGold, epicGem)
MEMBERS(SpecEquipmentDungeon, fieldID, monterTypes, easyMonsterLevel, normalMonsterLevel, hardMonsterLevel,
        enchantStoneAmount, promoStoneAmount)
MEMBERS(SpecDragonDungeon, fieldID, health, damage, promoStoneAmount)
MEMBERS(SpecTowerDungeon, fieldID, bossLevel, runeMinAmount, runeMaxAmount)
MEMBERS(SpecADBuff, fieldID, nameKey, defaultValue, increaseValue)
MEMBERS(SpecADBuffLevel, fieldID, level, requireExpNextLevel)

MEMBERS(ServerSpecData, SpecQuest, SpecGuideQuest, SpecStage, SpecMonster, SpecMonsterType, SpecADBuff, SpecADBuffLevel,
        SpecAttackGrowth, SpecPlayerGrowthSystemValue, SpecHealthGrowth, SpecCriticalProbGrowth, SpecCriticalDamGrowth,
        SpecSuperCriticalProbGrowth, SpecSuperCriticalDamGrowth, SpecDrainLife, SpecEXP, SpecPlayerRuneGrowth,
        SpecPlayerRuneCost, SpecPromotionStage, SpecPromotion, SpecPromotionDiceProb, SpecLevelUpStatGrowth,
        SpecPromotionDiceStat, SpecPromotionUpgrade, SpecDialogue, SpecEquipmentUpgrade, SpecEquipmentSet, SpecCostume,
        SpecEquipment, SpecEquipmentDiceProb, SpecEquipmentDiceCost, SpecEquipmentDiceStat, SpecEquipmentGachaPercent,
        SpecEquipmentGachaLevel, SpecGachaType, SpecSkillGachaPercent, SpecEquipmentStarPercent, SpecDungeonType,
        SpecDungeonSystemValue, SpecGoblinDungeon, SpecEquipmentDungeon, SpecDragonDungeon, SpecTowerDungeon, SpecSkill,
        SpecContentUnlock)
MEMBERS(ServerSpecDataContainer, spec_data)

MEMBERS(LocalizationData, key, kr, en)
MEMBERS(ServerLocalizationContainer, Localize, Tutorial)

#undef MEMBERS
#undef READ_MEMBER

json ParseJson(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::exception& fault) {
    // Callers then have one exception type to catch, for bad syntax as well as bad values.
    throw MalformedDocument(fault.what());
  }
}

}  // namespace

ServerSpecDataContainer ServerSpecDataContainer::Parse(std::string_view text) {
  const json root = ParseJson(text);
  // ReadMember skips a missing or null member, so without this test {} would yield a container of
  // empty tables. contains() is false for a root that is no object, and it keeps the const
  // operator[] from being given an absent key.
  Require(root.contains("spec_data") && root["spec_data"].is_object(), "an object with the tables under spec_data");
  ServerSpecDataContainer container;
  Read(root, container);
  return container;
}

ServerLocalizationContainer ServerLocalizationContainer::Parse(std::string_view text) {
  ServerLocalizationContainer container;
  // A list or key that the document lacks stays an empty optional, distinct from an empty list or
  // string.
  Read(ParseJson(text), container);
  return container;
}

}  // namespace raxen
