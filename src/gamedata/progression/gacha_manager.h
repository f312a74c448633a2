#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/singleton_behaviour.h"
#include "gamedata/progression/gacha_handler.h"

namespace raxen {

/// The drawn item indices or skill ids; nothing when no summon took place.
using GachaResult = std::optional<std::vector<int>>;

/// Runs summons and remembers the last one, so that it can be repeated. Every summon ends in a save of what it gave.
class GachaManager final : public SingletonBehaviour<GachaManager> {
 public:
  /// Pays and summons, and stores the payment and the results in one save, so that neither can outlive the other.
  GachaResult TryGacha(Enum_GachaType type, Enum_CurrencyType currencyType, int price, int count);

  /// The summon alone: `currencyType` and `price` say what has been paid already. A price of 0 is the free summon,
  /// which takes one of the day's allowance and is refused once that is used up.
  GachaResult Gacha(Enum_GachaType type, Enum_CurrencyType currencyType, int price, int count);

  /// Pays for the last summon again and repeats it.
  GachaResult ReGacha();

  Enum_GachaType GetLastGachaType() const { return _lastEnumGachaType; }
  Enum_CurrencyType GetLastCurrency() const { return _lastCurrencyType; }
  int GetLastGachaPrice() const { return _lastPrice; }
  int GetLastGachaAmount() const { return _lastAmount; }

 protected:
  /// Registers no instance; the first access finds the component.
  void OnCreate() override;

 private:
  /// Logs a type that has none.
  GachaHandler* FindHandler(Enum_GachaType type) const;

  std::map<Enum_GachaType, std::unique_ptr<GachaHandler>> _gachaHandlers;
  Enum_GachaType _lastEnumGachaType = Enum_GachaType::WeaponGacha;
  Enum_CurrencyType _lastCurrencyType = Enum_CurrencyType::Gem;
  int _lastPrice = 0;
  int _lastAmount = 0;
};

}  // namespace raxen
