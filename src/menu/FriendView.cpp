// The friend window: its tabs, the friend list and the applicants, and the requests of both.
// The friend-point box is in FriendViewPoints.cpp, the referral rewards in FriendViewReferral.cpp.
#include "menu/FriendView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "menu/FbFriendBookView.h"
#include "menu/FriendBoxPickView.h"
#include "menu/FriendLayout.h"
#include "menu/FriendRow.h"
#include "menu/FriendRules.h"
#include "menu/FriendSearchView.h"
#include "menu/RecommendView.h"
#include "menu/SocialPictures.h"
#include "messages/FriendMessages.h"
#include "platform-bridge/Analytics.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-library/FZConstants.h"

using namespace friend_layout;

namespace {

// Measured from a friend's row.
constexpr Point kSendButton{450, 67};
constexpr Point kDeleteButton{590, 67};
constexpr Point kRemainPlate{440, 63};
constexpr Point kRemainText{376, 53};  // Before the countdown's digits, which begin 35 after it.
constexpr Point kRemainTimer{370, 54};
constexpr Point kAddButton{550, 67};
constexpr Point kAcceptButton{470, 60};
constexpr Point kRejectButton{590, 60};
// Measured from the add row's plate.
constexpr Point kAddText{130, 20};
constexpr Point kAddDesc{130, 60};

constexpr Frame kAddRowPlate{60, 2};
constexpr Frame kRemainPlateFrame{61, 14};
constexpr ButtonFrames kAddFriendButton{61, 0, 1};
constexpr ButtonFrames kAcceptFrames{61, 2, 3};
constexpr ButtonFrames kDeleteFrames{61, 4, 5};
constexpr ButtonFrames kRejectFrames{61, 6, 7};
// The send button, by whether the day's sendings still earn points.
constexpr ButtonFrames kSendFrames{61, 10, 11};
constexpr ButtonFrames kSendForPointsFrames{61, 12, 13};

// What a row's buttons do.
constexpr int kSend = 0;
constexpr int kDelete = 1;
constexpr int kAdd = 2;
// These repeat the numbers of a friend's row without a clash: applicants have a tab of their own,
// and ProcApplyList reads its clicks.
constexpr int kAccept = 0;
constexpr int kReject = 1;

constexpr TextStyle kAddTextStyle{.size = 25, .fit = {350, 38}};
constexpr TextStyle kAddDescStyle{.size = 21, .color = Color{66, 41, 9}, .fit = {300, 60}};
constexpr TextStyle kRemainStyle{.size = 21, .align = Align::Center};
constexpr TextStyle kCountStyle{.size = 21, .valign = VAlign::Center};
constexpr int kFriendsDescriptionX = 340;  // On the screen, as the count that follows it.
constexpr int kCountAfterHalf = 350;       // Plus half the description's width.
constexpr TabStyle kTabs{.first = {118, 139}, .pitch = 160, .z = 2};

// A refused list ends the window, as does a failed one, through the request layer. A refused
// action leaves the window as it was.
constexpr AwaitOptions kList{.refusal = OnRefusal::Close};

// Goes by the account's provider alone. SendNet_Info uses it to choose between the two kinds of
// list request.
bool SignedInSocially() { return Game().account.provider == FZ::TYPE_PROVIDER_FACEBOOK; }

}  // namespace

// The number of the tab is clamped, so one outside the range falls on the first or the last tab.
// The points tab is drawn within this call; the others wait for a reply.
FriendView::FriendView(engine::Node* parent, int tab, int z)
    : tab_(static_cast<Tab>(std::clamp(tab, kFriendsTab, kReferralTab))) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("FRIEND", text_table::kFriend));
  // Made before SendNet_Info, which can draw a page at once, and the pages fill the list without a
  // check for null.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBelow), kFriendRowHeight);
  SendNet_Info();
}

FriendView::~FriendView() {
  // The wait window is global and would stay up after this window is gone. Normally the poll that
  // sees the end of the social request takes it down.
  if (state_ == State::AwaitingSocialFriends || state_ == State::AwaitingInvitable) {
    SvWaitWindowGlobal::Get()->Off();
  }
}

// --- The picture ---

