#pragma once

#include <limits>

#include "ui/framework/ui_base_popup.h"

namespace raxen {

/// Asks how many keys to spend on a sweep, which pays that many runs at the best score without a fight.
class UI_Dungeon_SweepPopup final : public UI_BasePopup<UI_Dungeon_SweepPopup> {
 public:
  void Layout(kit::Node root);

  void Open(int index);
  using UI_BasePopup::Open;

  /// Also brings the count back within the keys held.
  void Refresh() override;

  void OnClickPlusButton();
  void OnClickMinusButton() { SetCount(_count - 1); }
  void OnClickMaxButton() { SetCount(std::numeric_limits<int>::max()); }
  void OnClickMinButton() { SetCount(0); }
  void OnClickSweepButton();
  void OnClickCloseButton() { Close(); }

 private:
  void SetCount(int count);

  Text* _txtTitle = nullptr;
  Image* _imgCurrency = nullptr;
  Text* _txtCount = nullptr;
  Button* _btnSweep = nullptr;
  int _selectedIndex = 0;
  int _count = 0;
};

}  // namespace raxen
