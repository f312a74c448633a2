/*
 * Holds the state of a paged stage picker and the slots it reuses. The popup keeps a selected
 * stage apart from the difficulty and chapter on view, so paging does not lose the selection. Each
 * slot stores the stage it was last given and reports it through a callback, which Layout connects
 * to SelectSlot. Layout has to run first, since it fills the widget pointers and lists that Open
 * and Refresh use.
 */
#pragma once

#include <functional>
#include <vector>

#include "ui/framework/ui_base_popup.h"
#include "ui/framework/ui_base_slot.h"

namespace raxen {

class UI_RewardSlot;

/// One stage of a chapter, marked as locked, cleared, being fought or selected.
class UI_StageSelect_Slot final : public UI_BaseSlot<int> {
 public:
  void Layout(kit::Node root);
  void Init(int stage) override;
  void SetSelected(bool isSelected);
  void OnClickButton();

  // Receives the full stage number, not the slot's position; may be left empty, and a click then
  // does nothing.
  std::function<void(int)> OnClick;

 private:
  Text* _txtStage = nullptr;
  SceneObject* _imgLock = nullptr;
  SceneObject* _imgClear = nullptr;
  SceneObject* _imgOnSelect = nullptr;
  SceneObject* _imgCurrent = nullptr;
};

/// Picks a stage that has been reached, a chapter at a time, and shows what it pays.
class UI_StageSelect final : public UI_BasePopup<UI_StageSelect> {
 public:
  static constexpr int kStagesPerChapter = 10;
  static constexpr int kChapters = 5;
  static constexpr int kStagesPerDifficulty = kStagesPerChapter * kChapters;

  void Layout(kit::Node root);
  void Open() override;
  void Refresh() override;

  // The index counts across all difficulties, as in _selectedStage.
  void SelectSlot(int index);
  void OnClickMoveStage();
  void OnClickNext() { ShowChapter(_difficulty, _chapter + 1); }
  void OnClickPre() { ShowChapter(_difficulty, _chapter - 1); }
  // Changing the difficulty goes back to its first chapter.
  void ToggleEasy() { ShowChapter(0, 0); }
  void ToggleNormal() { ShowChapter(1, 0); }
  void ToggleHard() { ShowChapter(2, 0); }
  void ToggleExpert() { ShowChapter(3, 0); }
  void ToggleMaster() { ShowChapter(4, 0); }

 private:
  void ShowChapter(int difficulty, int chapter);
  void ShowRewards();

  std::vector<UI_StageSelect_Slot*> _slots;
  std::vector<Toggle*> _toggles;
  std::vector<UI_RewardSlot*> _rewardSlots;
  SceneObject* _rewardParent = nullptr;
  ScrollView* _scrollRect = nullptr;
  Image* _imgChapter = nullptr;
  Text* _txtChapter = nullptr;
  Button* _btnPrevious = nullptr;
  Button* _btnNext = nullptr;
  Button* _btnMove = nullptr;
  // Zero-based across all difficulties: 50 is the first stage of the second one.
  int _selectedStage = 0;
  // Counted within the difficulty, from 0 to kChapters - 1.
  int _chapter = 0;
  int _difficulty = 0;
};

}  // namespace raxen
