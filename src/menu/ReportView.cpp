/*
 * Draws a mailbox with four tabs and steps it as a small state machine. Choosing a tab empties the
 * vectors and asks the server for that tab's list; the reply handler fills its vector and goes
 * through _ShowList() to CreateReport(), which rebuilds the picture from the vectors and tab_. A
 * tapped row opens a child window or claims a friend gift, and state_ tells ProcLogic() which
 * child or scene to wait for. Rewards add a bonus window and sometimes hero cards. Some replies
 * also update the lord in Game(), whose alert flags feed the tab badges.
 */
#include "menu/ReportView.h"

#include <algorithm>
#include <cstdint>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "menu/NoticeDetailWindow.h"
#include "menu/ReportDetailWindow.h"
#include "messages/AuthMessages.h"
#include "messages/DepoboxMessages.h"
#include "messages/FriendMessages.h"
#include "messages/ReportMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{63, 0};
constexpr char kMailFile[] = "Common/Page_Mail";

// Measured from the frame's top-left corner.
constexpr TabStyle kTabs{.first = {110, 139}, .pitch = 167, .z = 2};
constexpr int kListTop = 210;
constexpr int kListBottomMargin = 116;
constexpr int kRowHeight = 146;
constexpr Point kPanelCorner{12, 10};
constexpr Point kRowTapMiddle{330, 78};
constexpr int kDescriptionMiddle = 168;  // Centred on the screen.
constexpr int kBottomButtonAbove = 64;

// Measured from a row's panel.
constexpr Point kIcon{30, 17};
constexpr Point kUnreadMark{30, 20};
constexpr Point kDate{620, 20};
constexpr Point kFriendButton{538, 63};

constexpr Frame kNoticeIcon{2, 0};
constexpr Frame kGiftIcon{0, 3};
constexpr Frame kFriendGiftIcon{0, 8};
constexpr Frame kPlainPanel{6, 0};
constexpr Frame kRunePanel{86, 3};  // Of the common window file.
constexpr Frame kGoodReportPanel{15, 0};
constexpr Frame kBadReportPanel{15, 2};
constexpr Frame kLegionReportPanel{15, 5};
constexpr Frame kUnread{27, 11};
constexpr Frame kGoldIcon{0, 7};
constexpr Frame kFoodIcon{0, 8};
constexpr Frame kMedalIcon{0, 12};
constexpr Frame kWorldMedalIcon{114, 20};
constexpr char kDeclareWarSkill[] = "DECLARATION_OF_WAR";
// Invisible until pressed.
constexpr ButtonFrames kRowTapArea{15, kNoFrame, 1};  // Of the legion file.

constexpr Color kHeading = palette::kGold;
constexpr Color kChampsHeading{103, 153, 255};
constexpr Color kGain = palette::kOrange;
constexpr Color kLoss = palette::kRed;

constexpr TextStyle kDescriptionStyle{.size = 21,
                                      .color = palette::kBody,
                                      .align = Align::Center,
                                      .valign = VAlign::Center,
                                      .fit = {640, 40}};