void FriendView::_ClearPage() {
  // Empties only what is drawn. The friends, applicants and countdown moments stay, so InitView
  // can draw the page again without a request, and the tabs are left to CreateTabInfo, which
  // resets them itself.
  sprites().Clear();
  labels().Clear();
  timers_.Clear();
  main_button_.reset();
  second_button_.reset();
  refer_buttons_.Clear();
  if (list_) list_->Clear();
}

// Adds to the page without emptying it, so the callers here run _ClearPage first; without that the
// description labels would pile up.
void FriendView::InitView() {
  CreateTabInfo();
  SetDesc();
  switch (tab_) {
    case Tab::Friends: CreateFriendInfo(); break;
    case Tab::Applicants: CreateApplyList(); break;
    case Tab::Points: CreateFriendBox(); break;
    case Tab::Referral: CreateFBRefer(); break;
  }
  RefreshOwnLists();
}

// Builds all the tabs anew, because their badges and captions carry counts. OnSuccess_QPSend calls
// it by itself to show the new points while the rest of the page stays. The order of the tabs has
// to agree with the values of Tab, as _PollIdle casts the polled tab straight to it.
void FriendView::CreateTabInfo() {
  const MsgFriendSetting& setting = Game().setting().friend_setting;
  const MsgLord& lord = Game().lord();
  const bool social = Game().setting().event_switch.enable_facebook;
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  tabs_.Add(XeLocalizedString("FRIEND_TAB_1", text_table::kFriend));
  CommonBtnText& applicants = tabs_.Add(XeLocalizedString("FRIEND_TAB_2", text_table::kFriend));
  if (!applicants_.empty()) CreateAlert(applicants.GetSprite(), std::ssize(applicants_));
  // With a price of 100, 250 points make 2 boxes for the badge and 50 of 100 for the caption.
  const BoxProgress boxes = BoxesFor(lord.sarvoth_point, setting.sarvoth_point_pick);
  CommonBtnText& points =
      tabs_.Add(StringFormat(XeLocalizedString("FRIEND_TAB_3", text_table::kFriend),
                             boxes.towards_next, setting.sarvoth_point_pick),
                {.size = 20, .offset = {-25, -2}, .fit = {104, 40}});
  engine::Sprite* badge =
      SpriteAddSprite(points.GetSprite(), window_file(), kBoxBadge, kBoxBadgeAt, {.z = 5});
  SpriteAddText(badge, std::to_string(boxes.boxes), kBoxBadgeText, kBoxBadgeStyle);
  // The switch changes only the caption; the tab is added either way.
  const std::string referral_caption =
      XeLocalizedString(social ? "FRIEND_TAB_4" : "FRIEND_TAB_4_1", text_table::kFriend);
  CommonBtnText& referral = tabs_.Add(referral_caption);
  if (lord.alert.has_recommended_reward) CreateAlertNew(referral.GetSprite(), kNewBadge, 10);
}

void FriendView::SetDesc() {
  const int friend_max = Game().setting().friend_setting.friend_max;
  switch (tab_) {
    case Tab::Friends: {
      const SvLabelTTF* line = _CreateDescription(
          StringFormat(XeLocalizedString("FRIEND_DESC_BASE", text_table::kFriend), friend_max),
          kFriendsDescriptionX, {340, 30});
      // Just after the line, however long it came out.
      const int after = line ? static_cast<int>(line->GetContentSize().width) / 2 : 0;
      labels().AddLabel(CreateSvLabelEx(
          content(), StringFormat("%d / %d", std::ssize(friends_), friend_max),
          BelowFrameTop({after + kCountAfterHalf, kDescriptionMiddle}), kCountStyle));
      return;
    }
    case Tab::Applicants:
      _CreateDescription(XeLocalizedString("FRIEND_APPLY_LIST_DESC", text_table::kFriend),
                         kScreenCenterX, {600, 30});
      return;
    case Tab::Points:
      _CreateDescription(XeLocalizedString("FRIEND_POINT_BOX_DESC", text_table::kFriend),
                         kScreenCenterX, {500, 30});
      return;
    case Tab::Referral:
      _CreateDescription(XeLocalizedString("FRIEND_FB_REFER_DESC", text_table::kFriend),
                         kScreenCenterX, {600, 30});
      return;
  }
}

