/*
 * Makes the buttons at the sides of the bar, the peace mark and its countdown, and decides which
 * of them show. The constructor makes the city's buttons except the quest column, which
 * UpdateQuestColumn builds on its first call and afterwards moves or rebuilds. A button that is
 * not wanted stays null, and Show passes over it. Whatever is rebuilt on the left goes through
 * _ShowLeftSide again, because a new button knows nothing of back mode or of the tutorial's lock.
 */
#include "menu/MenuSideButtons.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "menu/TutorialState.h"

namespace {

// AniFile::MenuLanguage.
constexpr ButtonFrames kSubMenu{12, 0, 1};
constexpr ButtonFrames kQuests{8, 0, 1};
constexpr ButtonFrames kMasterBook{25, 0, 1};
constexpr ButtonFrames kVault{28, 0, 1};
constexpr Frame kShield{10, 0};
constexpr Frame kFortress{22, 0};
// AniFile::WindowCommon.
constexpr ButtonFrames kNewWorld{111, 4, 5};
constexpr ButtonFrames kBoosters{56, 0, 1};
constexpr ButtonFrames kFevers{88, 0, 1};
constexpr ButtonFrames kVip{104, 0, 1};
// AniFile::WorldLanguage.
constexpr Frame kNewWorldCaption{0, 1};

constexpr Point kPeaceMarkAt{660, 155};
constexpr Point kShieldTimeAt{581, 187};
constexpr Point kBadgeAt{28, -30};
constexpr int kBadgeZ = 10;
constexpr int kColumnGap = 30;  // Below the tutorial's icons.
constexpr int kColumnStep = 100;
constexpr size_t kQuestLock = 2;

constexpr CaptionStyle kVipCaption{
    .size = 25, .color = {255, 127, 0}, .offset = {26, 0}, .fit = {370, 50}};
constexpr Point kVipTicketAt{-192, 0};

bool IsQuestColumnLocked() {
  const std::vector<MsgButton>& locks = Game().lord().buttons;
  // A list too short to hold the flag counts as locked, so the column stays hidden until the
  // lord's flags have been filled in.
  return locks.size() <= kQuestLock || locks[kQuestLock].is_locked;
}

void MarkAsNew(const Button& button, bool is_new) {
  // The badge hangs on the button's sprite and is only ever added here; it goes when the button is
  // made anew.
  if (is_new) CreateAlertNew(button->GetSprite(), kBadgeAt, kBadgeZ);
}

void Show(const Button& button, bool visible) {
  if (button) button->SetVisible(visible);
}

}  // namespace

MenuSideButtons::MenuSideButtons(engine::Node* layer, MenuBarKind kind)
    : layer_(layer), in_city_(kind == MenuBarKind::City) {
  if (!in_city_) return;
  CreateSubMenu();
  CreatePeaceMode();
  CreateBoosters();
  const MsgAlert& alert = Game().lord().alert;
  // Fevers and the VIP reward are judged once, from the alerts as they are when the bar is made.
  if (!alert.fevers.empty()) buttons_.fevers = _Create(AniFile::WindowCommon, kFevers, {659, 345});
  if (alert.has_vip_reward) _CreateVip();
}

Button MenuSideButtons::_Create(AniFile file, ButtonFrames frames, Point at) const {
  return std::make_unique<CommonBtnText>(layer_, GetAniFile(file), frames, at);
}

void MenuSideButtons::CreatePeaceMode() {
  const AniFileData* file = GetAniFile(AniFile::MenuLanguage);
  // Both are dropped first, so the method can be called again whenever the state changes and may
  // end with no mark at all.
  shield_.reset();
  peace_mark_.reset();
  // The fortress wins over the shield, has no countdown and is shown on any kind of bar.
  if (Game().lord().alert.has_legion_fortress) {
    peace_mark_ = LayerAddSprite(layer_, file, kFortress, kPeaceMarkAt);
  } else if (in_city_ && Game().lord().is_peace_mode) {
    peace_mark_ = LayerAddSprite(layer_, file, kShield, kPeaceMarkAt);
    shield_ = std::make_unique<Timer>(layer_, StandardTimeDigits(), Game().GetNextShieldTime(),
                                      kShieldTimeAt);
  }
}

void MenuSideButtons::ProcShield() {
  if (!shield_ || !shield_->Proc()) return;
  shield_.reset();
  peace_mark_.reset();
  // Without this the next CreatePeaceMode would draw the shield again after its time has run out.
  Game().lord().is_peace_mode = false;
}

