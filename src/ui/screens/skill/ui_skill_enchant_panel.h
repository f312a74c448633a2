#pragma once

#include "framework/game_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class UI_Skill_Slot;
struct SpecSkill;

/// The chosen skill: what it does at its level, and the buttons that equip it and level it up.
class UI_Skill_EnchantPanel final : public GameBehaviour {
 public:
  void Layout(kit::Node root);
  void InitSkill(const SpecSkill* data);
  void Refresh();
  void Close();

  void OnClickEquipButton();
  void OnClickEnchantButton();

 private:
  void RefreshDescription();
  void RefreshButtons();

  UI_Skill_Slot* _selectedSkillSlot = nullptr;
  Image* _imgGlow = nullptr;
  Text* _txtSkillName = nullptr;
  Text* _txtSkillDesc = nullptr;
  Text* _txtSkillCooldown = nullptr;
  Text* _txtSkillEquipInfo = nullptr;
  Text* _txtRequireAmount = nullptr;
  Image* _imgLevelUpSkillIcon = nullptr;
  Button* _btnEquip = nullptr;
  Button* _btnDisable = nullptr;
  Button* _btnLevelUp = nullptr;
  SceneObject* _alarm = nullptr;
  ParticleEffect* _levelUp = nullptr;
  int _selectedSkillIndex = 0;
  const SpecSkill* _data = nullptr;
};

}  // namespace raxen
