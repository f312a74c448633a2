#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/skills/weapon_config.h"
#include "framework/singleton_behaviour.h"
#include "gamedata/save/stat.h"
#include "gamedata/spec/legacy/data_table.h"

namespace raxen {

// The older weapons, which come from a comma-separated table. The game's equipment has taken their place in play.

enum class Enum_WeaponGradeType : int { C, B, A, S, SS, Count };
enum class Enum_WeaponOptionGrade : int { D, C, B, A, S, SS, SSS, Count };
enum class Enum_EquipItemType : int { Weapon, Ring, Armor };

struct WeaponData : Data {
  std::vector<CSVColumnNameAttribute> Columns();

  std::string Name;
  float Speed = 0;
  Enum_WeaponType WeaponType{};
  Enum_WeaponGradeType WeaponGradeType{};
};

class WeaponDataTable final : public DataTable<WeaponDataTable, WeaponData> {
 public:
  static constexpr CSVDataTableFileAttribute kFile{Enum_DataTableType::WeaponData};
};

struct WeaponOption {
  Enum_StatType StatType{};
  Enum_WeaponOptionGrade Grade{};
  float Value = 0;
  bool IsLocked = false;
};

/// A row of the weapon table with its option stats, which can be locked and rolled again.
class Weapon {
 public:
  Weapon(const struct WeaponData& data, std::vector<WeaponOption> options);

  Enum_WeaponType WeaponType() const { return WeaponData.WeaponType; }
  Enum_WeaponGradeType WeaponGradeType() const { return WeaponData.WeaponGradeType; }
  bool IsEquipped() const { return _equipped; }
  void SetEquip(bool isEquipped) { _equipped = isEquipped; }
  const std::vector<WeaponOption>& Options() const { return _options; }

  /// Every locked option doubles it.
  int GetRerollPrice() const;
  void ToggleLockOption(int optionIndex);
  void RerollOptions();

  struct WeaponData WeaponData;

 private:
  bool _equipped = false;
  std::vector<WeaponOption> _options;
};

/// Holds one weapon of each row, of which one is equipped, and the stats that they give together.
class WeaponManager final : public SingletonBehaviour<WeaponManager> {
 public:
  void Init();

  std::vector<Weapon>& List() { return _list; }
  const class Stat& Stat() const { return _stat; }
  const std::map<Enum_HandType, Weapon*>& EquippedWeapons() const { return _equippedWeapons; }
  Weapon* LeftHandWeapon() const { return _equippedWeapons.at(Enum_HandType::Left); }
  Weapon* RightHandWeapon() const { return _equippedWeapons.at(Enum_HandType::Right); }
  Enum_WeaponCombinationType WeaponCombinationType() const { return Enum_WeaponCombinationType::Sword_Sword; }

  bool TryEquip(Weapon& weapon);

  /// Every weapon adds its speed to the damage; the equipped one does so twice, and adds its options.
  void CalculateStat();

  Weapon* CurrentWeapon = nullptr;

 private:
  void OnCreate() override;

  std::vector<Weapon> _list;
  class Stat _stat;
  std::map<Enum_HandType, Weapon*> _equippedWeapons{{Enum_HandType::Left, nullptr}, {Enum_HandType::Right, nullptr}};
};

/// The stats of an item of some level.
class EquipItemStatBase {
 public:
  EquipItemStatBase(int level, Enum_EquipItemType type) : _level(level), _itemType(type) {}

  /// No item has any yet, which this logs.
  void SetItemStats() const;

 protected:
  int _level;
  Enum_EquipItemType _itemType;
};

class MyWeaponStat final : public EquipItemStatBase {
 public:
  using EquipItemStatBase::EquipItemStatBase;

  float _damage = 0;
  int _attackSpeed = 0;
};

}  // namespace raxen