void MenuSideButtons::CreateSubMenu() {
  if (!in_city_) return;
  const LordModel& lord = Game().lord();
  buttons_.sub_menu = _Create(AniFile::MenuLanguage, kSubMenu, {70, ScreenHeight() - 250});
  buttons_.sub_menu->SetTutorialId(TriggerOBJId::MAINMENU_MENU_BTN);
  MarkAsNew(buttons_.sub_menu,
            lord.chaos_cube_on_sale || lord.has_attend_reward || lord.alert.has_recommended_reward);
  _ShowLeftSide();
}

void MenuSideButtons::CreateBoosters() {
  const bool wanted = in_city_ && !Game().lord().boosters.empty();
  // Assigning null also takes away a button whose boosters have run out.
  buttons_.boosters = wanted ? _Create(AniFile::WindowCommon, kBoosters, {660, 255}) : nullptr;
}

void MenuSideButtons::_CreateVip() {
  buttons_.vip = _Create(AniFile::WindowCommon, kVip, {kScreenCenterX, ScreenHeight() - 200});
  buttons_.vip->SetText(XeLocalizedString("VIP_REWARD_DESC"), kVipCaption);
  SpriteAddSprite(buttons_.vip->GetSprite(), CreateItemIcon("PREMIUM_TICKET", {}, 0.5f),
                  kVipTicketAt);
}

void MenuSideButtons::ShowVip(bool show) {
  // The flag is asked again, so a reward that has been claimed is not brought back by leaving back
  // mode.
  Show(buttons_.vip, show && Game().lord().alert.has_vip_reward);
}

void MenuSideButtons::UpdateQuestColumn(bool rebuild) {
  if (!in_city_) return;
  const int top = NextTutorialIconPoint().y + kColumnGap;
  // Stores the new top and gets the distance from the old one: if the column's top goes from 330
  // to 430, the buttons move by 100. It is stored before the branch below, as a rebuild places the
  // buttons by column_top_.
  const int moved = top - std::exchange(column_top_, top);
  if (rebuild || !buttons_.quests) return _CreateQuestColumn();
  if (moved == 0) return;
  // The new world button is not among them, since its place is reckoned from the bottom of the
  // screen.
  for (const Button* button : {&buttons_.quests, &buttons_.master_book, &buttons_.vault}) {
    if (*button) (*button)->SetOffsetPosY(moved);
  }
}

void MenuSideButtons::_CreateQuestColumn() {
  const MsgAlert& alert = Game().lord().alert;
  buttons_.quests = _Create(AniFile::MenuLanguage, kQuests, {46, column_top_});
  buttons_.quests->SetTutorialId(TriggerOBJId::MAINMENU_QUEST_BTN);
  MarkAsNew(buttons_.quests, alert.has_completed_daily_fixed_quest || alert.has_completed_quest ||
                                 alert.has_completed_event_quest || alert.has_event_quest);

  // Dropped first, as one from an earlier build may be left although the switch is now off. The
  // vault below is treated alike.
  buttons_.master_book.reset();
  if (Game().setting().event_switch.enable_master_wiki) {
    buttons_.master_book =
        _Create(AniFile::MenuLanguage, kMasterBook, {51, column_top_ + kColumnStep});
    buttons_.master_book->SetTutorialId(TriggerOBJId::HERO_MASTERY_BTN);
    MarkAsNew(buttons_.master_book,
              alert.has_new_hero_master_wiki || alert.has_completed_master_wiki);
  }

  buttons_.vault.reset();
  if (Game().legion.vault_available)
    buttons_.vault = _Create(AniFile::MenuLanguage, kVault, {51, column_top_ + 2 * kColumnStep});

  buttons_.new_world = _Create(AniFile::WindowCommon, kNewWorld, {70, ScreenHeight() - 360});
  SpriteAddSprite(buttons_.new_world->GetSprite(), GetAniFile(AniFile::WorldLanguage),
                  kNewWorldCaption, {});
  _ShowLeftSide();
}

void MenuSideButtons::SetBackMode(bool on) {
  // Remembered, so that buttons built while back mode is on come up hidden.
  back_mode_ = on;
  _ShowLeftSide();
}

void MenuSideButtons::_ShowLeftSide() {
  // The tutorial's lock hides only the three buttons of the column; the new world and the sub menu
  // go by back mode alone. Boosters, fevers and VIP are not touched here.
  const bool column = !back_mode_ && !IsQuestColumnLocked();
  Show(buttons_.quests, column);
  Show(buttons_.master_book, column);
  Show(buttons_.vault, column);
  Show(buttons_.new_world, !back_mode_);
  Show(buttons_.sub_menu, !back_mode_);
}
