/*
 * Shows one hero's card, the ways of gaining it and the comments on it, in a window that is drawn
 * only after a server reply. The constructor sends the request; its success fills the hero, the
 * comments and the scenes, builds the page and slides it in. Later replies change the comments and
 * then rebuild the whole scrolled part. The polled ProcLogic runs a state machine: a click in Idle
 * opens a dialog and sets the state that polls it, and the dialog's end leads back to Idle or on
 * to another place.
 */
#include "Hero/HeroRatingView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroBigCard.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroGainHelpWindow.h"
#include "Hero/HeroRatingRules.h"
#include "Hero/HeroReplayWindow.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/HeroWikiTable.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "legion/BattleFieldView.h"
#include "messages/HeroMessages.h"

namespace {

constexpr char kCardPageFile[] = "Common/Big_Card_Page";
constexpr char kWiki[] = "wiki";
// Of the card page file.
constexpr Frame kTopBar{0, 0};
constexpr ButtonFrames kHelpButton{5, 0, 1};
constexpr ButtonFrames kLikeButton{10, 0, 1};
constexpr Frame kTavernMark{9, 0};
constexpr Frame kPrisonMark{9, 1};
constexpr Frame kStar{8, 0};  // Of the card file.
// The plates under the card and under the ways of gaining the hero, as on the hero's page.
constexpr Frame kCardPlate{11, 0};
constexpr Frame kGainPlate{11, 1};
constexpr ColorWord kGreyCard = ToColorWord({128, 128, 128});

// The ways of gaining a hero that an item stands for, by way; the others are marks of the page.
constexpr const char* kGainItems[] = {"",           "CITYGUARDS",     "TOLMERO",
                                      "THIEFGUILD", "PREMIUM_TICKET", ""};
// Both tables are indexed by the HeroGain value, so a way added to only one of them stops the
// build here.
static_assert(std::size(kGainItems) == std::size(s_GainText));
constexpr float kGainItemScale = 0.6f;
constexpr float kGainMarkScale = 1.2f;

// On the screen.
constexpr int kScrollTop = 120;
constexpr int kCommentBar = 110;
constexpr Point kExitAt{662, 60};
constexpr Point kTitleAt{20, 10};
constexpr Point kNameAt{20, 50};
constexpr int kNickGap = 10;
constexpr int kKindMarkGap = 24;
constexpr int kInputX = 260;
constexpr int kSendX = 600;

// Measured from the top-left corner of the scrolled content. The card and the ways of gaining the
// hero fit above kRatingTop, so that the content's height leaves room for every comment.
constexpr Point kCardPlateAt{5, 0};
constexpr Point kGainPlateAt{420, 0};
constexpr Point kCardTopRight{405, 10};
constexpr float kCardScale = 0.8f;
constexpr Point kFirstStar{16, 20};
constexpr int kStarPitch = 43;
constexpr Point kOwnedAt{430, 30};
constexpr Point kDetailAt{110, 475};
constexpr Point kReplayAt{300, 475};
constexpr Point kGainHeadingAt{430, 90};
// Four rows, the most that GainKindsOf returns, end at 140 + 4 * 82 = 468, above kRatingTop at
// 540.
constexpr int kFirstGainRow = 140;
constexpr int kGainPitch = 82;
constexpr int kGainIconX = 465;
constexpr int kGainTextX = 505;
constexpr int kGainHelpX = 680;
constexpr int kRatingTop = 540;
constexpr int kFirstComment = 80;  // Below kRatingTop.
constexpr int kCommentGap = 20;
constexpr int kCommentX = 15;
constexpr int kCommentWidth = 690;
// Within a comment's row: the commenter and the like button share its top 80 points, and the
// comment, as wide as the row, starts below them.
constexpr int kLikeX = 580;
constexpr int kLikeDrop = 40;
constexpr int kCommenterDrop = 20;
constexpr int kBestX = 420;
constexpr int kCommentDrop = 76;
constexpr int kMoreGap = 50;

// The content's height counts each comment as wrapped a little narrower than it is drawn.
constexpr int kMeasureWidth = 620;
// The comments start at 540 + 80 = 620, so 700 leaves 80 points after the last one for the More
// button, which sits 50 below it.
constexpr int kFixedHeight = 100 + 600;
// Must cover kCommentPadding + kCommentGap (80 + 20), which _CreateRatingPanel adds to each text;
// a smaller value would cut off the end of a long list.
constexpr int kCommentRoom = 100;
constexpr int kCommentPadding = 80;

constexpr float kSlideSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kBarSlide = 200;

constexpr int kShopZ = 50;
constexpr int kMaxComment = 160;

constexpr Color kNameColor{255, 192, 0};
constexpr Color kNickColor{238, 136, 40};
constexpr Color kCommentColor{159, 126, 94};
constexpr Color kLordColor{255, 168, 73};
constexpr Color kOddRow{58, 53, 49};
constexpr Color kEvenRow{64, 50, 37};

constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {400, 40}};
// Clear of the nick and the unit's mark after it.
constexpr TextStyle kName{.size = 31, .color = kNameColor, .fit = {300, 44}};
constexpr TextStyle kNick{.size = 25, .color = kNickColor, .fit = {230, 34}};
constexpr TextStyle kText{.size = 23, .fit = {270, 40}};
constexpr TextStyle kGainText{.size = 23, .fit = {150, 64}};
constexpr TextStyle kComment{.size = 23, .color = kCommentColor, .box = {640, 0}};
constexpr TextStyle kLord{.size = 23, .color = kLordColor};
// Clear of the best comment's star.
constexpr TextStyle kCommenter = kLord.Fitted({380, 34});
constexpr CaptionStyle kCaption{.size = 21};
constexpr TextStyle kInputText{
    .size = 23, .align = Align::Center, .valign = VAlign::Center, .fit = {420, 40}, .z = 13};

