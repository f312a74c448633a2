#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "framework/item_types.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_popup.h"

namespace raxen {

class UI_Currency;
class UI_Gacha_LevelSlider;
class UI_Gacha_Spotlight;
class UI_RewardSlot;
struct Reward;

/// Turns the cards of a paid summon over one by one, lingers on the best, and offers the same summon again. It only
/// shows: everything was granted and stored before it opened, so it may be closed at any moment.
class UI_Gacha_Popup_Result final : public UI_BasePopup<UI_Gacha_Popup_Result> {
 public:
  void Layout(kit::Node root);

  void Open(Enum_GachaType gachaType, const std::vector<int>& gachaResult);
  using UI_BasePopup::Open;
  void Close() override;
  void Refresh() override {}
  /// Left of the title, which stands in the middle.
  ToastRoom RoomForToasts() const override { return {{-690, 510}, 460}; }

  void ShowGachaResult(const std::vector<int>& gachaResult);
  void ReGacha();
  void OnClickReGacha() { ReGacha(); }

 private:
  /// In real seconds: after an ordinary card, and after one of the best grade that the summon can give.
  static constexpr float _slotDelay = 0.03f;
  static constexpr float _slotEpicDelay = 3.5f;

  /// Lays `count` cards out face down, making more when needed.
  void LayoutCards(int count);
  void AddCard();

  Task<> Reveal(std::vector<int> gachaResult);
  void TurnCard(int card, const Reward& reward, Enum_ItemGrade grade, bool isEpic);
  void ShowButtons(bool isShown);

  UI_Gacha_LevelSlider* _gachaLevelSlider = nullptr;
  UI_Currency* _uiCurrency = nullptr;
  UI_Gacha_Spotlight* _spotlight = nullptr;
  Text* _txtTitle = nullptr;
  Image* _imgRays = nullptr;
  RectTransform* _table = nullptr;
  std::vector<SceneObject*> _cards;
  std::vector<SceneObject*> _cardBacks;
  std::vector<UI_RewardSlot*> _gachaResultSlots;
  std::vector<ParticleEffect*> _slotParticle;
  std::vector<ParticleEffect*> _slotEpicParticle;
  Text* _txtLastGachaAmount = nullptr;
  Text* _txtLastGachaPrice = nullptr;
  Button* _btnReGachaButton = nullptr;
  Toggle* _toggleContinousGacha = nullptr;
  CanvasGroup* _canvasGroupButtons = nullptr;
  Enum_GachaType _gachaType = Enum_GachaType::WeaponGacha;
  Routine _reveal;
};

}  // namespace raxen
