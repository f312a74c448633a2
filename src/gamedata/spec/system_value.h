/*
 * Gathers compile-time game constants in a struct without state; code reads them as SystemValue
 * members and no object is needed. They are built into the program, so changing one takes a
 * rebuild, unlike a value in the design tables.
 */
#pragma once

namespace raxen {

/// Fixed game constants that no table carries.
struct SystemValue {
  static constexpr int GACHA_DAILY_LIMIT = 3;
  static constexpr int RUNE_DAILY_LIMIT = 3;
  static constexpr int RUNE_DURATUIN = 1800;
  static constexpr float SKILL_DISTANCE_BLOCK_SIZE = 1.0f;
  static constexpr int SKILL_MAX_SLOT_COUNT = 6;
  static constexpr int SKILL_MAX_LEVEL = 10;
  // SpecGachaType rows carry small and big prices of their own, which a change here does not
  // touch.
  static constexpr int GACHA_EQUIPMENT_SMALL_PRICE = 1000;
  static constexpr int GACHA_EQUIPMENT_BIG_PRICE = 3000;
  static constexpr int GACHA_RING_SMALL_PRICE = 1000;
  static constexpr int GACHA_RING_BIG_PRICE = 3000;
  static constexpr int GACHA_SKILL_SMALL_PRICE = 1000;
  static constexpr int GACHA_SKILL_BIG_PRICE = 3000;
  static constexpr int MINIMUM_SAVE_PERIOD = 1;
  static constexpr float BOSS_DUNGEON_LIMIT_TIME = 20.0f;
  static constexpr float TREASURE_DUNGEON_LIMIT_TIME = 10.0f;
  static constexpr float SMITH_DUNGEON_LIMIT_TIME = 50.0f;
  static constexpr float PROMOTION_BATTLE_LIMIT_TIME = 50.0f;
  static constexpr int DUNGEON_DAILY_TICKET_AMOUNT = 3;
  static constexpr int MINIMUM_RECONNECT_MINUTE = 5;
  // 720 minutes are 12 hours.
  static constexpr int MAXIMUM_RECONNECT_MINUTE = 720;
  static constexpr int TICKET_PACKAGE_DAILY_LIMIT = 1;
  static constexpr int STAT_RESET_PRICE = 2000;
  static constexpr float SLEEP_TIMER = 60.0f;
};

}  // namespace raxen