// Makes a label in the comment style and reads its size without adding it to a node. Starting from
// kComment keeps the measure in step with the drawn text. A label that cannot be made counts as 0.
int TextHeight(std::string_view text, int width) {
  TextStyle style = kComment;
  style.box = {width, 0};
  const auto label = _CreateSvLabelEx(text, style);
  return label ? static_cast<int>(label->GetContentSize().height) : 0;
}

engine::RefPtr<engine::Sprite> GainIcon(AniFileData* card_page, HeroGain gain) {
  const char* item = kGainItems[static_cast<int>(gain)];
  if (*item) return CreateItemIcon(item, {}, kGainItemScale);
  auto mark = card_page->SpriteAdd(gain == HeroGain::Tavern ? kTavernMark : kPrisonMark);
  if (mark) mark->SetScale(kGainMarkScale);
  return mark;
}

}  // namespace

// given_file_ is taken from the argument, because card_page_ is filled either way and cannot tell
// later who supplied the file. The entry must outlive the window: only its pointer is kept, and
// requests and rebuilds read it.
HeroRatingView::HeroRatingView(engine::Node* parent, E_VIEW_BTN_TYPE, const HeroWikiInfo* entry,
                               int z, bool collected, AniFileData* card_page)
    : entry_(entry),
      collected_(collected),
      given_file_(card_page != nullptr),
      card_page_(card_page ? card_page
                           : AniFileResourceManager::Get()->GetAnifileData(kCardPageFile)) {
  Init(parent, z);
  SendNet_WikiSingle();
}

// Defined here, where the dialogs' types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete one.
HeroRatingView::~HeroRatingView() = default;

// ---- Requests; each one's failure closes the page ----

void HeroRatingView::SendNet_WikiSingle() {
  SvNetAPI::Create().hero_wikisingle(
      {.card_id = entry_->key},
      Await(&HeroRatingView::OnSuccess_WikiSingle, &HeroRatingView::OnFail_Request));
}

void HeroRatingView::OnSuccess_WikiSingle(const MsgHeroWikisingleResponse& reply) {
  comments_ = reply.comments;
  scenes_ = reply.scene_datas;
  if (!scenes_.empty()) engine::Log::Debug("scene data exist!");
  owned_ = reply.is_set.hero;
  // One of two reply fields fills hero_, so that the panels can read it without asking whether the
  // player has the hero.
  if (owned_) {
    SvPacketAdapter::ConvertPacket(reply.hero, hero_);
  } else {
    SvPacketAdapter::ConvertPacket(reply.hero_data, hero_);
  }
  // Three comments are taken off before the test for ten, so a list of 13 brings the More button,
  // while 12 gives 9 and does not. Fewer than three give a negative number, which is no full page
  // either.
  offers_more_ = OffersMoreComments(static_cast<int>(comments_.size()) - 3);
  _CreatePage();
  content()->SetScale(1);
  // Needs the finished page, since it takes the nodes' present positions as the ones to arrive at.
  _Slide(true);
  OpenWindow(engine::Delay(kFadeSeconds), kFadeSeconds, kOpaqueDim);
}

