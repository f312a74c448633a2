/*
 * Shows a banner for newly opened contents and closes it after a fixed time. Open hands each slot
 * one content, and the slot looks it up in a table of texts and icons and hides itself if there is
 * no entry. The banner appears only if at least one slot found something, and OnFrame counts its
 * time.
 */
#include "ui/hud/ui_content_unlock.h"

#include <algorithm>

#include "engine/platform/time.h"
#include "engine/render/sprite.h"
#include "gamedata/spec/localize.h"
#include "ui/kit/kit.h"

namespace raxen {

namespace {

constexpr float kDisplayTime = 5;

struct Announcement {
  Enum_ContentType content;
  std::string_view titleKey;
  std::string_view descriptionKey;
  std::string_view icon;
};

// A content without a row here is never announced. The five dungeons share one icon and differ in
// their texts.
constexpr Announcement kAnnouncements[] = {
    {Enum_ContentType::GoblinDungeon, "Dungeon_0", "Dungeon_Description_0", "icons/dungeon"},
    {Enum_ContentType::EquipmentDungeon, "Dungeon_1", "Dungeon_Description_1", "icons/dungeon"},
    {Enum_ContentType::DragonDungeon, "Dungeon_2", "Dungeon_Description_2", "icons/dungeon"},
    {Enum_ContentType::TowerDungeon, "Dungeon_3", "Dungeon_Description_3", "icons/dungeon"},
    {Enum_ContentType::KnightDungeon, "Dungeon_4", "Dungeon_Description_4", "icons/dungeon"},
    {Enum_ContentType::Summon, "UISummon", "UIContentUnlock_Summon", "icons/summon"},
    {Enum_ContentType::SummonAmulet, "UISummon_Amulet", "UIContentUnlock_SummonAmulet", "icons/summon"},
    {Enum_ContentType::Awakening, "UIGrowth_Awakening", "UIContentUnlock_Awakening", "icons/raxen"},
    {Enum_ContentType::Rune, "UIGrowth_Rune", "UIContentUnlock_Rune", "icons/hero"},
    {Enum_ContentType::EquipmentAmulet, "UIEquipment_Amulet", "UIContentUnlock_EquipmentAmulet", "icons/gear"},
};

}  // namespace

bool UI_ContentUnlock_Slot::InitUnlockData(Enum_ContentType type) {
  // Searches by the content member alone. A miss gives the end of the table, which must not be
  // read, hence the early return below.
  const auto* announcement = std::ranges::find(kAnnouncements, type, &Announcement::content);
  const bool isAnnounced = announcement != std::end(kAnnouncements);
  Object().SetActive(isAnnounced);
  if (!isAnnounced) return false;
  Localize::SetLocalizeText(*_txtContentTitle, announcement->titleKey);
  Localize::SetLocalizeText(*_txtContentDiscription, announcement->descriptionKey);
  _imgContentIcon->SetSprite(Sprite::Find(announcement->icon));
  return true;
}

void UI_ContentUnlock::Open(const std::vector<Enum_ContentType>& unlockContents) {
  bool isAnyShown = false;
  for (size_t i = 0; i < _slots.size(); ++i) {
    // Slots past the end of the list get None, which has no row, so they hide: two contents in
    // three slots leave the third hidden. With |= every slot is still updated after one has
    // succeeded.
    isAnyShown |= _slots[i]->InitUnlockData(i < unlockContents.size() ? unlockContents[i] : Enum_ContentType::None);
  }
  // Also closes a banner that was still showing, as its slots have just been emptied.
  if (!isAnyShown) return Close();
  // A banner opened over another gets the full time again.
  _timer = 0;
  SafeSetActive(true);
}

void UI_ContentUnlock::Close() { SafeSetActive(false); }

void UI_ContentUnlock::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Keeps the banner out of sight until the first Open.
  Close();
}

void UI_ContentUnlock::OnFrame() {
  _timer += Time::Delta();
  if (_timer < kDisplayTime) return;
  _timer = 0;
  Close();
}

}  // namespace raxen
