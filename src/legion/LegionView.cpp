/*
 * Shows a player's legion, the list of legions, and either the applicants or the founding form,
 * and sends what the player does there to the server. ProcLogic runs once a frame and lets state_
 * decide whether the page or one open popup is listened to. Which page stands is worked out from
 * tab_, editing_ and the player's rank in legion_, not stored. A request leaves the picture alone;
 * its reply stores the new data first and then calls InitView, which tears the page down and
 * builds it again from that data. A popup that reports a result is opened after that rebuild.
 */
#include "legion/LegionView.h"

#include <algorithm>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/MathUtil.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/EmblemEditView.h"
#include "legion/LegionAdminWindow.h"
#include "legion/LegionBox.h"
#include "legion/LegionCard.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionNameWindow.h"
#include "legion/LegionSkillWindow.h"
#include "legion/LegionViewLayout.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

using namespace legion_view;

namespace {

// The tabs stand in the window's top band, which has no title.
constexpr TabStyle kTabs{.first = {118, 60}, .pitch = 160, .z = 2};

// The own legion's page: a head with the card and its buttons, then a row a member.
constexpr int kHeadHeight = 470;
// The applicants' list uses this height too, so a change here moves both lists.
constexpr int kMemberHeight = 140;
constexpr Point kCard{6, 10};
constexpr int kCardTop = 42;
constexpr Point kEdit{570, 320};
constexpr ButtonFrames kEditButton{12, 21, 22};  // Of the window file.
constexpr Point kSkill{150, 320};
constexpr Point kAlliance{386, 320};
constexpr Point kCountdownOnButton{0, 2};  // From the button's middle.
// The alliance's caption, over the countdown while a meeting runs.
constexpr CaptionStyle kAllianceCaption{.size = 25, .fit = {240, 32}};
constexpr CaptionStyle kMeetingCaption{.size = 25, .offset = {0, 15}, .fit = {240, 32}};
// With no meeting, the disabled look's caption stands over the word that none is called.
constexpr CaptionStyle kClosedCaption{
    .size = 25, .color = palette::kBlack, .offset = {0, 15}, .fit = {240, 32}};
constexpr Point kStrip{-12, 395};
// Measured from the row, like kStrip; CreateLegionHead subtracts kStrip to get the place within
// the strip.
constexpr Point kStripText{330, 410};
constexpr Point kMemberRow{10, 0};
constexpr Point kBadge{49, 51};
constexpr Point kBadgeLabel{52, 83};
constexpr Point kAdmin{564, 90};
constexpr int kCardOffset = 102;

// The applicants: a header above the list.
constexpr Point kApplyPanel{30, 110};
constexpr Point kApplyTitle{50, 122};
constexpr Point kApplyText{50, 160};
constexpr Point kApplyLimit{630, 208};
// The toggle is placed by its top-left corner; its mark stands in its middle.
constexpr Point kAutoJoinToggle{580, 125};
constexpr Point kAutoJoinCheck{608, 153};
constexpr int kApplyListTop = 260;
constexpr Point kApplicantRow{8, 0};
constexpr Point kDecide{570, 60};
constexpr ButtonFrames kDecideButton{12, 19, 20};  // Of the window file.

// A row's buttons.
enum Action { kEditAction, kSkillAction, kAllianceAction, kAdminAction };

constexpr int kBadgeRow = 22;  // Of the legion file: leader, member, vice leader, newbie.
// The values are used as numbers: each is the badge's frame in kBadgeRow and the index of its text
// in kRankTexts, so a new rank needs an entry in both.
enum class Rank { Leader = 0, Regular = 1, ViceLeader = 2, Newbie = 3 };
constexpr const char* kRankTexts[] = {"LEGION_LEADER", "LEGION_MEMBER", "LEGION_VICELEADER",
                                      "LEGION_MEMBER3"};

// The order of the tests decides: the leader's flag wins over any other entry, and a member found
// neither among the vice leaders nor among the regulars counts as a newbie.
Rank RankOf(const MsgLegion& legion, const MsgLegionMember& member) {
  if (member.is_leader) return Rank::Leader;
  if (GetViceLeader(legion, member.id)) return Rank::ViceLeader;
  return GetRegular(legion, member.id) ? Rank::Regular : Rank::Newbie;
}

constexpr TextStyle kStripStyle{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kRankLabel{
    .size = 21, .color = palette::kOrange, .align = Align::Center, .fit = {90, 40}};
constexpr TextStyle kCountdown{.size = 21, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kNeed{
    .size = 21, .color = palette::kRed, .align = Align::Center, .fit = {180, 26}};
constexpr TextStyle kApplyTitleStyle{.size = 25, .color = palette::kOrange};
constexpr TextStyle kApplyTextStyle{.size = 21, .color = palette::kBody, .fit = {500, 40}};
constexpr TextStyle kApplyLimitStyle{
    .size = 21, .color = palette::kRed, .align = Align::Right, .fit = {580, 30}};

}  // namespace

// The leader is known by his id in the given legion, not by the lord's own is_leader flag, which
// the buttons of the own legion's page read.
bool IsLegionManager(const MsgLegion& legion, const MsgLord& lord) {
  return lord.id == legion.leader_id || GetViceLeader(legion, lord.id);
}

LegionView::LegionView(engine::Node* parent, int /*tab*/, int z)
    : legion_file_(GetAniFile(AniFile::LegionCommon)) {
  Init(parent, kWindowFrame, z);
  SetExitTutorialId(TriggerOBJId::MAINMENU_MENU_LEGION_CLOSE_BTN);
  // The first page is built when this request is answered: OnSuccess_SendInfo fills legion_, calls
  // InitView and then OpenWindow.
  SendNet(Tab::MyLegion);
}

// Clearing here fixes the order of release: the list and the buttons go first, the sprites and
// labels after them, whatever order the members are declared in.
LegionView::~LegionView() { ClearScreen(); }

// ---- The round ----

int LegionView::ProcLogic() {
  // It stands ahead of the early return below, so the meeting's time goes on during a transition
  // and behind popups.
  _ProcAllianceCountdown();
  // During a transition no state is polled. This is the one path that can return something other
  // than 0, so the owner learns of the closing through it.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingResult: _PollResult(); break;
    case State::Moving: _PollMoveWindow(); break;
    case State::Confirming: _PollConfirmation(); break;
    case State::Deciding: _PollDecision(); break;
    case State::Typing: _PollTyping(); break;
    case State::Skills:
      // Nothing is read from the skill window when it ends, so the page stays as it is; the admin
      // window below is asked whether it changed anything.
      if (PollDialog(skills_)) state_ = State::Idle;
      break;
    case State::Renaming: _PollNameWindow(); break;
    case State::PickingEmblem: _PollEmblem(); break;
    case State::Managing:
      if (const auto admin = PollDialog(admin_)) {
        // The page is drawn again from the legion_ held here, without going through SendNet.
        if (admin->changed()) InitView();
        state_ = State::Idle;
      }
      break;
  }
  return 0;
}

// At most one input is handled a frame: the exit comes before the tabs and the tabs before the
// page, and each one that is hit ends the round.
void LegionView::_PollIdle() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    if (*tab == static_cast<int>(Tab::List))
      ReportTriggerClick(TriggerOBJId::MAINMENU_MENU_LEGION_SEARCH_TAB);
    return SendNet(static_cast<Tab>(*tab));
  }
  switch (CurrentPage()) {
    case Page::Legion: return _PollOwnPage();
    case Page::List: return _PollList();
    case Page::Applicants: return _PollApplicants();
    case Page::Edit:
    case Page::Create: return _PollForm();
  }
}