void HeroRatingView::OnFail_Request(const ResponseContainer&) {
  CreateWarningMsgWindow(XeLocalizedString("FAIL_RETRY"));
  CloseWindow();
}

void HeroRatingView::SendNet_Like(const std::string& comment_id) {
  SvNetAPI::Create().hero_likecomment(
      {.card_id = entry_->key, .comment_id = comment_id},
      Await(&HeroRatingView::OnSuccess_Like, &HeroRatingView::OnFail_Request));
}

void HeroRatingView::OnSuccess_Like(const MsgHeroLikecommentResponse& reply) {
  // There is no break after a match, so a comment listed twice gets the new count in both rows.
  for (MsgHeroComment& comment : comments_) {
    if (comment.comment_id == reply.comment.comment_id)
      comment.like_count = reply.comment.like_count;
  }
  _Rebuild();
}

void HeroRatingView::SendNet_More() {
  SvNetAPI::Create().hero_commentpage(
      {.card_id = entry_->key, .page_idx = next_page_},
      Await(&HeroRatingView::OnSuccess_More, &HeroRatingView::OnFail_Request));
}

void HeroRatingView::OnSuccess_More(const MsgHeroCommentpageResponse& reply) {
  comments_.insert(comments_.end(), reply.comments.begin(), reply.comments.end());
  // The first list came with the card, so paging starts at 1; after one More it is 2.
  ++next_page_;
  // Unlike the first list, a further page is tested as it came: 10 comments offer another page, 9
  // or 0 end the list.
  offers_more_ = OffersMoreComments(static_cast<int>(reply.comments.size()));
  _Rebuild();
}

void HeroRatingView::SendNet_Comment() {
  SvNetAPI::Create().hero_comment(
      {.card_id = entry_->key, .comment = typed_},
      Await(&HeroRatingView::OnSuccess_Comment, &HeroRatingView::OnFail_Request));
}

void HeroRatingView::OnSuccess_Comment(const MsgHeroCommentResponse& reply) {
  // The list is the first page again, so paging starts over from it.
  comments_ = reply.comments;
  next_page_ = 1;
  offers_more_ = OffersMoreComments(static_cast<int>(comments_.size()) - 3);
  // An empty typed_ also keeps _PollIdle from sending the same comment again. The button and the
  // label exist here, since only a page with the comment bar can send.
  typed_.clear();
  send_->SetVisible(false);
  input_label_->SetText(XeLocalizedString("HERO_RATE_MESSAGE", kWiki));
  _Rebuild();
}

// ---- The picture ----

int HeroRatingView::_ContentHeight() const {
  int height = kFixedHeight;
  for (const MsgHeroComment& comment : comments_) {
    // Measuring at 620 instead of the drawn 640 makes the sum err on the tall side. A text 54 high
    // adds 154.
    height += TextHeight(comment.comment, kMeasureWidth) + kCommentRoom;
  }
  return height;
}

void HeroRatingView::_CreatePage() {
  CreateBtnExit(kExitAt);
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  _CreateTopBar();
  // Without this branch input_, send_ and input_label_ stay null, which _Slide and _PollIdle allow
  // for.
  if (collected_) {
    const int y = ScreenHeight() - kCommentBar / 2;
    input_ = MakeButton(content(), {kInputX, y}, {}, window_frames::kListRowButton, {}, {.z = 12});
    input_->SetScaleX(0.75f);
    input_label_ = CreateSvLabelEx(content(), XeLocalizedString("HERO_RATE_MESSAGE", kWiki),
                                   {kInputX, y}, kInputText);
    send_ = MakeButton(content(), {kSendX, y}, XeLocalizedString("MESSAGE_SEND"),
                       window_frames::kSmallButton, kCaption, {.z = 12});
    send_->SetVisible(false);
  }
  _Rebuild();
}

