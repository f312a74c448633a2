/*
 * Keeps the player's balances in a list indexed by currency type and passes changes on to whatever
 * follows from them. Spending goes through TryConsume, which checks the balance, lowers it, tells
 * the listeners and then advances the matching quest. A change in gems also asks PlayerDataManager
 * to save the parts on both sides of the trade. Initialize must have filled the list before a
 * balance is read, since lookups use at() and throw on a missing entry.
 */
#include "gamedata/save/currency_data.h"

#include <algorithm>

#include "engine/core/numeric.h"
#include "framework/inhouse/enum_utils.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/save_archive.h"

namespace raxen {
namespace {

/// The parts that hold what gems buy, and those that gems come from.
constexpr eDataType kSavedOnGemSpent = eDataType::GACHA | eDataType::SKILL | eDataType::CURRENCY | eDataType::EQUIPMENT;
constexpr eDataType kSavedOnGemGained = eDataType::QUEST | eDataType::DUNGEON | eDataType::GUIDE | eDataType::CURRENCY;

/// What a new player starts with, and what each day refills to.
double DailyAmount(Enum_CurrencyType type) {
  // Ticket5 falls under the default, so it starts at 0 and ResetDungeonTicket passes over it,
  // although it is one of kDungeonTickets.
  switch (type) {
    case Enum_CurrencyType::Ticket1:
    case Enum_CurrencyType::Ticket2:
      return 3;
    case Enum_CurrencyType::Ticket3:
    case Enum_CurrencyType::Ticket4:
      return 2;
    default:
      return 0;
  }
}

bool IsTicket(Enum_CurrencyType type) { return std::ranges::count(kDungeonTickets, type) > 0; }

}  // namespace

void Currency::Describe(SaveArchive& archive) { STORED(_amount); }

void Currency::Consume(double amount) { _amount = std::max(0.0, _amount - amount); }

void CurrencyData::Describe(SaveArchive& archive) { STORED(_currencyList); }

void CurrencyData::Initialize() {
  // Appends only the missing entries, so a save with fewer currencies keeps its balances: a list
  // of 3 gets type 3 as its fourth entry.
  while (_currencyList.size() < static_cast<std::size_t>(Enum_CurrencyType::Count)) {
    const auto type = static_cast<Enum_CurrencyType>(_currencyList.size());
    _currencyList.emplace_back().Add(DailyAmount(type));
  }
}

void CurrencyData::OnNextDay() { ResetDungeonTicket(); }

Currency& CurrencyData::GetCurrency(Enum_CurrencyType type) { return _currencyList.at(static_cast<std::size_t>(type)); }

double CurrencyData::GetAmount(Enum_CurrencyType type) const {
  return _currencyList.at(static_cast<std::size_t>(type)).Amount();
}

bool CurrencyData::IsEnough(Enum_CurrencyType type, double amount) const { return amount <= GetAmount(type); }

bool CurrencyData::TryConsume(Enum_CurrencyType type, double amount) {
  if (!IsEnough(type, amount)) return false;
  GetCurrency(type).Consume(amount);
  RefreshEvent::Trigger(Enum_RefreshEventType::Currency);

  // Counts tickets, not visits: a sweep of 3 runs advances the EnterDungeon quest by 3.
  if (IsTicket(type)) {
    PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::EnterDungeon, Saturate<int>(amount));
  } else if (type == Enum_CurrencyType::Gem) {
    PlayerDataManager::QuestData().ProgressQuest(Enum_QuestTrigger::SpentGem, Saturate<int>(amount));
    PlayerDataManager::Instance().SaveData(kSavedOnGemSpent, false);
  }
  return true;
}

void CurrencyData::Add(Enum_CurrencyType type, double amount) {
  GetCurrency(type).Add(amount);
  // The gems are added before the save is asked for, so that it cannot be written without them.
  if (type == Enum_CurrencyType::Gem) PlayerDataManager::Instance().SaveData(kSavedOnGemGained, false);
  RefreshEvent::Trigger(Enum_RefreshEventType::Currency);
}

void CurrencyData::Refill(Enum_CurrencyType type, double amount) {
  // A higher balance is kept: with a daily amount of 3, 5 tickets stay 5 and 1 becomes 3.
  if (IsEnough(type, amount)) return;
  GetCurrency(type).SetAmount(amount);
  Analytics().SOFT_CURRENCY_EARNED(amount, EnumUtils::ToEnumString(type), "-", "Currency", "Currency_Refill");
}

void CurrencyData::ResetDungeonTicket() {
  for (Enum_CurrencyType ticket : kDungeonTickets) {
    if (DailyAmount(ticket) > 0) Refill(ticket, DailyAmount(ticket));
  }
}

}  // namespace raxen
