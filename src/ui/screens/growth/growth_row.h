#pragma once

#include <string>
#include <string_view>

#include "framework/game_behaviour.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// What the rows of the growth tabs share: a stat, its value now and at the next level, and a button that buys levels
/// for as long as it is held. All that one press bought is reported as one analytics event.
class GrowthRow : public GameBehaviour {
 public:
  virtual void Init(int slotIndex) { _slotIndex = slotIndex; }
  virtual void Refresh() = 0;

  void OnPointerDown();
  virtual void OnClickButtonLevelUp() = 0;
  void OnPointerUp();

  Button& LevelUpButton() const { return *_btnLevelup; }

 protected:
  /// `growthType` names the tab to analytics, and `powerKey` to the power toast.
  GrowthRow(std::string_view growthType, std::string_view powerKey) : _growthType(growthType), _powerKey(powerKey) {}

  virtual int Level() const = 0;

  /// Lays the row out. Returns the room between its texts and its button.
  kit::Node LayoutRow(kit::Node root, std::string_view currencySprite);
  void LayoutLock(kit::Node root);

  void ShowStat(Enum_StatType stat, std::string_view caption);
  void ShowValues(std::string_view now, std::string_view next);
  void ShowPriceColor(bool isPayable);
  /// Sets the button and its red dot together.
  void ShowAvailable(bool isAvailable);

  /// The sound, the power toast and the shine of a level gained.
  void Celebrate();
  void CountSpent(double amount);
  void Report(int previousLevel, double amount) const;

  int _slotIndex = 0;
  Image* _imgIcon = nullptr;
  Text* _txtStatName = nullptr;
  Text* _txtStatValue = nullptr;
  Text* _txtStatNextValue = nullptr;
  Text* _txtPrice = nullptr;
  Text* _txtUnlockCondition = nullptr;
  Button* _btnLevelup = nullptr;
  SceneObject* _onLockObj = nullptr;
  SceneObject* _alarm = nullptr;

 private:
  std::string_view _growthType;
  std::string_view _powerKey;
  Animator* _onLevelUp = nullptr;
  bool _isLevelUp = false;
  int _preLevel = 0;
  double _totalAmount = 0;
};

/// A fraction as a percentage with two decimals.
std::string ToFinePercent(double fraction);

}  // namespace raxen
