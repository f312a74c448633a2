/*
 * Keeps the scene tree: it links objects to parents and siblings, works out their places and
 * attaches components. An object stands in its parent's list of children or among the World's
 * roots, and Siblings picks the list by `_parent`. Places are stored relative to the parent, and
 * world values are worked out along the chain of parents on each call.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/numeric.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace raxen {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children go before the object's own components, which are then removed from last to first; a
  // vector's own clean-up promises no such order.
  for (SceneObject* child : _children) delete child;
  while (!_components.empty()) _components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  object->_parent = parent;
  object->_activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
  object->Siblings().push_back(object);
  ++World::Get()._treeVersion;
  return *object;
}

void SceneObject::Destroy() { World::Get()._doomed.push_back(this); }

void SceneObject::KeepAcrossScenes() {
  _keptAcrossScenes = true;
  if (_parent != nullptr) _parent->KeepAcrossScenes();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  World::Get().UpdateActivity(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == _parent) return;
  // IsWithin counts the object itself, so making it its own parent throws too.
  if (parent != nullptr && parent->IsWithin(*this)) throw std::logic_error(_name + " cannot be put below itself");
  // Both the world position and the old sibling list depend on `_parent`, so they are used before
  // it changes. Rotation and scale keep their local values.
  const Vec3 position = Position();
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  if (keepWorldPosition) SetPosition(position);
  World::Get().UpdateActivity(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  for (SceneObject* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path is not found here, the search goes on to the next child of the
    // same name.
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts among the others, as the object has just been taken out: in a list of three,
  // an index of 5 becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, CountOf(siblings)), this);
  ++World::Get()._treeVersion;
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(CountOf(Siblings())); }

Vec3 SceneObject::Position() const {
  Vec3 position = _position;
  for (const SceneObject* above = _parent; above != nullptr; above = above->_parent) {
    // Only x and y are turned and scaled by the ancestors; z is simply added up.
    position = {above->LocalToParent().Apply(position.XY()), position.z + above->_position.z};
  }
  return position;
}

void SceneObject::SetPosition(Vec3 position) {
  _position = _parent == nullptr
                  ? position
                  : Vec3(_parent->LocalToWorld().Inverse().Apply(position.XY()), position.z - _parent->Position().z);
}

float SceneObject::Rotation() const { return _parent == nullptr ? _rotation : _parent->Rotation() + _rotation; }

void SceneObject::SetRotation(float degrees) {
  // Below a parent turned by 30 degrees, asking for 90 stores 60.
  _rotation = _parent == nullptr ? degrees : degrees - _parent->Rotation();
}

Affine SceneObject::LocalToWorld() const {
  return _parent == nullptr ? LocalToParent() : _parent->LocalToWorld() * LocalToParent();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before OnAttach, which may already ask for Object(). The reference is to the component
  // itself, not to its slot, so it holds even if OnAttach adds more components and the vector
  // grows.
  attached._object = this;
  attached.OnAttach();
  ++World::Get()._treeVersion;
  World::Get().Settle(attached);
  return attached;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent != nullptr ? _parent->_children : World::Get()._roots;
}

}  // namespace raxen
