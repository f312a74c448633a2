/*
 * Assembles the user interface as a set of canvases, each on its own kit::Layer, and attaches the
 * widgets to them as parts. BuildGameUi runs the builders in a fixed order: notices, screens, HUD,
 * first steps. The order matters because layouts reach other singletons; the equipment toast in
 * the HUD, for one, registers its panel with NoticeLane, which comes with the notices. Afterwards
 * the toasts are driven through their own Instance() or by events, not from here.
 */
#include "ui/game_ui.h"

#include "ui/framework/canvases.h"
#include "ui/framework/notice_lane.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_popup_currency.h"
#include "ui/framework/ui_popup_item_info.h"
#include "ui/framework/ui_popup_offline_reward.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_reward_popup.h"
#include "ui/framework/ui_toast_equipment.h"
#include "ui/framework/ui_toasts.h"
#include "ui/guide/guide_flows.h"
#include "ui/guide/ui_tutorial.h"
#include "ui/hud/hud_veil.h"
#include "ui/hud/ui_battle_remain_time.h"
#include "ui/hud/ui_boss_healthbar.h"
#include "ui/hud/ui_bottom_menu.h"
#include "ui/hud/ui_content_unlock.h"
#include "ui/hud/ui_drop_item_panel.h"
#include "ui/hud/ui_dungeon_bars.h"
#include "ui/hud/ui_dungeon_info_panel.h"
#include "ui/hud/ui_guide.h"
#include "ui/hud/ui_health_gauge.h"
#include "ui/hud/ui_raxen_gauge.h"
#include "ui/hud/ui_skill_bar.h"
#include "ui/hud/ui_stage_boss_gauge.h"
#include "ui/hud/ui_top_sub_menu.h"
#include "ui/hud/ui_user_level.h"
#include "ui/kit/kit.h"
#include "ui/popups/ui_popup_option.h"
#include "ui/popups/ui_popup_sleep.h"
#include "ui/screens/costume/ui_costume.h"
#include "ui/screens/dungeon/ui_dungeon.h"
#include "ui/screens/dungeon/ui_dungeon_enter_popup.h"
#include "ui/screens/dungeon/ui_dungeon_exit_popup.h"
#include "ui/screens/dungeon/ui_dungeon_sweep_popup.h"
#include "ui/screens/equipment/ui_equipment.h"
#include "ui/screens/growth/ui_player.h"
#include "ui/screens/growth/ui_player_promotion_popup.h"
#include "ui/screens/growth/ui_popup_stat.h"
#include "ui/screens/quest/ui_quest.h"
#include "ui/screens/skill/ui_skill.h"
#include "ui/screens/stage_select/ui_stage_select.h"
#include "ui/screens/summon/ui_gacha.h"
#include "ui/screens/summon/ui_gacha_popup_percent.h"
#include "ui/screens/summon/ui_gacha_popup_result.h"
#include "ui/story/speech_bubble_canvas.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_intro_cut_scene.h"