SvLabelTTF* FriendView::_CreateDescription(std::string_view text, int middle_x, Size fit) {
  SvLabelTTF* line = CreateSvLabelEx(content(), text, BelowFrameTop({middle_x, kDescriptionMiddle}),
                                     kDescriptionStyle.Fitted(fit));
  labels().AddLabel(line);
  return line;
}

// The result can be null, for a lord without a linked friend, so callers check it. The links come
// with the reply to friend_list2; the reply to the plain friend_list leaves them as they were.
const fbFriend* FriendView::GetFbFriend(const std::string& lord_id) const {
  return SocialFriendOf(social_links_, lord_id);
}

void FriendView::CreateFriendInfo() {
  // Below the maximum the list gets one more row, for adding a friend. With 3 friends of at most
  // 50 there are 4 rows and index 3 is the add row; with 50 there are 50 rows and no add row.
  const bool full = std::ssize(friends_) == Game().setting().friend_setting.friend_max;
  // The scroll position is kept because OnSuccess_QPSend fills the list again after a sending, and
  // the player would otherwise lose the place.
  list_->SetRows(
      std::ssize(friends_) + (full ? 0 : 1),
      [this](const ScrollList::Row& row) {
        if (row.index < std::ssize(friends_)) return CreateFriendList(row);
        _CreateAddRow(row);
      },
      ScrollList::Scroll::Keep);
}

// Puts either a countdown or the send button beside the delete button. friends_ and sendable_at_
// are read with the same index, so whatever changes the length or order of one has to change the
// other too, as the replies below do.
void FriendView::CreateFriendList(const ScrollList::Row& row) {
  const MsgFriend& entry = friends_[row.index];
  const MsgLegionMember& lord = entry.member;
  const fbFriend* social = GetFbFriend(lord.id);
  if (!CreateBaseList(row, lord, social)) return;
  // A moment of 0 means that there is no wait, so it is tested apart from the seconds left.
  if (const int wait = SecondsUntil(sendable_at_[row.index]); sendable_at_[row.index] && wait > 0) {
    row.AddFrame(window_file(), kRemainPlateFrame, kRemainPlate);
    SpriteAddSvLabeTTF(row.sprite, XeLocalizedString("REMAIN"), kRemainText, kRemainStyle);
    // A row can be rebuilt without _ClearPage, as after a sending, so the countdown that still has
    // this row's number is removed before the new one takes it.
    timers_.DelTimer(row.index);
    // The timer hangs from the list's content and not from the row's sprite, which is why its
    // place goes through ContentPoint.
    timers_.AddTimer(std::make_unique<Timer>(row.list.content(), StandardTimeDigits(), wait,
                                             row.ContentPoint(kRemainTimer),
                                             TimerOptions{.coords = Coords::Engine}),
                     row.index);
  } else {
    const SendLook look =
        SendLookFor(social != nullptr, social && social->picture, lord.last_login_ago,
                    exchange_count_, Game().setting().friend_setting);
    std::string caption = XeLocalizedString(look.caption, text_table::kFriend);
    // A gain of 5 adds a second line with +5. The frames of the button and the offset of its text
    // depend on the same value, since a caption of one line sits differently from one of two.
    if (look.points) caption += StringFormat("\n   QP +%d", *look.points);
    row.AddButton(window_file(), look.points ? kSendForPointsFrames : kSendFrames, kSendButton,
                  kSend)
        .SetText(caption, {.size = 23, .offset = {0, look.points ? 0 : 10}});
  }
  row.AddButton(window_file(), kDeleteFrames, kDeleteButton, kDelete);
}

void FriendView::_CreateAddRow(const ScrollList::Row& row) {
  engine::Sprite* plate = row.AddFrame(window_file(), kAddRowPlate, kFriendRowPlateAt);
  SpriteAddSvLabeTTF(plate, XeLocalizedString("FRIEND_ADD_TEXT", text_table::kFriend), kAddText,
                     kAddTextStyle);
  SpriteAddSvLabeTTF(plate, XeLocalizedString("FRIEND_ADD_DESC", text_table::kFriend), kAddDesc,
                     kAddDescStyle);
  row.AddButton(window_file(), kAddFriendButton, kAddButton, kAdd);
}

