#pragma once

#include <vector>

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// The costumes that the player owns and the one that the hero wears. Every owned costume gives its bonuses.
class CostumeData final : public StatDataBase {
 public:
  void Describe(SaveArchive& archive) override;
  void Initialize() override;
  void CalculateStat() override;

  int EquippedIndex() const { return _equippedIndex; }
  bool IsOwned(int index) const;

  /// Makes a costume owned, without putting it on.
  void ActivateCostume(int index);
  bool TryEquip(int index);
  /// Puts a costume on whether it is owned or not, for the debug options.
  void SetCostumeForce(int index);

 protected:
  eDataType DataType() const override { return eDataType::COSTUME; }

 private:
  std::vector<bool> _owned;
  int _equippedIndex = 0;
};

}  // namespace raxen
