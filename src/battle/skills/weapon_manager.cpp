/*
 * Fills the weapon list from the data table, equips the first row and sums the damage that the
 * weapons give. The equipped weapon is a plain pointer into the list, so the list must not grow or
 * be cleared while that pointer is in use.
 */
#include "battle/skills/weapon_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"
#include "engine/core/random.h"
#include "framework/debug.h"
#include "framework/refresh_event.h"

namespace raxen {

std::vector<CSVColumnNameAttribute> WeaponData::Columns() {
  return {{"Index", Index},
          {"Name", Name},
          {"Speed", Speed},
          {"WeaponType", WeaponType},
          {"WeaponGradeType", WeaponGradeType}};
}

Weapon::Weapon(const struct WeaponData& data, std::vector<WeaponOption> options)
    : WeaponData(data), _options(std::move(options)) {}

int Weapon::GetRerollPrice() const {
  // With no lock the price is 2 * 2^0 = 2, and with three locks 2 * 2^3 = 16. Saturate keeps a
  // large result within int.
  return Saturate<int>(2 * std::exp2(std::ranges::count_if(_options, &WeaponOption::IsLocked)));
}

void Weapon::ToggleLockOption(int optionIndex) {
  WeaponOption& option = _options.at(optionIndex);
  option.IsLocked = !option.IsLocked;
}

void Weapon::RerollOptions() {
  for (WeaponOption& option : _options) {
    if (!option.IsLocked) option = {Enum_StatType::Damage, Enum_WeaponOptionGrade::A, Random::Range(0.0f, 100.0f)};
  }
}

void WeaponManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Init();
}

void WeaponManager::Init() {
  // Dropped before the list is cleared, because TryEquip would otherwise write to a weapon that no
  // longer exists.
  CurrentWeapon = nullptr;
  _stat.Clear();
  _list.clear();
  for (const WeaponData& row : WeaponDataTable::Instance().GetAll()) _list.push_back({row, {}});
  // Waits until the list is complete, since a later push_back could move the weapons and leave
  // CurrentWeapon dangling.
  if (!_list.empty()) TryEquip(_list.front());
  CalculateStat();
}

bool WeaponManager::TryEquip(Weapon& weapon) {
  if (CurrentWeapon != nullptr) CurrentWeapon->SetEquip(false);
  CurrentWeapon = &weapon;
  weapon.SetEquip(true);
  RefreshEvent::Trigger(Enum_RefreshEventType::Equipment);
  CalculateStat();
  return true;
}

// Two weapons with speeds 1 and 2, the second equipped, give 1 + 2 + 2 = 5 damage before options.
void WeaponManager::CalculateStat() {
  _stat[Enum_StatType::Damage] = 0;
  for (const Weapon& weapon : _list) _stat[Enum_StatType::Damage] += weapon.WeaponData.Speed;
  if (CurrentWeapon == nullptr) return;
  _stat[Enum_StatType::Damage] += CurrentWeapon->WeaponData.Speed;
  for (const WeaponOption& option : CurrentWeapon->Options()) _stat[option.StatType] += option.Value;
}

void EquipItemStatBase::SetItemStats() const { Debug::LogError("Not implemented!"); }

}  // namespace raxen
