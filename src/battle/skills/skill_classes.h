#pragma once

namespace raxen {

class SceneObject;

/// Adds a child to `parent` for each row of the skill table, with the row's class, visual effect and preset.
void AddPlayerSkills(SceneObject& parent);

/// Adds a child to `parent` for each equipment set, in the order of their ids.
void AddEquipmentSetSkills(SceneObject& parent);

}  // namespace raxen
