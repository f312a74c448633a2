#pragma once

#include <vector>

#include "framework/item_types.h"
#include "framework/singleton_behaviour.h"

namespace raxen {

/// The flags behind the "new" red dots: an item, skill or costume just received is new until the player looks at it
/// or closes its screen. Nothing is saved. An index outside its table is never new.
class AlarmManager final : public SingletonBehaviour<AlarmManager> {
 public:
  /// Sizes the lists to the tables, once; every other operation does so first.
  void InitList();

  bool IsNewEquipment(Enum_EquipmentType type, int index) { return Equipment(type).Get(index); }
  bool HaveNewEquipment(Enum_EquipmentType type) { return Equipment(type).Any(); }
  void EnableEquipmentAlarm(Enum_EquipmentType type, int index) { Equipment(type).Set(index, true); }
  void DisableEquipmentAlarm(Enum_EquipmentType type, int index) { Equipment(type).Set(index, false); }
  /// Also refreshes the bottom menu's red dot.
  void ClearAllEquipmentAlarm();

  bool IsNewSkill(int index) { return Skills().Get(index); }
  bool HaveNewSkill() { return Skills().Any(); }
  void EnableSkillAlarm(int index) { Skills().Set(index, true); }
  void DisableSkillAlarm(int index) { Skills().Set(index, false); }
  /// Also refreshes the bottom menu's red dot.
  void ClearAllSkillAlarm();

  bool IsNewCostume(int index) { return Costumes().Get(index); }
  bool HaveNewCostume() { return Costumes().Any(); }
  void EnableCostumeAlarm(int index) { Costumes().Set(index, true); }
  void DisableCostumeAlarm(int index) { Costumes().Set(index, false); }
  void ClearAllCostumeAlarm() { Costumes().Clear(); }

 private:
  /// One flag for each row of a table.
  struct Flags {
    bool Get(int index) const;
    bool Any() const;
    void Set(int index, bool isNew);
    void Clear();

    std::vector<bool> values;
  };

  Flags& Equipment(Enum_EquipmentType type);
  Flags& Skills();
  Flags& Costumes();

  Flags _isNewWeapon;
  Flags _isNewRing;
  Flags _isNewGauntlet;
  Flags _isNewAmulet;
  Flags _isNewSkill;
  Flags _isNewCostume;
  Flags _noFlags;  ///< Answers for a value that is no kind of equipment.
  bool _isInited = false;
};

}  // namespace raxen
