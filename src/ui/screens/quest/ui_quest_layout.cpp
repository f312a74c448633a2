/*
 * Builds the widget trees of a quest row and of the quest screen, and fills the members through
 * which both classes later reach their widgets. The screen sets a column of tabs beside the main
 * quest and a scrolling list of rows. Adding a tab also reads that kind's quest table, so the
 * tables must be loaded before the screen is laid out.
 */
#include "gamedata/spec/spec_data_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/quest/ui_quest.h"

namespace raxen {

using kit::Type;

void UI_Quest_Slot::Layout(kit::Node root) {
  // The paddings of 14 leave 136 - 28 = 108, the size of the reward icon below; change them
  // together.
  root.Height(136).Backed(kit::Shape::Card).AsRow(kit::kWideGap).Padding({16, 14, 24, 14});
  auto reward = root.Item({}, FIELD(_imgRewardIcon)).Sized(108);
  reward.Text(Type::SmallNumber, FIELD(_txtRewardAmount)).Dock(anchor::kBottom, 32, 8).Align(anchor::kRight);

  auto task = root.Column(kit::kTightGap).Grow().Align(anchor::kLeft);
  task.Text(Type::Body, FIELD(_txtQuestTitle)).Align(anchor::kLeft);
  task.Gauge(FIELD(_sliderQuestProgress), kit::kTeal).Text(Type::SmallNumber, FIELD(_txtQuestProgress));

  root.Primary(FIELD(_btnClaim), "UIQuest_Claim", HANDLER(OnClickClaim));
  root.Secondary(FIELD(_btnLink), "UIQuest_Go", HANDLER(OnClickLink));
  root.Box().Width(kit::kButtonWidth).Bind(FIELD(_btnDisable)).Icon("kit/check", kit::kLargeIcon);
}

void UI_Quest::Layout(kit::Node root) {
  auto screen = root.Screen("UIQuest", HANDLER(Close));
  screen.Corner().Text(Type::Body, FIELD(_txtRemainTime)).Tint(kit::kDim);
  auto sides = screen.Row(kit::kWideGap).Grow();

  auto tabs = sides.Panel(kit::Shape::Well).Width(340).AsColumn().Padding(kit::kWideGap);
  size_t mostQuests = 0;
  const auto addTab = [&](Enum_QuestType type, std::string_view key) {
    // The enum value is both the place in _toggles and the argument of SelectQuestType, so it must
    // stay below 4.
    const int index = static_cast<int>(type);
    mostQuests = std::max(mostQuests, SpecDataManager::Instance().GetSpecQuest(type)->size());
    return tabs.Tab(FIELD(_toggles[index]), key, HANDLER(SelectQuestType, index)).Height(100);
  };
  addTab(Enum_QuestType::Daily, "UIQuest_Daily").RedDot(FIELD(_alarmDaily));
  addTab(Enum_QuestType::Weekly, "UIQuest_Weekly").RedDot(FIELD(_alarmWeekly));
  addTab(Enum_QuestType::Loop, "UIQuest_Loop").RedDot(FIELD(_alarmLoop));
  tabs.Spacer().Icon("icons/quest", 200).Tint(kit::kText.WithAlpha(0.25f));
  tabs.Button(kit::Tone::Leaf, {}, "UIQuest_ClaimAll", HANDLER(OnClickAllClaim)).RedDot(FIELD(_alarmClaim));

  auto quests = sides.Column(kit::kTightGap).Grow();
  quests.Part(FIELD(_mainSlot)).Panel(kit::Shape::Outline, kit::kGold).Fill(3);
  quests.Divider().Bind(FIELD(_spacerObject));
  // The tabs share one set of rows, as long as the longest table: 8 daily, 10 weekly and 5 loop
  // quests make 10 rows.
  auto list = quests.ScrollColumn(FIELD(_scroll));
  while (_slots.size() < mostQuests) list.Part(FIELD(_slots));
}

}  // namespace raxen
