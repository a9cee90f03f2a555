/*
 * Asks the server for the collections on construction, and builds and opens the window only when
 * the reply arrives. From then on current_tab_ decides what is shown: UpdateScreen drops the old
 * tab's panel and controls, and CreateCardGrade rebuilds the card list, the grid and, for a
 * collection, its panel. Cards are made in batches as the grid scrolls, and a card's index in
 * cards_ is also the index of its button. ProcLogic drives all this and leaves the book's own
 * controls unpolled while a reward or rating window is up.
 */
#include "menu/PictureBookView.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/BonusWindow.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroRatingView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/HeroWikiTable.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "menu/BookRules.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindowFrame{92, 3};
constexpr Frame kPanel{92, 0};
constexpr GaugeFrames kPackGauge{.row = 92, .back = 1, .fill = 2};
constexpr int kTabRow = 93;
// Indexed by tab. Frames 5 to 8 of the same row are the pressed picture, the marker and the gauge,
// so the tabs cannot simply run on from 4. If kWikiTabs grew without a new entry here, the added
// tab would silently get frame 0.
constexpr int kTabFrames[kWikiTabs] = {0, 1, 2, 3, 4, 12, 13, 14};
constexpr int kTabPressed = 5;
constexpr Frame kTabMarker{kTabRow, 6};
constexpr int kTabMarkerZ = 5;  // Under the tabs: its rim frames the open one.
constexpr GaugeFrames kTabGauge{.row = kTabRow, .back = 7, .fill = 8};
constexpr Frame kStar{0, 30};  // Of the big card file.
constexpr Frame kStamp{82, 6};
constexpr ButtonFrames kInfoButton{32, 0, 1};  // Of the menu file.
constexpr ButtonFrames kClaimButton{12, 21, 22};
constexpr char kCardFile[] = "Common/Big_Card_Eft";

// Measured from the frame's top-left corner.
constexpr int kTabLeft = 80;
constexpr int kTabStep = 134;
constexpr int kTabTops[] = {137, 223};
constexpr int kTabsInFirstRow = 5;
constexpr int kTabGaugeLeft = 24;
constexpr int kTabGaugeDrop = 6;
constexpr Point kPanelAt{2, 261};
constexpr Point kPackGaugeAt{360, 292};
constexpr Point kInfoAt{620, 385};
constexpr Point kClaimAt{600, 390};
constexpr int kAllCardsTop = 277;
constexpr int kCollectionTop = 467;
constexpr int kGridBelow = 62;
constexpr int kGridLeft = 30;

// Measured from the panel's top-left corner.
constexpr Point kFirstStar{60, 22};
constexpr int kStarStep = 36;
constexpr float kStarScale = 0.7f;
constexpr Point kTitle{130, 32};  // Clear of the last star.
constexpr Point kCount{610, 32};
constexpr Point kTotal{626, 32};
constexpr Point kCompleteReward{60, 100};
constexpr Point kFirstReward{180, 98};
constexpr int kRewardStep = 34;
constexpr Point kStampAt{610, 130};

// The grid: six cards to a row.
constexpr int kCardsInARow = 6;
constexpr int kCardStep = 109;
constexpr int kCardMargin = 8;
constexpr float kCardScale = 0.7f;
constexpr Size kCardTouch{89, 89};
// Seven full rows of six; the later ones are made as the grid scrolls.
constexpr int kCardsAtFirst = 42;
constexpr int kPagingStep = 18;  // Of the paging's count: six cards to a row of 109.

constexpr Color kNotCollected{102, 102, 102};
constexpr Color kComplete{186, 255, 0};
// Hangs from its point, and ends clear of the gauge.
constexpr TextStyle kTitleStyle{.size = 25, .color = palette::kAmber, .fit = {0, 36}};
// In the panel's coordinates, while the gauge is placed in the frame's: 360 - 2 - 10 = 348.
constexpr int kTitleRight = kPackGaugeAt.x - kPanelAt.x - 10;
constexpr TextStyle kCountStyle{.size = 25, .align = Align::Right, .valign = VAlign::Center};
constexpr TextStyle kTotalStyle{.size = 25, .color = kComplete, .valign = VAlign::Center};
constexpr TextStyle kCompleteRewardStyle{
    .size = 25, .color = palette::kBlack, .valign = VAlign::Center, .fit = {110, 60}};
constexpr TextStyle kRewardStyle{
    .size = 25, .color = {255, 192, 0}, .valign = VAlign::Center, .fit = {360, 40}};
constexpr CaptionStyle kClaimCaption{.size = 32};

}  // namespace