constexpr TextStyle kEmpty{
    .size = 25, .color = palette::kBody, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kRowTitle{.size = 31, .fit = {300, 50}};
constexpr TextStyle kRowLine{.size = 25, .fit = {400, 50}};
constexpr TextStyle kReportHeading{.size = 31, .color = kHeading, .fit = {330, 40}};
constexpr TextStyle kReportTitle{.size = 25, .fit = {450, 40}};
// A one-line title that had to shrink stays in the middle of its line, clear of the heading above.
constexpr TextStyle kReportLine{.size = 25, .valign = VAlign::Center, .fit = {450, 40}};
// A centred label is placed by its middle, not its top, so a title line that starts at 53 is
// placed at 53 + 17 = 70.
constexpr int kLineMiddle = 17;  // Below the line's top, at the title's size.
constexpr TextStyle kReportDesc{.size = 21, .fit = {450, 50}};
constexpr TextStyle kDateStyle{
    .size = 21, .color = palette::kGrey, .align = Align::Right, .fit = {110, 30}};
constexpr TextStyle kPillage{.size = 25};
constexpr TextStyle kExpiry{
    .size = 21, .color = palette::kGrey, .align = Align::Right, .fit = {150, 30}};
constexpr TextStyle kFriendTitle{.size = 25, .fit = {280, 70}};
constexpr TextStyle kFriendExpiry{.size = 21, .color = palette::kGrey, .fit = {150, 50}};

// In the order of the tabs.
constexpr struct {
  const char* caption;
  const char* description;
  const char* empty;
} kPages[] = {
    {"REPORT_TAB_NOTICE", nullptr, "NO_NOTICE"},
    {"REPORT_TAB_1", "REPORT_DESC", "NO_REPORT"},
    {"REPORT_TAB_3", "PRESENT_DESC", "NO_GIFT"},
    {"QP_TAB", "FRIEND_DESC", "NO_QP"},
};
// MailTab's values index this table and a polled tab index is cast back to MailTab, so the rows
// must follow the enum's order. The check covers the count alone; swapped rows would still compile
// and show the wrong captions.
static_assert(std::size(kPages) == 4);

// The friend gift's button, by whether it can answer and whether answering still earns points.
constexpr ButtonFrames kSendBackButton{61, 10, 11};
constexpr ButtonFrames kSendBackForPointsButton{61, 12, 13};
constexpr ButtonFrames kTakeButton{61, 15, 16};

// The remaining time is written when the row is built. Nothing here counts it down, so a rebuilt
// row shows the same time until a reply brings a new expires_in.
std::string Expiry(int seconds) {
  return XeLocalizedString("TOEXPIRE") + SARVOTH::MathUtil::retDHMS2_inTime2(seconds);
}

}  // namespace

ReportView::ReportView(engine::Node* parent, int z)
    : tab_(FirstMailTab(Game().lord().alert)),
      deposit_alert_(Game().lord().alert.has_new_deposit),
      mail_file_(AniFileResourceManager::Get()->GetAnifileData(kMailFile)) {
  // A tap beside the frame leaves it open: only the exit button and the back key close it.
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("REPORT"));
  // The tabs, the rows and the opening of the window wait until the reply reaches _ShowList().
  // tab_ has to be set before this call, because it picks the request.
  SendNet();
  SetExitTutorialId(TriggerOBJId::MAINMENU_MAIL_WIN_CLOSE_BTN);
  // Replays started here are seen from the player's side.
  Game().handover.replay_viewpoint.clear();
}

// Puts out all four flags, including those of tabs that were not opened. This happens when the
// window is destroyed, so the flags still stand for the tabs to show while the mailbox lives.
ReportView::~ReportView() {
  MsgAlert& alert = Game().lord().alert;
  alert.has_new_report = alert.has_new_notice = alert.has_new_exchange = alert.has_new_deposit =
      false;
}

int ReportView::_RowCount() const {
  switch (tab_) {
    case MailTab::Notices: return std::ssize(notices_);
    case MailTab::Reports: return std::ssize(reports_);
    case MailTab::Gifts: return std::ssize(gifts_);
    case MailTab::FriendPoints: return std::ssize(friend_gifts_);
  }
  return 0;
}

// --- The picture ---

void ReportView::CreateReport(ScrollList::Scroll scroll) {
  // Everything but list_ is thrown away and rebuilt, so this can run after any change of the
  // vectors. list_ survives and has its rows replaced, which lets Scroll::Keep hold the place
  // after a gift is taken.
  sprites().Clear();
  labels().Clear();
  bottom_.reset();
  _CreateTabs();
  const auto& page = kPages[static_cast<int>(tab_)];
  if (page.description) {
    labels().AddLabel(CreateSvLabelEx(content(), XeLocalizedString(page.description),
                                      BelowFrameTop({kScreenCenterX, kDescriptionMiddle}),
                                      kDescriptionStyle));
  }
  if (!list_) {
    list_ =
        std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottomMargin), kRowHeight);
  }
  // The callback reads tab_ and the vectors at the moment a row is built, so both have to be up to
  // date before SetRows().
  list_->SetRows(_RowCount(), [this](const ScrollList::Row& row) { _CreateRow(row); }, scroll);
  if (_RowCount() == 0) {
    labels().AddLabel(
        CreateSvLabelEx(content(), XeLocalizedString(page.empty), frame().center(), kEmpty));
  }
  _CreateBottomButton();
}

