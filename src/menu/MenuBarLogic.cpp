// The bar's controls, what they open, and what greets the lord on entering the city.
#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "Item/DepositView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvNetAPIManager.h"
#include "Trigger/AchieveView.h"
#include "legion/BattleFieldView.h"
#include "legion/LegionVaultWindow.h"
#include "legion/LegionView.h"
#include "menu/AttendancePrivateRewardWindow.h"
#include "menu/BoosterWindow.h"
#include "menu/DefenceRetWindow.h"
#include "menu/MasterBookWindow.h"
#include "menu/MenuBar.h"
#include "menu/MenuBottomBar.h"
#include "menu/MenuEventIcon.h"
#include "menu/MenuSideButtons.h"
#include "menu/MenuTopBar.h"
#include "menu/ProductView.h"
#include "menu/ReportView.h"
#include "menu/SpecialItemWindow.h"
#include "menu/SubMenuWindow.h"
#include "menu/chat/MsgChatView.h"
#include "messages/AuthMessages.h"

using std::make_unique;

// One spot to tap and what the tap does. The list is built anew on each call of _Controls, so a
// button replaced since the last frame is picked up without any registering, and no pointer from
// it should be kept beyond the pass that asked for it.
struct MenuBar::Control {
  CommonBtnText* button;  // Null while the bar lacks it.
  std::function<void()> action;
};

// ---- The frame's step ----

int MenuBar::ProcLogic() {
  // Stands before everything else: while it holds, neither the countdowns nor the step are
  // touched, and a press already latched waits in pressed_ for a later frame.
  if (SvNetAPIManager::Get()->IsIn(NetApiType::Game)) return kBusy;
  _ProcCountdowns();
  // Comes after the countdowns, so the shield and the sale are still polled while life_ is busy.
  if (life_.busy()) return kBusy;
  switch (step_) {
    // With a window open that is not the bar's own, the controls are not polled at all and the
    // input is left to others.
    case Step::Idle: return Game().GetIsOpenWindow() ? kFree : _TouchControls();
    // The tap was latched in an earlier frame by _Press; its action runs only now, once the loop
    // over the controls is over.
    case Step::Pressed: _ProcPress(); return kOwnsInput;
    case Step::Chat:
      if (chat_->ProcLogic()) step_ = Step::Idle;
      return kBusy;
    case Step::Leaving: return kFree;
    // Every step set through _Open lands here. The callback handed to screen_ there puts the step
    // back to Idle.
    default: screen_.Poll(); return kOwnsInput;
  }
}

void MenuBar::_ProcCountdowns() {
  side_->ProcShield();
  // Once the icon is gone, _Controls lists a null button in its place, which both loops over the
  // list skip.
  if (event_icon_ && event_icon_->Proc()) event_icon_.reset();
}

// In the order in which they are tested.
std::vector<MenuBar::Control> MenuBar::_Controls() {
  // The buttons that this bar lacks are null here, so the list has the same length for every kind
  // of bar.
  const MenuSideButtons::Buttons& side = side_->buttons();
  return {
      {top_bar_->recovery_button(), [this] { GoRecoveryMenu(); }},
      {top_bar_->resource_area(), [this] { _GoProductView(ProductTab::Production); }},
      {top_bar_->action_point_area(), [this] { _GoProductView(ProductTab::BattleState); }},
      {top_bar_->unit_area(), [this] { _GoProductView(ProductTab::Army); }},
      {top_bar_->shop_button(), [this] { GoItemMenu(ShopTab::Pick); }},
      {event_icon_ ? event_icon_->button() : nullptr, [this] { GoItemMenu(ShopTab::Rune); }},
      {side.boosters.get(), [this] { GoBoosterMenu(); }},
      {side.fevers.get(), [this] { GoFeverMenu(); }},
      {side.sub_menu.get(), [this] { GoSubMenu(); }},
      {side.quests.get(), [this] { GoAchieveMenu(); }},
      {side.master_book.get(), [this] { GoMasterHero(); }},
      {side.vip.get(), [this] { SendNet_VIP(); }},
      {side.vault.get(), [this] { GoLegionVault(); }},
      {side.new_world.get(), [this] { GoNewWorld(); }},
  };
}