// The picture of the legion's page is built again when the popup goes, in case the request behind
// it changed what the page shows.
void LegionView::_PollResult() {
  if (!PollDialog(result_)) return;
  state_ = State::Idle;
  // The reply also moves the player to the own legion's tab, whichever one was shown under the
  // popup.
  if (refresh_after_popup_) SendNet(Tab::MyLegion);
}

// From here on the tabs and the page are not polled until _PollResult sees the popup end. Call it
// last in a handler, so that no later change of state_ hides the popup from the poll.
void LegionView::ShowResult(std::string_view text) {
  result_ = std::make_unique<BonusWindow>(g_api_constants.REWARD_NONE, text);
  state_ = State::ShowingResult;
}

void LegionView::CreateWarning(std::string_view key) {
  CreateWarningWindow(XeLocalizedString(key));
}

void LegionView::_PauseOwnLists(bool paused) {
  // Not every page has a list, and ClearScreen drops it, so the pointer may be null.
  if (list_) list_->SetTouchEnabled(!paused);
}

void LegionView::_ExitWindow() { ClearScreen(); }

// ---- Pages and tabs ----

bool LegionView::PlayerManages() const { return IsLegionManager(legion_.legion, Game().lord()); }

// The page follows from the data at each call. With the third tab chosen, a leader or vice leader
// gets the applicants and anyone else the founding form. editing_ matters only on the first tab.
LegionView::Page LegionView::CurrentPage() const {
  switch (tab_) {
    case Tab::MyLegion: return editing_ ? Page::Edit : Page::Legion;
    case Tab::List: return Page::List;
    case Tab::Applicants: return PlayerManages() ? Page::Applicants : Page::Create;
  }
  // Reached only by a value outside the enumerators; with no default above, a compiler can warn
  // when a new tab is not handled.
  return Page::Legion;
}