void FriendView::CreateApplyList() {
  list_->SetRows(std::ssize(applicants_),
                 [this](const ScrollList::Row& row) { _CreateApplicantRow(row); });
}

void FriendView::_CreateApplicantRow(const ScrollList::Row& row) {
  if (row.index >= std::ssize(applicants_)) return;
  const MsgLegionMember& lord = applicants_[row.index];
  if (!CreateBaseList(row, lord, GetFbFriend(lord.id))) return;
  row.AddButton(window_file(), kAcceptFrames, kAcceptButton, kAccept)
      .SetText(XeLocalizedString("ACCEPT"), {.size = 31});
  row.AddButton(window_file(), kRejectFrames, kRejectButton, kReject)
      .SetText(XeLocalizedString("REBUFF"), {.size = 31});
}

// --- Input ---

int FriendView::ProcLogic() {
  // Called ahead of the transition check, so the countdowns go on during a transition and under an
  // open dialog.
  const bool countdown_ended = _CountdownEnded();
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // The comma sends the request and then returns 0, so no click is polled in the frame that
      // asks for a new list.
      if (countdown_ended) return SendNet_Info(), 0;
      _PollIdle();
      break;
    case State::InBox:
      if (PollDialog(box_)) _AfterBox();
      break;
    case State::Searching:
    case State::NamingRecommender:
    case State::Inviting:
      // Three states share this branch because the end of each dialog leads back to Idle with
      // nothing else to do.
      if (PollDialog(search_) || PollDialog(recommend_) || PollDialog(invite_)) {
        state_ = State::Idle;
      }
      break;
    case State::ShowingResult:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
    case State::AwaitingInvitable: _PollInvitable(); break;
    case State::ConfirmingAccept:
    case State::ConfirmingReject:
    case State::ConfirmingBreak: _PollConfirm(); break;
    case State::AwaitingSocialFriends: _PollSocialFriends(); break;
    case State::FetchingPictures: _PollPictures(); break;
    case State::SendingComeback: _PollComeback(); break;
  }
  return 0;
}

// A friend who may be sent points again is a reason to ask for the list anew, but only while the
// window is idle; a countdown that ends in another state is forgotten.
bool FriendView::_CountdownEnded() {
  bool ended = false;
  for (WallTime& moment : sendable_at_) {
    if (moment != 0 && SecondsUntil(moment) <= 0) {
      // Cleared so that an ended countdown is reported once; otherwise the next frame would report
      // it again.
      moment = 0;
      ended = true;
    }
  }
  // The timers only show the digits. Whether a wait is over is judged above, from the stored
  // moments.
  timers_.ProcTimer();
  return ended;
}

void FriendView::_PollIdle() {
  // The exit comes first, then the tabs, then the page. Whichever takes the click ends the frame,
  // so a page that ProcTab has just cleared is not polled afterwards.
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) return ProcTab(static_cast<Tab>(*tab));
  switch (tab_) {
    case Tab::Friends: return ProcFriendInfo();
    case Tab::Applicants: return ProcApplyList();
    case Tab::Points: return ProcFriendBox();
    case Tab::Referral: return ProcRefer();
  }
}