void ReportView::_CreateTabs() {
  const MsgAlert& alert = Game().lord().alert;
  // In the order of kPages, since the loop below indexes both. The gift tab reads deposit_alert_
  // and not the lord's flag, so its badge can go out while the shared flag stays as it is.
  const bool alerted[] = {alert.has_new_notice, alert.has_new_report, deposit_alert_,
                          alert.has_new_exchange};
  // The gift tab's badge shows once for each gift list.
  deposit_alert_ = false;
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  for (int index = 0; index < std::ssize(kPages); ++index) {
    tabs_.Add(XeLocalizedString(kPages[index].caption), alerted[index]);
  }
}

void ReportView::_CreateRow(const ScrollList::Row& row) {
  // A list that has just shrunk may still be gliding towards rows that have gone.
  if (row.index >= _RowCount()) return;
  switch (tab_) {
    case MailTab::Notices:
      return _CreateNoticeRow(
          row, row.AddFrame(GetAniFile(AniFile::LegionCommon), kPlainPanel, kPanelCorner));
    case MailTab::Reports: {
      const MsgReport& report = reports_[row.index];
      // A legion report keeps its own panel whatever its sentiment; of the rest, everything that
      // is not exactly "GOOD" takes the bad panel, an empty sentiment included.
      const Frame panel = report.type_report == "LEGION"    ? kLegionReportPanel
                          : report.type_sentiment == "GOOD" ? kGoodReportPanel
                                                            : kBadReportPanel;
      return _CreateReportRow(row,
                              row.AddFrame(GetAniFile(AniFile::LegionCommon), panel, kPanelCorner));
    }
    case MailTab::Gifts: {
      const std::string& kind = gifts_[row.index].reward.type_reward;
      const bool rune = kind == "RUNE" || kind == "RUNE_PRESENT";
      return _CreateGiftRow(
          row, rune ? row.AddFrame(window_file(), kRunePanel, kPanelCorner)
                    : row.AddFrame(GetAniFile(AniFile::LegionCommon), kPlainPanel, kPanelCorner));
    }
    case MailTab::FriendPoints:
      return _CreateFriendRow(
          row, row.AddFrame(GetAniFile(AniFile::LegionCommon), kPlainPanel, kPanelCorner));
  }
}

void ReportView::_CreateNoticeRow(const ScrollList::Row& row, engine::Sprite* panel) {
  const MsgNotice& notice = notices_[row.index];
  SpriteAddSprite(panel, mail_file_.get(), kNoticeIcon, kIcon);
  SpriteAddSvLabeTTF(panel, notice.title, {160, 20}, kRowTitle);
  SpriteAddSvLabeTTF(panel,
                     StringFormat("%s: %s", XeLocalizedString("SEND_PERSON"), notice.sender_name),
                     {160, 70}, kRowLine);
  _AddRowTapArea(row);
}

