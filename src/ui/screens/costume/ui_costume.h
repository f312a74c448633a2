#pragma once

#include "framework/refresh_event.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/framework/ui_base_content.h"
#include "ui/framework/ui_base_slot.h"

namespace raxen {

struct SpecCostume;

/// One bonus of a costume. A bonus of nothing hides the line.
class UI_Costume_Stat final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitStat(Enum_StatType statType, float value);

 private:
  Text* _txtStatType = nullptr;
  Text* _txtStatValue = nullptr;
};

/// One costume: the hero wearing it, its bonuses, and whether it is worn, can be worn or is still locked.
class UI_Costume_Slot final : public UI_BaseSlot<const SpecCostume*> {
 public:
  void Layout(kit::Node root);
  void Init(const SpecCostume* data) override;
  void Refresh();
  void Select();
  void OnClickSlot();
  void OnClickEquipmentButton();

 private:
  SkeletonImage* _skeletonGraphic = nullptr;
  Image* _imgFrame = nullptr;
  Image* _imgGrade = nullptr;
  SceneObject* _imgSelected = nullptr;
  SceneObject* _imgLock = nullptr;
  Text* _txtName = nullptr;
  Text* _txtNoOption = nullptr;
  SceneObject* _onEquipped = nullptr;
  SceneObject* _notOwned = nullptr;
  Button* _btnEquip = nullptr;
  SceneObject* _alarm = nullptr;
  UI_Costume_Stat* statText1 = nullptr;
  UI_Costume_Stat* statText2 = nullptr;
  UI_Costume_Stat* statText3 = nullptr;
  UI_Costume_Stat* statText4 = nullptr;
  UI_Costume_Stat* statText5 = nullptr;
};

/// The costumes that promotions bring. None is for sale, and one that the table marks so is not listed.
class UI_Costume final : public UI_BaseContent<UI_Costume, UI_Costume_Slot>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void InitSlots();
  void Refresh() override;
  void Close() override;
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;
  void OnActivate() override { GameEventRegister::AddGameEventListening<RefreshEvent>(*this); }
};

}  // namespace raxen
