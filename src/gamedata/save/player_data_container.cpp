/*
 * Owns the save parts of a player, one slot per flag, and combines their stat sheets into the
 * final one. The constructor fills the slots, Assign swaps in loaded parts, and ValidCheck then
 * initializes them, hooks their change callbacks to CalculateStatValues and computes the first
 * sheet. After that a change in a part's sheet leads back to CalculateStatValues, which ends by
 * announcing the result. The typed accessors throw when a slot is empty, while Find returns null.
 */
#include "gamedata/save/player_data_container.h"

#include <bit>
#include <stdexcept>

#include "framework/debug.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_extension.h"

namespace raxen {
namespace {

constexpr double kBaseDamage = 10;
constexpr double kBaseHealth = 100;
// A factor, unlike the base damage and health, which are added to the growth values.
constexpr double kBaseMoveSpeed = 10;
constexpr double kAttackRange = 7;
constexpr double kDetectRange = 10;

/// The order in which parts are initialized and told of a new day.
constexpr eDataType kSetUpOrder[] = {
    eDataType::GOLDGROWTH, eDataType::STATGROWTH, eDataType::USER,    eDataType::PROMOTION, eDataType::CURRENCY,
    eDataType::EQUIPMENT,  eDataType::SKILL,      eDataType::GUIDE,   eDataType::QUEST,     eDataType::GACHA,
    eDataType::RUNEGROWTH, eDataType::DUNGEON,    eDataType::COSTUME, eDataType::STAGE,
};

// Refuses NONE, combined flags and bits outside ALL, none of which may be turned into a slot.
constexpr bool IsSinglePart(eDataType type) {
  return std::has_single_bit(static_cast<unsigned>(type)) && HasFlag(eDataType::ALL, type);
}

// The flag's bit position: a flag of value 8 has three zeros below its bit and gets slot 3. Each
// flag in kPartTypes must therefore have a position below the number of entries there, which is
// the size of _parts.
constexpr int SlotOf(eDataType type) { return std::countr_zero(static_cast<unsigned>(type)); }

float EquippedMainStat(EquipmentData& equipment, Enum_EquipmentType type) {
  return equipment.GetEquipmentDataByType(type)->GetCurrentEquippedMainStat();
}

}  // namespace

PlayerDataContainer::PlayerDataContainer() {
  for (eDataType type : kPartTypes) {
    const PartClass* partClass = nullptr;
    // The slot stays null when the class table has no row for the flag.
    if (PlayerDataExtension::TryGetTypeAsDataType(type, partClass)) _parts[SlotOf(type)] = partClass->Create();
  }
}

template <class Part>
Part& PlayerDataContainer::Get(eDataType type) const {
  SaveDataBase* part = _parts[SlotOf(type)].get();
  if (!part) throw std::logic_error("The player has no part " + ToFlagNames(type));
  // The cast is unchecked. It relies on Create and Assign putting only objects of the flag's class
  // into a slot, and on each accessor naming the class that belongs to its flag.
  return static_cast<Part&>(*part);
}

// The word `class` is needed here and below, because inside the container the plain name means the
// accessor.
GoldGrowthData& PlayerDataContainer::GoldGrowthData() const { return Get<class GoldGrowthData>(eDataType::GOLDGROWTH); }
StatGrowthData& PlayerDataContainer::StatGrowthData() const { return Get<class StatGrowthData>(eDataType::STATGROWTH); }
UserData& PlayerDataContainer::UserData() const { return Get<class UserData>(eDataType::USER); }
PromotionData& PlayerDataContainer::PromotionData() const { return Get<class PromotionData>(eDataType::PROMOTION); }
EquipmentData& PlayerDataContainer::EquipmentData() const { return Get<class EquipmentData>(eDataType::EQUIPMENT); }
RuneGrowthData& PlayerDataContainer::RuneGrowthData() const { return Get<class RuneGrowthData>(eDataType::RUNEGROWTH); }
CostumeData& PlayerDataContainer::CostumeData() const { return Get<class CostumeData>(eDataType::COSTUME); }
CurrencyData& PlayerDataContainer::CurrencyData() const { return Get<class CurrencyData>(eDataType::CURRENCY); }
SkillData& PlayerDataContainer::SkillData() const { return Get<class SkillData>(eDataType::SKILL); }
GuideData& PlayerDataContainer::GuideData() const { return Get<class GuideData>(eDataType::GUIDE); }
StageData& PlayerDataContainer::StageData() const { return Get<class StageData>(eDataType::STAGE); }
GachaData& PlayerDataContainer::GachaData() const { return Get<class GachaData>(eDataType::GACHA); }
DungeonData& PlayerDataContainer::DungeonData() const { return Get<class DungeonData>(eDataType::DUNGEON); }
QuestData& PlayerDataContainer::QuestData() const { return Get<class QuestData>(eDataType::QUEST); }

SaveDataBase* PlayerDataContainer::Find(eDataType type) const {
  // The test comes first, because SlotOf would give a position outside the array for NONE and the
  // lowest flag's slot for a combination.
  return IsSinglePart(type) ? _parts[SlotOf(type)].get() : nullptr;
}

void PlayerDataContainer::Assign(eDataType type, std::unique_ptr<SaveDataBase> data) {
  if (!IsSinglePart(type)) {
    Debug::LogError(Format("Assign Failed : {0}", ToFlagNames(type)));
    return;
  }
  // Destroys the part that was there, along with its callback, so references to it end here and
  // ValidCheck has to run afterwards.
  _parts[SlotOf(type)] = PlayerDataExtension::ToCastPlayerData(type, std::move(data));
}

void PlayerDataContainer::ValidCheck() {
  // Every part is initialized before the first sheet is computed, since the formulas read several
  // parts at once. An empty slot throws here.
  for (eDataType type : kSetUpOrder) Get<SaveDataBase>(type).Initialize();

  // Holds a pointer to this container, which cannot be copied, so the parts keep calling the
  // object that owns them.
  const auto recalculate = [this] { CalculateStatValues(); };
  for (const auto& part : _parts) {
    if (auto* statPart = dynamic_cast<StatDataBase*>(part.get())) statPart->OnStatCalculate = recalculate;
  }
  // The promotion dice keep a sheet of their own that is no save part, so the loop above does not
  // reach it.
  PromotionData().PromotionDiceStatContainer.OnStatCalculate = recalculate;

  CalculateStatValues();
  // Reads the final sheet, so it has to follow the calculation.
  CachePlayerPower();
}

void PlayerDataContainer::OnNextDay() {
  for (eDataType type : kSetUpOrder) Get<SaveDataBase>(type).OnNextDay();
}

void PlayerDataContainer::OnNextWeek() { QuestData().OnNextWeek(); }

void PlayerDataContainer::CalculateStatValues() {
  using enum Enum_StatType;
  // Fills every entry with its plain sum first. The multipliers read below, such as
  // DamageMultiply, come from this pass: a damage of 200 with a multiplier of 0.5 ends as 300.
  for (int i = 0; i < Stat::kCount; ++i) Stat[i] = GetStatValue(static_cast<Enum_StatType>(i));

  // These are not plain sums.
  Stat[Damage] = GetDamage() * (Stat[DamageMultiply] + 1);
  Stat[Health] = GetHealth() * (Stat[HealthMultiply] + 1);
  Stat[MoveSpeed] = GetMoveSpeed();
  Stat[AttackSpeed] = GetAttackSpeed();
  Stat[RaxenDamage] = GetRaxenDamage();
  Stat[AttackRange] = kAttackRange;
  Stat[DetectRange] = kDetectRange;
  // Comes last, so that listeners find a complete sheet.
  RefreshEvent::Trigger(Enum_RefreshEventType::Stat);
}

double PlayerDataContainer::GetStatValue(Enum_StatType type) const {
  return StatGrowthData().Stat[type] + PromotionData().Stat[type] +
         PromotionData().PromotionDiceStatContainer.Stat()[type] + GoldGrowthData().Stat[type] +
         EquipmentData().Stat[type] + RuneGrowthData().Stat[type] + CostumeData().Stat[type] +
         EquipmentData().SetBonusStat()[type];
}

// Main stats are single-precision, and so are the factors made of them.
double PlayerDataContainer::GetDamage() const {
  constexpr Enum_StatType kDamage = Enum_StatType::Damage;
  // Weapon and gauntlet add up before they multiply: 0.5 and 0.25 give a factor of 1.75. The
  // amulet is a factor of its own.
  const float weapons = EquippedMainStat(EquipmentData(), Enum_EquipmentType::Weapon) + 1.0f +
                        EquippedMainStat(EquipmentData(), Enum_EquipmentType::Gauntlet);
  const float amulet = EquippedMainStat(EquipmentData(), Enum_EquipmentType::Amulet) + 1.0f;
  // The promotion value is a whole factor, so 1 changes nothing and 0 leaves no damage; the others
  // are bonuses on top of 1. With attack 90, no stat growth, promotion 2, dice 0.1, weapons 1.5
  // and no other bonus, (90 + 10) * 2 * 1.1 * 1.5 gives 330.
  return (GoldGrowthData().attack + kBaseDamage + StatGrowthData().Stat[kDamage]) * PromotionData().Stat[kDamage] *
         (PromotionData().PromotionDiceStatContainer.Stat()[kDamage] + 1) * weapons * amulet *
         (EquipmentData().Stat[kDamage] + 1) * (RuneGrowthData().Stat[kDamage] + 1);
}

double PlayerDataContainer::GetHealth() const {
  constexpr Enum_StatType kHealth = Enum_StatType::Health;
  // Health follows the pattern of GetDamage, with the ring alone in place of weapon and gauntlet.
  const float ring = EquippedMainStat(EquipmentData(), Enum_EquipmentType::Ring) + 1.0f;
  const float amulet = EquippedMainStat(EquipmentData(), Enum_EquipmentType::Amulet) + 1.0f;
  return (GoldGrowthData().health + kBaseHealth + StatGrowthData().Stat[kHealth]) * PromotionData().Stat[kHealth] *
         (PromotionData().PromotionDiceStatContainer.Stat()[kHealth] + 1) * ring * amulet *
         (EquipmentData().Stat[kHealth] + 1) * (RuneGrowthData().Stat[kHealth] + 1);
}

// Promotion alone counts here; this value replaces the sum over all sheets in the final sheet.
double PlayerDataContainer::GetRaxenDamage() const { return PromotionData().Stat[Enum_StatType::RaxenDamage]; }

double PlayerDataContainer::GetMoveSpeed() const {
  // A summed bonus of 0.2 gives a speed of 12.
  return (GetStatValue(Enum_StatType::MoveSpeed) + 1) * kBaseMoveSpeed;
}

double PlayerDataContainer::GetAttackSpeed() const { return GetStatValue(Enum_StatType::AttackSpeed) + 1; }

double PlayerDataContainer::GetPlayerPower() const {
  using enum Enum_StatType;
  // Reads the final sheet, so CalculateStatValues must have run. Critical damage is a whole factor
  // and critical chance a bonus: damage 100, attack speed 1, chance 0 and critical damage 2 give
  // 2000. With both raxen bonuses at 0 the next line adds 200.
  const double normal = Stat[Damage] * Stat[AttackSpeed] * (Stat[CriticalChance] + 1) * Stat[CriticalDamage] * 10;
  const double raxen = Stat[Damage] * (Stat[RaxenDamage] + 1) * (Stat[RaxenAttackSpeed] + 1) * 2;
  return normal + raxen + Stat[Health];
}

// Rebuilding the sheet leaves LastPlayerPower alone, so it can differ from GetPlayerPower until
// this is called again.
void PlayerDataContainer::CachePlayerPower() { LastPlayerPower = GetPlayerPower(); }

}  // namespace raxen