void LegionView::ClearScreen() {
  list_.reset();
  // This label stands on a button in the list's first row, so it is forgotten together with the
  // list. _ProcAllianceCountdown tests it before writing to it.
  alliance_label_ = nullptr;
  auto_join_.reset();
  move_.reset();
  search_.reset();
  refresh_.reset();
  search_box_ = {};
  name_field_.reset();
  desc_field_.reset();
  emblem_.reset();
  ok_.reset();
  cancel_.reset();
  rename_.reset();
  name_label_ = nullptr;
  desc_label_ = nullptr;
  // It points at a sprite kept in sprites(), so it must not outlive the Clear below.
  check_mark_ = nullptr;
  sprites().Clear();
  labels().Clear();
}

// Store new data before calling this, since everything is drawn from the fields. It leaves state_
// alone: a caller that opens or ends a popup sets that itself.
void LegionView::InitView() {
  ClearScreen();
  CreateTabInfo();
  switch (CurrentPage()) {
    case Page::Legion: CreateFamilyTypeInfo(); break;
    case Page::Edit: CreateFamilyTypeNew(true); break;
    case Page::List: CreateSearchFamily(); break;
    case Page::Applicants: CreateApplyList(); break;
    case Page::Create: CreateFamilyTypeNew(false); break;
  }
  // Last, because the page's list is made only in the switch above.
  RefreshOwnLists();
}

void LegionView::CreateTabInfo() {
  // The tabs are added in the order of the values of Tab, as _PollIdle casts the number of the
  // clicked one straight back to a Tab.
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  tabs_.Add(XeLocalizedString("FAMILY_TAB_1"));
  tabs_.Add(XeLocalizedString("FAMILY_TAB_2B"))
      .SetTutorialId(TriggerOBJId::MAINMENU_MENU_LEGION_SEARCH_TAB);
  CommonBtnText& third =
      tabs_.Add(XeLocalizedString(PlayerManages() ? "FAMILY_TAB_3" : "FAMILY_TAB_2"));
  // Only one who may decide on applicants sees their number: with 3 waiting, a vice leader gets a
  // badge of 3 and an ordinary member none. At 0 there is no badge either.
  if (PlayerManages() && applicant_count_ > 0) CreateAlert(third.GetSprite(), applicant_count_);
}

