/*
 * Lets a leader or vice leader pick one action on a member, confirms it, sends it and reports the
 * result. OfferedActions decides which lines appear and which is ticked at first; Select keeps
 * selected_ and the check mark together. ProcLogic has to be polled and runs the window from Idle
 * to Confirming, where a yes sends the request. A successful reply stores the new legion and moves
 * on to Noticing, and answering that notice closes the window.
 */
#include "legion/LegionAdminWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/LegionModel.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionBox.h"
#include "messages/LegionMessages.h"

namespace {

using Action = LegionAdminAction;

constexpr Frame kLeaderWindow{13, 9};
constexpr Frame kViceLeaderWindow{13, 8};
// Of the legion file; of the card file.
constexpr Frame kPlate{21, 0};
constexpr ButtonFrames kChoice{0, 0, 0};
constexpr Frame kCheckMark{23, 8};
constexpr int kBadgeRow = 22;  // Leader, member, vice leader, newbie.

// From the frame's top-left corner; on the plate, from its own.
constexpr Point kPlateAt{30, 130};
constexpr Point kLastLogin{350, 276};
constexpr Point kBadge{49, 51};
constexpr Point kBadgeText{52, 83};
constexpr int kCardOffset = 102;
constexpr int kChoiceX = 230;
constexpr int kLabelX = 300;
// A vice leader resigning has one line, whose label stands higher than its box.
constexpr int kResignationLabelY = 350;
constexpr Size kChoiceLine{460, 64};

constexpr TextStyle kLastLoginStyle{
    .size = 25, .color = {213, 70, 11}, .align = Align::Center, .fit = {400, 35}};
constexpr TextStyle kRankStyle{
    .size = 21, .color = palette::kOrange, .align = Align::Center, .fit = {90, 40}};
constexpr TextStyle kActionStyle{
    .size = 31, .color = palette::kBody, .valign = VAlign::Center, .fit = {360, 50}};
constexpr TextStyle kResignationStyle{
    .size = 31, .color = palette::kBody, .valign = VAlign::Center};
// The notice's text, in the notice's frame.
constexpr Point kNoticeAt{68, 180};
constexpr TextStyle kNoticeStyle{.size = 32, .color = palette::kBody, .fit = {520, 250}};

// Apart from the flag asks_if_sure and the flag done_after, these are keys for XeLocalizedString,
// not texts to show. For Expel, the question is LEGION_BAN with LEGION_ADMIN_TEXT after it, and
// the notice is LEGION_BAN_TEXT alone.
struct ActionTexts {
  const char* label;
  const char* question;  // With " : are you sure?" after it, when that is set.
  bool asks_if_sure;
  const char* notice;  // Followed by " is done.", when that is set.
  bool done_after;
};

constexpr ActionTexts kTexts[] = {
    {"LEADER_UP", "LEADER_UP", true, "LEADER_UP", true},
    {"VICELEADER_UP", "LEGION_VICELEADER_TEXT", false, "VICELEADER_UP", true},
    {"LEGION_BAN", "LEGION_BAN", true, "LEGION_BAN_TEXT", false},
    {"VICELEADER_DN", "VICELEADER_RESIGNATION", true, "VICELEADER_RESIGNATION_END", false},
    {"LEGION_REGULAR_APPOINT", "LEGION_REGULAR_WARNING", false, "LEGION_REGULAR_APPOINT", true},
    {"LEGION_NEWBIE_APPOINT", "LEGION_NEWBIE_WARNING", false, "LEGION_NEWBIE_APPOINT", true},
};
// Catches a missing or extra row, provided that Newbie stays the last action. It does not check
// the order, which has to follow the enum because TextsOf uses the action as the index.
static_assert(std::size(kTexts) == static_cast<int>(Action::Newbie) + 1);

const ActionTexts& TextsOf(Action action) { return kTexts[static_cast<int>(action)]; }

// The result is both the badge's frame within kBadgeRow and the index into kRankTexts, so all
// three have to keep one order. The leader is tested first and the vice leader before the regular
// member, so the higher rank wins where several hold.
int RankFrame(const MsgLegion& legion, const MsgLegionMember& member) {
  if (member.is_leader) return 0;
  if (GetViceLeader(legion, member.id)) return 2;
  return GetRegular(legion, member.id) ? 1 : 3;
}

constexpr const char* kRankTexts[] = {"LEGION_LEADER", "LEGION_MEMBER", "LEGION_VICELEADER",
                                      "LEGION_MEMBER3"};

}  // namespace

