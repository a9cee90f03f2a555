/*
 * Shows the player's places with the reward plans, or one of two rankings, in a window whose page
 * is rebuilt as a whole. SetView makes the tabs, buttons and list anew from page_, own_rank_,
 * start_rank_ and rankers_. A tap on a ranking control only sends a request and keeps its target
 * in asked_; the reply moves the state on and calls SetView. The reward page needs no request. The
 * legion ranking opens as a sub-window while this one hides and waits in a state of its own.
 */
#include "World/WorldBossRewardWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "World/WorldBossLegionRankWindow.h"
#include "World/WorldBossRankRow.h"
#include "World/WorldBossRules.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"
#include "messages/Constants.h"

namespace {

// Of the window file.
constexpr Frame kWindowFrame{85, 0};
constexpr Frame kPlanPanel{85, 1};
// Of the legion file.
constexpr ButtonFrames kToggleButton{30, 4, 5};

constexpr int kPageSize = 10;
constexpr int kRewardSheetHeight = 950;
constexpr int kBlockPitch = 440;
constexpr int kPlanPitch = 25;
constexpr int kRankTopDrop = 40;  // Between the bands of places and the bands of shares.

// Measured from the frame's top-left corner.
constexpr int kListTop = 190;
constexpr Point kToggleAt{615, 139};
constexpr int kPagerY = 80;  // Above the frame's bottom.
// Measured from the sheet of the reward page.
constexpr Point kDamageRank{20, 12};
constexpr Point kCountRank{20, 48};
constexpr int kRankValueX = 250;
constexpr Point kRewardText{20, 88};
constexpr Point kLegionRankButton{540, 56};
constexpr int kFirstBlock = 168;
constexpr Point kBlockCaption{24, 14};  // In its panel.
constexpr int kFirstPlan = 60;
constexpr int kBandX = 24;
constexpr int kPlanRewardX = 250;

constexpr TextStyle kRankLabel{.size = 23, .color = palette::kOrange};
constexpr TextStyle kRankValue{.size = 23, .color = palette::kWhite, .fit = {180, 30}};
constexpr TextStyle kRewardTextStyle{.size = 19, .color = palette::kBody, .fit = {420, 70}};
constexpr TextStyle kBlockCaptionStyle{.size = 25, .color = palette::kGold, .fit = {590, 32}};
constexpr TextStyle kBand{.size = 21, .color = palette::kOrange, .fit = {210, 26}};
constexpr TextStyle kPlanReward{.size = 21, .color = palette::kBody, .fit = {360, 26}};
constexpr TextStyle kNoRanking{.size = 27, .color = palette::kGrey, .align = Align::Center};
constexpr Color kToggleColor{19, 65, 71};

// In the order of Page: CreateTabs passes the page as an index and _PollIdle casts the polled
// index back, so a new tab needs the same position in both.
constexpr const char* kTabs[] = {"WORLDBOSS_RANK_TAB1", "WORLDBOSS_RANK_TAB2",
                                 "WORLDBOSS_RANK_TAB3"};
enum SheetAction { kLegionRank = 1 };

std::string BossText(std::string_view key) {
  return XeLocalizedString(key, text_table::kWorldBoss);
}

}  // namespace

WorldBossRewardWindow::WorldBossRewardWindow(engine::Node* parent, const MsgWorldBoss& boss,
                                             int damage_rank, int count_rank, int z)
    : WorldBossRewardWindow(parent, boss, boss.headcount, damage_rank, count_rank, z) {}

// With no boss stored, _Previous() answers true, which changes how a rank of 0 is written and what
// a missing own place does.
WorldBossRewardWindow::WorldBossRewardWindow(engine::Node* parent, int previous_headcount,
                                             int damage_rank, int count_rank, int z)
    : WorldBossRewardWindow(parent, std::nullopt, previous_headcount, damage_rank, count_rank, z) {}

// Both public constructors end here. rank_file_ keeps the row pictures alive by reference count,
// while the list's rows and the legion ranking get the bare pointer. list_ and legion_ranking_ are
// declared after it and so are destroyed before it.
WorldBossRewardWindow::WorldBossRewardWindow(engine::Node* parent, std::optional<MsgWorldBoss> boss,
                                             int headcount, int damage_rank, int count_rank, int z)
    : boss_(std::move(boss)),
      headcount_(headcount),
      damage_rank_(damage_rank),
      count_rank_(count_rank),
      rank_file_(AniFileResourceManager::Get()->GetAnifileData("Common/rank")) {
  Init(parent, kWindowFrame, z);
  CreateTitle(BossText("REWARD"));
  SetView();
  OpenWindow();
}

WorldBossRewardWindow::~WorldBossRewardWindow() = default;

int WorldBossRewardWindow::_Headcount() const { return headcount_; }