// Every tab asks the server for what it shows, but the form of a player who founds a legion. The
// tab changes with its page, when the reply comes: a refused or failed one leaves the page that is
// shown, and the buttons that are polled, those of its own tab.
void LegionView::SendNet(Tab tab) {
  switch (tab) {
    case Tab::MyLegion:
      return SvNetAPI::Create().legion_mylegion(Await(&LegionView::OnSuccess_SendInfo));
    case Tab::List: return SendNet_Recommend();
    case Tab::Applicants:
      if (PlayerManages()) {
        return SvNetAPI::Create().legion_applylist(Await(&LegionView::OnSuccess_SendApplyList));
      }
      // The founding form needs no data from the server, so the tab changes at once instead of in
      // a reply.
      ShowTab(tab);
      // Cleared before the page is built, so that the form does not start with what was typed
      // earlier.
      form_.Clear();
      return InitView();
  }
}

// It also leaves the edit form. The picture stays the old one until InitView is called.
void LegionView::ShowTab(Tab tab) {
  tab_ = tab;
  editing_ = false;
}

void LegionView::OnSuccess_SendInfo(const MsgLegionMylegionResponse& reply) {
  ShowTab(Tab::MyLegion);
  // Replaced before anything is drawn: the third tab's caption, the choice of page and the buttons
  // all depend on the player's rank in it.
  legion_ = LegionModel(reply.legion_single);
  alliance_meeting_ = reply.has_allience_meeting;
  // Without a meeting the countdown stays empty, and _ProcAllianceCountdown then has nothing to
  // do.
  alliance_countdown_.reset();
  if (alliance_meeting_) alliance_countdown_.emplace(reply.allience_meeting_expires_in);
  // The vault's button stands in the menu bar from the moment the legion has a vault.
  if (std::exchange(Game().legion.vault_available, reply.is_vault_available) !=
      reply.is_vault_available) {
    // The exchange stores the new flag and hands back the old one, so the bar is updated only on a
    // change: false then true updates it, true then true does not. There may be no bar at all.
    if (MenuBarPort* bar = Game().views.menu_bar) bar->UpdateBtnQuest(true);
  }
  InitLegionData();
  // Set before InitView, which draws the badge on the third tab from it.
  applicant_count_ = reply.legion_single.applicants_count;
  InitView();
  // This runs at each such reply, a refresh after a popup included, and not only at the first.
  OpenWindow();
}

// ---- The own legion's page ----

void LegionView::CreateFamilyTypeInfo() {
  const int members = std::ssize(legion_.members);
  list_ = std::make_unique<ScrollList>(content(), ListArea(100, 54), kMemberHeight,
                                       ScrollListOptions{.padding = kMemberHeight});
  // One row more than there are members, as row 0 is the head. With 30 members there are 31 rows,
  // the first 470 high and the others 140, and member i stands in row i + 1.
  std::vector<int> heights(members + 1, kMemberHeight);
  heights[0] = kHeadHeight;
  // The rows are built from legion_ as it is when they are built, so RebuildRow shows later
  // changes. The callback holds this view, so the list must not outlive it.
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) {
    if (row.index == 0) return CreateLegionHead(row);
    CreateFamilyList(row);
  });
}

void LegionView::CreateLegionHead(const ScrollList::Row& row) {
  engine::Sprite* card = row.AddFrame(legion_file_.get(), kOwnCard, kCard);
  CreateLegionCard(card, legion_.legion, kCardTop, LegionCardKind::Own);
  if (Game().lord().is_leader || GetViceLeader(legion_.legion, Game().lord().id)) {
    row.AddButton(window_file(), kEditButton, kEdit, kEditAction)
        .SetText(XeLocalizedString("EDIT"), kButtonCaption);
  }
  _CreateLegionSkillInfo(row);
  engine::Sprite* strip = row.AddFrame(legion_file_.get(), kStripFrame, kStrip);
  // The text is placed within the strip: {330, 410} less {-12, 395} gives {342, 15}.
  SpriteAddSvLabeTTF(strip, XeLocalizedString("LEGION_MEMBER2"), kStripText - kStrip, kStripStyle);
}

