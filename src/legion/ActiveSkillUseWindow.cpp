/*
 * Shows what a legion skill costs and who may use it, sends the use, and then leads to a battle or
 * to a confirmation popup. CanUseActiveSkill is asked once, while the content is built, and
 * decides whether the use button is offered. The records are the caller's own, held by reference,
 * so what the server's reply writes into them reaches the caller as well. ProcLogic is polled: a
 * successful use moves it from Idle to Confirming or InBattle, and both end by closing the window.
 */
#include "legion/ActiveSkillUseWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionSkillRules.h"
#include "legion/SkillCostColumns.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{84, 1};
constexpr Frame kConfirmation{35, 2};

// From the frame's top-left corner.
constexpr Point kIconAt{40, 150};  // By its top-left corner.
constexpr Point kDescAt{170, 150};
constexpr Point kPowerHeadingAt{40, 344};
constexpr int kPowerY = 406;
constexpr Point kUseWordAt{250, kPowerY};
constexpr Point kNeededAt{260, kPowerY};
constexpr Point kHeldAt{390, kPowerY};
constexpr Point kStampHeadingAt{40, 442};
constexpr Point kPermissionAt{180, 642};
constexpr Point kDailyAt{490, 642};

constexpr TextStyle kDesc{.size = 23, .color = palette::kBody, .fit = {480, 160}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kOrange};
constexpr TextStyle kUseWord{.size = 25, .align = Align::Right, .fit = {180, 36}};
constexpr TextStyle kNeeded{.size = 25};
constexpr TextStyle kHeld{.size = 23, .color = palette::kBody};
constexpr TextStyle kPermission{.size = 25, .align = Align::Center, .fit = {270, 45}};
constexpr TextStyle kDaily{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .fit = {320, 45}};

std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

bool CanUseActiveSkill(const MsgLegionActiveSkill& skill, int boss_points, bool officer) {
  // Every condition must hold, and an exact match is enough: a need of 500 is met by 500 points
  // and not by 499. Only PERMISSION_LEADER asks for an officer; any other permission value lets
  // the player through.
  return boss_points >= skill.need_boss_point && CanAfford(skill.costs) &&
         skill.daily_remains >= 1 &&
         (skill.type_permission != g_api_constants.PERMISSION_LEADER || officer);
}

// boss_points_ is a copy from the moment of opening, so the button and the power line are worked
// out from the same number.
ActiveSkillUseWindow::ActiveSkillUseWindow(engine::Node* parent, MsgLegionActiveSkill& skill,
                                           MsgLegion& legion, int z)
    : skill_(skill), legion_(legion), boss_points_(legion.boss_point) {
  Init(parent, kWindowFrame, z);
  DeleteOutsideBtns();
  _CreateContent();
  OpenWindow();
}

// Defined here because the header only forward-declares BonusWindow, which the unique_ptr must
// know in full to destroy.
ActiveSkillUseWindow::~ActiveSkillUseWindow() = default;

void ActiveSkillUseWindow::_CreateContent() {
  CreateTitle(skill_.name);
  // Worked out once and handed on, so that the button and the permission line judge the player
  // alike.
  const bool officer = IsLegionOfficer(legion_, Game().lord().is_leader, Game().lord().id);
  use_ = MakeButton(content(), ButtonSpot(), Legion("SKILL_USE"));
  use_->SetUnVisibleSprite(window_frames::kDisabledButton);
  // The button is made even when the skill cannot be used, and only its visibility follows the
  // rule. The disabled frame is set before that.
  use_->SetVisible(CanUseActiveSkill(skill_, boss_points_, officer));
  if (auto icon = CreateSkillIcon(skill_._id)) {
    // The position names the icon's top-left corner, so the anchor is moved there; y counts
    // upwards for anchors.
    icon->SetAnchor({0, 1});
    sprites().AddSprite(content(), icon, InFrame(kIconAt), {.z = 2});
  }
  _CreateText(skill_.desc, kDescAt, kDesc);
  _CreatePowerLine();
  _CreateCosts();
  _CreateConditions(officer);
}

