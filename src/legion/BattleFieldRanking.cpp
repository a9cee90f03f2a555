// The battlefield's rankings page: legions, lords and arena match players, ten at a time from the
// top or around the player, the plans of their rewards, and the heroes of the top three lords.

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"
#include "legion/RankBadge.h"
#include "legion/RewardInfoWindow.h"
#include "messages/RankingMessages.h"

namespace {

// Requests one page of the chosen ranking, draws it as a scrolling list and answers the taps on
// it, all as methods of BattleFieldView. A change of tab, page or around-me view sets a few
// members and calls SendNet_Ranking; the reply's handler stores the rows and OnSuccess_Ranking
// rebuilds the page from them. The row builder that meets the player's own entry leaves its index
// in own_row_, which SetMyRankPos reads afterwards. Three free functions hold the paging and
// scrolling arithmetic apart from the drawing.
constexpr int kPageSize = 10;
// Paging from the top gives starts of 1, 11, 21 and so on: 81 is within the limit and leads to 91,
// which is past it and gets no next.
constexpr int kLastStartWithNext = 89;  // So that the rankings end at rank 100.
constexpr int kRowHeight = 140;

// Of the window file, the legion file, the menu file and the rank file.
constexpr Frame kListBack{46, 1};
constexpr Frame kPagingStrip{46, 4};
constexpr ButtonFrames kSmallButton{30, 4, 5};
constexpr Frame kRow{21, 1};
constexpr Frame kOwnRowShine{21, 2};
constexpr Frame kMedal{46, 0};
constexpr Frame kArenaMedal{53, 1};

// Measured from the frame's top-left corner.
constexpr Point kInfo{350, 170};
constexpr int kListBackY = 200;  // Under the line above.
// The controls above the list: x on the screen, y from the frame's top. The reward button, 130
// wide, ends short of the frame's rim.
constexpr TabStyle kRankingTabStyle{.first = {100, 140},
                                    .pitch = 110,
                                    .current = {30, 0, 1},
                                    .other = {30, 2, 3},
                                    .file = AniFile::LegionCommon,
                                    .current_color = palette::kBlack,
                                    .other_color = palette::kWhite,
                                    .caption_fit = {}};
constexpr Point kRewardButton{632, 142};
constexpr Point kToggleButton{490, 142};
constexpr int kPagingY = 80;  // Above the frame's bottom.
// Measured from a row's top-left corner.
constexpr int kLabelX = 283;
constexpr int kValueX = 350;
constexpr Point kEmblemAt{175, 65};
constexpr Point kFace{80, 14};

constexpr TextStyle kInfoStyle{
    .size = 19, .color = palette::kBody, .align = Align::Center, .fit = {640, 30}};
constexpr TextStyle kLabel{.size = 21, .color = palette::kOrange, .align = Align::Right};
constexpr TextStyle kValue{.size = 21, .color = palette::kBody, .fit = {280, 30}};
constexpr Color kToggleColor{19, 65, 71};

constexpr const char* kRankingTabs[] = {"LEGION_TAB_10", "LEGION_TAB_11", "LEGION_TAB_12"};
enum RankingAction { kReward = 1, kToggle, kPrev, kNext };

}  // namespace

// A page with fewer than ten rows counts as the last one, so start 21 with 7 rows gives prev but
// no next, while start 1 with 10 rows gives next only.
RankingPaging RankingPagingOf(int start_rank, int rows) {
  return {.prev = start_rank > 1, .next = rows == kPageSize && start_rank <= kLastStartWithNext};
}

// The lower bound keeps a step back from the first page at rank 1: 1 - 10 is -9 and becomes 1.
// SendNet_Ranking depends on it, as a rank of 0 there asks for the page around the player.
int NextStartRank(int start_rank, int delta) { return std::max(start_rank + delta, 1); }

// Puts the own row third from the top where enough rows follow it. Of 10 rows, own row 4 scrolls
// to 2; own row 9 would scroll to 7, with only 3 rows left, so the list stops at 10 - 6 = 4. Own
// row 0 gives -2, raised to 0, and an empty list gives 0 as well.
int ScrollRowForOwn(int own_row, int rows) {
  const int row = own_row - 2;
  return rows - row > 5 ? std::max(row, 0) : std::max(rows - 6, 0);
}

// --- Requests ---

void BattleFieldView::SendNet_Ranking() {
  const int rank = around_me_ ? 0 : start_ranks_[ranking_tab_];
  auto& api = SvNetAPI::Create();
  switch (ranking_tab_) {
    case 0:
      return api.ranking_legion({.rank = rank, .page_size = kPageSize},
                                Await(&BattleFieldView::OnSuccess_RankingLegions, kLoading));
    case 1:
      return api.ranking_lord({.rank = rank, .page_size = kPageSize},
                              Await(&BattleFieldView::OnSuccess_RankingLords, kLoading));
    default:
      return api.ranking_champs({.rank = rank, .page_size = kPageSize},
                                Await(&BattleFieldView::OnSuccess_RankingChamps, kLoading));
  }
}

