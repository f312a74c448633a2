#pragma once

namespace raxen {

class EquipmentData;
class Stat;
struct SpecEquipmentSet;

/// One of the four equipment sets. A set is an item index, and each kind whose equipped item has that index is a
/// piece worn. Two pieces give the part option, a stat bonus; all four add the entire option, a skill in battle.
class EquipmentSetData {
 public:
  static constexpr int kSetCount = 4;

  /// The set of one row, from 0. A set whose row the table lacks is never worn.
  EquipmentSetData(int row, const EquipmentData& equipmentData);

  /// The pieces worn, 0 to 4.
  int GetActivateCount() const;
  bool IsPartOptionActive() const { return GetActivateCount() >= 2; }
  bool IsActivate() const { return GetActivateCount() >= 3; }
  bool IsEntireOptionActive() const { return GetActivateCount() >= 4; }

  /// Applies the options that the worn pieces earn.
  void CheckActivate(Stat& stat) const;
  void ActiveSetPartOption(Stat& stat) const;
  void ActiveSetEntireOption(Stat& stat) const;

 private:
  void InitSetData();

  int _row;
  int _typeIndex = 0;
  const SpecEquipmentSet* _specData = nullptr;
  const EquipmentData* _equipmentData;
};

template <int Number>
struct NumberedEquipmentSetData : EquipmentSetData {
  explicit NumberedEquipmentSetData(const EquipmentData& equipmentData) : EquipmentSetData(Number - 1, equipmentData) {}
};

using EquipmentSetData1 = NumberedEquipmentSetData<1>;
using EquipmentSetData2 = NumberedEquipmentSetData<2>;
using EquipmentSetData3 = NumberedEquipmentSetData<3>;
using EquipmentSetData4 = NumberedEquipmentSetData<4>;

}  // namespace raxen
