#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace raxen {

class Component;

/// A node of the scene tree: a name, a place, an active flag, components and children. It is owned by its parent, or
/// by the World when it has none.
class SceneObject final : public Tracked {
 public:
  ~SceneObject();

  /// Makes an empty, active object as the last child of `parent`, or at the top of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  SceneObject& CreateChild(std::string name) { return Create(std::move(name), this); }

  /// Destroys the object and all below it at the end of the frame.
  void Destroy();

  /// Lets the whole tree that this object is in outlive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The object's own flag; and whether that of every ancestor is on as well.
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The tree.

  SceneObject* Parent() const { return _parent; }
  std::span<SceneObject* const> Children() const { return _children; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  bool IsWithin(const SceneObject& ancestor) const;

  /// The descendant at a path of names joined with "/", or null.
  SceneObject* Find(std::string_view path);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The place, relative to the parent and in the world.

  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position) { _position = position; }
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees) { _rotation = degrees; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale) { _scale = scale; }
  Affine LocalToParent() const { return Affine::From(_position.XY(), _rotation, _scale); }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec3 Right() const { return Vec2::AtAngle(Rotation()); }
  Affine LocalToWorld() const;

  // Components.

  /// Adds a component. On an active object its creation step runs at once, unless World::Build is under way.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  /// The first component that is a T, or null. T may be an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? *found : AddComponent<T>();
  }

  /// Searches this object and then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found != nullptr || _parent == nullptr ? found : _parent->GetComponentInParent<T>();
  }

  /// Searches this object and then, depth first, the descendants that are not hidden below it.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const {
    T* found = GetComponent<T>();
    for (size_t i = 0; found == nullptr && i < _children.size(); ++i) {
      if (includeHidden || _children[i]->_activeSelf) found = _children[i]->GetComponentInChildren<T>(includeHidden);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
    std::vector<T*> found;
    Collect(found, includeHidden);
    return found;
  }

 private:
  friend class World;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<T*>& found, bool includeHidden) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : _children) {
      if (includeHidden || child->_activeSelf) child->Collect(found, includeHidden);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;

  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _position;
  float _rotation = 0;
  Vec2 _scale{1, 1};
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _keptAcrossScenes = false;
  bool _dying = false;
};

/// An object template: a function that furnishes a new, empty object and returns its main component. World::Instantiate
/// makes copies of it.
template <class T>
using Prefab = std::function<T&(SceneObject& object)>;

}  // namespace raxen
