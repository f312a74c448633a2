#pragma once

#include <utility>
#include <vector>

#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"

namespace raxen {

/// Draws and grants the results of one type of summon. Each result is a grade by the type's weights, and then
/// something of that grade.
class GachaHandler {
 public:
  virtual ~GachaHandler() = default;

  /// The whole summon. Returns what was granted: item indices, or skill ids.
  virtual std::vector<int> Gacha(int count, bool skipChest = false);

  /// Draws one grade.
  virtual int ProcessGachaPercent() = 0;

  /// Draws all the grades first, and then a result for each.
  virtual std::vector<int> GetGachaResultList(int gachaCount);

  /// Grants the results, which it may still change.
  virtual void GachaResultAction(std::vector<int>& resultList) = 0;

  virtual int GachaByGrade(int /*grade*/) { return -1; }
  virtual int GetStarCount();

  /// Each distinct result with the number of times it occurs, in the order of first occurrence.
  static std::vector<std::pair<int, int>> ListToDictionary(const std::vector<int>& list);

  int GachaCount = 0;  ///< No handler keeps it: the draws are counted in GachaData.
};

/// The summon of one kind of equipment, whose weights follow the summon's level.
class EquipmentGachaHandler : public GachaHandler {
 public:
  explicit EquipmentGachaHandler(Enum_GachaType type);

  int ProcessGachaPercent() override;
  void GachaResultAction(std::vector<int>& resultList) override;

  /// Draws a star count too. Should the catalogue lack that item, the nearest lower one stands in.
  int GachaByGrade(int grade) override;

 private:
  Enum_GachaType _type;
  Enum_EquipmentType _kind;
};

template <Enum_GachaType Type>
struct EquipmentGachaHandlerOf final : EquipmentGachaHandler {
  EquipmentGachaHandlerOf() : EquipmentGachaHandler(Type) {}
};

using WeaponGachaHandler = EquipmentGachaHandlerOf<Enum_GachaType::WeaponGacha>;
using RingGachaHandler = EquipmentGachaHandlerOf<Enum_GachaType::RingGacha>;
using AmuletGachaHandler = EquipmentGachaHandlerOf<Enum_GachaType::AmuletGacha>;
using GauntletGachaHandler = EquipmentGachaHandlerOf<Enum_GachaType::GauntletGacha>;

/// The skill summon. A player's very first result is fixed, because the guide goes on to equip it.
class SkillGachaHandler final : public GachaHandler {
 public:
  static constexpr int kFirstSkill = 12;
  static constexpr int kNeverDrawnSkill = 13;

  int ProcessGachaPercent() override;
  void GachaResultAction(std::vector<int>& resultList) override;

  /// A grade without skills falls through to the next higher one.
  int GachaByGrade(int grade) override;
};

}  // namespace raxen