void HeroRatingView::_CreateTopBar() {
  auto bar = card_page_->SpriteAdd(kTopBar);
  LayerAddSprite(content(), bar, {}, 2);
  top_bar_ = bar;
  SpriteAddText(bar.get(), XeLocalizedString("HERO_RATING", kWiki), kTitleAt, kText);
  // The call's result serves as the label's width. A name 150 wide puts the nick at 20 + 150 + 10
  // = 180, and a nick 80 wide puts the unit's mark at 180 + 80 + 24 = 284. With the widest fits,
  // 300 and 230, the mark is at 584, still left of the exit button at 662.
  const int x = kNameAt.x + SpriteAddSvLabeTTF(bar.get(), hero_.name, kNameAt, kName) + kNickGap;
  const int nick = SpriteAddSvLabeTTF(bar.get(), hero_.nick, {x, kNameAt.y + 6}, kNick);
  if (const MsgUnit* unit = GetUnitData(hero_.unit_id)) {
    SpriteAddSprite(bar.get(), window_file(), UnitKindFrame(unit->type_unit),
                    {x + nick + kKindMarkGap, kNameAt.y + 22});
  }
}

// Rebuilt whole after each reply, at the same scroll offset, or at the bottom of the content when
// a shorter list no longer reaches down to it.
void HeroRatingView::_Rebuild() {
  // Must be read before the old view is replaced below. The sign is turned so that the distance
  // scrolled down is positive; the first build has no view and starts at 0.
  const int scrolled = scroll_ ? -scroll_->GetChangePosY(0) : 0;
  const int bottom = collected_ ? kCommentBar : 0;
  scroll_ = std::make_unique<ScrollViewEx>(content(), 1);
  scroll_->SetScrollSpeeds({.deceleration_rate = 0.75f, .inset_ratio = 0.15f});
  // The view stops above the comment bar if there is one: on a screen 1280 high it gets 1280 - 120
  // - 110 = 1050 points, otherwise 1160.
  scroll_->SetView({0, kScrollTop, kScreenWidth, ScreenHeight() - kScrollTop - bottom},
                   _ContentHeight());
  const auto holder = engine::MakeRef<engine::Sprite>();
  scroll_->AddSprite(holder, {0, 0}, 1, 0);
  panels_ = holder;
  // The panels append to these two lists, so the former view's buttons must go first; otherwise
  // the like buttons would no longer match comments_ by index.
  likes_.clear();
  gain_helps_.clear();
  _CreateCardPanel();
  _CreateGainPanel();
  _CreateRatingPanel();
  // Limited to what the new content can scroll: an offset of 900 with an overflow of 600 becomes
  // 600.
  if (scrolled > 0) scroll_->SetContentOffset(0, std::min(scrolled, scroll_->overflow().height));
}

// The button goes into the scroll view itself and not onto panels_, so the point, given from the
// content's top-left corner, is converted by ContentPoint and passed on in engine coordinates. It
// needs the current scroll_, which _Rebuild makes before the panels.
Button HeroRatingView::_ScrolledButton(AniFileData* file, ButtonFrames frames, Point at,
                                       std::string_view caption) const {
  auto button = std::make_unique<CommonBtnText>(scroll_->GetScrollview(), file, frames,
                                                scroll_->ContentPoint(at),
                                                ButtonOptions{.coords = Coords::Engine});
  if (!caption.empty()) button->SetText(caption, kCaption);
  return button;
}

void HeroRatingView::_CreateCardPanel() {
  engine::Node* panel = panels_.get();
  SpriteAddSprite(panel, card_page_->SpriteAdd(kCardPlate), kCardPlateAt, 0);
  auto picture = CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(
      hero_.card_id, {hero_.has_P, hero_.has_I, hero_.has_L}));
  picture->SetAnchor(engine::anchor::kTopLeft);
  // The anchor is the picture's left edge, and the negative scale flips the picture over that
  // edge, so it fills the space to the left of kCardTopRight.
  picture->SetScaleX(-kCardScale);
  picture->SetScaleY(kCardScale);
  SpriteAddSprite(panel, picture, kCardTopRight, 1);
  if (!collected_) SpriteChangeColor(picture.get(), kGreyCard);
  const int stars = GetHeroGradeNo(hero_.grade) + 1;
  for (int star = 0; star < stars; ++star) {
    SpriteAddSprite(panel, GetAniFile(AniFile::CardCommon), kStar,
                    kFirstStar + Point(0, kStarPitch * star), {.z = 3});
  }
  SpriteAddSvLabeTTF(panel,
                     owned_ ? StringFormat(XeLocalizedString("HAVE_NOW_LEVEL", kWiki), hero_.level)
                            : XeLocalizedString("NOHAVE", kWiki),
                     kOwnedAt, kText);
  detail_button_ = _ScrolledButton(window_file(), window_frames::kSmallButton, kDetailAt,
                                   XeLocalizedString("DETAIL", kWiki));
  // Cleared first, because without scenes no new button is made and _PollIdle tests for null.
  replay_button_.reset();
  if (!scenes_.empty()) {
    replay_button_ = _ScrolledButton(window_file(), window_frames::kSmallButton, kReplayAt,
                                     XeLocalizedString("BATTLE_REPLAY"));
  }
  // The card's click area is a button without a picture, placed by its centre: half the drawn size
  // to the left of kCardTopRight and below it. A picture 400 by 600 is drawn 320 by 480, which
  // puts the centre at 405 - 160 = 245 and 10 + 240 = 250.
  const Size size{static_cast<int>(picture->GetContentSize().width * kCardScale),
                  static_cast<int>(picture->GetContentSize().height * kCardScale)};
  card_ = _ScrolledButton(nullptr, {}, kCardTopRight + Point(-size.width / 2, size.height / 2), {});
  card_->SetTouchSize(size);
}