// Keeps the rows, then empties the lords: CreateLordHeroView checks its row against ranked_lords_,
// so no row of a legion page can open a lord's heroes.
void BattleFieldView::OnSuccess_RankingLegions(const MsgRankingLegionResponse& reply) {
  ranked_legions_ = reply.legions;
  ranked_lords_.clear();
  OnSuccess_Ranking();
}

void BattleFieldView::OnSuccess_RankingLords(const MsgRankingLordResponse& reply) {
  ranked_lords_ = reply.members;
  ranked_legions_.clear();
  OnSuccess_Ranking();
}

void BattleFieldView::OnSuccess_RankingChamps(const MsgRankingChampsResponse& reply) {
  ranked_lords_ = reply.members;
  ranked_legions_.clear();
  OnSuccess_Ranking();
}

// ClearPage comes first because it also empties the labels and drops the tabs, buttons and list
// that the calls after it make anew. SetMyRankPos needs the list, so it follows CreateRanking.
void BattleFieldView::OnSuccess_Ranking() {
  ClearPage();
  CreateTabInfo();
  labels().AddSvLabelTTF(XeLocalizedString("RANKING_INFO"), InFrame(kInfo), kInfoStyle);
  CreateRanking();
  SetMyRankPos();
  PlayMusic(BGM_TYPE::BattleField);
  OpenWindow();
}

// --- The page ---

void BattleFieldView::CreateRanking() {
  const int rows = ranking_tab_ == 0 ? std::ssize(ranked_legions_) : std::ssize(ranked_lords_);
  CreateRankBtn(rows);
  // The paged view gives up 90 more at the bottom, 144 against 54, for the strip that
  // CreateRankBtn draws there with prev and next.
  list_ = std::make_unique<ScrollList>(content(), ListArea(205, around_me_ ? 54 : 144), kRowHeight);
  list_->SetRows(rows, [this](const ScrollList::Row& row) {
    ranking_tab_ == 0 ? CreateRankLegionList(row) : CreateRankLordList(row);
  });
}

void BattleFieldView::CreateRankBtn(int rows) {
  sprites().AddSprite(content(), window_file(), kListBack, InFrame({0, kListBackY}));
  ranking_tabs_.Reset(content(), frame_top(), ranking_tab_, kRankingTabStyle);
  for (const char* key : kRankingTabs) ranking_tabs_.Add(XeLocalizedString(key));
  reward_button_ = std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::LegionCommon),
                                                   kSmallButton, BelowFrameTop(kRewardButton));
  reward_button_->SetText(XeLocalizedString("LEGION_INFO_BTN2"),
                          {.size = 21, .color = kToggleColor});
  reward_button_->SetTutorialId(TriggerOBJId::LEGION_RANKING_TAB_REWARD_BTN);
  toggle_button_ = std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::LegionCommon),
                                                   kSmallButton, BelowFrameTop(kToggleButton));
  toggle_button_->SetText(XeLocalizedString(around_me_ ? "LEGION_INFO_BTN8" : "LEGION_INFO_BTN9"),
                          {.size = 21, .color = kToggleColor});
  // Made again only in the paged view; around the player both stay null, since the request there
  // carries no start rank to step from.
  prev_.reset();
  next_.reset();
  if (around_me_) return;
  sprites().AddSprite(content(), window_file(), kPagingStrip, {frame_left(), frame_bottom() - 130});
  const RankingPaging paging = RankingPagingOf(start_ranks_[ranking_tab_], rows);
  const int y = frame_bottom() - kPagingY;
  prev_ = MakeButton(content(), {180, y}, XeLocalizedString("PREV"), window_frames::kMediumButton,
                     {.size = 25});
  if (!paging.prev) {
    prev_->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
    prev_->SetVisible(false);
  }
  next_ = MakeButton(content(), {540, y}, XeLocalizedString("NEXT"), window_frames::kMediumButton,
                     {.size = 25});
  if (!paging.next) {
    next_->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
    next_->SetVisible(false);
  }
}

void BattleFieldView::CreateRankLegionList(const ScrollList::Row& row) {
  // A new reply replaces the rows before the old list is dropped, so the index is checked against
  // the rows held now, not the count the list was made with.
  if (row.index >= std::ssize(ranked_legions_)) return;
  const MsgLegion& legion = ranked_legions_[row.index];
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kRow, {12, 4});
  const auto line = [&](std::string_view label, std::string value, int y) {
    SpriteAddText(plate, XeLocalizedString(label), {kLabelX, y}, kLabel);
    SpriteAddSvLabeTTF(plate, value, {kValueX, y}, kValue);
  };
  line("LEGION",
       legion.name + "(" + std::to_string(legion.member_count) + XeLocalizedString("PEOPLE") + ")",
       20);
  line("LEGION_LEADER", legion.leader_name, 52);
  SpriteAddText(plate, XeLocalizedString("GET_MERIT"), {kLabelX, 84}, kLabel);
  SpriteAddSprite(plate, GetAniFile(AniFile::MenuCommon), kMedal, {kValueX + 14, 98},
                  {.scale = 0.6f});
  SpriteAddText(plate, SZ_NumberChangeCommain(legion.medal_count), {kValueX + 34, 84}, kValue);
  CreateEmblem(plate, EmblemOf(legion), kEmblemAt, 0.8f);
  CreateRankNumber(plate, rank_file_.get(), legion.rank);
  // The index noted here is a place within this page and not a rank: an own legion of rank 37 at
  // the top of the page gives 0.
  if (legion.id == Game().lord().legion_id) {
    EffectShineRepeatCreate(plate, GetAniFile(AniFile::LegionCommon), kOwnRowShine);
    own_row_ = row.index;
  }
}

