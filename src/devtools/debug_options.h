#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "gamedata/save/data_type.h"

namespace raxen {

/// The values and actions of the debug panel. Editing a value changes nothing until an action reads it.
class DebugOptions {
 public:
  /// How the panel lists one member.
  struct Entry {
    using Target =
        std::variant<double DebugOptions::*, int DebugOptions::*, eDataType DebugOptions::*, void (DebugOptions::*)()>;

    std::string_view category;
    std::string_view member;
    Target target;
    /// Empty when the member's name serves.
    std::string_view label = {};
  };

  static DebugOptions& Current();

  /// Every member, in the panel's order.
  static const std::vector<Entry>& Entries();

  /// Runs an action, or sets a value from its text. False, and logged, for an unknown member or a text that is no
  /// value.
  bool Apply(std::string_view member, std::string_view value);

  double GemAmount = 10000;
  double GoldAmount = 10000;
  double Dice = 1000;
  double Promo = 1000;
  double EnchantAmount = 100000;
  double EqPromotionStoneAmount = 1000;
  double TicketAmount = 3;
  int LevelUpCount = 1;
  int Stage = 1;
  int Guide = 0;
  eDataType 세이브데이터타입 = eDataType::NONE;
  eDataType 로드데이터타입 = eDataType::NONE;
  int 스펙버전 = 0;
  int 언어버전 = 0;
  int CostumeIndex = 0;

  void AddGem();
  void AddGold();
  void AddDice();
  void AddPromotionStone();
  void AddES();
  void AddEPS();
  void AddTicket();
  void LevelUp();
  void Promotion();
  void MoveStage();
  void ResetGuide();
  void CompleteGuide();
  void ClearAllQuest();
  void 데이터세이브();
  void 데이터로드();
  void 스펙다운로드();
  void 언어다운로드();
  void SetKorean();
  void SetEnglish();
  void ToggleCoolTimeCheat();
  void GetAllSkill();
  void CostumeChange();
  void ResetData() {}
};

}  // namespace raxen