void WorldBossRewardWindow::_PauseOwnLists(bool paused) {
  // There is no list while a ranking is empty.
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Building ----

void WorldBossRewardWindow::SetView() {
  // Whatever belongs to one page goes first, since the next may not make it: the reward page has
  // no toggle or pager, the own-place mode has no pager, and an empty ranking has no list. A
  // control left over would still be polled in _PollIdle.
  labels().Clear();
  own_rank_toggle_.reset();
  prev_.reset();
  next_.reset();
  list_.reset();
  CreateTabs();
  page_ == Page::Rewards ? CreateReward() : CreateRanking();
  RefreshOwnLists();
}

void WorldBossRewardWindow::CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(page_));
  for (const char* caption : kTabs) tabs_.Add(BossText(caption));
}

void WorldBossRewardWindow::CreateReward() {
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, 40), kRewardSheetHeight);
  // One row carries the whole reward sheet. Its two blocks start at 168 and 168 + 440 = 608, tops
  // that do not depend on the number of plans.
  list_->SetRows(1, [this](const ScrollList::Row& row) {
    _CreateRewardInfoBar(row);
    for (int block = 0; block < 2; ++block) {
      _CreateRewardList(row, block, kFirstBlock + kBlockPitch * block);
    }
  });
}

void WorldBossRewardWindow::_CreateRewardInfoBar(const ScrollList::Row& row) {
  // The headcount matters only for a place above 100, which gets its share added.
  const auto place = [&](std::string_view key, int rank, Point at) {
    SpriteAddText(row.sprite, BossText(key), at, kRankLabel);
    SpriteAddSvLabeTTF(row.sprite, WorldBossRankText(rank, _Headcount(), _Previous()),
                       {kRankValueX, at.y}, kRankValue);
  };
  place("MY_DAMAGE_RANK", damage_rank_, kDamageRank);
  place("MY_COUNT_RANK", count_rank_, kCountRank);
  SpriteAddSvLabeTTF(row.sprite, BossText("WORLDBOSS_REWARD_TEXT"), kRewardText, kRewardTextStyle);
  row.AddButton(window_file(), window_frames::kMediumButton, kLegionRankButton, kLegionRank)
      .SetText(BossText("LEGION_MEMBER_RANK"), {.size = 21});
}

// A block of plans: the damage ranking's (0) or the attack count's (1).
int WorldBossRewardWindow::_CreateRewardList(const ScrollList::Row& row, int block, int top) {
  const MsgSetting& setting = Game().setting();
  const std::vector<MsgRewardPlan>& plans =
      block == 0 ? setting.world_boss_dmg_reward_plans : setting.world_boss_cnt_reward_plans;
  const int rank = block == 0 ? damage_rank_ : count_rank_;
  engine::Sprite* panel = row.AddFrame(window_file(), kPlanPanel, {0, top});
  SpriteAddSvLabeTTF(panel,
                     BossText(block == 0 ? "WORLDBOSS_RANK_TAB2" : "WORLDBOSS_RANK_TAB3") +
                         XeLocalizedString("REWARD"),
                     kBlockCaption, kBlockCaptionStyle);
  // When no plan holds the place the index is -1, which matches no plan below, so no band turns
  // green.
  const int held = HeldPlanIndex(plans, rank, _Headcount());
  int y = kFirstPlan;
  bool shares = false;
  for (int index = 0; index < std::ssize(plans); ++index) {
    const MsgRewardPlan& plan = plans[index];
    // The gap comes once, before the first plan that counts by share, and not at all when the
    // block opens with that plan. For plans of 2, 1 and 0 rewards the bands stand at 60, 110 and
    // 135; if the last one counts by share, it drops to 175.
    if (plan.is_set.rank_top && !shares) {
      shares = true;
      if (index > 0) y += kRankTopDrop;
    }
    const std::string band = PlanBand(plan) + (plan.is_set.rank_top ? "" : BossText("RANK_POS"));
    SpriteAddSvLabeTTF(panel, band, {kBandX, y},
                       index == held ? kBand.Colored(palette::kGreen) : kBand);
    for (const MsgReward& reward : plan.rewards) {
      SpriteAddSvLabeTTF(panel, reward.name + " x" + std::to_string(reward.value),
                         {kPlanRewardX, y}, kPlanReward);
      y += kPlanPitch;
    }
    // A plan without rewards still takes a line, or the next band would be written over its own.
    if (plan.rewards.empty()) y += kPlanPitch;
  }
  return y;
}

void WorldBossRewardWindow::CreateRanking() {
  own_rank_toggle_ = std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::LegionCommon),
                                                     kToggleButton, InFrame(kToggleAt));
  own_rank_toggle_->SetText(XeLocalizedString(own_rank_ ? "LEGION_INFO_BTN8" : "LEGION_INFO_BTN9"),
                            {.size = 21, .color = kToggleColor});
  // The toggle and the pager are made before the check for an empty ranking, so that an empty page
  // still offers a way on.
  if (!own_rank_) _CreatePager();
  const int rows = static_cast<int>(rankers_.size());
  if (rows == 0) {
    labels().AddSvLabelTTF(XeLocalizedString("NO_RANKING", text_table::kWorldBoss),
                           frame().center(), kNoRanking);
    return;
  }
  // The callback may keep this as a view, because both keys are string literals and live as long
  // as the program.
  const std::string_view value_key =
      page_ == Page::Damage ? "WORLDBOSS_RANK_1" : "WORLDBOSS_RANK_2";
  // The larger margin of 144 goes with the pager at the bottom, which the own-place mode does
  // without.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, own_rank_ ? 40 : 144),
                                       kWorldBossRankRowHeight);
  list_->SetRows(rows, [this, value_key](const ScrollList::Row& row) {
    if (row.index < std::ssize(rankers_)) {
      CreateWorldBossRankRow(row, rankers_[row.index], value_key, rank_file_.get());
    }
  });
  SetMyRankPos();
}

