#pragma once

namespace raxen {

/// Opens the dialog that names the rank at which a locked skill slot opens.
void ExplainSkillSlotLock(int slotIndex);

}  // namespace raxen
