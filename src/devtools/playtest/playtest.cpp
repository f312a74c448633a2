/*
 * Runs a playtest script one line at a time. Run takes the first word as the command and hands the
 * rest to its action as Words, which are used up from left to right, so the order of reads in an
 * action is the order of words in the script. Actions drive the game through the Finger, and a
 * failed check leaves as an exception. Errors logged by the game gather in a list shared with the
 * caller, and State shows them beside the game's own state.
 */
#include "devtools/playtest/playtest.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "devtools/debug_options.h"
#include "devtools/dev_tools.h"
#include "devtools/playtest/game_state.h"
#include "devtools/playtest/playtest_options.h"
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/platform/offscreen_surface.h"

namespace raxen {
namespace {

using nlohmann::json;

constexpr double kLongestRequest = 20;
/// Describing the state is slow beside a frame, so `await` looks only this often.
constexpr int kFramesPerLook = 10;

// Prints one compact line. Bytes that are no valid UTF-8 are replaced, where the default would
// throw.
void Print(const json& value) { fmt::print("{}\n", value.dump(-1, ' ', false, json::error_handler_t::replace)); }

/// Screen fractions count from the top left, as in a screenshot.
Vec2 ToPixels(Vec2 fractions) { return Vec2{fractions.x, -fractions.y} * Screen::Size(); }

bool Compare(const json& left, const std::string& relation, const json& right) {
  if (relation == "==") return left == right;
  if (relation == "!=") return left != right;
  // Equality works between values of any type, but order is for numbers alone: a text compared by
  // "<" gives false, not an error.
  const bool areNumbers = left.is_number() && right.is_number();
  if (relation == "<") return areNumbers && left < right;
  if (relation == "<=") return areNumbers && left <= right;
  if (relation == ">") return areNumbers && left > right;
  if (relation == ">=") return areNumbers && left >= right;
  throw std::runtime_error("unknown relation " + relation);
}

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {
      {"Enter", Key::Enter}, {"Backspace", Key::Backspace}, {"Space", Key::Space}, {"F1", Key::F1}};
  // A single character is its own key code, taken as typed, with no change of case.
  if (name.size() == 1) return static_cast<Key>(name[0]);
  if (!kKeys.contains(name)) throw std::runtime_error("unknown key");
  return kKeys.at(name);
}

}  // namespace

/// The words of one line, taken from left to right.
class Playtest::Words {
 public:
  explicit Words(const std::string& line) : _stream(line) {}

  template <class T = std::string>
  T Next() {
    T word;
    // Also fails when the word does not read as a T, such as letters where a number belongs.
    if (!(_stream >> word)) throw std::runtime_error("a word or number is missing");
    return word;
  }

  double Seconds() {
    const auto seconds = Next<double>();
    if (seconds < 0) throw std::runtime_error("time only runs forwards");
    return seconds;
  }

  // Braces fix the order of evaluation, so x is read before y. The arguments of an ordinary call
  // would not promise that.
  Vec2 Pair() { return {Next<float>(), Next<float>()}; }

