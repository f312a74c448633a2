#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "framework/refresh_event.h"
#include "ui/framework/ui_timed_toast.h"

namespace raxen {

/// A line of text, already localized.
class UI_Toast_Message final : public UI_TimedToast<UI_Toast_Message> {
 public:
  void Layout(kit::Node root);
  void Open(std::string_view message);

 private:
  Text* _txtMessage = nullptr;
};

/// The combat power and how it changed since it was last shown. Changes made while it shows are summed up in one more.
class UI_Toast_PlayerPower final : public UI_TimedToast<UI_Toast_PlayerPower> {
 public:
  void Layout(kit::Node root);

  /// `key` names what changed the power.
  void Open(std::string_view key);
  void Refresh(std::string_view key);

 private:
  void OnTimeUp() override;

  Text* _txtUpgradeFrom = nullptr;
  Text* _txtPlayerPower = nullptr;
  std::string _cachedKey;
  bool _isCached = false;
};

/// The level-up banner, which opens itself.
class UI_Toast_Levelup final : public UI_TimedToast<UI_Toast_Levelup>, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void Open();
  void OnGameEvent(RefreshEvent e) override;

 private:
  void OnCreate() override;

  ParticleEffect* _particle1 = nullptr;
  ParticleEffect* _particle2 = nullptr;
};

/// The banner at the start and the end of a boss fight or a dungeon.
class UI_Toast_StageAlert final : public UI_TimedToast<UI_Toast_StageAlert> {
 public:
  static constexpr std::string_view StartTrigger = "Start";
  static constexpr std::string_view SuccessTrigger = "Success";
  static constexpr std::string_view FailTrigger = "Fail";

  void Layout(kit::Node root);
  void Enter(std::string_view message);
  void Success();
  void Fail();

 private:
  void Open(Text& text, std::string_view trigger);

  Animator* _animator = nullptr;
  Text* _txtEnter = nullptr;
  Text* _txtSuccess = nullptr;
  Text* _textfail = nullptr;
};

/// The banner of a cleared stage.
class UI_Toast_StageClear final : public UI_TimedToast<UI_Toast_StageClear> {
 public:
  void Layout(kit::Node root);
  void Open();

 private:
  ParticleEffect* _particle1 = nullptr;
  ParticleEffect* _particle2 = nullptr;
};

/// Whether a rune's level-up worked: a word that rises and fades.
class UI_Toast_RuneResult final : public SingletonBehaviour<UI_Toast_RuneResult> {
 public:
  void Layout(kit::Node root);
  void Success() { Open(true); }
  void Fail() { Open(false); }

 private:
  void OnCreate() override;
  void Open(bool isSuccess);

  RectTransform* _toastBox = nullptr;
  Text* _txtSuccess = nullptr;
  Text* _textfail = nullptr;
  CanvasGroup* _canvasGroup = nullptr;
  Vec2 _defaultPos;
  Tween _fade;
  Tween _rise;
};

}  // namespace raxen
