/*
 * Plays a player's hand by posting input events and ticking the engine on a virtual clock. Each
 * event goes through Send, which runs one frame after it, so the next event meets a game that has
 * already handled this one. Gestures aimed at a query take their point from Reach, which first
 * lets the widget settle. Waits are counted in frames, not in real time.
 */
#include "devtools/playtest/finger.h"

#include <stdexcept>

#include "engine/core/numeric.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/widgets/pointer.h"
#include "ui/guide/ui_tutorial.h"

namespace raxen {
namespace {

using Event = InputEvent::Type;

constexpr int kFramesPerSecond = 60;
constexpr double kLongestOpening = 0.5;
constexpr int kDragFrames = 12;
/// The game ignores a back key that follows another within a tenth of a second.
constexpr int kKeyFrames = 7;

// Adding 0.5 rounds to the nearest frame: 0.11 seconds gives 6.6 + 0.5 = 7.1, so 7 frames.
int FramesIn(double seconds) { return Saturate<int>(seconds * kFramesPerSecond + 0.5); }

}  // namespace

void Finger::RunFrames(int count) {
  // A requested quit ends the run early, so fewer than `count` frames may pass.
  for (int i = 0; i < count && !Engine::IsQuitRequested(); ++i) {
    _clock.Advance(1.0 / kFramesPerSecond);
    _engine.Tick();
  }
}

void Finger::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

// The condition is tested before any frame runs, so a time of 0 still gives one look. With 7
// frames in steps of 3, `left` goes 7, 4, 1, -2, and it gives up after 9 frames. `left` falls even
// when a quit stops the frames, so the loop still ends.
bool Finger::WaitUntil(const std::function<bool()>& condition, double seconds, int frames) {
  for (int left = FramesIn(seconds); !condition(); left -= frames) {
    if (left <= 0) return false;
    RunFrames(frames);
  }
  return true;
}

std::optional<VisibleWidget> Finger::Find(std::string_view query) {
  const size_t hash = query.find('#');
  // N counts from zero: "Button#2" asks for the third match, and no "#" means the first.
  const int index = hash == std::string_view::npos ? 0 : std::stoi(std::string(query.substr(hash + 1)));
  auto matches = WidgetQuery::Find(query.substr(0, hash));
  if (!HasIndex(matches, index)) return std::nullopt;
  return std::move(matches[index]);
}

void Finger::LetSettle(std::string_view query) {
  std::optional<Rect> last;
  // Compares this look's rectangle with the last one. The first look has nothing to compare with,
  // so rest takes at least two looks.
  const auto isAtRest = [&] {
    const auto widget = Find(query);
    return widget && std::exchange(last, widget->screenRect) == widget->screenRect;
  };
  // The result is dropped on purpose: a widget that never stops moving costs half a second and no
  // error.
  WaitUntil(isAtRest, kLongestOpening);
}

Vec2 Finger::Reach(std::string_view query) {
  LetSettle(query);
  const auto widget = Find(query);
  if (!widget) throw std::runtime_error("the widget is missing or hidden");
  if (const auto point = WidgetQuery::TouchPoint(*widget)) return *point;
  const RectTransform* cover = Pointer::HitTest(widget->screenRect.Center());
  throw std::runtime_error("the widget is covered by " + (cover ? WidgetQuery::PathOf(*cover) : "the screen's edge"));
}

bool Finger::TapArrowTarget() {
  const UI_Tutorial* tutorial = UI_Tutorial::TryGetInstance();
  const RectTransform* target = tutorial != nullptr ? tutorial->AskedTarget() : nullptr;
  // The tap runs frames in which the target may go away, so afterwards the pointer is only
  // compared with null.
  if (target != nullptr) Tap(target->ScreenRect().Center());
  return target != nullptr;
}

void Finger::Hold(Vec2 point, double seconds) {
  PutDown(point);
  Wait(seconds);
  Lift();
}

void Finger::PutDown(Vec2 point) { Send({Event::PointerDown, point}); }

// Lifts wherever the pointer is now, so it can end a PutDown made by an earlier command.
void Finger::Lift() { Send({Event::PointerUp, Input::PointerPosition()}); }

void Finger::HoldWhile(Vec2 point, const std::function<bool()>& condition, double seconds) {
  Send({Event::PointerDown, point});
  WaitUntil(std::not_fn(condition), seconds);
  Send({Event::PointerUp, point});
}

void Finger::Drag(Vec2 from, Vec2 to) {
  Send({Event::PointerDown, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The last step is 12/12, which lands exactly on `to`.
    Send({Event::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  RunFrames(kDragFrames);  // At rest before lifting, or a list would fly on.
  Send({Event::PointerUp, to});
}

void Finger::Wheel(Vec2 point, float notches) {
  Send({Event::PointerMove, point});
  Send({Event::Wheel, point, {0, notches}});
}

void Finger::Press(Key key) {
  Send({.type = Event::KeyDown, .key = key});
  Send({.type = Event::KeyUp, .key = key});
  RunFrames(kKeyFrames);
}

void Finger::Type(std::string_view text) { Send({.type = Event::Text, .text = std::string(text)}); }

void Finger::Send(InputEvent event) {
  Input::Post(std::move(event));
  RunFrames(1);
}

}  // namespace raxen
