#pragma once

#include <string_view>
#include <vector>

#include "devtools/debug_options.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/popup_stack.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Lists the debug options, one page for each category, and leads to the other tools.
class DebugPanel final : public Component, public IPopup {
 public:
  void Layout(kit::Node root);

  void Open() override;
  void Close() override;

 private:
  using Entry = DebugOptions::Entry;

  void LayOutTools(kit::Node row);
  void LayOutEntry(kit::Node row, const Entry& entry);
  void LayOutParts(kit::Node column, eDataType DebugOptions::*parts);

  void OnFrame() override;
  void SelectCategory(size_t index);
  void Apply(std::string_view member, std::string_view value = {});
  void SetParts(eDataType DebugOptions::*parts, eDataType flags, bool isOn);
  void Leave(void (*open)());

  std::vector<Toggle*> _categoryTabs;
  std::vector<SceneObject*> _pages;
  CanvasGroup* _tools = nullptr;

  /// Each value's widget listens, and shows what the option holds now.
  Signal<> _onRefresh;
};

/// Outlives every scene, and opens and closes the panel with F1. The panel is built when it is first asked for.
class DebugPanelHost final : public Component {
 private:
  void OnFrame() override;

  DebugPanel* _panel = nullptr;
};

}  // namespace raxen