int MenuBar::_TouchControls() {
  // Chat is asked first, so a tap that it takes never reaches the buttons and icons below.
  if (chat_->ProcTouch()) {
    step_ = Step::Chat;
    return kBusy;
  }
  bool held = false;
  for (const auto& [button, action] : _Controls()) {
    // The first control to report a click wins and the rest are not polled in this frame, so the
    // order of the list settles overlaps. _Press takes the action by value, since the list is a
    // temporary that dies with this loop.
    if (button && button->TouchCheck(true, &held) && button->Proc()) return _Press(action);
  }
  for (auto& [id, icon] : bottom_bar_->icons()) {
    if (id == MenuIconId::Back) continue;  // The scene's to poll.
    if (icon.ProcTouch(&held) && icon.Proc()) return _Press([this, id] { SceneMove(id); });
  }
  // No click, but a finger resting on a control still claims the input, so that the scene beneath
  // does not act on the same touch.
  return held ? kOwnsInput : kFree;
}

// The action is kept rather than the button, which a reply or a timer may replace at any moment.
int MenuBar::_Press(std::function<void()> action) {
  // Nothing is run here. The action waits for the next frame in which ProcLogic reaches the
  // Pressed step.
  pressed_ = std::move(action);
  step_ = Step::Pressed;
  // A neighbour that had the same finger in its margin would click when it is next polled.
  for (const Control& control : _Controls()) {
    if (control.button) control.button->TouchEnd();
  }
  // Every icon is released, Back included, although _TouchControls leaves that one alone.
  for (auto& [id, icon] : bottom_bar_->icons()) icon.button().TouchEnd();
  return kOwnsInput;
}

void MenuBar::_ProcPress() {
  // Has to come before the action, which mostly sets a step of its own through _Open or _Leave;
  // set afterwards, Idle would overwrite it. An action that opens nothing, such as GoNewWorld
  // below the level limit, simply leaves the bar idle.
  step_ = Step::Idle;
  // The action is taken out of the member before it runs, so it runs once and may itself lead to a
  // new press being stored.
  std::exchange(pressed_, nullptr)();
}

void MenuBar::SceneMove(MenuIconId icon) {
  switch (icon) {
    case MenuIconId::Map: return kind_ == MenuBarKind::City ? GoWorld() : GoCity();
    case MenuIconId::Heroes: return GoHeroMenu();
    case MenuIconId::Legion: return GoFamilyMenu();
    case MenuIconId::Mail: return GoMailMenu();
    case MenuIconId::Storage: return GoDepositMenu();
    // The tab is left open here; GoLegionMenu picks it from the alerts.
    case MenuIconId::BattleField: return GoLegionMenu(kPendingLegionTab);
    case MenuIconId::Back: return;
  }
}

// ---- Other scenes ----

void MenuBar::GoWorld() { _Leave(SCENE_WORLDMAP); }

void MenuBar::GoCity() { _Leave(SCENE_CITY); }

void MenuBar::GoNewWorld() {
  const int limit = Game().setting().worldmap_level_limit;
  // The limit itself is enough: with a limit of 30, level 30 enters, while level 29 gets a warning
  // that names 30 and the bar stays in use.
  if (Game().lord().level >= limit) return _Leave(SCENE_NEWWORLD);
  CreateWarningMsgWindow(StringFormat(XeLocalizedString("NEW_WORLD_ENTRY_TEXT"), limit));
}

void MenuBar::_Leave(SCENE_TYPE scene) {
  // From here on ProcLogic polls no control, so a second tap cannot ask for another scene while
  // the change is under way.
  step_ = Step::Leaving;
  Scenes().SceneChange(scene);
}

// ---- Windows ----

