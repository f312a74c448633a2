/*
 * Sells and runs summons, and keeps the last one for a repeat. TryGacha checks the type and the
 * funds and takes the payment, then hands over to Gacha, which has the type's handler draw and
 * grant, adds the results to the count in GachaData and triggers the refresh events. The handlers
 * are registered in OnCreate, so no summon succeeds before it has run. An empty optional means a
 * refusal, while an empty list is still a summon.
 */
#include "gamedata/progression/gacha_manager.h"

#include "framework/debug.h"
#include "framework/format.h"
#include "framework/refresh_event.h"
#include "gamedata/ports/analytics_port.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/player_data_manager.h"

namespace raxen {
namespace {

constexpr eDataType kSummonParts = eDataType::GACHA | eDataType::SKILL | eDataType::CURRENCY | eDataType::EQUIPMENT;

}  // namespace

void GachaManager::OnCreate() {
  _gachaHandlers[Enum_GachaType::WeaponGacha] = std::make_unique<WeaponGachaHandler>();
  _gachaHandlers[Enum_GachaType::RingGacha] = std::make_unique<RingGachaHandler>();
  _gachaHandlers[Enum_GachaType::AmuletGacha] = std::make_unique<AmuletGachaHandler>();
  _gachaHandlers[Enum_GachaType::SkillGacha] = std::make_unique<SkillGachaHandler>();
  _gachaHandlers[Enum_GachaType::GauntletGacha] = std::make_unique<GauntletGachaHandler>();
}

GachaResult GachaManager::TryGacha(Enum_GachaType type, Enum_CurrencyType currencyType, int price, int count) {
  CurrencyData& currencies = PlayerDataManager::CurrencyData();
  // An unknown type is turned down before the payment, because nothing further on gives the
  // currency back.
  if (!FindHandler(type) || !currencies.IsEnough(currencyType, price)) return std::nullopt;

  const SaveBatch batch(kSummonParts);
  if (price > 0 && !currencies.TryConsume(currencyType, price)) return std::nullopt;
  return Gacha(type, currencyType, price, count);
}

GachaResult GachaManager::Gacha(Enum_GachaType type, Enum_CurrencyType currencyType, int price, int count) {
  GachaHandler* handler = FindHandler(type);
  if (!handler) return std::nullopt;
  GachaData& gachaData = PlayerDataManager::GachaData();
  const bool isFree = price <= 0 && count > 0;
  // Taken before the `_last` fields change, so a refused free summon leaves the earlier one in
  // place for ReGacha.
  if (isFree && !gachaData.TryConsumeFreeGacha(type)) return std::nullopt;

  const SaveBatch batch(kSummonParts);
  _lastEnumGachaType = type;
  _lastCurrencyType = currencyType;
  _lastPrice = price;
  _lastAmount = count;
  if (currencyType == Enum_CurrencyType::Gem) {
    Analytics().HARD_CURRENCY_SPENT(price, "Summon", Format("Summon_{0}", currencyType));
  }

  std::vector<int> results = handler->Gacha(count, false);
  // Counts what the handler returned, not what was asked for, and only once the whole list is
  // drawn.
  gachaData.AddGachaCount(type, static_cast<int>(results.size()));
  RefreshEvent::Trigger(Enum_RefreshEventType::Gacha);
  RefreshEvent::Trigger(Enum_RefreshEventType::Quest);
  RefreshEvent::Trigger(Enum_RefreshEventType::Guide);
  return results;
}

// After a free summon the remembered price is 0, so the repeat takes another one from the free
// allowance.
GachaResult GachaManager::ReGacha() { return TryGacha(_lastEnumGachaType, _lastCurrencyType, _lastPrice, _lastAmount); }

GachaHandler* GachaManager::FindHandler(Enum_GachaType type) const {
  const auto entry = _gachaHandlers.find(type);
  if (entry != _gachaHandlers.end()) return entry->second.get();
  Debug::LogError(Format("{0} 가챠가 없습니다.", type));
  return nullptr;
}

}  // namespace raxen
