/*
 * Opens and closes the debug panel and passes its input on to the shared options. Each change ends
 * by raising the refresh signal, on which the widgets read the options again. The host watches for
 * F1, builds the panel once and afterwards only shows or hides it.
 */
#include "devtools/debug_panel.h"

#include "battle/battles/battle_manager.h"
#include "engine/platform/input.h"
#include "ui/kit/kit.h"

namespace raxen {

void DebugPanel::Open() {
  PopupStack::Push(*this);
  Object().SetActive(true);
  // Options can change while the panel is closed, so the widgets are brought up to date on
  // opening.
  _onRefresh.Raise();
}

void DebugPanel::Close() {
  PopupStack::Pop(*this);
  Object().SetActive(false);
}

void DebugPanel::OnFrame() {
  // The tools need the player and the tables, and both are there once a scene has a fight.
  _tools->SetInteractable(BattleManager::TryGetInstance() != nullptr);
}

void DebugPanel::SelectCategory(size_t index) {
  _categoryTabs[index]->SetIsOn(true);
  for (size_t i = 0; i < _pages.size(); ++i) _pages[i]->SetActive(i == index);
}

void DebugPanel::Apply(std::string_view member, std::string_view value) {
  DebugOptions::Current().Apply(member, value);
  // Raised after a rejected value too, which puts the option's real value back in place of the bad
  // text.
  _onRefresh.Raise();
}

void DebugPanel::SetParts(eDataType DebugOptions::*parts, eDataType flags, bool isOn) {
  eDataType& set = DebugOptions::Current().*parts;
  // Switching off clears just the given bits: a set of 5 without flag 4 is 5 & ~4 = 1.
  set = isOn ? set | flags : static_cast<eDataType>(static_cast<int>(set) & ~static_cast<int>(flags));
  _onRefresh.Raise();
}

void DebugPanel::Leave(void (*open)()) {
  // The panel leaves the popup stack before the other tool opens.
  Close();
  open();
}

void DebugPanelHost::OnFrame() {
  if (!Input::WasKeyPressed(Key::F1)) return;
  if (_panel != nullptr) return _panel->Object().ActiveSelf() ? _panel->Close() : _panel->Open();

  World::Build([this] {
    const kit::Node root = kit::MakeCanvas("DebugCanvas", kit::Layer::Tools);
    Canvas& canvas = *root.Object().GetComponent<Canvas>();
    canvas.SetSortOrder(canvas.SortOrder() + 1);  // Over the other tools.
    root.Object().KeepAcrossScenes();
    // Fills _panel, which the Open call below and later key presses rely on.
    root.Part(FIELD(_panel));
  });
  _panel->Open();
}

}  // namespace raxen
