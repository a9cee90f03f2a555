/*
 * Shows a dungeon's ranking as a scrolling list, either in pages of ten or as the page around the
 * player's own place, and opens the heroes of the lords at the top. A change of tab, page or mode
 * goes through SendNet_Ranking, which notes what was asked; the reply makes that the view's state,
 * replaces the rankers and rebuilds the picture from them. ProcLogic reads the taps, but only
 * while no transition is running and no hero view is open.
 */
#include "World/DungeonRankingView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Windows/PollDialog.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"
#include "legion/RankBadge.h"

namespace {

// Both the page size sent and the step handed to NextStartRank. The two must agree, or
// neighbouring pages would repeat or skip ranks.
constexpr int kPageSize = 10;
constexpr int kTabs = 3;
constexpr int kRowHeight = 140;

// Of the window file and the legion file.
constexpr Frame kWindowFrame{46, 0};
// The page's foot: with the strip of the pager, or plain where the player's own rank shows.
constexpr Frame kPageWithPager{46, 4};
constexpr Frame kPagePlain{46, 5};
constexpr int kPageFootHeight = 130;
constexpr ButtonFrames kToggleButton{22, 13, 14};
constexpr Frame kRow{21, 1};
constexpr Frame kOwnRowShine{21, 2};

// x on the screen, y from the frame's top.
constexpr Point kInfoAt{60, 112};
// One tab for each of the first three dungeons, 60 below the frame's top, above the toggle.
constexpr TabStyle kTabRow{.first = {118, 60}, .pitch = 160};
constexpr Point kToggleAt{586, 138};  // x on the screen, y from the frame's top.
constexpr int kListTop = 175;
// Room kept under the list. The paged list ends 90 higher than the one around the player's own
// place, which leaves the strip for PREV and NEXT.
constexpr int kListBelowOwn = 54;
constexpr int kListBelowPaged = 144;
constexpr Point kNoneAt{360, 400};
constexpr int kPagerY = 80;  // Above the frame's bottom.
// Measured from a row's top-left corner.
constexpr Point kPlateAt{8, 10};
constexpr Point kFace{120, 11};
// Labels are right-aligned to end here and values start 15 further on, so the gap is the same
// however long a localized label is.
constexpr int kLabelX = 350;
constexpr int kValueX = 365;

constexpr Color kBody{217, 198, 173};
constexpr TextStyle kInfo{.size = 21, .color = kBody, .fit = {400, 50}};
constexpr TextStyle kNone{.size = 25, .color = kBody, .align = Align::Center, .fit = {600, 200}};
constexpr TextStyle kLabel{.size = 21, .color = kBody, .align = Align::Right};
// To the plate's right edge.
constexpr TextStyle kValue{.size = 21, .color = kBody, .fit = {255, 30}};
constexpr Color kToggleColor{19, 65, 71};

// A refused ranking closes the window; a failed transfer is the request object's, back to the
// title.
constexpr AwaitOptions kRanking{.refusal = OnRefusal::Close};

}  // namespace

// Nothing is put between the number and the floor word, so a gap has to come from the localized
// text. A winner at floor 30 gets "30", that word and " CLEAR".
std::string DungeonRecordText(const MsgDungeonRanker& ranker) {
  std::string text = std::to_string(ranker.last_floor) + XeLocalizedString("FLOOR");
  if (ranker.is_winner) text += " CLEAR";
  return text;
}

DungeonRankingView::DungeonRankingView(engine::Node* parent,
                                       const std::vector<MsgDungeon>& dungeons, int first_tab,
                                       int z)
    : dungeons_(dungeons),
      rank_file_(AniFileResourceManager::Get()->GetAnifileData("Common/rank")) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  // Asks in paged mode from rank 1, the defaults of Ask. Until the reply there are no buttons and
  // no list, and _PollIdle has to cope with that.
  SendNet_Ranking({.tab = first_tab});
}

// The scene's own music again, after the hero list's.
DungeonRankingView::~DungeonRankingView() { PlayMusic(BGM_TYPE::World); }