// Each offer pairs an action with the height of its line in the frame. The leader gets four lines,
// 80 apart, with the second and third depending on the member's present rank. Without the lead, a
// vice leader as the member leaves just the resignation, and any other member gives two lines. The
// initial action has to be among the offers, or Select would find no line for the check mark.
LegionAdminOffers OfferedActions(bool player_leads, bool member_is_vice_leader,
                                 bool member_is_regular) {
  const Action rank = member_is_regular ? Action::Newbie : Action::Regular;
  if (player_leads) {
    return {.offers = {{Action::Leader, 345},
                       {member_is_vice_leader ? Action::EndViceLeader : Action::ViceLeader, 425},
                       {rank, 505},
                       {Action::Expel, 585}},
            .initial = Action::Expel};
  }
  if (member_is_vice_leader) {
    return {.offers = {{Action::EndViceLeader, 370}}, .initial = Action::EndViceLeader};
  }
  return {.offers = {{rank, 345}, {Action::Expel, 425}}, .initial = Action::Expel};
}

// offered_ is worked out from player_leads_, and selected_ from offered_. Members are initialized
// in the order of their declaration, so the class has to declare them in that order.
LegionAdminWindow::LegionAdminWindow(engine::Node* parent, LegionModel& legion,
                                     const MsgLegionMember& member, int z)
    : legion_(legion),
      member_(member),
      player_leads_(Game().lord().is_leader),
      offered_(OfferedActions(player_leads_, GetViceLeader(legion.legion, member.id),
                              GetRegular(legion.legion, member.id))),
      selected_(offered_.initial) {
  Init(parent, player_leads_ ? kLeaderWindow : kViceLeaderWindow, z);
  DeleteOutsideBtns();
  CreateTitle(XeLocalizedString("MEMBER_ADMIN"));
  CreateMemberPlate();
  CreateActions();
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

LegionAdminWindow::~LegionAdminWindow() = default;

void LegionAdminWindow::CreateMemberPlate() {
  AniFileData* file = GetAniFile(AniFile::LegionCommon);
  // The member's box, the badge and the rank's text are children of the plate and placed from its
  // corner; the last login hangs on the window's content instead.
  engine::Sprite* plate =
      sprites().AddSprite(content(), file, kPlate, InFrame(kPlateAt)).GetSprite();
  CreateLegionBox(member_, plate, {.x = kCardOffset});
  const int rank = RankFrame(legion_.legion, member_);
  engine::Sprite* badge = SpriteAddSprite(plate, file, {kBadgeRow, rank}, kBadge);
  // Only the leader's badge, 0, and the vice leader's, 2, shine.
  if (rank == 0 || rank == 2) EffectShineRepeatCreate2(badge, 160);
  SpriteAddSvLabeTTF(plate, XeLocalizedString(kRankTexts[rank]), kBadgeText, kRankStyle);
  const std::string ago =
      SARVOTH::MathUtil::retDHMS2_inTime2(member_.last_login_ago, {.words = true, .ago = true});
  _CreateText(XeLocalizedString("LAST_LOGIN", text_table::kFriend) + " " + ago, kLastLogin,
              kLastLoginStyle);
}

void LegionAdminWindow::CreateActions() {
  AniFileData* file = GetAniFile(AniFile::LegionCommon);
  // The buttons are added in the order of the offers, and ProcLogic relies on this to find a
  // button's action by its index.
  for (const LegionAdminOffer& offer : offered_.offers) {
    auto& button = action_buttons_.emplace_back(
        std::make_unique<CommonBtnText>(content(), file, kChoice, InFrame({kChoiceX, offer.y})));
    // The whole line takes the tap, its text as well as its box.
    button->SetTouchPos(Rect(InFrame({kChoiceX - 30, offer.y - 32}), kChoiceLine));
    // The same action is a resignation when the player does not lead, and a dismissal of the vice
    // leader when the player does; the label's text, place and style follow from that.
    const bool resigning = offer.action == Action::EndViceLeader && !player_leads_;
    _CreateText(
        XeLocalizedString(resigning ? "VICELEADER_RESIGNATION" : TextsOf(offer.action).label),
        {kLabelX, (resigning ? kResignationLabelY : offer.y) - 12},
        resigning ? kResignationStyle : kActionStyle);
  }
  // Created without a place of its own. Select, called next, puts it on the initial line and needs
  // the pointer to be set by then.
  check_mark_ =
      &sprites().AddSprite(content(), GetAniFile(AniFile::CardCommon), kCheckMark, {}, {.z = 10});
  Select(selected_);
}

// Only moves the mark and remembers the action; nothing is sent until OK and the question have
// been answered.
void LegionAdminWindow::Select(LegionAdminAction action) {
  selected_ = action;
  for (const LegionAdminOffer& offer : offered_.offers) {
    if (offer.action == action) check_mark_->SetPos(InFrame({kChoiceX, offer.y}));
  }
}

int LegionAdminWindow::ProcLogic() {
  // While a transition runs, no input is read. This is also the one place where a non-zero result
  // can come from, once the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      if (TouchExit()) break;
      // Leaving the state here keeps a tap on a line in the same call from changing the action
      // that the question was made for.
      if (ok_->Clicked()) {
        CreateConfirmWin();
        break;
      }
      for (std::size_t index = 0; index < action_buttons_.size(); ++index) {
        if (action_buttons_[index]->Clicked()) Select(offered_.offers[index].action);
      }
      break;
    case State::Confirming:
      if (const auto answered = PollDialog(popup_)) {
        // Idle is set before sending, so that a no returns to the choice of actions and the state
        // set by the reply's handler is not overwritten.
        state_ = State::Idle;
        if (answered->confirmed()) SendNet(selected_);
      }
      break;
    case State::Noticing:
      // Whatever the answer to the notice, the window closes; the closing itself then runs through
      // ProcTransition.
      if (PollDialog(popup_)) CloseWindow();
      break;
  }
  return 0;
}

