#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace raxen {

/// When in the frame a waiting routine is looked at.
enum class ResumePoint { AfterFrameStep, EndOfFrame };

namespace detail {

/// What a routine is waiting for. It lives in the waiting coroutine's frame.
class Wait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const noexcept {}

  virtual bool IsOver() = 0;
  virtual ResumePoint Point() const { return ResumePoint::AfterFrameStep; }

 protected:
  ~Wait() = default;
};

/// Names the coroutine that the running routine goes on with. Control passes through the scheduler's loop rather than
/// from frame to frame, so that the stack never grows and a stop takes hold at every co_await.
void ContinueWith(std::coroutine_handle<> next);

struct PromiseBase {
  struct ReturnToAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept { ContinueWith(awaiter); }
    void await_resume() const noexcept {}

    std::coroutine_handle<> awaiter;
  };

  // Frames are recycled: fighters start a routine with every swing.
  static void* operator new(size_t size);
  static void operator delete(void* frame, size_t size);

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToAwaiter final_suspend() const noexcept { return {awaiter}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> awaiter;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const {}
};

}  // namespace detail

/// A coroutine that gives a T. It does nothing until it is awaited, or started as a routine (see routine.h). An
/// exception passes to its awaiter, and at the top is logged.
///
/// Pass parameters by value, and never write a capturing lambda as a coroutine. g++ 12 miscompiles a co_await
/// expression that holds a lambda capturing an owning value, an aggregate temporary or a ?: of strings, and
/// `if (co_await x)`: put those in named locals.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> awaiter) {
    _frame.promise().awaiter = awaiter;
    detail::ContinueWith(_frame);
  }
  T await_resume() {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().result);
  }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

}  // namespace raxen