void HeroRatingView::_CreateGainPanel() {
  engine::Node* panel = panels_.get();
  SpriteAddSprite(panel, card_page_->SpriteAdd(kGainPlate), kGainPlateAt, 0);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("HERO_GAIN", kWiki), kGainHeadingAt,
                     kHeading.Fitted({280, 40}));
  int y = kFirstGainRow;
  for (const HeroGain kind : GainKindsOf(*entry_)) {
    // A row is laid out from its middle: the first starts at 140, has its middle at 181, and its
    // text box, 64 high, begins at 149.
    const int middle = y + kGainPitch / 2;
    SpriteAddSprite(panel, GainIcon(card_page_.get(), kind), {kGainIconX, middle}, 2);
    SpriteAddSvLabeTTF(panel, XeLocalizedString(GainText(kind), kWiki),
                       {kGainTextX, middle - kGainText.fit.height / 2}, kGainText);
    // The way is kept beside its button, since the rows show only the set flags and a row's number
    // does not tell the way.
    gain_helps_.emplace_back(
        _ScrolledButton(card_page_.get(), kHelpButton, {kGainHelpX, middle}, {}), kind);
    y += kGainPitch;
  }
}

void HeroRatingView::_CreateRatingPanel() {
  engine::Node* panel = panels_.get();
  SpriteAddSvLabeTTF(panel, XeLocalizedString("USER_RATING", kWiki), {20, kRatingTop}, kHeading);
  int y = kRatingTop + kFirstComment;
  for (int row = 0; row < std::ssize(comments_); ++row) {
    const MsgHeroComment& comment = comments_[row];
    // The first row starts at 620, with the commenter at 640, the like button at 660 and the text
    // at 696. A text 54 high makes the row 134 high, so the next one starts at 620 + 134 + 20 =
    // 774.
    const int height = TextHeight(comment.comment, kComment.box.width) + kCommentPadding;
    auto back = CreatePicture("Common/4_4.png");
    back->SetAnchor(engine::anchor::kTopLeft);
    // The picture is stretched to the row; the lower limit of 1 avoids a division by zero for a
    // picture without size.
    back->SetScaleX(kCommentWidth / std::max(1.0f, back->GetContentSize().width));
    back->SetScaleY(height / std::max(1.0f, back->GetContentSize().height));
    back->SetColor(row % 2 ? kOddRow : kEvenRow);
    SpriteAddSprite(panel, back, {kCommentX, y}, 1);
    SpriteAddSvLabeTTF(panel, StringFormat("%s (Lv.%d)", comment.lord_name, comment.lord_lv),
                       {30, y + kCommenterDrop}, kCommenter);
    SpriteAddText(panel, comment.comment, {30, y + kCommentDrop}, kComment);
    if (comment.is_best) SpriteAddText(panel, "★", {kBestX, y + kCommenterDrop}, kLord);
    // One button for each comment, in the same order: _PollIdle takes likes_[row] to belong to
    // comments_[row].
    likes_.push_back(_ScrolledButton(card_page_.get(), kLikeButton, {kLikeX, y + kLikeDrop},
                                     "♥ " + SZ_NumberChangeCommain(comment.like_count)));
    y += height + kCommentGap;
  }
  more_.reset();
  if (!offers_more_) return;
  more_ = _ScrolledButton(window_file(), window_frames::kSmallButton,
                          {kScreenCenterX, y + kMoreGap}, XeLocalizedString("MORE", kWiki));
}

