#pragma once

namespace raxen {

/// The tool hero before a practice target, with the canvas that drives him and the tool battle.
void BuildSkillToolScene();

/// A hero and a target who stand still at the world's origin, where the test damage numbers appear.
void BuildDamageTextToolScene();

}  // namespace raxen