template <typename Screen>
void MenuBar::_Open(Step step, Screen screen, std::function<void()> then) {
  step_ = step;
  screen_.Open(std::move(screen), [this, then = std::move(then)] {
    // Idle is set before the follow-up, which may open the next window and set its step. When an
    // event scene ends, for example, the step goes from EventScene to Idle and then, if an attack
    // is to be reported, to DefenceReport.
    step_ = Step::Idle;
    if (then) then();
  });
}

void MenuBar::_GoProductView(ProductTab tab) {
  // The three areas are one object to the tutorial, and the first has reported itself.
  if (tab != ProductTab::Production) ReportTriggerClick(TriggerOBJId::CITY_INFO_BTN);
  _Open(Step::Product, make_unique<ProductView>(parent_, tab, window_z_));
}

void MenuBar::GoLegionMenu(int tab) {
  // The placeholder is resolved when the window opens, so it follows the latest alerts. A raid or
  // a raid reward leads to the raid tab; anything else, a conquest or a world boss included, to
  // the battlefield tab.
  if (tab == kPendingLegionTab) {
    const MsgAlert& alert = Game().lord().alert;
    tab = alert.has_raid || alert.has_raid_reward ? kRaidTab : kBattlefieldTab;
  }
  _Open(Step::BattleField, make_unique<BattleFieldView>(parent_, tab, window_z_));
}

void MenuBar::GoHeroMenu() {
  _Open(Step::Heroes,
        make_unique<HeroView>(parent_, window_z_, HeroViewOptions{.mode = HEROVIEW_INFO}));
}

void MenuBar::GoMailMenu() {
  // Closing the mailbox has cleared its alerts.
  _Open(Step::Mail, make_unique<ReportView>(parent_, window_z_), [this] { UpdateBtnReport(); });
}

void MenuBar::GoAchieveMenu() {
  _Open(Step::Quests, make_unique<AchieveView>(parent_, window_z_),
        [this] { UpdateBtnQuest(true); });
}

void MenuBar::GoMasterHero() {
  _Open(Step::MasterBook, make_unique<MasterBookWindow>(parent_, window_z_),
        [this] { UpdateBtnQuest(true); });
}

void MenuBar::GoItemMenu(ShopTab tab) {
  _Open(Step::Shop, make_unique<ItemView>(parent_, tab, ShopView::AllTabs, window_z_));
}

void MenuBar::GoDepositMenu() {
  _Open(Step::Storage, make_unique<DepositView>(parent_, window_z_, /*as_picker=*/false));
}

void MenuBar::GoFamilyMenu() {
  _Open(Step::Legion, make_unique<LegionView>(parent_, /*tab=*/0, window_z_));
}

void MenuBar::GoLegionVault() {
  _Open(Step::Vault, make_unique<LegionVaultWindow>(parent_, window_z_));
}

void MenuBar::GoRecoveryMenu() {
  _Open(Step::Recovery, make_unique<RecoveryWindow>(parent_, RecoveryKind::Both, window_z_));
}

void MenuBar::GoBoosterMenu() {
  _Open(Step::Boosters,
        make_unique<BoosterWindow>(parent_, BoosterWindow::TYPE::Boosters, window_z_));
}

void MenuBar::GoFeverMenu() {
  // Shares its step with the boosters, as ProcLogic treats both alike and only the window's type
  // differs.
  _Open(Step::Boosters,
        make_unique<BoosterWindow>(parent_, BoosterWindow::TYPE::Fevers, window_z_));
}

void MenuBar::GoSubMenu() {
  _Open(Step::SubMenu, make_unique<SubMenuWindow>(parent_, window_z_), [this] { UpdateBtnMenu(); });
}

// ---- Entering a scene ----

// Back from a battle, the player returns to the screen that started it.
void MenuBar::_Start() {
  // At most one window is opened. When one of the three targets matches, no alerts are asked for,
  // so this visit brings no greetings either.
  if (Game().IsNowGameTargetType(game_target::kRaid)) {
    GoLegionMenu(kRaidTab);
  } else if (Game().IsNowGameTargetType(game_target::kPvp)) {
    GoLegionMenu(kBattlefieldTab);
  } else if (Game().IsNowGameTargetType(game_target::kRevenge)) {
    GoMailMenu();
  } else {
    if (kind_ == MenuBarKind::City) SendNet_Alert();
    // Returns before the target data is reset, so a target of any other type is left as it stands.
    return;
  }
  // Must follow the tests above, which read the target.
  Game().InitGameTargetData();
}

