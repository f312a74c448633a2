#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace raxen {

/// Base of everything that a Handle can point to: scene objects and components.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() = default;

  /// Empties every handle ahead of the destructor, so that none is followed into a half-destroyed object.
  void ExpireHandles() { _life.reset(); }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A pointer that reads as empty once its target is destroyed. Use it for whatever may be gone first; a plain pointer
/// serves for an object's own children. Following an empty handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target) {
    if (target != nullptr) _life = static_cast<const Tracked*>(target)->_life;
  }

  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return !_life.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_life.expired()) throw std::logic_error("followed an empty handle");
    return *_target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return _life.expired(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace raxen