PictureBookView::PictureBookView(engine::Node* parent, int z)
    : table_(*HeroWikiTable::Get()), current_tab_(kAllCardsTab) {
  Init(parent, kWindowFrame, z);
  grid_ = std::make_unique<ScrollViewEx>(content(), 2);
  grid_->SetScrollSpeeds(kListScrollSpeeds);
  // The window stays unopened here. OnSuccess_Info builds the contents and opens it, since the
  // tabs and the dimming of cards depend on the reply.
  SendNet_Info();
}

// Defined here and not in the header, because the unique_ptr members need the complete types that
// the header only declares.
PictureBookView::~PictureBookView() = default;

int PictureBookView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
    case State::ShowingRating:
      if (PollDialog(rating_)) state_ = State::Idle;
      break;
  }
  // Stands outside the switch, so cards are still filled in while a dialog is up.
  if (grid_->ProcScrollView(kPagingStep)) _CreateCards(grid_->page().first, grid_->page().end);
  return 0;
}

// --- The picture ---

const MsgHeroWiki* PictureBookView::_CollectionOf(int tab) const {
  const auto found = std::ranges::find(collections_, WikiTabOf(tab).id, &MsgHeroWiki::wiki_id);
  return found == collections_.end() ? nullptr : &*found;
}

// On a collection's tab only that collection's own list counts, and without a collection no card
// does. On the tab of all cards a mention in any collection is enough, so a card can be bright
// there and dimmed on another tab.
bool PictureBookView::_IsCollected(const HeroWikiInfo& card) const {
  const auto lists = [&](const MsgHeroWiki& wiki) {
    return std::ranges::find(wiki.card_ids, card.key) != wiki.card_ids.end();
  };
  if (current_tab_ != kAllCardsTab) {
    const MsgHeroWiki* collection = _CollectionOf(current_tab_);
    return collection && lists(*collection);
  }
  return std::ranges::any_of(collections_, lists);
}

int PictureBookView::_GridTop() const {
  return current_tab_ == kAllCardsTab ? kAllCardsTop : kCollectionTop;
}

void PictureBookView::InitView() {
  CreateTitle(XeLocalizedString("PICTURE_BOOK", text_table::kWiki));
  _CreateTabs();
  CreateCardGrade();
}

void PictureBookView::_CreateTabs() {
  for (int tab = 0; tab < kWikiTabs; ++tab) {
    const int row = tab < kTabsInFirstRow ? 0 : 1;
    // Tab 6 falls in the second row, column 1, which puts it at 80 + 134 = 214 across and 223
    // down.
    const int column = tab < kTabsInFirstRow ? tab : tab - kTabsInFirstRow;
    tab_buttons_.push_back(std::make_unique<CommonBtnText>(
        content(), window_file(), ButtonFrames{kTabRow, kTabFrames[tab], kTabPressed},
        InFrame({kTabLeft + kTabStep * column, kTabTops[row]})));
    // A tab without a collection gets no gauge, so positions in tab_gauges_ need not match tab
    // numbers.
    if (const MsgHeroWiki* collection = _CollectionOf(tab)) {
      auto& gauge = tab_gauges_.emplace_back(std::make_unique<PercentBar>(
          content(), window_file(), kTabGauge,
          InFrame({kTabGaugeLeft + kTabStep * column, kTabTops[row] + kTabGaugeDrop}),
          GaugeOptions{.z = 11}));
      gauge->SetData(collection->progress_pct);
    }
  }
  // Hidden and without a real place until UpdateScreen moves it to the tab that is opened.
  tab_marker_ = &sprites().AddSprite(content(), window_file(), kTabMarker, {}, {.z = kTabMarkerZ});
  tab_marker_->setVisible(false);
}

void PictureBookView::CreateCardGrade() {
  // Has to come first: the grid's height, the panel's total and the cards are all taken from this
  // list. It holds pointers, not copies of the rows.
  cards_ = WikiRowsOf(table_.rows(), current_tab_);
  const int count = static_cast<int>(cards_.size());
  const int top = _GridTop();
  const Rect view{kGridLeft, frame_top() + top, kScreenWidth - 2 * kGridLeft,
                  frame().height - top - kGridBelow};
  grid_->DelSprite();
  // The old buttons must go along with the old sprites, as CreateCardList skips every index that
  // still has a button and would leave the new grid without those cards.
  card_buttons_.Clear();
  grid_->SetAutoLoadParam(count, kCardsAtFirst, ScreenHeight() - view.height, 0);
  // The added step makes room for a row that is only partly filled: 40 cards give 6 * 109 + 109 =
  // 763, which is seven rows.
  grid_->SetView(view, (count / kCardsInARow) * kCardStep + kCardStep);
  // An empty sprite that carries all the card faces. grid_root_ does not own it, so it must be set
  // anew after each DelSprite and before any card is created.
  const auto root = engine::MakeRef<engine::Sprite>();
  grid_->AddSprite(root, {}, 0, 0);
  grid_root_ = root.get();
  if (current_tab_ != kAllCardsTab) CreatePackInfo();
  _CreateCards(0, std::min(count, kCardsAtFirst));
  RefreshOwnLists();
}