// Three layouts by type_report: battle, world map and resource reports get a pillage line, a
// wonder attack its medals alone, and the others a title with, for some, a description. An unknown
// type falls into the last group and so still gets a heading, title and description.
void ReportView::_CreateReportRow(const ScrollList::Row& row, engine::Sprite* panel) {
  const MsgReport& report = reports_[row.index];
  engine::Sprite* icon = SpriteAddSprite(panel, mail_file_.get(), ReportIconFrame(report), kIcon);
  if (report.type_report == "DECLARE_WAR" && icon) {
    // The skill icon is a child of the report icon, so its place is counted from that icon's own
    // corner. A box with its corner at (10, 20) and a size of 100 by 80 has its centre at (60,
    // 60), which leaves (50, 40).
    const Rect box = GetFrameRect(mail_file_.get(), ReportIconFrame(report));
    if (auto skill = CreateSkillIcon(kDeclareWarSkill)) {
      SpriteAddSprite(icon, std::move(skill), box.center() - box.corner());
    }
  }
  if (!report.is_read) SpriteAddSprite(panel, menu_file(), kUnread, kUnreadMark);
  SpriteAddSvLabeTTF(panel, ReportDate(report.created_at), kDate, kDateStyle);

  const std::string_view kind = report.type_report;
  const bool good = report.type_sentiment == "GOOD";
  const std::string heading = XeLocalizedString(ReportHeadingKey(report));
  if (kind == "BATTLE" || kind == "WORLDMAP" || kind == "RESOURCE") {
    SpriteAddSvLabeTTF(panel, heading, {160, 15}, kReportHeading);
    SpriteAddSvLabeTTF(panel, report.title, {160, 53 + kLineMiddle}, kReportLine);
    _CreatePillage(panel, report);
  } else if (kind == "WONDER_ATTACK") {
    SpriteAddSvLabeTTF(panel, heading, {160, 15}, kReportHeading);
    SpriteAddSvLabeTTF(panel, report.title, {160, 53 + kLineMiddle}, kReportLine);
    if (report.pillage_medal != 0) {
      SpriteAddSprite(panel, window_file(), kWorldMedalIcon, {180, 103}, {.scale = 0.6f});
      SpriteAddSvLabeTTF(panel,
                         (good ? "+" : "-") +
                             SZ_NumberChangeCommain64(std::abs(std::int64_t{report.pillage_medal})),
                         {200, 93}, kPillage.Colored(good ? kGain : kLoss));
    }
  } else {
    const Color color = kind == "CHAMPS" ? kChampsHeading : kHeading;
    SpriteAddSvLabeTTF(panel, heading, {160, 15}, kReportHeading.Colored(color).Fitted({300, 50}));
    if (kind == "LEGION" || kind == "DECLARE_WAR") {
      SpriteAddSvLabeTTF(panel, report.title, {160, 67}, kReportTitle.Fitted({450, 60}));
    } else {
      SpriteAddSvLabeTTF(panel, report.title, {160, 54 + kLineMiddle}, kReportLine);
      if (kind != "CHAMPS") SpriteAddSvLabeTTF(panel, report.desc, {160, 84}, kReportDesc);
    }
  }
  _AddRowTapArea(row);
}

// What a battle took or lost: gold, food and medals, the world map's medals larger.
void ReportView::_CreatePillage(engine::Sprite* panel, const MsgReport& report) {
  const bool good = report.type_sentiment == "GOOD";
  const TextStyle pillage = kPillage.Colored(good ? kGain : kLoss);
  const auto add_pillage = [&](int value, Frame frame, Point at) {
    // An amount of zero leaves its place blank; the others keep their fixed places.
    if (value == 0) return;
    SpriteAddSprite(panel, menu_file(), frame, at);
    // The sentiment gives the sign: 250 and -250 both read +250 in a good report and -250 in any
    // other. Widening to 64 bits before std::abs matters for the lowest int, whose absolute value
    // does not fit an int.
    SpriteAddSvLabeTTF(panel,
                       (good ? "+" : "-") + SZ_NumberChangeCommain64(std::abs(std::int64_t{value})),
                       at + Point(23, -14), pillage);
  };
  add_pillage(report.pillage_gold, kGoldIcon, {180, 103});
  add_pillage(report.pillage_food, kFoodIcon, {360, 103});
  if (report.pillage_medal == 0) return;
  const bool world = report.type_report == "WORLDMAP";
  const Point at = world ? Point(520, 99) : Point(540, 99);
  if (world) {
    SpriteAddSprite(panel, window_file(), kWorldMedalIcon, at, {.scale = 0.6f});
  } else {
    SpriteAddSprite(panel, menu_file(), kMedalIcon, at);
  }
  // Unlike gold and food, medals keep the sign of their own value, whatever the sentiment: 12 is
  // shown as +12 in the gain colour and -12 as -12 in the loss colour. std::to_string() brings the
  // minus itself.
  const int medal = report.pillage_medal;
  SpriteAddSvLabeTTF(panel, medal > 0 ? StringFormat("+%d", medal) : std::to_string(medal),
                     at + Point(25, -10),
                     kPillage.Colored(medal > 0 ? kGain : kLoss).Sized(world ? 40 : 25));
}

void ReportView::_CreateGiftRow(const ScrollList::Row& row, engine::Sprite* panel) {
  const MsgDeposit& gift = gifts_[row.index];
  SpriteAddSprite(panel, mail_file_.get(), kGiftIcon, kIcon);
  SpriteAddSvLabeTTF(panel, GiftRewardLine(gift.reward), {160, 70}, kRowLine.Sized(31));
  SpriteAddSvLabeTTF(panel, gift.title, {160, 20}, kRowTitle.Sized(25));
  SpriteAddSvLabeTTF(panel, Expiry(gift.expires_in), kDate, kExpiry);
  _AddRowTapArea(row);
}