// The bar comes down from above, the rest up from below, while the shade fades.
void HeroRatingView::_Slide(bool in) {
  // Coming in, each node is first put off by its shift and then moved back by the same amount;
  // going out, it is moved by the shift from where it stands. The bar thus starts 200 points
  // higher and ends where _CreateTopBar put it.
  const engine::Vec2 from_above(0, kBarSlide);
  const engine::Vec2 from_below(0, -ScreenHeight() / 2.0f);
  std::vector<std::pair<engine::Node*, engine::Vec2>> moves{
      {top_bar_.get(), from_above}, {scroll_ ? scroll_->GetScrollview() : nullptr, from_below}};
  for (const Button* button : {&input_, &send_}) {
    if (!*button) continue;
    // Both looks have a sprite of their own, and either may be the one on show, so both are moved.
    for (auto look : {CommonBtnText::Look::Normal, CommonBtnText::Look::Pressed}) {
      moves.emplace_back((*button)->GetSprite(look), from_below);
    }
  }
  moves.emplace_back(input_label_, from_below);
  for (const auto& [node, shift] : moves) {
    if (!node) continue;
    if (in) node->SetPosition(node->GetPosition() + shift);
    node->Run(engine::MoveBy(kSlideSeconds, in ? -shift : shift));
  }
}

void HeroRatingView::_Leave() {
  _Slide(false);
  dim_sprite()->SpriteChangeAlphaTo(0, {.duration = kFadeSeconds});
  // The window is still open here; ProcLogic closes it in this state, after the shade's fade.
  _SetState(State::Closing);
}

// ---- Input ----

void HeroRatingView::_SetState(State state) {
  // Set before the refresh, because _PauseOwnLists reads it. Changing state_ elsewhere without the
  // refresh could leave the list scrolling under a dialog.
  state_ = state;
  RefreshOwnLists();
}

// The page scrolls only while nothing stands over it and nothing is awaited.
void HeroRatingView::_PauseOwnLists(bool paused) {
  if (scroll_) scroll_->SetTouchEnabled(!paused && state_ == State::Idle);
}

int HeroRatingView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::DetailPage:
      if (PollDialog(detail_)) _SetState(State::Idle);
      break;
    case State::BigCard:
      if (PollDialog(big_card_)) _SetState(State::Idle);
      break;
    case State::Typing:
      if (const auto box = PollDialog(input_box_)) {
        // The box's text replaces typed_ even when it is empty; then the prompt comes back and the
        // send button hides.
        typed_ = box->text();
        input_label_->SetText(typed_.empty() ? XeLocalizedString("HERO_RATE_MESSAGE", kWiki)
                                             : typed_);
        send_->SetVisible(!typed_.empty());
        _SetState(State::Idle);
      }
      break;
    case State::GainHelp:
      // The next state is left to _AnswerGainHelp, as the answer may open the shop or the
      // battlefield.
      if (const auto help = PollDialog(gain_help_)) _AnswerGainHelp(gain_kind_, help->answer());
      break;
    case State::Replay:
      if (PollDialog(replay_)) _SetState(State::Idle);
      break;
    case State::Shop:
      if (PollDialog(shop_)) _SetState(State::Idle);
      break;
    case State::Battlefield:
      if (PollDialog(battlefield_)) _SetState(State::Idle);
      break;
    case State::LeavingScene: break;
    case State::Closing:
      if (dim_sprite()->SpriteChangeAlphaVisible()) CloseWindow(0);
      break;
  }
  return 0;
}