void PictureBookView::_CreateCards(int first, int end) {
  // The end is cut to the list, so a page that reaches past the last card is harmless to ask for.
  for (int i = first; i < std::min<int>(end, std::ssize(cards_)); ++i) CreateCardList(i);
}

void PictureBookView::CreateCardList(int index) {
  // Pages may overlap what is already there; an existing button means the card has been made.
  if (card_buttons_.GetBtn(index)) return;
  const HeroWikiInfo& card = *cards_[index];
  // Card 8 is in column 2 of row 1, so it lies at 2 * 109 + 8 = 226 across and 109 + 8 = 117 down.
  const Point at{kCardStep * (index % kCardsInARow) + kCardMargin,
                 kCardStep * (index / kCardsInARow) + kCardMargin};
  const auto face =
      CreateHeroCard_face(CardFace{.card_id = card.key, .grade = card.grade}, kCardScale);
  if (face && !_IsCollected(card)) SpriteChangeColor(face.get(), kNotCollected);
  SpriteAddSprite(grid_root_, face, at, 1, index);
  // A touch area without a picture. It belongs to the scroll view and not to the root sprite, so
  // the card's place is converted by ContentPoint first.
  auto button = std::make_unique<CommonBtnText>(
      grid_->GetScrollview(), nullptr, ButtonFrames{}, grid_->ContentPoint(at),
      ButtonOptions{.pos = BTN_POS::TopLeft, .coords = Coords::Engine});
  button->SetTouchSize(kCardTouch);
  card_buttons_.AddBtn(std::move(button), index);
}

void PictureBookView::CreatePackInfo() {
  panel_ = SpriteAddSprite(content(), window_file(), kPanel, InFrame(kPanelAt), {.z = 3});
  const MsgHeroWiki* collection = _CollectionOf(current_tab_);
  // Without a collection the panel stays empty, with no gauge, counts, rewards or buttons.
  if (!panel_ || !collection) return;
  engine::Sprite* panel = panel_.get();
  const WikiTab& tab = WikiTabOf(current_tab_);
  const auto stars = AniFileResourceManager::Get()->GetAnifileData(kCardFile);
  for (int star = 0; star < tab.stars; ++star) {
    SpriteAddSprite(panel, stars, kStar, kFirstStar + Point(kStarStep * star, 0),
                    {.z = 1, .scale = kStarScale});
  }
  // Each star after the first moves the title 36 to the right and narrows it by as much: with
  // three stars it starts at 130 + 72 = 202 and has 348 - 202 = 146 left.
  const Point title_at = kTitle + Point(kStarStep * (tab.stars - 1), 0);
  SpriteAddSvLabeTTF(panel, collection->title, title_at,
                     kTitleStyle.Fitted({kTitleRight - title_at.x, kTitleStyle.fit.height}));
  // The gauge and the buttons below hang from the content, not from the panel, so dropping the
  // panel does not remove them; UpdateScreen resets each one itself.
  pack_gauge_ = std::make_unique<PercentBar>(content(), window_file(), kPackGauge,
                                             InFrame(kPackGaugeAt), GaugeOptions{.z = 4});
  pack_gauge_->SetData(collection->progress_pct);

  const int collected = static_cast<int>(collection->card_ids.size());
  const int total = static_cast<int>(cards_.size());
  // Red until the number collected equals the number of cards on the tab.
  SpriteAddText(panel, StringFormat("%d", collected), kCount,
                kCountStyle.Colored(collected == total ? kComplete : palette::kRed));
  SpriteAddText(panel, StringFormat("/%d", total), kTotal, kTotalStyle);

  CreateSvLabelExSpr(panel, XeLocalizedString("COMPLETE_REWARD", text_table::kWiki),
                     kCompleteReward, kCompleteRewardStyle);
  const auto& rewards = collection->reward_desces;
  // The rewards move up a line when the first has no words.
  const int first_y = kFirstReward.y - (!rewards.empty() && rewards[0].empty() ? kRewardStep : 0);
  for (int i = 0; i < std::ssize(rewards); ++i) {
    CreateSvLabelExSpr(panel, rewards[i], {kFirstReward.x, first_y + kRewardStep * i},
                       kRewardStyle);
  }

  // One of three: a stamp once the reward is taken, the info button below 100 percent, or the
  // claim. The choice rests on the server's flag and percentage, not on the two counts drawn
  // above.
  if (collection->is_rewarded) {
    SpriteAddSprite(panel, window_file(), kStamp, kStampAt, {.z = 2});
  } else if (collection->progress_pct < 100) {
    info_ = std::make_unique<CommonBtnText>(content(), menu_file(), kInfoButton, InFrame(kInfoAt));
  } else {
    claim_ = MakeButton(content(), InFrame(kClaimAt), "Rewards", kClaimButton, kClaimCaption);
  }
}

