#pragma once

#include <string_view>

#include "battle/battles/battle.h"
#include "battle/battles/boss_arena.h"

namespace raxen {

struct BlackoutPreset;

/// The dragon of the intro. He cannot die and has no mind of his own: the intro tells him what to do.
class IntroMonsterObject final : public ArenaBossObject {
 public:
  using ArenaBossObject::Init;
  void Init(int level, int monsterTypeIndex, const SkeletonDataAsset* skeletonDataAsset,
            const AttackPreset* attackPreset) override;

 private:
  void OnTakeHit(double damage, Enum_DamageType damageType, CharacterObject* from) override;
};

/// The scripted first fight of a new player: the story, the lesson on Raxen, a few seconds against the dragon, and the
/// fall into the first stage. It is neither cleared nor failed, and counts as watched once it is switched away from.
class IntroBattle final : public Battle {
 public:
  IntroBattle();

  std::string GetBattleTitle() const override { return "Intro"; }

  /// Whether the sequence is to break off. The intro cannot be left.
  bool TryExit() const { return false; }

 private:
  void OnBattleInit() override;
  void OnBattleStart() override {}
  void OnBattleClear() override {}
  void OnBattleFail() override {}
  void OnBattleFinish() override;

  /// Plays the acts below, in their order.
  Task<> PlayIntro();
  Task<> TellStory();
  Task<> Confront();
  Task<> TeachRaxen();
  Task<> Fight();
  Task<> WakeInForest();

  /// The hero's speech bubbles of one scene, one after the other.
  Task<> Speak(int scene, int lineCount);

  IntroMonsterObject* introMonsterObject = nullptr;
  const BlackoutPreset* blackoutPreset = nullptr;
  /// Whether the cut scene or the dialogue that the sequence waits for has ended.
  bool _isTold = false;
};

}  // namespace raxen
