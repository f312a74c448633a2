#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace raxen {

class ParticleEffect;
class SceneObject;

/// Gives a skill's object a hidden child that carries the particle effect of that name.
ParticleEffect& AddSkillVFX(SceneObject& skill, std::string_view name);

/// Shows the effect at a place in the world, from its beginning.
void PlaySkillVFXAt(ParticleEffect& effect, Vec3 position);

}  // namespace raxen
