/*
 * Describes the player in an event's parameter set, in three blocks that the sender may combine:
 * account and progress, equipment and skills, and currencies held. Values are read from the save
 * parts, the spec data and the login at each call, so an event shows the state at the moment it is
 * sent.
 */
#include "online/analytics/player_parameters.h"

#include "engine/core/numeric.h"
#include "framework/format.h"
#include "framework/number_text.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/time_manager.h"
#include "gamedata/save/user_data.h"
#include "gamedata/spec/spec_data_manager.h"
#include "online/net/ef_login.h"

namespace raxen {
namespace {

int64_t DaysSinceJoining() {
  const auto& login = EFLogin::LoginData();
  // Without a login there is no joining time, and 0 is reported.
  if (!login) return 0;
  const auto now = static_cast<double>(TimeManager::Instance().ServerUnixTimeInterpolation());
  // The subtraction is done in doubles, which can't overflow as integers could. 216000 seconds
  // after joining make 2.5 days before the conversion to an integer.
  return Saturate<int64_t>((now - static_cast<double>(login->CreatedUnixTime)) / DateTime::kSecondsPerDay);
}

int64_t WholeAmount(Enum_CurrencyType type) {
  return Saturate<int64_t>(PlayerDataManager::CurrencyData().GetAmount(type));
}

}  // namespace

void AddDefaultParameters(EventParameters& parameters) {
  const UserData& user = PlayerDataManager::UserData();
  const StageData& stage = PlayerDataManager::StageData();
  parameters.Set("pay_count", user.payCount);
  parameters.Set("pay_amount", StringHelper::InDeviceCulture(Format("{0:N2}", user.payAmount)));
  parameters.Set("total_play_time", user.GetTotalPlayMinute());
  parameters.Set("daily_visit_count", user.dailyVisitCount);
  parameters.Set("since_join_date", DaysSinceJoining());
  // Sent one higher than stored, so 0 is reported as 1; widening first keeps the largest int from
  // overflowing.
  parameters.Set("user_level", int64_t{user.level} + 1);
  parameters.Set("total_session_count", user.totalSessionCount);
  parameters.Set("user_power", DoubleExtension::ToUnitString(PlayerDataManager::PlayerDataContainer().LastPlayerPower));
  parameters.Set("best_stage", stage.HighestStageLevel);
  parameters.Set("current_stage", stage.StageLevel);
  parameters.Set("current_hard_currency", WholeAmount(Enum_CurrencyType::Gem));
}

void AddEquipmentParameters(EventParameters& parameters) {
  using enum Enum_EquipmentType;
  for (const Enum_EquipmentType type : {Amulet, Gauntlet, Ring, Weapon}) {
    parameters.Set("equip_" + EnumUtils::ToEnumStringToLower(type),
                   SpecDataManager::Instance().GetEquipmentParam(type));
  }
  for (const bool isPassive : {false, true}) {
    // Active skills are numbered from 1 and passive ones from 5. The keys stay distinct as long as
    // there are at most four active skills.
    int slot = isPassive ? 5 : 1;
    for (const int skill : PlayerDataManager::SkillData().GetEquippedIndex(isPassive)) {
      parameters.Set(Format("equip_skill{0}", slot++), skill);
    }
  }
}

void AddCurrencyParameters(EventParameters& parameters) {
  parameters.Set("has_soft_currency_1", PlayerDataManager::CurrencyData().GetAmount(Enum_CurrencyType::Gold));
  for (int number = 0; number < static_cast<int>(Enum_CurrencyType::Count); ++number) {
    const auto type = static_cast<Enum_CurrencyType>(number);
    // The key carries the enumerator's number, so reordering Enum_CurrencyType would change what
    // existing keys mean. Gold is skipped because it was set above under a fixed key.
    if (type != Enum_CurrencyType::Gold) parameters.Set(Format("has_soft_currency_{0}", number), WholeAmount(type));
  }
}

}  // namespace raxen