void DungeonRankingView::_PauseOwnLists(bool paused) {
  // There is no list before the first reply, nor after a reply without rankers.
  if (list_) list_->SetTouchEnabled(!paused);
}

// A tab beyond the list asks for nothing.
void DungeonRankingView::SendNet_Ranking(Ask ask) {
  if (ask.tab < 0 || ask.tab >= std::ssize(dungeons_)) return;
  // Kept apart from tab_, start_rank_ and own_rank_, which go on describing the picture on the
  // screen until the reply comes.
  asked_ = ask;
  // Rank 0 stands for the page around the player. Otherwise the page begins at start_rank: 11 with
  // a page size of ten asks for ranks 11 to 20.
  SvNetAPI::Create().ranking_dungeon(
      {.rank = ask.own_rank ? 0 : ask.start_rank,
       .page_size = kPageSize,
       .dungeon_id = dungeons_[static_cast<size_t>(ask.tab)].dungeon_id},
      Await(&DungeonRankingView::OnSuccess_Ranking, kRanking));
}

void DungeonRankingView::OnSuccess_Ranking(const MsgRankingDungeonResponse& reply) {
  // All three are set before CreateRanking, which reads them for the chosen tab, the toggle's
  // caption, the page's foot and the pager.
  tab_ = asked_.tab;
  start_rank_ = asked_.start_rank;
  own_rank_ = asked_.own_rank;
  rankers_ = reply.rankers;
  CreateRanking();
}

void DungeonRankingView::CreateRanking() {
  labels().Clear();
  sprites().Clear();
  list_.reset();
  labels().AddSvLabelTTF(XeLocalizedString("DUNGEON_RANKING_INFO"), BelowFrameTop(kInfoAt), kInfo);
  tabs_.Reset(content(), frame_top(), tab_, kTabRow);
  // Two dungeons give two tabs, and a fourth dungeon gets none.
  for (int i = 0; i < kTabs && i < std::ssize(dungeons_); ++i)
    tabs_.Add(dungeons_[static_cast<size_t>(i)].name, CaptionStyle{.size = 25});
  CreateRankBtn();
  // The tabs, the toggle and the pager are already in place, so the player can leave an empty
  // ranking for another tab or mode.
  if (rankers_.empty()) {
    labels().AddSvLabelTTF(XeLocalizedString("DUNGEON_RANKING_NONE"), InFrame(kNoneAt), kNone);
    return;
  }
  const int below = own_rank_ ? kListBelowOwn : kListBelowPaged;
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, below), kRowHeight);
  list_->SetRows(std::ssize(rankers_), [this](const ScrollList::Row& row) {
    // The row reads rankers_ at the moment it is built, and an index past the end draws nothing.
    if (row.index < std::ssize(rankers_)) CreateRankLordList(row, rankers_[row.index]);
  });
  // The player's row is found by the lord's id. If the player is not among the rankers, the list
  // is not scrolled.
  if (own_rank_) {
    const std::string& own = Game().lord().id;
    for (int i = 0; i < std::ssize(rankers_); ++i) {
      if (rankers_[static_cast<size_t>(i)].legion_member.id != own) continue;
      list_->ScrollTo(ScrollRowForOwn(i, list_->size()));
      break;
    }
  }
  RefreshOwnLists();
}

void DungeonRankingView::CreateRankBtn() {
  sprites().AddSprite(content(), window_file(), own_rank_ ? kPagePlain : kPageWithPager,
                      {frame_left(), frame_bottom() - kPageFootHeight});
  own_rank_toggle_ = std::make_unique<CommonBtnText>(content(), window_file(), kToggleButton,
                                                     BelowFrameTop(kToggleAt));
  own_rank_toggle_->SetText(XeLocalizedString(own_rank_ ? "LEGION_INFO_BTN8" : "LEGION_INFO_BTN9"),
                            {.size = 25, .color = kToggleColor});
  // Dropped before the early return; otherwise the pager of the former page would remain beside
  // the player's own place.
  prev_.reset();
  next_.reset();
  if (own_rank_) return;
  const RankingPaging paging = RankingPagingOf(start_rank_, std::ssize(rankers_));
  const int y = frame_bottom() - kPagerY;
  // `leads` says whether there is a page in that direction. Without one the button is still made,
  // but shown in its disabled look, so the pager keeps its shape.
  const auto pager = [&](Button& button, int x, std::string_view caption, bool leads) {
    button = MakeButton(content(), {x, y}, XeLocalizedString(caption), window_frames::kPlainButton,
                        {.size = 32});
    if (leads) return;
    button->SetUnVisibleSprite(window_frames::kDisabledButton,
                               {.size = 31, .color = palette::kBlack});
    button->SetVisible(false);
  };
  pager(prev_, 180, "PREV", paging.prev);
  pager(next_, 540, "NEXT", paging.next);
}

