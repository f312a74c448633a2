/*
 * Finds the display name of a stat, first in the localized texts and then in a built-in table
 * indexed by the value of Enum_StatType. The static_assert compares only the number of names, so a
 * new stat needs its name at the same position.
 */
#include "gamedata/spec/string_value.h"

#include "engine/core/numeric.h"
#include "framework/debug.h"
#include "framework/string_extension.h"
#include "gamedata/spec/localize.h"

namespace raxen {
namespace {

// clang-format off
constexpr std::string_view kBuiltInStatNames[] = {
    "공격력", "체력", "공격속도", "이동속도", "치명타 확률",
    "치명타 데미지", "회심의 일격 확률", "회심의 일격 데미지", "스킬 데미지", "보스 데미지",
    "근접피해 감소", "원거리피해 감소", "회피율", "생명력 흡수", "재사용 대기시간 감소",
    "치명타 피해 감소", "상태이상 저항", "데미지 증폭", "체력 증폭", "골드 획득량 증가",
    "경험치 획득량 증가", "강화석 획득량 증가", "아이템 획득량 증가", "광폭화 데미지", "광폭화 공격속도",
    "광폭화 치명타 확률", "광폭화 치명타 데미지", "광폭화 지속시간", "감지 거리", "사정 거리",
};
// clang-format on
static_assert(CountOf(kBuiltInStatNames) == static_cast<int>(Enum_StatType::Count));

}  // namespace

std::string StringValue::GetStatName(Enum_StatType stat) {
  const int index = static_cast<int>(stat);
  // Rows take their stats from plain document numbers, so the index is checked before it reaches
  // the table.
  if (!HasIndex(kBuiltInStatNames, index)) {
    Debug::LogError(Format("{0}타입 이름이 정의되지않았습니다.", stat));
    return {};
  }
  std::string name = Localize::GetString(Format("Stat_{0}", stat));
  if (EFG::String::StringExtension::Trim(name).empty()) name = kBuiltInStatNames[index];
  return name;
}

std::string StringValue::GetGradeName(Enum_ItemGrade) { return {}; }

}  // namespace raxen
