#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/game_event_manager.h"
#include "framework/refresh_event.h"
#include "ui/kit/node_fwd.h"

namespace raxen {

/// Shows a piece of the player's data as text. None has a text form yet, so it is the name of its type that shows.
class SimulatorInfoPanel : public Component, public GameEventListener<RefreshEvent> {
 public:
  void Layout(kit::Node root);
  void OnGameEvent(RefreshEvent /*event*/) override {}

 private:
  virtual std::string Describe() const = 0;

  void OnCreate() override;
  void OnStart() override;

  Text* infoText = nullptr;
};

/// The gold-growth part.
class UIPlayerInfoPanel final : public SimulatorInfoPanel {
  std::string Describe() const override;
};

/// The user part.
class UIPlayerCalculatedInfoPanel final : public SimulatorInfoPanel {
  std::string Describe() const override;
};

/// The container of all parts.
class UIPlayerStatInfoPanel final : public SimulatorInfoPanel {
  std::string Describe() const override;
};

/// Measures the real time between two calls.
class GameFrameEngine final : public Component {
 public:
  void GameFrame(float delay);
  float Delay() const { return _delay; }

 private:
  float _lastTime = 0;
  float _delay = 0;
};

/// Reads out the frame clock, the fixed clock, and how many fixed steps made up the last second.
class GameTimeEngine final : public Component {
 public:
  void Layout(kit::Node root);

 private:
  static constexpr float _Frequency = 0.3f;

  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void CountFrame(float seconds);

  Text* textUpdate = nullptr;
  Text* textFixed = nullptr;
  Text* textFixedCo = nullptr;
  GameFrameEngine* _frameEngine = nullptr;
  float counter1 = 0;
  float counter2 = 0;
  int _frameCount = 0;
  float _milliseconds = 0;
};

/// Sets the frame rate that the simulator expects. The window goes on without the focus in any case.
void UseSimulatorFrameRate();

}  // namespace raxen