// Without the world boss there are neither skills nor meetings.
void LegionView::_CreateLegionSkillInfo(const ScrollList::Row& row) {
  // The head may be built again by RebuildRow, and the label of its former button must not be
  // written to. It stays null unless a meeting runs.
  alliance_label_ = nullptr;
  if (!Game().setting().event_switch.enable_world_boss) return;
  row.AddButton(window_file(), kWideButton, kSkill, kSkillAction)
      .SetText(XeLocalizedString("LEGION_SKILL", text_table::kLegion), kButtonCaption);
  CommonBtnText& alliance = row.AddButton(window_file(), kWideButton, kAlliance, kAllianceAction);
  const std::string caption = XeLocalizedString("LEGION_ALLIENCE", text_table::kLegion);
  if (alliance_meeting_) {
    alliance.SetText(caption, kMeetingCaption);
    // Created empty: _ProcAllianceCountdown writes the time into it at its next round.
    alliance_label_ = CreateSvLabelExSpr(alliance.GetSprite(), "", kCountdownOnButton, kCountdown);
    return;
  }
  // No meeting: the disabled button says why under its caption, where a meeting's time stands.
  alliance.SetText(caption, kAllianceCaption);
  alliance.SetUnVisibleSprite(kDisabledWideButton, kClosedCaption);
  // This does not take the button away; it switches to the disabled look that was set just above.
  alliance.SetVisible(false);
  // The disabled look is shared with a larger button of the arena: it takes this one's size, or it
  // would reach over the edit button beside it.
  engine::Sprite* disabled = alliance.GetSprite(CommonBtnText::Look::Disabled);
  const Rect wide = GetFrameRect(window_file(), {kWideButton.row, kWideButton.normal});
  const Rect shared = GetFrameRect(window_file(), kDisabledWideButton);
  // The smaller of the two ratios keeps the shape and fits both ways. If this button were 240 by
  // 60 and the shared frame 300 by 100, the ratios would be 0.8 and 0.6, and 0.6 would give 180 by
  // 60.
  disabled->SetScale(std::min(static_cast<float>(wide.width) / static_cast<float>(shared.width),
                              static_cast<float>(wide.height) / static_cast<float>(shared.height)));
  CreateSvLabelExSpr(disabled, XeLocalizedString("LEGION_ALLIENCE_SKILL_NEED", text_table::kLegion),
                     kCountdownOnButton, kNeed);
}

// Before the state's own work, every frame: a meeting that is over turns the button off.
void LegionView::_ProcAllianceCountdown() {
  if (!alliance_countdown_) return;
  if (!alliance_countdown_->Proc()) {
    // The label exists only while the head of the own legion's page is shown with a meeting; on
    // other pages the time runs on unseen.
    if (alliance_label_)
      alliance_label_->SetText(SARVOTH::MathUtil::retDHMS2_inTime3(alliance_countdown_->GetTime()));
    return;
  }
  // Both fields are cleared before the row is rebuilt, because the head reads alliance_meeting_ to
  // choose the button's look.
  alliance_countdown_.reset();
  alliance_meeting_ = false;
  // Row 0 is the head on this page only; among the applicants it is the first of them, which has
  // no part in a meeting.
  if (list_ && CurrentPage() == Page::Legion) list_->RebuildRow(0);
}

void LegionView::CreateFamilyList(const ScrollList::Row& row) {
  const int index = row.index - 1;
  // A row without a member behind it stays empty rather than read past the end.
  if (index >= std::ssize(legion_.members)) return;
  const MsgLegionMember& member = legion_.members[index];
  const bool vice = GetViceLeader(legion_.legion, Game().lord().id);
  engine::Sprite* plate = row.AddFrame(legion_file_.get(), kMemberPlate, kMemberRow);
  CreateLegionBox(member, plate,
                  {.kind = LegionBoxKind::Member,
                   .index = index,
                   .x = kCardOffset,
                   .member_is_leader = member.is_leader,
                   .player_is_vice_leader = vice});
  // This is the rank of the member in the row, while vice above is about the player who looks at
  // it.
  const Rank rank = RankOf(legion_.legion, member);
  engine::Sprite* badge =
      SpriteAddSprite(plate, legion_file_.get(), {kBadgeRow, static_cast<int>(rank)}, kBadge);
  if (rank == Rank::Leader || rank == Rank::ViceLeader) EffectShineRepeatCreate2(badge, 160);
  SpriteAddSvLabeTTF(plate, XeLocalizedString(kRankTexts[static_cast<int>(rank)]), kBadgeLabel,
                     kRankLabel);
  // The leader's row gets no button, whoever looks; the other rows get one when the player leads
  // the legion or is a vice leader.
  if (!member.is_leader && (Game().lord().is_leader || vice)) {
    row.AddButton(window_file(), window_frames::kSmallButton, kAdmin, kAdminAction)
        .SetText(XeLocalizedString("ADMIN"), kButtonCaption);
  }
}

