#pragma once

#include <string_view>

#include "engine/core/port.h"
#include "framework/item_types.h"

namespace raxen {

/// The analytics events that the data and the battles report. An operation bears the name of its event.
/// LogManager sends them; this base drops them.
class AnalyticsPort {
 public:
  using Text = std::string_view;

  virtual ~AnalyticsPort() = default;

  /// Stage drops come at the rate of kills, so they are only summed, and sent once a day by SendCachedAppEvent.
  virtual void CacheCurrency(Enum_CurrencyType /*type*/, double /*amount*/) {}
  virtual void CacheDropEquipment(Enum_EquipmentType /*type*/, int /*index*/) {}
  virtual void SendCachedAppEvent() {}

  virtual void SOFT_CURRENCY_EARNED(double /*amount*/, Text /*type*/, Text /*type_detail*/, Text /*at*/,
                                    Text /*at_detail*/) {}
  virtual void SOFT_CURRENCY_SPENT(double /*amount*/, Text /*type*/, Text /*type_detail*/, Text /*at*/,
                                   Text /*at_detail*/) {}
  virtual void HARD_CURRENCY_EARNED(int /*amount*/, Text /*at*/, Text /*at_detail*/) {}
  virtual void HARD_CURRENCY_SPENT(int /*amount*/, Text /*at*/, Text /*at_detail*/) {}

  virtual void EQUIPMENT_EARNED(Text /*type*/, int /*id*/, int /*level*/, Text /*at*/, Text /*at_detail*/) {}
  virtual void EQUIPMENT_EARNED_GACHA(Text /*type*/, int /*id*/, int /*level*/, int /*amount*/, int /*count*/) {}
  virtual void SKILL_EARNED(int /*id*/, int /*level*/, Text /*at*/) {}
  virtual void SKILL_EARNED_GACHA(int /*id*/, int /*level*/, int /*amount*/, int /*count*/) {}

  virtual void STAT_GROWTH(Text /*type*/, int /*id*/, int /*previous_level*/, int /*current_level*/,
                           double /*amount*/) {}
  virtual void STAT_RESET() {}
  virtual void LEVEL_UP() {}

  virtual void QUEST_COMPLETED(Text /*type*/, int /*id*/) {}
  virtual void GUIDE_MISSION_CLEAR(int /*amount*/, int /*id*/, Text /*rewardtype*/, int /*rewardindex*/) {}
  virtual void INITIAL_LAUNCH_FUNNEL(int /*index*/) {}
  virtual void PROGRESS(int /*step*/) {}
  virtual void STATE_INFO() {}

  virtual void UPDATE_BEST_STAGE() {}
  virtual void STAGE_BOSS_END(Text /*type*/, float /*state*/) {}
  virtual void STAGE_FAILED_INFO() {}
  virtual void DUNGEON_END(Text /*at*/, int /*level*/, int /*type*/, int /*state*/) {}
};

inline AnalyticsPort& Analytics() { return Port<AnalyticsPort>::Get(); }

}  // namespace raxen
