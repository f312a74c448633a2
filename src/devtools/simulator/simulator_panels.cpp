/*
 * Writes the text of the simulator's info panels and runs its clocks. A panel asks its subclass
 * for the text through Describe, once, when it starts. GameTimeEngine counts frame time and fixed
 * time apart, and passes the fixed time it has gathered to GameFrameEngine.
 */
#include "devtools/simulator/simulator_panels.h"

#include "engine/platform/time.h"
#include "framework/format.h"
#include "gamedata/save/all_parts.h"
#include "gamedata/save/player_data_manager.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr int kFrameRate = 60;
constexpr float kMillisecondsInASecond = 1000;

template <class T>
std::string TextFormOf(const T& /*data*/) {
  return TypeName<T>();
}

}  // namespace

void UseSimulatorFrameRate() { Time::SetTargetFrameRate(kFrameRate); }

void SimulatorInfoPanel::OnCreate() { GameEventManager::AddListener<RefreshEvent>(*this); }

void SimulatorInfoPanel::OnStart() { infoText->SetText(Describe()); }

std::string UIPlayerInfoPanel::Describe() const { return TextFormOf(PlayerDataManager::GoldGrowthData()); }

std::string UIPlayerCalculatedInfoPanel::Describe() const { return TextFormOf(PlayerDataManager::UserData()); }

std::string UIPlayerStatInfoPanel::Describe() const { return TextFormOf(PlayerDataManager::PlayerDataContainer()); }

void GameFrameEngine::GameFrame(float /*delay*/) {
  const auto now = static_cast<float>(Time::RealNow());
  // The exchange stores the new time and yields the old one, so calls at 10.0 and 10.5 leave a
  // delay of 0.5.
  _delay = now - std::exchange(_lastTime, now);
}

void GameTimeEngine::OnCreate() { UseSimulatorFrameRate(); }

void GameTimeEngine::OnFrame() {
  counter1 += Time::Delta();
  textUpdate->SetText(Format("{0}", counter1));
}

void GameTimeEngine::OnFixedStep() {
  textFixed->SetText(Format("{0}", counter2));
  CountFrame(Time::kFixedDelta);
  // The step that passes the time on adds nothing itself. With steps of 0.125, three bring the
  // counter to 0.375, and the fourth hands that over and starts again from zero.
  if (counter2 < _Frequency) {
    counter2 += Time::kFixedDelta;
  } else {
    _frameEngine->GameFrame(std::exchange(counter2, 0));
  }
}

void GameTimeEngine::CountFrame(float seconds) {
  ++_frameCount;
  _milliseconds += seconds * kMillisecondsInASecond;
  // With steps of 0.125 the eighth reaches 1000 and shows "8, 1000". Anything above 1000 is
  // dropped, not carried over.
  if (_milliseconds < kMillisecondsInASecond) return;
  textFixedCo->SetText(Format("{0}, {1}", _frameCount, _milliseconds));
  _frameCount = 0;
  _milliseconds = 0;
}

}  // namespace raxen
