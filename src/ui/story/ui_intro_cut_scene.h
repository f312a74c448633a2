#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

class TypingText;

/// One step of the cut scene: which picture it shows, and the key of its caption.
struct CutSceneFlow {
  int SpriteIndex = 0;
  std::string DiscriptiontKey;
};

/// The story before the intro battle, a picture and a typed caption at a time. It is seen once: it destroys itself
/// after its last step, and at once for a player who has watched the intro.
class UI_IntroCutScene final : public SingletonBehaviour<UI_IntroCutScene> {
 public:
  void Layout(kit::Node root);

  void Show(Action onFinish);
  void NextCutScene();
  void SelfDestroy();

 private:
  void OnCreate() override;
  void SetCutScene();

  std::vector<CutSceneFlow> _cutSceneFlows;
  /// The pictures' names. They are large, so only the one that shows is loaded.
  std::vector<std::string> _cutScene;
  Image* _imgCutScene = nullptr;
  TypingText* _typingText = nullptr;
  Action _onFinish;
  int _cutSceneIndex = 0;
};

}  // namespace raxen