void WorldBossRewardWindow::_CreatePager() {
  const RankingPaging paging = RankingPagingOf(start_rank_, std::ssize(rankers_));
  const int y = frame_bottom() - kPagerY;
  const auto pager = [&](Button& button, int x, std::string_view caption, bool leads) {
    button = MakeButton(content(), {x, y}, XeLocalizedString(caption), window_frames::kMediumButton,
                        {.size = 25});
    // A direction that leads nowhere still gets its button, but with the disabled frame and made
    // invisible.
    if (leads) return;
    button->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
    button->SetVisible(false);
  };
  pager(prev_, 180, "PREV", paging.prev);
  pager(next_, 540, "NEXT", paging.next);
}

void WorldBossRewardWindow::SetMyRankPos() {
  if (!own_rank_ || !list_) return;
  const int own = OwnRankerRow(rankers_);
  // A player who is not among the rankers gives -1, and the list stays where it is.
  if (own >= 0) list_->ScrollTo(ScrollRowForOwn(own, list_->size()));
}

// ---- Input ----

int WorldBossRewardWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::LegionRanking:
      if (PollDialog(legion_ranking_)) {
        ShowWindow();
        state_ = State::Idle;
      }
      break;
  }
  return 0;
}

void WorldBossRewardWindow::_PollIdle() {
  if (TouchExit()) return;
  // Each tap that is handled returns at once, because a rebuilt page has replaced the controls
  // that the lines below would poll. A change of mode starts again from rank 1.
  if (Clicked(own_rank_toggle_)) return SendNet_Ranking(page_, !own_rank_, 1);
  if (Clicked(prev_))
    return SendNet_Ranking(page_, own_rank_, NextStartRank(start_rank_, -kPageSize));
  if (Clicked(next_))
    return SendNet_Ranking(page_, own_rank_, NextStartRank(start_rank_, kPageSize));
  if (const auto tab = tabs_.Poll()) {
    const Page page = static_cast<Page>(*tab);
    // A ranking tab moves page_ only when the reply comes. own_rank_ is kept while the reward page
    // shows, so the next ranking is asked for in the same mode.
    if (page != Page::Rewards) return SendNet_Ranking(page, own_rank_, 1);
    page_ = page;
    start_rank_ = 1;
    return SetView();
  }
  if (page_ != Page::Rewards || !list_) return;
  if (const auto click = list_->Poll(); click && click->action == kLegionRank) {
    legion_ranking_ =
        std::make_unique<WorldBossLegionRankWindow>(parent(), rank_file_.get(), z_order() + 1);
    HideWindow();  // Its tabs stand where this window's do.
    state_ = State::LegionRanking;
  }
}

// What is asked for becomes the page once its answer has come; a refusal leaves the page shown.
void WorldBossRewardWindow::SendNet_Ranking(Page page, bool own_rank, int start_rank) {
  asked_ = {.page = page, .own_rank = own_rank, .start_rank = start_rank};
  // A rank of 0 asks for the player's own place. The page is Damage or Count here: the toggle and
  // the pager exist only on those two, and the tabs' branch leaves Rewards out.
  SvNetAPI::Create().ranking_worldboss(
      {.rank = own_rank ? 0 : start_rank,
       .page_size = kPageSize,
       .type_ranking =
           page == Page::Damage ? g_api_constants.RANKING_DAMAGE : g_api_constants.RANKING_COUNT},
      Await(&WorldBossRewardWindow::OnSuccess_Ranking));
}

// The boss before has no place for a lord who did not fight it: the page stays as it was, out of
// the mode of the own place.
void WorldBossRewardWindow::OnSuccess_Ranking(const MsgRankingWorldbossResponse& reply) {
  // The boss that is up passes this check, so its reply is shown even without the player in it.
  // For the boss before, the page is rebuilt only if the own-place mode was on; otherwise nothing
  // on it has changed and the warning is enough.
  if (asked_.own_rank && _Previous() && OwnRankerRow(reply.rankers) < 0) {
    if (own_rank_) {
      own_rank_ = false;
      SetView();
    }
    return CreateWarningWindow(BossText("PREV_NO_RANK_TEXT"));
  }
  // These four move together before SetView, since the tabs, the toggle, the pager and the rows
  // are built from them; moving only some would mix two answers on one page.
  page_ = asked_.page;
  own_rank_ = asked_.own_rank;
  start_rank_ = asked_.start_rank;
  rankers_ = reply.rankers;
  SetView();
}