void ReportView::_AddRowTapArea(const ScrollList::Row& row) {
  // The click comes back through list_->Poll() as a row number. Friend rows leave this area out,
  // so there the visible button is the one that answers.
  row.AddButton(GetAniFile(AniFile::LegionCommon), kRowTapArea, kRowTapMiddle);
}

void ReportView::_CreateFriendRow(const ScrollList::Row& row, engine::Sprite* panel) {
  const MsgExchange& gift = friend_gifts_[row.index];
  SpriteAddSprite(panel, mail_file_.get(), kFriendGiftIcon, kIcon);
  SpriteAddSvLabeTTF(panel, gift.title, {160, 20}, kFriendTitle);
  SpriteAddSvLabeTTF(panel, Expiry(gift.expires_in), {160, 86}, kFriendExpiry);

  std::string caption = XeLocalizedString("LEGION_FRIEND_SEND3", text_table::kFriend);
  ButtonFrames frames = kTakeButton;
  if (gift.can_send) {
    caption = XeLocalizedString("LEGION_FRIEND_SEND2", text_table::kFriend);
    frames = kSendBackButton;
    // With sarvoth_point_take at 5 the caption gains a second line, QP +5. exchange_count_ comes
    // with the friend list and with each claim, so once it falls to 0 the rebuild after that claim
    // gives the remaining rows the plain send-back button.
    if (exchange_count_ != 0) {
      caption += StringFormat("\n   QP +%d", Game().setting().friend_setting.sarvoth_point_take);
      frames = kSendBackForPointsButton;
    }
  }
  // The button is placed from the row's corner, the labels from the panel's, so the panel's offset
  // is added: (12, 10) + (538, 63) = (550, 73).
  row.AddButton(window_file(), frames, kPanelCorner + kFriendButton).SetText(caption, {.size = 23});
}

void ReportView::_CreateBottomButton() {
  if (_RowCount() == 0) return;
  const Point at{kScreenCenterX, frame_bottom() - kBottomButtonAbove};
  if (tab_ == MailTab::Gifts) {
    bottom_ = MakeButton(content(), at, XeLocalizedString("ALL_RECIEVE"),
                         window_frames::kMediumButton, {.size = 25});
  } else if (tab_ == MailTab::FriendPoints) {
    bottom_ = MakeButton(content(), at, XeLocalizedString("ALL_RECIEVE_SEND"),
                         window_frames::kMediumButton, {.size = 19});
  }
}

// --- Input ---

int ReportView::ProcLogic() {
  // As long as ProcTransition() returns true, neither input nor a child window is polled. This is
  // also the one place that can return nonzero, which tells the owner that the window has closed
  // and can be dropped.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingDetail:
      // PollDialog() yields the window once it has finished. The local holds on to it while
      // _AfterDetail() reads received() from it.
      if (const auto window = PollDialog(detail_)) _AfterDetail(*window);
      break;
    case State::ShowingNotice:
      if (PollDialog(notice_)) {
        state_ = State::Idle;
        _SetListTouch(true);
      }
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) _AfterReward();
      break;
    case State::AwayInScene:
      // The hero cards pushed by _AfterReward() run as a scene of their own; the list answers
      // again once Scenes() reports this one running.
      if (Scenes().IsRunningScene()) {
        state_ = State::Idle;
        _SetListTouch(true);
      }
      break;
  }
  return 0;
}

void ReportView::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(bottom_)) return SendNet_RecieveAll();
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<MailTab>(*tab);
    return SendNet();
  }
  if (const auto click = list_ ? list_->Poll() : std::nullopt) OpenInfoWindow(click->row);
}

void ReportView::_SetListTouch(bool enabled) {
  // list_ is null until the first reply has been drawn.
  if (list_) list_->SetTouchEnabled(enabled);
}

