#pragma once

#include <vector>

#include "framework/item_types.h"
#include "gamedata/save/save_data_base.h"

namespace raxen {

inline constexpr Enum_CurrencyType kDungeonTickets[] = {Enum_CurrencyType::Ticket1, Enum_CurrencyType::Ticket2,
                                                        Enum_CurrencyType::Ticket3, Enum_CurrencyType::Ticket4,
                                                        Enum_CurrencyType::Ticket5};

/// One balance.
class Currency {
 public:
  void Describe(SaveArchive& archive);

  double Amount() const { return _amount; }
  void SetAmount(double amount) { _amount = amount; }
  bool IsEnough(double amount) const { return amount <= _amount; }
  void Add(double amount) { _amount += amount; }
  /// Never leaves less than 0.
  void Consume(double amount);

 private:
  double _amount = 0;
};

/// The twelve currency balances. Every purchase pays through TryConsume.
class CurrencyData final : public SaveDataBase {
 public:
  void Describe(SaveArchive& archive) override;
  void Initialize() override;
  void OnNextDay() override;

  Currency& GetCurrency(Enum_CurrencyType type);
  double GetAmount(Enum_CurrencyType type) const;
  bool IsEnough(Enum_CurrencyType type, double amount) const;

  /// Spends `amount` if it is held. Gems are precious, so spending them also starts a save; a SaveBatch around the
  /// purchase makes that save wait for the goods.
  bool TryConsume(Enum_CurrencyType type, double amount);

  /// Gaining gems starts a save too.
  void Add(Enum_CurrencyType type, double amount);

  /// Raises a balance to `amount`, if it is lower.
  void Refill(Enum_CurrencyType type, double amount);
  void ResetDungeonTicket();

 protected:
  eDataType DataType() const override { return eDataType::CURRENCY; }

 private:
  std::vector<Currency> _currencyList;
};

}  // namespace raxen
