#pragma once

// The classes of all fourteen save parts, for the few files that deal with every one of them.

#include "gamedata/progression/equipment_data.h"
#include "gamedata/progression/gacha_data.h"
#include "gamedata/progression/gold_growth_data.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/progression/rune_growth_data.h"
#include "gamedata/progression/skill_data.h"
#include "gamedata/progression/stat_growth_data.h"
#include "gamedata/save/costume_data.h"
#include "gamedata/save/currency_data.h"
#include "gamedata/save/dungeon_data.h"
#include "gamedata/save/guide_data.h"
#include "gamedata/save/quest_data.h"
#include "gamedata/save/stage_data.h"
#include "gamedata/save/user_data.h"