void LegionView::_PollOwnPage() {
  const auto click = list_ ? list_->Poll() : std::nullopt;
  if (!click) return;
  switch (click->action) {
    // Editing asks nothing of the server: the flag makes CurrentPage answer with the edit form,
    // and InitView builds it.
    case kEditAction: editing_ = true; return InitView();
    case kSkillAction:
      skills_ = std::make_unique<LegionSkillWindow>(parent(), legion_.legion, z_order() + 1);
      state_ = State::Skills;
      return;
    case kAllianceAction:
      return SvNetAPI::Create().legion_alliencemeeting(Await(&LegionView::OnSuccess_Allience));
    // Takes off the head's row: a click in row 3 opens the member at index 2.
    case kAdminAction: return OpenAdmin(click->row - 1);
  }
}

// The index is not checked here; it has to come from a row that CreateFamilyList filled.
void LegionView::OpenAdmin(int member) {
  chosen_row_ = member;
  admin_ = std::make_unique<LegionAdminWindow>(content(), legion_, legion_.members[member],
                                               z_order() + 1);
  state_ = State::Managing;
}

void LegionView::OnSuccess_Allience(const MsgLegionAlliencemeetingResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The meeting ends here without waiting for its countdown. As when the time runs out, both
  // fields change before the head is rebuilt, so that the button comes back disabled.
  alliance_meeting_ = false;
  alliance_countdown_.reset();
  if (list_) list_->RebuildRow(0);
  ShowResult(reply.result_desc);
}

// ---- The applicants ----

void LegionView::CreateApplyList() {
  sprites().AddSprite(content(), window_file(), kApplyHeader, InFrame(kApplyPanel));
  _CreateText(XeLocalizedString("AUTO_JOIN_USE"), kApplyTitle, kApplyTitleStyle);
  _CreateText(XeLocalizedString("AUTO_JOIN_USE_TEXT"), kApplyText, kApplyTextStyle);
  _CreateText(XeLocalizedString("APPLY_LIMIT_TEXT"), kApplyLimit, kApplyLimitStyle);
  auto_join_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kToggleFrames,
                                               InFrame(kAutoJoinToggle), kByCorner);
  check_mark_ = &sprites().AddSprite(content(), GetAniFile(AniFile::CardCommon), kCheckMark,
                                     InFrame(kAutoJoinCheck), {.z = 12});
  // The mark shows the choice held in legion_, so it changes when the reply to the toggle comes
  // and not at the click.
  check_mark_->setVisible(legion_.legion.auto_join);

  list_ = std::make_unique<ScrollList>(content(), ListArea(kApplyListTop, 54), kMemberHeight,
                                       ScrollListOptions{.padding = 10});
  // There is no head here: row i is applicant i, so a clicked row is used as the index without a
  // shift.
  list_->SetRows(std::ssize(applicants_),
                 [this](const ScrollList::Row& row) { CreateApplicant(row); });
}

void LegionView::CreateApplicant(const ScrollList::Row& row) {
  if (row.index >= std::ssize(applicants_)) return;
  engine::Sprite* plate = row.AddFrame(legion_file_.get(), kApplicantPlate, kApplicantRow);
  CreateLegionBox(applicants_[row.index], plate,
                  {.kind = LegionBoxKind::Applicant, .index = row.index, .x = 32});
  // The row's only button, so it needs no action: _PollApplicants looks at the row alone.
  row.AddButton(window_file(), kDecideButton, kDecide)
      .SetText(XeLocalizedString("ACCEPT_REBUFF"), {.size = 23});
}