// Everything of the old tab goes before the rebuild, since CreatePackInfo sets only what the new
// tab needs. Without the resets, the claim button would stay after its reward was taken, and a
// collection's gauge would remain over the grid of all cards.
void PictureBookView::UpdateScreen() {
  pack_gauge_.reset();
  info_.reset();
  claim_.reset();
  panel_.reset();
  if (tab_marker_) {
    const bool first_row = current_tab_ < kTabsInFirstRow;
    const int column = first_row ? current_tab_ : current_tab_ - kTabsInFirstRow;
    tab_marker_->SetPos(InFrame({kTabLeft + kTabStep * column, kTabTops[first_row ? 0 : 1]}));
    // The tab of all cards has no button to mark, so the place computed for it is never seen.
    tab_marker_->setVisible(current_tab_ != kAllCardsTab);
  }
  CreateCardGrade();
}

void PictureBookView::_PauseOwnLists(bool paused) {
  if (grid_) grid_->SetTouchEnabled(!paused);
}

// --- Input ---

void PictureBookView::_PollIdle() {
  if (TouchExit()) return;
  for (int tab = 0; tab < std::ssize(tab_buttons_); ++tab) {
    if (!tab_buttons_[tab]->Clicked()) continue;
    // The open tab's button goes back to every card.
    current_tab_ = tab == current_tab_ ? kAllCardsTab : tab;
    // Leaves at once, because the controls polled further down have just been dropped or replaced.
    return UpdateScreen();
  }
  // info_ and claim_ exist only on a collection's tab, so current_tab_ names a real collection in
  // both branches.
  if (Clicked(info_)) {
    CreateWarningWindow(XeLocalizedString(WikiTabOf(current_tab_).info, text_table::kWiki));
  } else if (Clicked(claim_)) {
    SendNet_Reward();
  } else if (const auto index = card_buttons_.Clicked(grid_->Band())) {
    _OpenRating(*index);
  }
}

void PictureBookView::_OpenRating(int index) {
  if (index >= std::ssize(cards_)) return;
  const HeroWikiInfo* card = cards_[index];
  // Passes on whether the card counts as collected under the open tab, so the answer for one card
  // can differ between tabs.
  rating_ = std::make_unique<HeroRatingView>(parent(), VIEW_BTN_READONLY, card, z_order() + 1,
                                             _IsCollected(*card), nullptr);
  state_ = State::ShowingRating;
}

// --- The server ---

// Any refusal or failed transfer closes the book, after the standard popup for a failure.
constexpr AwaitOptions kBookRequest{.refusal = OnRefusal::Close, .failure = OnFailure::Close};

void PictureBookView::SendNet_Info() {
  SvNetAPI::Create().hero_wikilist(Await(&PictureBookView::OnSuccess_Info, kBookRequest));
}

void PictureBookView::OnSuccess_Info(const MsgHeroWikilistResponse& reply) {
  // The collections must be stored before InitView, which reads them for the gauges and the
  // dimming. Opening comes last, when the contents are complete.
  collections_ = reply.collect_wikies;
  achievements_ = reply.achieve_wikies;
  InitView();
  OpenWindow();
}

void PictureBookView::SendNet_Reward() {
  SvNetAPI::Create().hero_wikireward({.wiki_id = std::string(WikiTabOf(current_tab_).id)},
                                     Await(&PictureBookView::OnSuccess_Reward, kBookRequest));
}

void PictureBookView::OnSuccess_Reward(const MsgHeroWikirewardResponse& reply) {
  // Replaced before UpdateScreen runs, so the rebuilt panel follows the reply's reward flag and
  // not the one from before the claim.
  collections_ = reply.collect_wikies;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  bonus_ = std::make_unique<BonusWindow>(reply.rewards);
  // The tab's gauges keep their values; its page is built anew.
  UpdateScreen();
  state_ = State::ShowingReward;
}
