#pragma once

#include "hands.h"

namespace raxen {

// What the player does between fights. Each errand starts on the stage with no screen open, does nothing when there is
// nothing to gain, and may leave screens open. He follows plain rules of thumb, and never works out what is best.

void SwitchSleepOff(Hands& hands);
void ClaimQuests(Hands& hands);

/// Takes the free summons, and spends his gems on whichever summon he has drawn least.
void Summon(Hands& hands);

/// Merges everything, improves the highest item of each kind with an equal share of the stones, and wears the best.
void TendEquipment(Hands& hands);

/// Levels all skills, and equips those of the highest grades.
void TendSkills(Hands& hands);

/// Buys the cheapest level first, with gold and with mastery points; and spends all promotion stones and runes.
void Grow(Hands& hands);

/// Only what the guide has shown: the cheapest gold training, and every mastery point on the first mastery.
void GrowAsShown(Hands& hands);

/// What the first lessons show, and no more: the first two gold rows, attack and health, and the first mastery.
void GrowInAHurry(Hands& hands);

/// Rolls the options of the worn items and then the rank's, locking the good ones.
void RollOptions(Hands& hands);

void WearNewestCostume(Hands& hands);

/// Whether a level of anything can be paid for, or a task or quest claimed, right now.
bool HasSomethingToBuyOrClaim();

}  // namespace raxen