void BattleFieldView::CreateRankLordList(const ScrollList::Row& row) {
  if (row.index >= std::ssize(ranked_lords_)) return;
  const MsgLegionMember& lord = ranked_lords_[row.index];
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kRow, {12, 4});
  row.AddTapArea({12, 4, 636, 130});
  if (engine::Sprite* face = CreateHeroCard_face(plate, &lord.head_hero, kFace, {.scale = 0.7f})) {
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  }
  SpriteAddText(plate, XeLocalizedString("LORD_NAME_2"), {kLabelX, 20}, kLabel);
  SpriteAddSvLabeTTF(plate, LevelText(lord.level) + " " + lord.name, {kValueX, 20}, kValue);
  SpriteAddText(plate, XeLocalizedString("LEGION"), {kLabelX, 52}, kLabel);
  SpriteAddSvLabeTTF(plate, lord.family_name, {kValueX, 52}, kValue);
  SpriteAddText(plate, XeLocalizedString("GET_MERIT"), {kLabelX, 84}, kLabel);
  // Both lord tabs share this builder and ranked_lords_. The arena's tab shows medal_champs beside
  // its own icon at a smaller scale, the other shows medal_remains.
  const bool champs = ranking_tab_ == 2;
  SpriteAddSprite(plate, GetAniFile(AniFile::MenuCommon), champs ? kArenaMedal : kMedal,
                  {kValueX + 14, 98}, {.scale = champs ? 0.45f : 0.6f});
  SpriteAddText(plate, SZ_NumberChangeCommain(champs ? lord.medal_champs : lord.medal_remains),
                {kValueX + 34, 84}, kValue);
  CreateRankNumber(plate, rank_file_.get(), lord.rank);
  if (lord.id == Game().lord().id) {
    EffectShineRepeatCreate(plate, GetAniFile(AniFile::LegionCommon), kOwnRowShine);
    own_row_ = row.index;
  }
}

void BattleFieldView::SetMyRankPos() {
  if (!around_me_ || !list_) return;
  const int rows = list_->size();
  // The own row is found as its row is built; build them all to find it.
  for (int row = 0; row < rows; ++row) {
    if (!list_->RowSprite(row)) list_->ScrollTo(row);
  }
  // Has to come after the loop, which fills own_row_ and may leave the list scrolled to the last
  // row it had to build.
  list_->ScrollTo(ScrollRowForOwn(own_row_, rows));
}

// --- Input ---

void BattleFieldView::ProcRanking() {
  // Each hit returns at once, so one call answers one tap, and nothing more is polled on a page
  // that is about to be replaced or covered.
  if (Clicked(reward_button_)) {
    rewards_info_ = std::make_unique<RewardInfoWindow>(parent(), z_order() + 1);
    return _SetState(State::RewardPlans);
  }
  if (Clicked(toggle_button_)) {
    around_me_ = !around_me_;
    // All three tabs go back to rank 1, so leaving the around-me view starts from the top. A plain
    // tab change does not do this: each tab keeps its own page.
    start_ranks_ = {1, 1, 1};
    return SendNet_Ranking();
  }
  if (const auto tab = ranking_tabs_.Poll()) {
    ranking_tab_ = *tab;
    return SendNet_Ranking();
  }
  if (Clicked(prev_)) return SetBtnRank(-kPageSize);
  if (Clicked(next_)) return SetBtnRank(kPageSize);
  const auto click = list_ ? list_->Poll() : std::nullopt;
  if (click) CreateLordHeroView(click->row);
}

// The new start is stored before the request, because SendNet_Ranking reads it from start_ranks_.
// From 21, a step forward asks for 31.
void BattleFieldView::SetBtnRank(int delta) {
  start_ranks_[ranking_tab_] = NextStartRank(start_ranks_[ranking_tab_], delta);
  SendNet_Ranking();
}

void BattleFieldView::CreateLordHeroView(int row) {
  if (row >= std::ssize(ranked_lords_)) return;
  const MsgLegionMember& lord = ranked_lords_[row];
  // Goes by the lord's rank and not by the row, since a page around the player or a later one has
  // a row 0 too. Rank 0 is turned away along with 4 and beyond.
  if (lord.rank < 1 || lord.rank > 3) {
    return CreateWarningWindow(XeLocalizedString("RANKING_INFO_WARNING"));
  }
  lord_heroes_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                            HeroViewOptions{.mode = HEROVIEW_INFO_LEGION});
  // The window is made and its request sent before the state changes, as State::LordHeroes makes
  // ProcLogic poll lord_heroes_ from its next call on.
  lord_heroes_->SendNet_LordHero(lord.id);
  _SetState(State::LordHeroes);
}
