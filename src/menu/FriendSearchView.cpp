/*
 * Lists lords and sends an application to one of them. The constructor asks for suggestions, the
 * reply starts the picture fetch, and only when that has ended does ProcLogic draw the content and
 * open the window. From then on a search replaces the same member list and rebuilds its rows,
 * while an application rebuilds only the rows of the lord asked. One state decides what is polled
 * in a frame, so the list and the buttons take no clicks while a name is typed or a result is
 * shown.
 */
#include "menu/FriendSearchView.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Network/SvNetAPI.h"
#include "animation/SpriteFunctions.h"
#include "menu/FriendRow.h"
#include "menu/SocialPictures.h"
#include "messages/FriendMessages.h"
#include "platform-bridge/FacebookManager.h"

namespace {

constexpr Frame kWindowFrame{11, 14};
constexpr Frame kPanel{60, 3};
constexpr ButtonFrames kNameFieldFrames{60, 5, 6};
constexpr ButtonFrames kSearchFrames{12, 13, 14};
constexpr Frame kSearchDisabled{12, 15};
constexpr ButtonFrames kApplyFrames{61, 2, 3};
constexpr Frame kApplyDisabled{61, 17};
constexpr int kMaxLength = 12;

// Measured from the frame's top-left corner.
constexpr Point kPanelAt{22, 112};
constexpr int kListTop = 376;
constexpr int kListBelow = 34;

// x on the screen, y below the frame's top.
constexpr Point kNameField{274, 240};
constexpr Point kNameLabel{270, 226};
constexpr Point kSearchAt{550, 240};

// Measured from the panel.
constexpr TextStyle kHeadingStyle{.size = 25, .color = palette::kAmber, .fit = {480, 45}};
constexpr Point kIndexAt{30, 25};
// The integer division turns the height of 45 into 22, so the label begins at 218.
constexpr Point kHeadingAt{30, 240 - kHeadingStyle.fit.height / 2};  // Its middle at 240.

// Measured from a row.
constexpr Point kApplyAt{570, 67};
constexpr int kRowPadding = 20;

constexpr TextStyle kNameStyle{.size = 25,
                               .color = palette::kGrey,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {280, 32}};
constexpr CaptionStyle kApplyCaption{.size = 23, .fit = {90, 50}};

// A refused suggestion ends the window before it shows; a refused search or application leaves it
// as it was. Failures are the request layer's.
constexpr AwaitOptions kOpening{.refusal = OnRefusal::Close};

}  // namespace

FriendSearchView::FriendSearchView(engine::Node* parent, std::vector<MsgFacebook> links, int z)
    : links_(std::move(links)) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("FRIEND_SEARCH", text_table::kFriend));
  // Made before any reply comes, because CreateFriendSearch fills it without a check for null.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBelow), kFriendRowHeight,
                                       ScrollListOptions{.padding = kRowPadding});
  SendNet_Search();
}

// Defined here because the header only declares the dialog and picture types, and a unique_ptr
// needs the complete type to delete what it holds.
FriendSearchView::~FriendSearchView() = default;

// --- The picture ---

void FriendSearchView::InitView() {
  engine::Sprite* panel =
      sprites().AddSprite(content(), window_file(), kPanel, InFrame(kPanelAt)).GetSprite();
  SpriteAddSvLabeTTF(panel, XeLocalizedString("FRIEND_INDEX", text_table::kFriend), kIndexAt,
                     kHeadingStyle);
  // Kept because the reply to a search changes these words; nothing changes them back.
  heading_ = CreateSvLabelExSpr(panel, XeLocalizedString("FRIEND_RECOMMEND", text_table::kFriend),
                                kHeadingAt, kHeadingStyle);
  // The field is a button without a caption of its own. The label made next shows the name, and a
  // click opens the input box.
  name_ = MakeButton(content(), BelowFrameTop(kNameField), {}, kNameFieldFrames);
  name_label_ = CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_INPUT"),
                                BelowFrameTop(kNameLabel), kNameStyle);
  labels().AddLabel(name_label_);
  search_ = MakeButton(content(), BelowFrameTop(kSearchAt),
                       XeLocalizedString("SEARCH_INDEX", text_table::kFriend), kSearchFrames,
                       {.size = 25});
  search_->SetUnVisibleSprite(kSearchDisabled);
  // Disabled from the start, as no name has been entered yet; _PollTyping decides anew each time
  // the input box closes.
  search_->SetVisible(false);
  CreateFriendSearch();
}

// Runs for the first drawing and after each search. The rows read members_ by index through the
// callback, so members_ has to be replaced before this call, as both replies do.
void FriendSearchView::CreateFriendSearch() {
  list_->SetRows(std::ssize(members_), [this](const ScrollList::Row& row) { _CreateRow(row); });
  RefreshOwnLists();
}