void FriendView::ProcFriendInfo() {
  const auto click = list_->Poll();
  if (!click) return;
  // Handled before the row number is looked at, because the add row has no entry in friends_.
  if (click->action == kAdd) {
    search_ = std::make_unique<FriendSearchView>(parent(), social_links_, z_order() + 1);
    state_ = State::Searching;
    return;
  }
  if (click->row >= std::ssize(friends_)) return;
  selected_ = click->row;
  // The id goes into the request and finds the friend again when the reply comes, so the reply
  // does not rely on the row number.
  target_id_ = friends_[selected_].member.id;
  if (click->action == kDelete) {
    confirm_ = CreateSelectWindow(XeLocalizedString("WARNING"),
                                  XeLocalizedString("FRIEND_DEL_TEXT", text_table::kFriend));
    state_ = State::ConfirmingBreak;
    return;
  }
  const MsgLegionMember& lord = friends_[selected_].member;
  // The limit itself does not count as away: with a limit of 7, a value of 7 sends the points
  // directly and 8 calls the friend back first.
  const bool away = lord.last_login_ago > Game().setting().friend_setting.fb_comeback_time;
  // A friend of the social network who has been away long is called back there first.
  if (const fbFriend* social = GetFbFriend(lord.id); social && away) {
    const std::string ids[] = {social->id};
    FacebookManager::Get()->SendMessageFriend(
        XeLocalizedString("FRIEND_FB_MESSAGE_TITLE2", text_table::kFriend),
        XeLocalizedString("FRIEND_FB_MESSAGE2", text_table::kFriend), ids);
    // The points are not requested yet. _PollComeback does that once the message is reported as
    // sent.
    state_ = State::SendingComeback;
    return;
  }
  SendNet_QPSend();
}

void FriendView::ProcApplyList() {
  const auto click = list_->Poll();
  if (!click || click->row >= std::ssize(applicants_)) return;
  selected_ = click->row;
  target_id_ = applicants_[selected_].id;
  // Any action other than accepting is treated as a rejection. Either way nothing is sent before
  // _PollConfirm has the answer.
  const bool accept = click->action == kAccept;
  confirm_ = CreateSelectWindow(
      XeLocalizedString(accept ? "FRIEND_ACCEPT" : "FRIEND_REJECT", text_table::kFriend),
      StringFormat(XeLocalizedString(accept ? "FRIEND_ACCEPT_TEXT" : "FRIEND_REJECT_TEXT",
                                     text_table::kFriend),
                   applicants_[selected_].name));
  state_ = accept ? State::ConfirmingAccept : State::ConfirmingReject;
}

void FriendView::ProcTab(Tab tab) {
  // The referral tab is shown once its steps have come.
  if (tab == Tab::Referral) return SendNet_RewardInfo();
  // Set before the calls below, since SendNet_Info and _StartPictures read tab_ to decide what to
  // load. The referral tab has already returned above with tab_ unchanged, so the old page stays
  // current until its reply.
  tab_ = tab;
  switch (tab_) {
    case Tab::Friends: return SendNet_Info();
    // Asks for no new list: the applicants already held are shown, after their pictures have been
    // fetched.
    case Tab::Applicants: return _StartPictures();
    case Tab::Points: _ClearPage(); return InitView();
    case Tab::Referral: return SendNet_RewardInfo();
  }
}

// Called each frame while the social network's friends are being fetched, and once directly by
// SendNet_Info. When the fetch has ended it takes the wait window down and sends the ids to the
// server. Without a manager the ids stay empty and the request goes out all the same.
void FriendView::_PollSocialFriends() {
  FacebookManager* social = FacebookManager::Get();
  if (social && social->is_request_running()) return;
  SvWaitWindowGlobal::Get()->Off();
  state_ = State::Idle;
  MsgFriendList2Request request;
  if (social) {
    for (const fbFriend& entry : social->friends(false))
      request.facebook_friends.push_back(entry.id);
  }
  SvNetAPI::Create().friend_list2(request, Await(&FriendView::OnSuccess_SendInfo2, kList));
}

// The pictures of the social friends among the tab's lords, then the tab.
void FriendView::_StartPictures() {
  std::vector<std::string> lord_ids;
  // The other branch is not for the friends tab alone: a window opened on the referral tab also
  // comes through here after its list reply.
  if (tab_ == Tab::Applicants) {
    for (const MsgLegionMember& lord : applicants_) lord_ids.push_back(lord.id);
  } else {
    for (const MsgFriend& entry : friends_) lord_ids.push_back(entry.member.id);
  }
  // The old page goes before the fetch begins, and the new one is drawn by _PollPictures at its
  // end. In between no page is polled for input.
  _ClearPage();
  pictures_ = std::make_unique<SocialPictures>(LinkedSocialIds(social_links_, lord_ids), false);
  state_ = State::FetchingPictures;
}

void FriendView::_PollPictures() {
  if (!pictures_->CreateFbFriend_down()) return;
  pictures_.reset();
  state_ = State::Idle;
  _Open();
}

