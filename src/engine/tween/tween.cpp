/*
 * Runs the tweens from one table of records, which the Tween handles address by slot and id. Start
 * fills a record and queues its slot, and the Animate phase of each frame walks the queue, works
 * out how far each tween has come and hands the value to its setter. The setters and queries of
 * Tween look up the live record first and do nothing without one. Ending a tween only clears its
 * id; the slot becomes free after the next walk.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/platform/time.h"

namespace raxen {

/// Owns the tweens of the run and advances them, oldest first. Callbacks start and kill tweens while it walks, so an
/// ended one is only marked; its record is recycled after the walk.
class TweenRunner {
 public:
  struct Record {
    // Id 0 marks a free or ended record. An owner that is gone ends the tween too, without any
    // callback.
    bool IsLive() const { return id != 0 && owner; }

    uint64_t id = 0;
    Handle<const Tracked> owner;
    Tween::AnyTrack track;
    double seconds = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;
    int passes = 1;
    TweenLoop loop = TweenLoop::Restart;
    bool unscaled = false;
    Action onStep;
    Action onComplete;
  };

  TweenRunner() {
    Engine::On(FramePhase::Animate).Add([this] { AdvanceAll(); });
  }

  static TweenRunner& Get() { return PerRun<TweenRunner>(); }

  Tween Start(const Tracked& owner, float seconds, Tween::AnyTrack track) {
    if (_freeSlots.empty()) {
      _freeSlots.push_back(static_cast<uint32_t>(_records.size()));
      _records.emplace_back();
    }
    Tween tween;
    // A tween started by a callback during the walk lies beyond the count taken at its beginning,
    // so it first advances in the next frame.
    tween._slot = _order.emplace_back(_freeSlots.back());
    // Ids start at 1 and are not reused. If slot 3 passes from id 7 to id 12, an old handle with
    // id 7 no longer matches.
    tween._id = ++_lastId;
    _freeSlots.pop_back();

    Record& record = _records[tween._slot];
    record.id = tween._id;
    record.owner = &owner;
    record.track = std::move(track);
    // Negative lengths and NaN become 0, which ends the tween at its first advance after the
    // delay.
    record.seconds = seconds > 0 ? seconds : 0;
    return tween;
  }

  /// Applies `change` to the tween's record, if it still runs.
  template <class Change>
  static Tween With(Tween tween, Change change) {
    if (tween._id == 0) return tween;
    auto& records = Get()._records;
    if (tween._slot < records.size() && records[tween._slot].id == tween._id && records[tween._slot].IsLive()) {
      change(records[tween._slot]);
    }
    return tween;
  }

  void KillAll(const Tracked& owner, bool complete) {
    // Completion callbacks may append to `_order`, hence the index and the fixed count. Tweens
    // they start are spared.
    for (size_t i = 0, count = _order.size(); i < count; ++i) {
      Record& record = _records[_order[i]];
      if (record.IsLive() && record.owner == &owner) End(record, complete);
    }
  }

  static void End(Record& record, bool complete) {
    // Cleared before any callback, so one that kills this tween again finds it over and can't run
    // the completion twice.
    record.id = 0;
    if (!complete) return;
    // A yoyo of 2 passes ends at its start, one of 3 at its target. For kForever, -1 % 2 is -1, so
    // completing an endless one goes to the target.
    const bool endsBackwards = record.loop == TweenLoop::Yoyo && record.passes % 2 == 0;
    Show(record, endsBackwards ? 0 : 1);
    if (record.onComplete) record.onComplete();
  }

 private:
  /// Frame lengths are floats, and thirty of 1/60 s should make half a second.
  static constexpr double kSlack = 1e-5;

  void AdvanceAll() {
    for (size_t i = 0, count = _order.size(); i < count; ++i) {
      Record& record = _records[_order[i]];
      if (!record.IsLive()) continue;
      try {
        Advance(record);
      } catch (...) {
        // An exception from a setter or callback ends this tween alone, and the walk goes on.
        record.id = 0;
        Log::CurrentException();
      }
    }
    // Waits until the walk is over, so that no slot is reused while its callback still runs. The
    // predicate has a side effect, but erase_if applies it once to each slot.
    std::erase_if(_order, [this](uint32_t slot) { return TryRecycle(slot); });
  }

  static void Advance(Record& record) {
    record.elapsed += record.unscaled ? Time::UnscaledDelta() : Time::Delta();
    const double time = record.elapsed - record.delay;
    if (time < 0) return;

    // An endless tween without length would divide by zero below, so it counts as ended instead.
    const bool isEndless = record.passes == Tween::kForever && record.seconds > 0;
    if (!isEndless && time + kSlack >= record.seconds * record.passes) return End(record, true);

    double pass = 0;
    // With 0.5 seconds a pass, a time of 0.7 gives 1.4: pass 1, part 0.4. A yoyo plays pass 1
    // backwards and shows 0.6.
    const auto part = static_cast<float>(std::modf(time / record.seconds, &pass));
    const bool isBackwards = record.loop == TweenLoop::Yoyo && std::fmod(pass, 2) != 0;
    Show(record, isBackwards ? 1 - part : part);
  }

  static void Show(Record& record, float part) {
    const float way = record.curve ? record.curve(part) : Eased(record.ease, part);
    const auto apply = [way](auto& track) {
      // Reads the start at the first value shown and drops the getter, so later steps keep that
      // start.
      if (track.get) track.from = std::exchange(track.get, nullptr)();
      // Interpolating can miss the end by a rounding error.
      track.set(way == 1 ? track.to : Lerp(track.from, track.to, way));
    };
    std::visit(apply, record.track);
    if (record.onStep) record.onStep();
  }

  bool TryRecycle(uint32_t slot) {
    if (_records[slot].IsLive()) return false;
    // Also releases the callbacks and whatever they captured.
    _records[slot] = {};
    _freeSlots.push_back(slot);
    return true;
  }

  // A deque, so that a record stays in place while its callback starts other tweens.
  std::deque<Record> _records;
  std::vector<uint32_t> _freeSlots;
  // The slots in use, in the order of their start, which differs from slot order once slots are
  // reused.
  std::vector<uint32_t> _order;
  uint64_t _lastId = 0;
};

Tween Tween::Start(const Tracked& owner, float seconds, AnyTrack track) {
  return TweenRunner::Get().Start(owner, seconds, std::move(track));
}

void Tween::KillAll(const Tracked& owner, bool complete) { TweenRunner::Get().KillAll(owner, complete); }

// Has no effect on a tween with a curve, which takes precedence.
Tween Tween::SetEase(Ease ease) const {
  return TweenRunner::With(*this, [&](auto& record) { record.ease = ease; });
}

Tween Tween::SetCurve(std::function<float(float)> curve) const {
  return TweenRunner::With(*this, [&](auto& record) { record.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return TweenRunner::With(*this, [&](auto& record) { record.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, TweenLoop loop) const {
  return TweenRunner::With(*this, [&](auto& record) {
    // Counts of 0 and 1 both mean a single pass, and any negative count means forever.
    record.passes = count < 0 ? kForever : std::max(count, 1);
    record.loop = loop;
  });
}

Tween Tween::SetUnscaled(bool unscaled) const {
  return TweenRunner::With(*this, [&](auto& record) { record.unscaled = unscaled; });
}

Tween Tween::OnStep(Action callback) const {
  return TweenRunner::With(*this, [&](auto& record) { record.onStep = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return TweenRunner::With(*this, [&](auto& record) { record.onComplete = std::move(callback); });
}

// With calls the lambda only for a live record. A tween waiting out its delay counts as running;
// one inside its completion callback does not.
bool Tween::IsRunning() const {
  bool isRunning = false;
  TweenRunner::With(*this, [&](auto&) { isRunning = true; });
  return isRunning;
}

void Tween::Kill(bool complete) const {
  TweenRunner::With(*this, [&](auto& record) { TweenRunner::End(record, complete); });
}

}  // namespace raxen