void ReportView::OpenInfoWindow(int row) {
  // Rows on screen may outlast their data: once SendNet() has emptied the vectors, a tap on an old
  // row would index past the end.
  if (row >= _RowCount()) return;
  tapped_row_ = row;
  // Keeps the list from moving under a child window. The lock has to be lifted on the way back:
  // _AfterDetail(), the ShowingNotice step and _AfterReward() do that.
  _SetListTouch(false);
  switch (tab_) {
    case MailTab::Notices: {
      const MsgNotice& notice = notices_[row];
      notice_ = notice.link_url.empty()
                    ? std::make_unique<NoticeDetailWindow>(parent(), notice.title, z_order() + 1)
                    : std::make_unique<NoticeDetailWindow>(parent(), notice.title, z_order() + 1,
                                                           notice.link_url, notice.link_desc);
      notice_->SetDesc(notice.body);
      state_ = State::ShowingNotice;
      return;
    }
    case MailTab::Reports: {
      const MsgReport& report = reports_[row];
      // The title's key is built from the type, so "BATTLE" looks up REPORT_BATTLE.
      detail_ = std::make_unique<ReportDetailWindow>(
          parent(), report, XeLocalizedString("REPORT_" + report.type_report), z_order() + 1);
      state_ = State::ShowingDetail;
      return;
    }
    case MailTab::Gifts:
      // A title may be a key of the texts, or the words themselves.
      detail_ = std::make_unique<ReportDetailWindow>(
          parent(), gifts_[row], FindLocalizedString(gifts_[row].title).value_or(gifts_[row].title),
          z_order() + 1);
      state_ = State::ShowingDetail;
      return;
    case MailTab::FriendPoints: return SendNet_ReceivePoints(row);
  }
}

void ReportView::_AfterDetail(const ReportDetailWindow& window) {
  state_ = State::Idle;
  _SetListTouch(true);
  // tab_ is still the tab the window was opened from, because tabs are polled in Idle alone. The
  // gift is removed here without loading the list again, and tapped_row_ is tested against the
  // size before it serves as an index.
  if (tab_ == MailTab::Gifts && window.received() && tapped_row_ < std::ssize(gifts_)) {
    gifts_.erase(gifts_.begin() + tapped_row_);
    CreateReport(ScrollList::Scroll::Keep);
  } else if (tab_ == MailTab::Reports && tapped_row_ < std::ssize(reports_)) {
    // A report counts as read once its window has finished, whatever was done there. Rebuilding
    // its row takes the unread mark away without a full CreateReport().
    reports_[tapped_row_].is_read = true;
    list_->RebuildRow(tapped_row_);
  }
}

void ReportView::_AfterReward() {
  if (pick_results_.empty()) {
    state_ = State::Idle;
    // A friend gift's row stopped the list from scrolling when it was tapped.
    _SetListTouch(true);
    return;
  }
  // std::exchange() empties the member as it hands the results over, so the next reward does not
  // show the same cards again.
  Scenes().PushHeroCard(HEROCARD_PICK, std::exchange(pick_results_, {}));
  state_ = State::AwayInScene;
  _SetListTouch(false);
}

// --- The server ---

void ReportView::SendNet() {
  notices_.clear();
  reports_.clear();
  gifts_.clear();
  friend_gifts_.clear();
  // A list that cannot be had closes the mailbox, on any tab.
  constexpr AwaitOptions kList{.refusal = OnRefusal::Close, .failure = OnFailure::Close};
  auto& api = SvNetAPI::Create();
  switch (tab_) {
    case MailTab::Notices: return api.auth_notice(Await(&ReportView::OnSuccess_Notices, kList));
    case MailTab::Reports: return api.report_index(Await(&ReportView::OnSuccess_Reports, kList));
    case MailTab::Gifts: return api.depobox_list(Await(&ReportView::OnSuccess_Gifts, kList));
    case MailTab::FriendPoints:
      return api.friend_exchangelist(Await(&ReportView::OnSuccess_FriendGifts, kList));
  }
}

void ReportView::OnSuccess_Notices(const MsgAuthNoticeResponse& reply) {
  notices_ = reply.notices;
  _ShowList();
}

void ReportView::OnSuccess_Reports(const MsgReportIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, reports_);
  // The sort has to come before the rows are built: a row number from the list is used directly as
  // an index into this vector.
  SortReports(reports_);
  _ShowList();
}