void HeroRatingView::_PollIdle() {
  // Each action below returns, so one poll starts at most one dialog or request, and the exit
  // comes before them all.
  if (TouchExit() && ProcExit()) return _Leave();
  const ScrollBand band = scroll_->Band();
  // With a given file, a detail page opened this one, so leaving leads back to it instead of
  // stacking another on top.
  if (detail_button_->Clicked(band)) return given_file_ ? _Leave() : _OpenDetail();
  if (more_ && more_->Clicked(band)) return SendNet_More();
  if (collected_ && card_->Clicked(band)) {
    big_card_ = std::make_unique<HeroBigCard>(content(), hero_, z_order() + 2);
    _SetState(State::BigCard);
    return;
  }
  if (replay_button_ && replay_button_->Clicked(band)) {
    // One above the page, so that its shade covers the page.
    replay_ = std::make_unique<HeroReplayWindow>(parent(), z_order() + 1, scenes_, hero_);
    _SetState(State::Replay);
    return;
  }
  for (int row = 0; row < std::ssize(likes_); ++row) {
    if (likes_[row]->Clicked(band)) return SendNet_Like(comments_[row].comment_id);
  }
  // Only a lord who has the hero, at the level the server asks, may say something of it.
  const bool may_comment = collected_ && hero_.level >= Game().setting().need_hero_comment_level;
  // may_comment implies collected_, which is also what guarantees that input_ is not null.
  if (may_comment && input_->Clicked()) {
    input_box_ = std::make_unique<InputBoxWindow>(
        content(), InputOptions{.max_length = kMaxComment, .z = 100, .text = typed_});
    _SetState(State::Typing);
    return;
  }
  if (send_ && !typed_.empty() && send_->Clicked()) return SendNet_Comment();
  for (const auto& [help, kind] : gain_helps_) {
    if (!help->Clicked(band)) continue;
    gain_kind_ = kind;
    gain_help_ =
        std::make_unique<HeroGainHelpWindow>(parent(), kind, GainText(kind), z_order() + 1);
    _SetState(State::GainHelp);
    return;
  }
}

void HeroRatingView::_OpenDetail() {
  // If the reply says the hero is owned but Game() has no such card, the pointer is null too, and
  // the page shows hero_ read-only with its info hidden.
  HeroModel* own = owned_ ? Game().GetHeroCard(hero_.card_id) : nullptr;
  // One above the page, so that its shade hides the page between its panels.
  detail_ = std::make_unique<HeroDetailView>(
      parent(), own ? *own : hero_, z_order() + 1,
      HeroDetailOptions{.buttons = own ? VIEW_BTN_OWNER : VIEW_BTN_READONLY,
                        .info = own ? VIEW_INFO_OPEN : VIEW_INFO_HIDDEN,
                        .offers_rating = true,
                        .in_color = collected_,
                        .card_page = card_page_.get()});
  _SetState(State::DetailPage);
}

// The help's answers lead to where the hero can be gained.
// The help's answers lead to where the hero can be gained: a building's tab in the city, the
// world map, the shop or the battlefield.
void HeroRatingView::_AnswerGainHelp(HeroGain gain, int answer) {
  // Idle is only the starting point: the branches that open the shop or the battlefield, or change
  // the scene, overwrite it. An answer of 0 or less stays here.
  _SetState(State::Idle);
  if (answer <= 0) return;
  // Of the buildings' menus, whose tab 0 is the development's.
  constexpr int kTavernSearchTab = 1;
  constexpr int kTavernVisitorsTab = 2;
  constexpr int kPrisonersTab = 1;
  switch (gain) {
    case HeroGain::Tavern:
      // Answer 1 leads to the tavern's search tab, a higher one to the world map.
      return answer == 1 ? _GoToBuilding(CitySlot::Tavern, kTavernSearchTab)
                         : _ChangeScene(SCENE_WORLDMAP);
    case HeroGain::CityGuards:
    case HeroGain::Tolmero:
    case HeroGain::ThiefGuild: return _GoToBuilding(CitySlot::Tavern, kTavernVisitorsTab);
    case HeroGain::Premium:
      shop_ = std::make_unique<ItemView>(parent(), ShopTab::Pick, ShopView::OneTab, kShopZ);
      _SetState(State::Shop);
      return;
    case HeroGain::Prison:
      // Answer 1 leads to the prison; a higher one opens the battlefield over this page.
      if (answer == 1) return _GoToBuilding(CitySlot::Prison, kPrisonersTab);
      battlefield_ = std::make_unique<BattleFieldView>(parent(), 0, z_order() + 1);
      _SetState(State::Battlefield);
      return;
  }
}

void HeroRatingView::_GoToBuilding(CitySlot slot, int tab) {
  // Stored before the scene change is asked for, so that the target is in place when the city
  // starts.
  Game().SetGameTargetData(game_target::kCity, static_cast<int>(slot), tab);
  _ChangeScene(SCENE_CITY);
}

// The scene goes, and the page with it.
void HeroRatingView::_ChangeScene(SCENE_TYPE scene) {
  // The page must still exist when this call returns, since its state is set afterwards.
  Scenes().SceneChange(scene);
  _SetState(State::LeavingScene);
}