void DungeonRankingView::CreateRankLordList(const ScrollList::Row& row,
                                            const MsgDungeonRanker& ranker) {
  const MsgLegionMember& lord = ranker.legion_member;
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kRow, kPlateAt);
  // Covers the row from y 10 to 140, so the strip of 10 above each plate takes no tap.
  row.AddTapArea({kPlateAt.x, kPlateAt.y, kScreenWidth - 80, kRowHeight - 10});
  // The season frame hangs on the face, so it is added only when a face was made.
  if (engine::Sprite* face = CreateHeroCard_face(plate, &lord.head_hero, kFace, {.scale = 0.75f}))
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  const auto line = [&](std::string_view label, const std::string& value, int y) {
    SpriteAddText(plate, XeLocalizedString(label), {kLabelX, y}, kLabel);
    SpriteAddSvLabeTTF(plate, value, {kValueX, y}, kValue);
  };
  line("LORD_NAME_2", LevelText(lord.level) + " " + lord.name, 20);
  line("TOP_RECORD", DungeonRecordText(ranker), 52);
  line("GET_TIME", GetStringSec(ranker.cleared_ago), 84);
  CreateRankNumber(plate, rank_file_, lord.rank);
  if (lord.id == Game().lord().id)
    EffectShineRepeatCreate(plate, GetAniFile(AniFile::LegionCommon), kOwnRowShine);
}

void DungeonRankingView::CreateLordHeroView(int row) {
  if (row < 0 || row >= std::ssize(rankers_)) return;
  const MsgLegionMember& lord = rankers_[static_cast<size_t>(row)].legion_member;
  // The test is on the lord's rank, not on the row: the first row of a page that starts at rank 11
  // brings the warning.
  if (lord.rank > 3) return CreateWarningWindow(XeLocalizedString("RANKING_INFO_WARNING"));
  heroes_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                       HeroViewOptions{.mode = HEROVIEW_INFO_LEGION});
  heroes_->SendNet_LordHero(lord.id);
}

int DungeonRankingView::ProcLogic() {
  // While the hero view is there nothing of this window is polled, so one tap cannot act on both.
  if (heroes_) {
    PollDialog(heroes_);
    return 0;
  }
  // During a transition the result is IsClosed, which tells the owner when the window may be
  // dropped.
  if (ProcTransition()) return IsClosed();
  _PollIdle();
  return 0;
}

void DungeonRankingView::_PollIdle() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    // The tab already shown asks for nothing. A new tab keeps the mode but begins again at rank 1.
    if (*tab != tab_) SendNet_Ranking({.tab = *tab, .own_rank = own_rank_});
    return;
  }
  // No start rank is passed, so coming back from the player's own place shows the first page and
  // not the one left before.
  if (Clicked(own_rank_toggle_)) return SendNet_Ranking({.tab = tab_, .own_rank = !own_rank_});
  if (Clicked(prev_))
    return SendNet_Ranking({.tab = tab_, .start_rank = NextStartRank(start_rank_, -kPageSize)});
  if (Clicked(next_))
    return SendNet_Ranking({.tab = tab_, .start_rank = NextStartRank(start_rank_, kPageSize)});
  if (!list_) return;
  if (const auto click = list_->Poll()) CreateLordHeroView(click->row);
}