// A refusal leaves the bar as it is.
void MenuBar::SendNet_Alert() {
  SvNetAPI::Create().auth_alert(life_.Await(this, &MenuBar::OnSuccess_Alert));
}

// A window that the tutorial has opened meanwhile stays; the greetings wait for the next visit.
void MenuBar::OnSuccess_Alert(const MsgAuthAlertResponse& reply) {
  // Decides on the greetings alone: the alerts, the fevers and the lord are stored below even when
  // a window is open.
  const bool waited = step_ == Step::Idle;
  Game().lord().SetAlert(reply);
  Game().ChangeTask_Fever(reply.alert);
  // The lord is an optional part of the reply. Without this test a reply that lacks it would
  // overwrite the stored lord with an empty one.
  if (reply.is_set.lord) Game().ChangeLordModel(reply.lord);
  if (!waited) return;

  auto event = reply.is_set.scene ? Game().services().CreateEventScene(reply.scene) : nullptr;
  // Taken both when the reply names no scene and when none could be created. Only on this path is
  // the special offer delayed, as no scene has come before it.
  if (!event) return _GoNextGreeting(/*delay_offer=*/true);
  // Has to precede the move on the next line, which leaves the pointer null.
  event->Play();
  _Open(Step::EventScene, std::move(event), [this] { _GoNextGreeting(/*delay_offer=*/false); });
}

void MenuBar::_GoNextGreeting(bool delay_offer) {
  // One greeting is chosen: the attack, else the private reward, else the offer. Reading the
  // attack flag also clears it, so the same attack is reported once until new alerts set it again.
  if (std::exchange(Game().lord().alert.has_new_attack, false)) {
    GoDefenceMenu();
  } else if (AttendancePrivateRewardWindow::IsDue()) {
    GoPrivateRewardWindow();
  } else if (_CheckSpecialWindow()) {
    GoSpecialItemMenu(delay_offer);
  }
}

void MenuBar::GoDefenceMenu() {
  _Open(Step::DefenceReport, make_unique<DefenceRetWindow>(parent_, window_z_), [this] {
    // Only the offer is tried after the report; a private reward is not looked at on this path.
    if (_CheckSpecialWindow()) GoSpecialItemMenu(/*delayed=*/false);
  });
}

void MenuBar::GoPrivateRewardWindow() {
  _Open(Step::PrivateReward, make_unique<AttendancePrivateRewardWindow>(parent_, window_z_));
}

bool MenuBar::_CheckSpecialWindow() { return SpecialItemWindow::IsDue(); }

void MenuBar::GoSpecialItemMenu(bool delayed) {
  // Shared, unlike the other windows, because the callback asks the window for its answer after it
  // has closed. A unique pointer would have been moved into screen_ by then.
  const auto offer = std::make_shared<SpecialItemWindow>(parent_, delayed, window_z_);
  _Open(Step::SpecialOffer, offer, [this, offer] {
    if (offer->go_to_shop()) GoItemMenu(ShopTab::Item);
  });
}

// ---- The VIP reward ----

// A refusal leaves the bar as it is.
void MenuBar::SendNet_VIP() {
  SvNetAPI::Create().auth_viprewardclaim(life_.Await(this, &MenuBar::OnSuccess_VIP));
}

void MenuBar::OnSuccess_VIP(const MsgAuthViprewardclaimResponse& /*reply*/) { GoVipReward(); }

void MenuBar::GoVipReward() {
  // The flag goes along with the button, as ShowVip on the side buttons goes by this flag.
  Game().lord().alert.has_vip_reward = false;
  side_->RemoveVip();
  _Open(Step::VipReward, make_unique<BonusWindow>(XeLocalizedString("VIP_REWARD_INFO")));
}
