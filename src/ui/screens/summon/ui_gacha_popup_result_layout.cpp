/*
 * Builds the result popup and arranges its cards. Layout binds the widgets, among them the grid in
 * _table, which must exist before AddCard can put cards into it. LayoutCards then sets how many
 * cards are active and how large the grid appears. Cards are kept from summon to summon, and the
 * five card lists grow together, so one index means the same card in all of them.
 */
#include <algorithm>

#include "engine/core/numeric.h"
#include "engine/particles/particle_effect.h"
#include "engine/widgets/layout.h"
#include "ui/framework/ui_currency.h"
#include "ui/framework/ui_reward_slot.h"
#include "ui/kit/kit.h"
#include "ui/screens/summon/summon_button.h"
#include "ui/screens/summon/ui_gacha_level_slider.h"
#include "ui/screens/summon/ui_gacha_popup_result.h"
#include "ui/screens/summon/ui_gacha_spotlight.h"

namespace raxen {

namespace {

// The room that the scaled grid has to fit into.
constexpr Vec2 kTableSize{1760, 560};
constexpr float kLargestCardScale = 1.55f;
constexpr int kFewCards = 10;

}  // namespace

void UI_Gacha_Popup_Result::Layout(kit::Node root) {
  root.Backed(kit::Shape::Plain, kit::kInk).Blocks();
  root.Panel(kit::Shape::Glow, kit::kRim.WithAlpha(0.7f)).Sized(2600, 1500);
  root.Panel(kit::Shape::Rays, kit::kGold.WithAlpha(0.22f)).Sized(2400).Spins().Bind(FIELD(_imgRays));
  root.Effect("ui_embers");

  auto page = root.Box("Page").Sized(1840, 1020);
  page.Text(kit::Type::Banner, FIELD(_txtTitle)).At(anchor::kTop, 0, -kit::kTightGap).Tint(kit::kGold);
  page.Part(FIELD(_uiCurrency)).At(anchor::kTopRight, 0, -kit::kGap);
  page.Part(FIELD(_gachaLevelSlider), false).Width(1100).At(anchor::kBottom, 0, 168);

  auto table = page.Grid({kit::kItemSize, kit::kItemSize}, 0, kit::kWideGap).Align(anchor::kCenter);
  table.Sized(kTableSize.x, kTableSize.y).At(anchor::kCenter, 0, 88).Bind(FIELD(_table));
  table.Object().GetComponent<Grid>()->SetAlignsShortLine(true);

  auto buttons = page.Row(kit::kWideGap).Width(760).At(anchor::kBottom).Bind(FIELD(_canvasGroupButtons));
  buttons.Secondary({}, "UI_OK", HANDLER(Close)).Height(140);
  AddPaidSummonButton(buttons, FIELD(_btnReGachaButton), FIELD(_txtLastGachaAmount), FIELD(_txtLastGachaPrice),
                      HANDLER(OnClickReGacha));

  root.Part(FIELD(_spotlight)).Hidden();
  // Apart from the buttons and over the spotlight, so that a run of summons can be stopped at any moment.
  root.Check(FIELD(_toggleContinousGacha), "UISummon_Continuous", {}).At(anchor::kCenter, 590, -440);
}

void UI_Gacha_Popup_Result::LayoutCards(int count) {
  while (CountOf(_cards) < count) AddCard();
  // Goes over all cards and not just `count`, so that those left from a larger summon are hidden.
  // Each card is also turned face down again, with its slot closed and both effects off.
  for (int i = 0; i < CountOf(_cards); ++i) {
    _cards[i]->SetActive(i < count);
    _cardBacks[i]->SetActive(true);
    _gachaResultSlots[i]->Close();
    _slotParticle[i]->Object().SetActive(false);
    _slotEpicParticle[i]->Object().SetActive(false);
  }

  // Few cards are shown large; many shrink until they fit.
  const int columns = count <= kFewCards ? kFewCards / 2 : kFewCards;
  // Rounds up: 11 cards in 10 columns give (11 + 9) / 10 = 2 rows. At least one row is kept, so
  // that an empty result does not divide by zero below.
  const int rows = std::max((count + columns - 1) / columns, 1);
  // The distance from one card to the next, gap included.
  const float pitch = kit::kItemSize + kit::kWideGap;
  // The tightest limit wins. Ten cards make 5 columns and 2 rows, allowing 352 / pitch across and
  // 280 / pitch down, so height decides unless the cap is lower. Thirty cards make 10 columns and
  // 3 rows, allowing 176 / pitch across and about 187 / pitch down, so width decides.
  const float scale = std::min({kLargestCardScale, kTableSize.x / (pitch * static_cast<float>(columns)),
                                kTableSize.y / (pitch * static_cast<float>(rows))});
  _table->GetComponent<Grid>()->SetColumns(columns);
  _table->Object().SetLocalScale({scale, scale});
}

void UI_Gacha_Popup_Result::AddCard() {
  // Each Bind here adds one entry to its list; leaving one out would shift that list against the
  // others.
  auto card = kit::Node(*_table).Box("Card").Bind(FIELD(_cards));
  card.Panel(kit::Shape::Card).Bind(FIELD(_cardBacks)).Literal(kit::Type::Banner, "?").Tint(kit::kRim);
  card.Part(FIELD(_gachaResultSlots)).Hidden().Pops();
  // Only a first effect; TurnCard sets the one for the card's grade.
  card.Effect("ui_summon_0", FIELD(_slotParticle)).Hidden();
  card.Effect("ui_summon_epic", FIELD(_slotEpicParticle)).Hidden();
}

}  // namespace raxen