void LegionAdminWindow::CreateConfirmWin() {
  const ActionTexts& texts = TextsOf(selected_);
  const bool resigning = selected_ == Action::EndViceLeader;
  const std::string title = XeLocalizedString(resigning ? "VICELEADER_RESIGNATION" : texts.label);
  std::string question = XeLocalizedString(texts.question);
  if (texts.asks_if_sure) question += XeLocalizedString("LEGION_ADMIN_TEXT");
  popup_ = CreateSelectWindow(title, question);
  state_ = State::Confirming;
}

// Two pairs of actions share a request and differ only in its flag: ViceLeader sends
// is_vice_leader as true and EndViceLeader as false, and likewise Regular and Newbie with
// is_promote. Each request has its own reply type, which is why the handler is a template.
void LegionAdminWindow::SendNet(LegionAdminAction action) {
  auto& api = SvNetAPI::Create();
  const std::string& id = member_.id;
  switch (action) {
    case Action::Leader:
      return api.legion_appointleader(
          {.appoint_lord_id = id},
          Await(&LegionAdminWindow::OnSuccess_Action<MsgLegionAppointleaderResponse>));
    case Action::ViceLeader:
    case Action::EndViceLeader:
      return api.legion_viceleader(
          {.appoint_lord_id = id, .is_vice_leader = action == Action::ViceLeader},
          Await(&LegionAdminWindow::OnSuccess_Action<MsgLegionViceleaderResponse>));
    case Action::Expel:
      return api.legion_kick({.kick_lord_id = id},
                             Await(&LegionAdminWindow::OnSuccess_Action<MsgLegionKickResponse>));
    case Action::Regular:
    case Action::Newbie:
      return api.legion_promotemember(
          {.appoint_lord_id = id, .is_promote = action == Action::Regular},
          Await(&LegionAdminWindow::OnSuccess_Action<MsgLegionPromotememberResponse>));
  }
}

// The notice names the member from the window's own copy, which the new list does not touch.
template <class Reply>
void LegionAdminWindow::OnSuccess_Action(const Reply& reply) {
  // Every reply type used with this handler has to carry legion_single, the legion as it is after
  // the action.
  legion_.SetModel(reply.legion_single);
  changed_ = true;
  const ActionTexts& texts = TextsOf(selected_);
  // Only the notice for Expel is a format, filled with the member's name; the others are taken as
  // they are.
  std::string notice = selected_ == Action::Expel
                           ? StringFormat(XeLocalizedString(texts.notice), member_.name)
                           : XeLocalizedString(texts.notice);
  if (texts.done_after) notice += XeLocalizedString("LEGION_ADMIN_END_TEXT");
  popup_ = CreateSysytemWindow(XeLocalizedString("SYSTEM"), "");
  popup_->AddLabel2(notice, kNoticeAt, kNoticeStyle);
  state_ = State::Noticing;
}