void LegionView::_PollApplicants() {
  if (Clicked(auto_join_)) return SendNet_AutoJoin();
  if (const auto click = list_ ? list_->Poll() : std::nullopt) OpenDecision(click->row);
}

void LegionView::OpenDecision(int applicant) {
  // Kept until the question is answered, when the request takes the id from applicants_ at this
  // index; the list must still be the same then. OpenAdmin uses the same field for members.
  chosen_row_ = applicant;
  question_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("FAMILY_ACCEPT_REJECT"),
                    .left = XeLocalizedString("REBUFF"),
                    .right = XeLocalizedString("ACCEPT")});
  question_->SetContents(
      StringFormat(XeLocalizedString("FAMILY_ACCEPT_REJECT_TEXT_2"), applicants_[applicant].name),
      {}, Align::Center, {520, 250});
  state_ = State::Deciding;
}

void LegionView::_PollDecision() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  // Set before the request goes out, so that it cannot overwrite the ShowingResult that the reply
  // sets.
  state_ = State::Idle;
  switch (answered->result()) {
    // The sides must match the captions given in OpenDecision: accept on the right, reject on the
    // left. Closing the question sends nothing, and the applicant stays in the list.
    case SelectResult::Right: return SendNetApplyOk();
    case SelectResult::Left: return SendNetRejectOk();
    case SelectResult::Closed: return;
  }
}

// The toggle saves the legion as it stands with the other choice of joining.
void LegionView::SendNet_AutoJoin() {
  // legion_ is only read here; the new choice is stored from the server's reply, so a refused
  // request leaves the old one standing.
  const MsgLegion& legion = legion_.legion;
  SvNetAPI::Create().legion_edit({.name = legion.name,
                                  .desc = legion.desc,
                                  .emblem1 = legion.emblem1,
                                  .emblem2 = legion.emblem2,
                                  .emblem3 = legion.emblem3,
                                  .auto_join = !legion.auto_join},
                                 Await(&LegionView::OnSuccess_SendAutoJoin));
}

void LegionView::OnSuccess_SendAutoJoin(const MsgLegionEditResponse& reply) {
  legion_.SetModel(reply.legion_single);
  applicant_count_ = reply.legion_single.applicants_count;
  // The tab is not set, so the player stays on the applicants' page, drawn again with the new
  // mark.
  InitView();
}

void LegionView::OnSuccess_SendApplyList(const MsgLegionApplylistResponse& reply) {
  // The tab has to change before InitView, which would otherwise build the page of the former one.
  ShowTab(Tab::Applicants);
  applicants_ = reply.members;
  InitView();
}

void LegionView::SendNetApplyOk() {
  SvNetAPI::Create().legion_accept({.apply_lord_id = applicants_[chosen_row_].id},
                                   Await(&LegionView::OnSuccess_SendAccept));
}

void LegionView::SendNetRejectOk() {
  SvNetAPI::Create().legion_reject({.apply_lord_id = applicants_[chosen_row_].id},
                                   Await(&LegionView::OnSuccess_SendReject));
}

void LegionView::OnSuccess_SendAccept(const MsgLegionAcceptResponse& reply) {
  applicants_ = reply.members;
  // Counted from the list that came back, and before InitView, so that the badge and the rows
  // agree.
  applicant_count_ = std::ssize(applicants_);
  InitView();
  // After the rebuild, so that the page behind the popup already lacks the accepted applicant if
  // the reply's list does.
  ShowResult(XeLocalizedString("FAMILY_IN"));
}

void LegionView::OnSuccess_SendReject(const MsgLegionRejectResponse& reply) {
  applicants_ = reply.members;
  // One less for the rejected applicant, say 3 after 4, and before InitView draws the badge; from
  // 1 it falls to 0 and the badge goes.
  applicant_count_ -= 1;
  InitView();
  ShowResult(XeLocalizedString("FAMILY_OUT"));
}