  std::string Rest() {
    std::string rest;
    // Skips the blanks before the text and keeps those inside it. With nothing left, the result is
    // empty.
    std::getline(_stream >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream _stream;
};

void Playtest::Prepare(const PlaytestOptions& options, std::vector<std::string>& errors) {
  Device::Profile().language = options.language;
  Screen::SetSize(options.size);
  Http::SetLockstep(kLongestRequest);
  // The sink keeps a reference to `errors`, so the list must live for as long as anything may log.
  // It is set before the tools are installed, so that their errors are caught too.
  Log::SetSink([&errors](LogLevel level, std::string_view message) {
    Log::WriteToStandardError(level, message);
    if (level >= LogLevel::Error) errors.emplace_back(message);
  });
  InstallDevTools();
}

Playtest::Playtest(Engine& engine, VirtualClock& clock, std::vector<std::string>& errors)
    : _engine(engine), _clock(clock), _errors(errors), _finger(engine, clock) {}

// Defined here because the unique_ptr needs the whole OffscreenSurface type to delete it, and the
// header only declares it.
Playtest::~Playtest() = default;

Playtest::Outcome Playtest::Run(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos || line[first] == '#') return Outcome::GoOn;

  Words words(line);
  Outcome outcome = Outcome::GoOn;
  // The table is built anew for each line because its actions capture this line's `words` and
  // `outcome`. Nothing is read from `words` until the chosen action runs.
  const std::map<std::string, Action> commands = {
      {"wait", [&] { _finger.Wait(words.Seconds()); }},
      {"until", [&] { Until(words); }},
      {"gone", [&] { Gone(words); }},
      {"see", [&] { See(words); }},
      {"tap", [&] { _finger.Tap(words.Next()); }},
      {"follow", [&] { Follow(words); }},
      {"hold", [&] { Hold(words); }},
      {"press", [&] { _finger.PutDown(_finger.Reach(words.Next())); }},
      {"lift", [&] { _finger.Lift(); }},
      {"drag", [&] { Drag(words); }},
      {"touch", [&] { Touch(words); }},
      {"wheel", [&] { Wheel(words); }},
      {"back", [&] { _finger.Press(Key::Escape); }},
      {"key", [&] { _finger.Press(KeyNamed(words.Next())); }},
      {"type", [&] { _finger.Type(words.Rest()); }},
      {"pause", [&] { SetPaused(true); }},
      {"resume", [&] { SetPaused(false); }},
      {"skip", [&] { _clock.Advance(words.Seconds()); }},
      {"offline", [] { Device::SetNetworkReachable(false); }},
      {"online", [] { Device::SetNetworkReachable(true); }},
      {"debug", [&] { SetDebugOption(words); }},
      {"shot", [&] { Shot(words); }},
      {"draws", [&] { Draws(words); }},
      {"screen", [] { Print(DescribeScreen()); }},
      {"state", [&] { Print(State()), _errors.clear(); }},
      {"expect", [&] { Expect(words, 0); }},
      {"await", [&] { Expect(words, words.Seconds()); }},
      {"restart", [&] { outcome = Outcome::Restart; }},
      {"quit", [&] { outcome = Outcome::Quit; }},
      {"kill", [&] { outcome = Outcome::Kill; }},
  };
  const auto command = commands.find(words.Next());
  if (command == commands.end()) throw std::runtime_error("unknown command");
  command->second();
  // A quit that the game asked for wins over whatever the command returned.
  return Engine::IsQuitRequested() ? Outcome::Quit : outcome;
}

void Playtest::Until(Words& words) {
  // Taken in a statement of its own, so that the query is read before the seconds.
  const auto query = words.Next();
  if (!_finger.WaitUntil([&] { return Finger::Find(query).has_value(); }, words.Seconds(), 3)) {
    throw std::runtime_error("the widget did not show");
  }
  // Appearing is not enough: the widget may still be sliding in, and the next command should meet
  // it at rest.
  _finger.LetSettle(query);
}

void Playtest::Gone(Words& words) {
  const auto query = words.Next();
  if (!_finger.WaitUntil([&] { return !Finger::Find(query); }, words.Seconds(), 3)) {
    throw std::runtime_error("the widget still shows");
  }
}

void Playtest::See(Words& words) {
  const auto query = words.Next();
  // Waits first, so that the text is read once the widget has stopped moving.
  _finger.LetSettle(query);
  const auto widget = Finger::Find(query);
  if (!widget) throw std::runtime_error("the widget is missing or hidden");
  // Part of the text is enough, and an empty expectation matches whatever the widget reads.
  if (widget->text.find(words.Rest()) == std::string::npos) throw std::runtime_error("it reads " + widget->text);
}

void Playtest::Follow(Words& words) {
  // The condition does the tapping itself. WaitUntil stops at the first true, so there is one tap
  // at most.
  if (!_finger.WaitUntil([this] { return _finger.TapArrowTarget(); }, words.Seconds(), 3)) {
    throw std::runtime_error("the tutorial points at nothing");
  }
}

void Playtest::Hold(Words& words) {
  const Vec2 point = _finger.Reach(words.Next());
  _finger.Hold(point, words.Seconds());
}

void Playtest::Drag(Words& words) {
  const Vec2 from = _finger.Reach(words.Next());
  // The two numbers are an offset in screen fractions, down being positive: "0 -0.5" drags up by
  // half the screen's height.
  _finger.Drag(from, from + ToPixels(words.Pair()));
}

// Starts from the top left corner, since points count from the lower left. On a 1000x800 screen,
// "0.5 0.25" gives (0, 800) + (500, -200) = (500, 600).
void Playtest::Touch(Words& words) { _finger.Tap(Vec2{0, Screen::Size().y} + ToPixels(words.Pair())); }

void Playtest::Wheel(Words& words) {
  const Vec2 point = _finger.Reach(words.Next());
  _finger.Wheel(point, words.Next<float>());
}

void Playtest::SetDebugOption(Words& words) {
  const auto member = words.Next();
  if (!DebugOptions::Current().Apply(member, words.Rest())) throw std::runtime_error("refused");
}

OffscreenSurface& Playtest::Surface() {
  // Made at the first picture and then kept, so a script that takes none never creates a surface.
  if (!_surface) _surface = std::make_unique<OffscreenSurface>();
  return *_surface;
}

void Playtest::Shot(Words& words) { Surface().SavePng(words.Next()); }

void Playtest::Draws(Words& words) {
  const int calls = Surface().Draw();
  // The number is the highest allowed, so a count equal to it passes.
  if (calls > words.Next<int>()) throw std::runtime_error(fmt::format("the picture took {} draw calls", calls));
}

void Playtest::Expect(Words& words, double patience) {
  const json::json_pointer path(words.Next());
  const auto relation = words.Next();
  const auto text = words.Rest();
  // Text that is valid JSON keeps its type, so 3 is a number and true a boolean. Other text
  // becomes a string: in "/battle/phase == boss", the word boss needs no quotes.
  const json wanted = json::accept(text) ? json::parse(text) : json(text);
  json found;
  const auto holds = [&] {
    const json state = State();
    found = state.contains(path) ? state[path] : json();
    // A missing or null value satisfies no relation, not even "!=". With no battle, "/battle/level
    // != 3" therefore fails instead of passing by accident.
    return !found.is_null() && Compare(found, relation, wanted);
  };
  // With no patience this is a single look. `found` keeps the value of the last look for the
  // message.
  if (!_finger.WaitUntil(holds, patience, kFramesPerLook)) throw std::runtime_error("it is " + found.dump());
}

void Playtest::SetPaused(bool isPaused) {
  // Focus goes before the pause and comes back after the resume, so the two calls mirror each
  // other.
  if (isPaused) _engine.SetFocus(false);
  _engine.SetPaused(isPaused);
  if (!isPaused) _engine.SetFocus(true);
}

json Playtest::State() const {
  json state = DescribeGameState();
  // Holds the errors logged since the `state` command last printed and cleared them, so `expect`
  // can test them under "/errors".
  state["errors"] = _errors;
  return state;
}

}  // namespace raxen