void FriendSearchView::_CreateRow(const ScrollList::Row& row) {
  // A row beyond the present members stays empty instead of reading past the end of the vector.
  if (row.index >= std::ssize(members_)) return;
  const MsgLegionMember& lord = members_[row.index];
  if (!CreateBaseList(row, lord, SocialFriendOf(links_, lord.id))) return;
  CommonBtnText& apply = row.AddButton(window_file(), kApplyFrames, kApplyAt);
  // A search does not empty applied_, so a lord who turns up again in a later result still gets
  // the disabled button.
  if (!applied_.contains(lord.id)) {
    apply.SetText(XeLocalizedString("FRIEND_APPLY", text_table::kFriend), kApplyCaption);
    return;
  }
  // Once asked, a lord shows the end of the application until the window closes.
  apply.SetText(XeLocalizedString("FRIEND_APPLY_END", text_table::kFriend), kApplyCaption);
  apply.SetUnVisibleSprite(kApplyDisabled,
                           {.size = 21, .color = palette::kBlack, .fit = {100, 50}});
  apply.SetVisible(false);
}

// --- Input ---

int FriendSearchView::ProcLogic() {
  // While this holds, no state is polled. The result is nonzero only once the window has closed;
  // every other path returns 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: ProcBtnFriendSearch(); break;
    case State::FetchingPictures:
      // Polled once a frame until it reports the end. The content is drawn only then, so the rows
      // are first built with the fetch behind them.
      if (pictures_->CreateFbFriend_down()) {
        pictures_.reset();
        state_ = State::Idle;
        InitView();
        OpenWindow();
      }
      break;
    case State::Typing: _PollTyping(); break;
    case State::ShowingResult:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void FriendSearchView::ProcBtnFriendSearch() {
  if (TouchExit()) return;
  if (Clicked(search_)) {
    // Without a name the click does nothing, since SendNet_Search takes an empty name as a request
    // for suggestions.
    if (!entered_name_.empty()) SendNet_Search(entered_name_);
  } else if (Clicked(name_)) {
    entry_ = std::make_unique<InputBoxWindow>(
        parent(), InputOptions{.max_length = kMaxLength, .z = z_order() + 1});
    state_ = State::Typing;
  } else if (const auto click = list_->Poll()) {
    SendNet_Apply(click->row);
  }
}

void FriendSearchView::_PollTyping() {
  // The label follows the text while the box is still open, before the entry is finished.
  name_label_->SetText(entry_->text());
  if (!entry_->ProcLogic()) return;
  // Taken before the reset destroys the box that holds the text.
  entered_name_ = entry_->text();
  entry_.reset();
  if (entered_name_.empty()) name_label_->SetText(XeLocalizedString("LORD_NAME_INPUT"));
  // An empty name cannot be looked for.
  search_->SetVisible(!entered_name_.empty());
  state_ = State::Idle;
}

void FriendSearchView::_PauseOwnLists(bool paused) {
  // The check covers a pause that comes before the constructor has made the list.
  if (list_) list_->SetTouchEnabled(!paused);
}

// --- The server ---

void FriendSearchView::SendNet_Search(const std::string& name) {
  if (name.empty()) {
    SvNetAPI::Create().friend_recommend(
        Await(&FriendSearchView::OnSuccess_SendRecommend2, kOpening));
  } else {
    SvNetAPI::Create().friend_search({.user_id = name},
                                     Await(&FriendSearchView::OnSuccess_SendSearch));
  }
}

void FriendSearchView::OnSuccess_SendRecommend2(const MsgFriendRecommendResponse& reply) {
  members_ = reply.members;
  // Every link is tried, whether or not its lord is listed: the friend window shows them later.
  std::vector<std::string> ids;
  for (const MsgFacebook& link : links_) ids.push_back(link.facebook_id);
  pictures_ = std::make_unique<SocialPictures>(std::move(ids), false);
  state_ = State::FetchingPictures;
}

void FriendSearchView::OnSuccess_SendSearch(const MsgFriendSearchResponse& reply) {
  // No second picture fetch follows a search: the opening already tried every link, and links_
  // does not change afterwards.
  members_ = reply.members;
  if (heading_) heading_->SetText(XeLocalizedString("SEARCH_RESULT", text_table::kFriend));
  CreateFriendSearch();
}

void FriendSearchView::SendNet_Apply(int row) {
  if (row >= std::ssize(members_)) return;
  // Remembered because the reply names no lord. The id is used rather than the row, so the reply
  // does not depend on a position in the list.
  target_id_ = members_[row].id;
  SvNetAPI::Create().friend_apply({.target_lord_id = target_id_},
                                  Await(&FriendSearchView::OnSuccess_SendApply));
}

void FriendSearchView::OnSuccess_SendApply(const messages::None&) {
  // Inserted before the rows are rebuilt, because _CreateRow reads applied_ to choose the button.
  applied_.insert(target_id_);
  // The loop does not stop at the first match, so a lord listed twice is shown as asked in both
  // rows.
  for (int row = 0; row < std::ssize(members_); ++row) {
    if (members_[row].id == target_id_) list_->RebuildRow(row);
  }
  bonus_ =
      std::make_unique<BonusWindow>(XeLocalizedString("FRIEND_APPLY_TEXT", text_table::kFriend));
  state_ = State::ShowingResult;
}