void ReportView::OnSuccess_Gifts(const MsgDepoboxListResponse& reply) {
  // Lights the badge again for this list if the flag is set; _CreateTabs() puts it out after
  // drawing it once. The flag is read before the reply's lord is applied.
  deposit_alert_ = Game().lord().alert.has_new_deposit;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  gifts_ = reply.depos;
  SortGifts(gifts_);
  _ShowList();
}

void ReportView::OnSuccess_FriendGifts(const MsgFriendExchangelistResponse& reply) {
  friend_gifts_ = reply.exchanges;
  // Has to be stored before _ShowList(), because the friend rows choose their button by it.
  exchange_count_ = reply.exchange_count;
  _ShowList();
}

void ReportView::_ShowList() {
  // Starts at the top, the default scroll. This runs for each tab loaded and not just for the
  // first, so OpenWindow() is also called on a window that is already open.
  CreateReport();
  OpenWindow();
}

void ReportView::SendNet_RecieveAll() {
  // The bottom button is made on two tabs, so what is not the gift tab here is the friend tab.
  if (tab_ == MailTab::Gifts) {
    SvNetAPI::Create().depobox_receiveall(
        Await(&ReportView::OnSuccess_ReceiveAllGifts,
              {.refusal = OnRefusal::Close, .failure = OnFailure::Close}));
  } else {
    // A refusal leaves the list as it was; a failed call closes the mailbox.
    SvNetAPI::Create().friend_receiveall(
        Await(&ReportView::OnSuccess_ReceiveAllPoints, {.failure = OnFailure::Close}));
  }
}

void ReportView::OnSuccess_ReceiveAllGifts(const MsgDepoboxReceiveallResponse& reply) {
  // As the server sent it, until the tab is loaded again.
  gifts_ = reply.depos;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Kept until the bonus window is closed; _AfterReward() then shows them as hero cards.
  pick_results_ = reply.pick_results;
  CreateReport();
  bonus_ = std::make_unique<BonusWindow>(XeLocalizedString("GIFT_ALL_RECIEVE"));
  state_ = State::ShowingReward;
}

void ReportView::OnSuccess_ReceiveAllPoints(const MsgFriendReceiveallResponse& reply) {
  _TakePoints(
      reply, StringFormat("%s\n%d%s", XeLocalizedString("FRIEND_SEND_RECIEVE", text_table::kFriend),
                          reply.qp_gain, XeLocalizedString("POINT_GET", text_table::kFriend)));
}

void ReportView::SendNet_ReceivePoints(int row) {
  // A copy, so that the reply handler can still tell this gift's can_send without going back to
  // the row. OpenInfoWindow() has checked the row.
  received_ = friend_gifts_[row];
  // A refusal leaves the list as it was; a failed call is the request's own, back to the title.
  SvNetAPI::Create().friend_receive({.exchange_id = received_.id},
                                    Await(&ReportView::OnSuccess_ReceivePoints));
}

void ReportView::OnSuccess_ReceivePoints(const MsgFriendReceiveResponse& reply) {
  std::string text = XeLocalizedString(
      received_.can_send ? "FRIEND_SEND_POINT_RE" : "FRIEND_RECEIVE_POINT", text_table::kFriend);
  // With a gain of 5 the text ends in 5 and the point caption; a gain of 0 adds nothing, whereas
  // receiving all prints its number even when it is 0.
  if (reply.qp_gain != 0) {
    text +=
        StringFormat("%d%s", reply.qp_gain, XeLocalizedString("POINT_GET", text_table::kFriend));
  }
  _TakePoints(reply, std::move(text));
}

// A template because the replies to one claim and to receiving all are different types that share
// the fields read here. The definition can stay in this file, after its callers, because they are
// all in this file too.
template <typename Reply>
void ReportView::_TakePoints(const Reply& reply, std::string text) {
  Game().lord().sarvoth_point += reply.qp_gain;
  friend_gifts_ = reply.exchanges;
  exchange_count_ = reply.exchange_count;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Runs after the new list and count are stored, since the rows read both. Keep holds the scroll
  // place, so the player can go on claiming from the same spot.
  CreateReport(ScrollList::Scroll::Keep);
  bonus_ = std::make_unique<BonusWindow>(text);
  AnalysisFriend("ADD", reply.qp_gain);
  state_ = State::ShowingReward;
}