namespace raxen {

namespace {

void BuildHud() {
  const kit::Node hud = kit::MakeCanvas("Hud", kit::Layer::Hud).With<HudVeil>();
  hud.Part<UI_UserLevel>();
  hud.Part<UI_BattleTitle>();
  hud.Part<UI_StageBossGauge>();
  hud.Part<UI_BossHealthbar>();
  hud.Part<UI_GoblinDungeonProgressBar>();
  hud.Part<UI_EquipmentDungeonProgressBar>();
  hud.Part<UI_DragonDungeonHealthBar>();
  hud.Part<UI_DragonDungeonGroggyBar>();
  hud.Part<UI_TowerDungeonHealthBar>();
  hud.Part<UI_DungeonInfoPanel>();
  hud.Part<UI_BattleRemainTime>();
  hud.Part<UI_DropItemPanel>();
  hud.Part<UI_HealthGauge>();
  hud.Part<UI_RaxenGauge>();
  hud.Part<UI_SkillBar>();
  hud.Part<Canvas_TopRight>();
  hud.Part<UI_TopSubMenu>();
  hud.Part<UI_Guide>();
  hud.Part<UI_BottomMenu>();
  // Lies in the HUD and not on the Toasts canvas, although its layout registers its panel with the
  // NoticeLane there. It hides itself at start and comes back through Open.
  hud.Part<UI_Toast_Equipment>();
}

// A screen is created, and so hidden, in this order; the one opened last is in front.
void BuildScreens() {
  const kit::Node screens = kit::MakeCanvas("Screens", kit::Layer::Screens).With<Canvas_Popup>();
  screens.Part<UI_Player>();
  screens.Part<UI_Popup_Stat>();
  screens.Part<UI_Popup_Promotion_Clear>();
  screens.Part<UI_Equipment>();
  screens.Part<UI_Gacha_Popup_Percent>();
  screens.Part<UI_Gacha_Popup_Result>();
  screens.Part<UI_Gacha>();
  screens.Part<UI_Skill>();
  screens.Part<UI_Costume>();
  screens.Part<UI_Dungeon>();
  screens.Part<UI_Dungeon_EnterPopup>();
  screens.Part<UI_Dungeon_SweepPopup>();
  screens.Part<UI_Dungeon_ExitPopup>();
  screens.Part<UI_Popup_Currency>();
  screens.Part<UI_Quest>();
  screens.Part<UI_StageSelect>();
  screens.Part<UI_Popup_Option>();
  // Has a canvas and a layer of its own, apart from the screens above.
  kit::MakeCanvas("Sleep", kit::Layer::Sleep).Part<UI_Popup_Sleep>();
}

void BuildFirstSteps() {
  const kit::Node story = kit::MakeCanvas("Story", kit::Layer::Story);
  story.Part<SpeechBubbleCanvas>();
  story.Part<UI_Dialogue>();
  story.Part<UI_IntroCutScene>();
  // GuideFlow asks UI_Tutorial::Instance() whether the arrow is shown, so the overlay is built
  // before the guide flows.
  kit::MakeCanvas("Tutorial", kit::Layer::Tutorial).Part<UI_Tutorial>();
  BuildGuideFlows();
}

}  // namespace

void BuildGameUi() {
  // Made here and not in BuildNotices, so a scene that calls only BuildNotices gets no UIManager
  // from it.
  SceneObject::Create("UIManager").AddComponent<UIManager>();
  BuildNotices();
  BuildScreens();
  BuildHud();
  // Comes last: a guide flow for clearing a stage calls UI_StageBossGauge, which the HUD step has
  // built by then.
  BuildFirstSteps();
}

void BuildNotices() {
  const kit::Node notices = kit::MakeCanvas("Notices", kit::Layer::Notices);
  notices.Part<UI_RewardPopup>();
  notices.Part<UI_Popup_OfflineReward>();

  // NoticeLane joins the canvas before its first part, because the layouts of the power and
  // message toasts call NoticeLane::Instance().
  const kit::Node toasts = kit::MakeCanvas("Toasts", kit::Layer::Toasts).With<NoticeLane>();
  toasts.Part<UI_Toast_PlayerPower>();
  // Placed in the middle by its own layout; it does not register with the lane.
  toasts.Part<UI_Toast_RuneResult>();
  toasts.Part<UI_Toast_Message>();
  toasts.Part<UI_Popup_ItemInfo>();

  // The fight's banners stay behind whatever screen the player is busy with.
  const kit::Node banners = kit::MakeCanvas("Banners", kit::Layer::Banners);
  banners.Part<UI_ContentUnlock>();
  // Listens for the LevelUp event from its creation on, so building it is enough for the banner to
  // appear.
  banners.Part<UI_Toast_Levelup>();
  banners.Part<UI_Toast_StageAlert>();
  banners.Part<UI_Toast_StageClear>();

  kit::MakeCanvas("Dialogs", kit::Layer::Dialogs).Part<UI_Popup_OK>();
}

}  // namespace raxen
