/*
 * Turns stats and promotion levels into what the growth screens show: an icon, a grade, and a rank
 * text in the grade's colour.
 */
#include "ui/screens/growth/stat_display.h"

#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "gamedata/progression/promotion_data.h"
#include "gamedata/save/player_data_manager.h"
#include "gamedata/spec/color_value.h"
#include "gamedata/spec/localize.h"

namespace raxen {

// The sprite's name is built from the stat as Format prints it, so the two have to agree.
const Sprite* StatIcon(Enum_StatType stat) { return Sprite::TryFind(Format("stats/{0}", stat)); }

// The cast checks no range, so the level has to be the number of a grade.
Enum_ItemGrade RankGrade(int promotionLevel) { return static_cast<Enum_ItemGrade>(promotionLevel); }

void ShowRank(Text& text) {
  const Enum_ItemGrade grade = RankGrade(PlayerDataManager::PromotionData().CurrentPromotionLevel());
  Localize::SetLocalizeText(text, "UIGrowth_Info_RaxenRank", grade);
  text.SetColor(ColorValue::GetColorByGrade(grade));
}

}  // namespace raxen
