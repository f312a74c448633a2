#pragma once

#include <vector>

#include "framework/singleton_behaviour.h"
#include "gamedata/spec/spec_enums.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// One newly opened content: its name, and a line on what it is for.
class UI_ContentUnlock_Slot final : public Component {
 public:
  void Layout(kit::Node root);

  /// False, and hidden, for a content that is not announced.
  bool InitUnlockData(Enum_ContentType type);

 private:
  Text* _txtContentTitle = nullptr;
  Text* _txtContentDiscription = nullptr;
  Image* _imgContentIcon = nullptr;
};

/// The banner that announces what a stage or a promotion has just opened. It goes by itself.
class UI_ContentUnlock final : public SingletonBehaviour<UI_ContentUnlock> {
 public:
  void Layout(kit::Node root);

  /// Contents beyond the number of slots are left out.
  void Open(const std::vector<Enum_ContentType>& unlockContents);
  void Close();

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<UI_ContentUnlock_Slot*> _slots;
  float _timer = 0;
};

}  // namespace raxen
