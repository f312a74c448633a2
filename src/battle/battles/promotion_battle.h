#pragma once

#include "battle/battles/battle.h"
#include "battle/characters/monster_event.h"
#include "framework/game_event_manager.h"

namespace raxen {

class ArenaBossObject;
struct SpecPromotionStage;

/// The duel that ends a rank, which is the battle's level. A win raises the rank; a loss leads to the panel where the
/// hero can be made stronger.
class PromotionBattle final : public Battle, public GameEventListener<MonsterEvent> {
 public:
  PromotionBattle();

  std::string GetBattleTitle() const override;
  void OnGameEvent(MonsterEvent e) override;

 private:
  void OnCreate() override;
  void OnBattleInit() override;
  void OnBattleStart() override;
  void OnBattleClear() override;
  void OnBattleFail() override;
  void OnBattleFinish() override;

  void SpawnBoss(Vec3 position);
  Task<> DelayStageFinish();
  Task<> LeaveInDefeat();
  Task<> OfferPromotionPanel();

  const SpecPromotionStage* stageSpecData = nullptr;
  ArenaBossObject* promotionMonsterObject = nullptr;
};

}  // namespace raxen