void FriendView::_PollComeback() {
  const FacebookManager* social = FacebookManager::Get();
  // A missing manager counts as a failure, so the window returns to Idle instead of waiting for a
  // result that cannot come.
  const auto result = social ? social->send_result() : FacebookManager::SendResult::Failed;
  if (result == FacebookManager::SendResult::Sending) return;
  state_ = State::Idle;
  // Only a message that was sent leads on to the points request. With any other outcome the
  // friend's row stays as it was and can be clicked again.
  if (result == FacebookManager::SendResult::Sent) SendNet_QPSend();
}

void FriendView::_PollConfirm() {
  SelectResult answer{};
  if (!ProcWindowSelect(confirm_.get(), answer)) return;
  confirm_.reset();
  // Saved before state_ goes back to Idle, because the state is the only record of which question
  // was asked.
  const State asked = state_;
  state_ = State::Idle;
  // Only the right-hand answer goes ahead; any other drops the action without a request. Past the
  // two checks below, the question can only have been the one about breaking the friendship.
  if (answer != SelectResult::Right) return;
  if (asked == State::ConfirmingAccept) return SendNet_Accept();
  if (asked == State::ConfirmingReject) return SendNet_Reject();
  SendNet_FriendDel();
}

// Sets the state itself, so callers redraw the page first and show the message last. ProcLogic
// returns to Idle when the message is closed.
void FriendView::_ShowResult(std::string text) {
  bonus_ = std::make_unique<BonusWindow>(text);
  state_ = State::ShowingResult;
}

void FriendView::_SetListTouch(bool enabled) {
  if (list_) list_->SetTouchEnabled(enabled);
}

void FriendView::_PauseOwnLists(bool paused) { _SetListTouch(!paused); }

// --- The server ---

void FriendView::SendNet_Info() {
  if (tab_ == Tab::Points) {
    _ClearPage();
    InitView();
    return OpenWindow();
  }
  referral_count_ = Game().lord().recommend_get_count;
  if (SignedInSocially() && FacebookManager::Get()) {
    SvWaitWindowGlobal::Get()->On(false);
    FacebookManager::Get()->TryFriendList(false);
    state_ = State::AwaitingSocialFriends;
    // If no request is running after the call, the next step is taken without waiting a frame.
    // state_ has to be set before this, since _PollSocialFriends moves it on to Idle and would
    // otherwise be overwritten.
    if (!FacebookManager::Get()->is_request_running()) _PollSocialFriends();
    return;
  }
  SvNetAPI::Create().friend_list(Await(&FriendView::OnSuccess_SendInfo, kList));
}

// Shared by the two list replies, which have these fields in common. Remaining seconds become
// moments on the clock, so the time that passes afterwards is counted without further work: 90
// seconds received at 1000 are stored as 1090, and at 1030 there are 60 left. Zero or less is
// stored as 0. The moments follow the order of friends_, so both share an index.
template <typename Reply>
void FriendView::_TakeList(const Reply& reply) {
  friends_ = reply.friends;
  applicants_ = reply.applicants;
  exchange_count_ = reply.exchange_count;
  sendable_at_.clear();
  for (const MsgFriend& entry : friends_) {
    sendable_at_.push_back(entry.exchange_expires_in > 0 ? WallTimeNow() + entry.exchange_expires_in
                                                         : 0);
  }
}

void FriendView::OnSuccess_SendInfo(const MsgFriendListResponse& reply) {
  _TakeList(reply);
  _ClearPage();
  _Open();
}

void FriendView::OnSuccess_SendInfo2(const MsgFriendList2Response& reply) {
  _TakeList(reply);
  // Stored before _StartPictures, which picks the ids to fetch from these links.
  social_links_ = reply.facebook_friends;
  _StartPictures();
}

// Serves the first showing as well as the redraw after an accepted, rejected or removed lord, so
// it empties the page itself before drawing.
void FriendView::_Open() {
  _ClearPage();
  InitView();
  OpenWindow();
}

void FriendView::SendNet_Accept() {
  SvNetAPI::Create().friend_accept({.applicant_id = target_id_},
                                   Await(&FriendView::OnSuccess_SendAccept));
}

