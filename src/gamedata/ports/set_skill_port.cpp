/*
 * Fetches the set skill port through the shared Port lookup.
 */
#include "gamedata/ports/set_skill_port.h"

#include "engine/core/port.h"

namespace raxen {

SetSkillPort& SetSkills() { return Port<SetSkillPort>::Get(); }

}  // namespace raxen