void ActiveSkillUseWindow::_CreatePowerLine() {
  _CreateText(Legion("LEGION_POWER_USE"), kPowerHeadingAt, kHeading);
  _CreateText(Legion("USE"), kUseWordAt, kUseWord);
  // The reverse of the test in CanUseActiveSkill, so the number is red exactly when the points
  // block the use: 499 held of 500 is red, 500 is white.
  _CreateText(
      SZ_NumberChangeCommain(skill_.need_boss_point), kNeededAt,
      kNeeded.Colored(boss_points_ < skill_.need_boss_point ? palette::kRed : palette::kWhite));
  _CreateText(
      StringFormat("%s  %s", XeLocalizedString("HAVE"), SZ_NumberChangeCommain(boss_points_)),
      kHeldAt, kHeld);
}

void ActiveSkillUseWindow::_CreateCosts() {
  _CreateText(Legion("LEGION_STAMP_USE"), kStampHeadingAt, kHeading);
  CreateCostColumns(content(), sprites(), labels(), frame_top(), skill_.costs,
                    SkillCostLayout(static_cast<int>(skill_.costs.size())));
}

void ActiveSkillUseWindow::_CreateConditions(bool officer) {
  const bool for_all = skill_.type_permission == g_api_constants.PERMISSION_ALL;
  // The wording and the colour follow different tests: everything but PERMISSION_ALL is worded as
  // for officers, but only PERMISSION_LEADER turns red, and only for a player who is not one.
  const bool barred = skill_.type_permission == g_api_constants.PERMISSION_LEADER && !officer;
  _CreateText(StringFormat("%s: %s", Legion("LEGION_PERMISSION"),
                           Legion(for_all ? "LEGION_ALL" : "LEGION_VICEANDLEADER")),
              kPermissionAt, kPermission.Colored(barred ? palette::kRed : palette::kOrange));
  _CreateText(StringFormat("%s: %d / %d%s", Legion("LEGION_SKILL_REMAIN"), skill_.daily_remains,
                           skill_.daily_max, Legion("LEGION_SKILL_REMAIN2")),
              kDailyAt, kDaily);
}

int ActiveSkillUseWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // The exit is looked at first, so a tap that closes the window cannot also spend a use.
      if (!TouchExit() && Clicked(use_)) SendNet_Use();
      break;
    case State::Confirming:
      if (PollDialog(popup_)) CloseWindow();
      break;
    case State::InBattle:
      // Back from the battle: the window's work is done.
      if (Scenes().IsRunningScene()) CloseWindow(0);
      break;
  }
  return 0;
}

// A use that did not get through leaves the window idle, after the network failure popup.
void ActiveSkillUseWindow::SendNet_Use() {
  SvNetAPI::Create().legion_activeskill(
      {.skill_id = skill_._id},
      Await(&ActiveSkillUseWindow::OnSuccess_Use, {.failure = OnFailure::Resume}));
}

void ActiveSkillUseWindow::OnSuccess_Use(const MsgLegionActiveskillResponse& reply) {
  // Both records are updated before the reply is split into its two cases, so the caller finds the
  // new counts after a battle and after a confirmation alike.
  SvPacketAdapter::ConvertPacket(reply.active_skill, skill_);
  SvPacketAdapter::ConvertPacket(reply.legion, legion_);
  used_ = true;
  if (reply.is_set.battle_report) {
    // The report goes into the game's battle data before the push, which passes only the kind of
    // battle and the viewer.
    SvPacketAdapter::ConvertPacket(reply.battle_report, Game().InitBattleData(reply.report_id));
    // Hidden and not closed, because ProcLogic still has to notice the return from the battle and
    // close the window then.
    HideWindow();
    state_ = State::InBattle;
    return Scenes().PushBattle(
        {.kind = BATTLE_VIEW_WORLD_BOSS, .viewer_lord_id = Game().lord().id});
  }
  popup_ =
      std::make_unique<BonusWindow>(BonusPicture{.file = window_file(), .frame = kConfirmation},
                                    skill_.name + "\n" + Legion("LEGION_USE_LEGIONSKILL"));
  state_ = State::Confirming;
}