void FriendView::OnSuccess_SendAccept(const MsgFriendAcceptResponse& reply) {
  // The applicant leaves the list even when the server reports no success. In that case friends_
  // stays unchanged and only the message differs.
  std::erase_if(applicants_, [&](const MsgLegionMember& lord) { return lord.id == target_id_; });
  if (reply.is_success) {
    friends_.push_back(reply.added_friend);
    // Added in step with friends_, by the same rule as in _TakeList; a missing entry would make
    // CreateFriendList read past the end for the new row.
    sendable_at_.push_back(reply.added_friend.exchange_expires_in > 0
                               ? WallTimeNow() + reply.added_friend.exchange_expires_in
                               : 0);
  }
  _Open();
  _ShowResult(XeLocalizedString(reply.is_success ? "FRIEND_IN_TEXT" : "FRIEND_IN_TEXT_FAIL",
                                text_table::kFriend));
}

void FriendView::SendNet_Reject() {
  SvNetAPI::Create().friend_reject({.applicant_id = target_id_},
                                   Await(&FriendView::OnSuccess_SendReject));
}

void FriendView::OnSuccess_SendReject(const messages::None&) {
  // The reply has no content, so the applicant is found by the id kept since the click.
  std::erase_if(applicants_, [&](const MsgLegionMember& lord) { return lord.id == target_id_; });
  _Open();
  _ShowResult(XeLocalizedString("FRIEND_OUT", text_table::kFriend));
}

void FriendView::SendNet_FriendDel() {
  SvNetAPI::Create().friend_break({.friend_id = target_id_},
                                  Await(&FriendView::OnSuccess_FriendDel));
}

void FriendView::OnSuccess_FriendDel(const MsgFriendBreakResponse&) {
  // Goes by index because the same position has to leave both vectors. The loop ends at the match,
  // so it does not go on over elements that have moved up.
  for (std::size_t i = 0; i < friends_.size(); ++i) {
    if (friends_[i].member.id != target_id_) continue;
    friends_.erase(friends_.begin() + static_cast<std::ptrdiff_t>(i));
    sendable_at_.erase(sendable_at_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // The whole page is drawn again because the countdowns are numbered by row, and the rows after
  // the removed friend have moved up by one.
  _Open();
  _ShowResult(XeLocalizedString("FRIEND_KICK", text_table::kFriend));
}

void FriendView::SendNet_QPSend() {
  SvNetAPI::Create().friend_exchange({.friend_id = target_id_},
                                     Await(&FriendView::OnSuccess_QPSend));
}

void FriendView::OnSuccess_QPSend(const MsgFriendExchangeResponse& reply) {
  // Comes first because CreateTabInfo below reads the lord's points for the caption and the badge
  // of the box tab.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  for (std::size_t i = 0; i < friends_.size(); ++i) {
    if (friends_[i].member.id != target_id_) continue;
    friends_[i].member = reply.exchanged_friend.member;
    friends_[i].exchange_expires_in = reply.exchanged_friend.exchange_expires_in;
    // A wait above 0 turns the friend's send button into a countdown when the list is filled again
    // below; the friend keeps the same row.
    sendable_at_[i] =
        friends_[i].exchange_expires_in > 0 ? WallTimeNow() + friends_[i].exchange_expires_in : 0;
  }
  // Updated before the list is filled, since SendLookFor uses it for the send button of each
  // friend who can be sent points.
  exchange_count_ = reply.exchange_count;
  CreateTabInfo();
  // The check keeps friends' rows out of the list while another tab is shown.
  if (tab_ == Tab::Friends) CreateFriendInfo();
  std::string text = XeLocalizedString("FRIEND_SEND_POINT", text_table::kFriend);
  // Without a gain the message keeps its single line and no event is reported. A gain of 5 adds a
  // line that begins with 5.
  if (reply.qp_gain != 0) {
    text +=
        StringFormat("\n%d%s", reply.qp_gain, XeLocalizedString("POINT_GET", text_table::kFriend));
    AnalysisFriend("ADD", reply.qp_gain);
  }
  _ShowResult(std::move(text));
}
