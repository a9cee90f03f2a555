/*
 * Fills one window with the reward plans held in the game's settings and redraws it when another
 * tab is picked. The constructor lays out both headings and the list, then CreateReward dresses
 * them for tab_; ProcLogic stores a newly polled tab in tab_ and calls CreateReward again. The
 * headings, the countdown and _Plans all follow tab_, so it has to be set before any of them is
 * refreshed.
 */
#include "legion/RewardInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/TimeDigits.h"
#include "animation/AniFileResourceManager.h"
#include "engine/platform/Log.h"
#include "legion/RewardPlanPanel.h"

namespace {

constexpr Frame kWindowFrame{17, 1};

// Measured from the frame's top-left corner.
constexpr Point kLegionInit{350, 235};
constexpr Point kCountdown{380, 247};
constexpr Point kLeagueInit{350, 235};
constexpr Point kNoReward{350, 400};

constexpr TextStyle kHeading{
    .size = 25, .color = palette::kGold, .align = Align::Right, .fit = {250, 34}};
constexpr TextStyle kLeague{
    .size = 25, .color = palette::kGold, .align = Align::Center, .fit = {450, 34}};
constexpr TextStyle kNoRewardStyle{
    .size = 25, .color = palette::kBody, .align = Align::Center, .box = {500, 0}};

// In the order of Tab's values: CreateReward passes tab_ as the selected index and ProcLogic casts
// the polled index back, so 2 is both LEGION_TAB_13 and ArenaMatch.
constexpr const char* kTabCaptions[] = {"LEGION_TAB_6", "LEGION_TAB_7", "LEGION_TAB_13"};
constexpr TabStyle kTabs{.first = {130, 139}, .pitch = 170};

}  // namespace

RewardInfoWindow::RewardInfoWindow(engine::Node* parent, int z)
    : reward_file_(AniFileResourceManager::Get()->GetAnifileData("Common/reward")),
      next_ranking_(std::max(Game().GetNextRankingTime(), 0)) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  SetExitTutorialId(TriggerOBJId::LEGION_RANKING_TAB_REWARD_WIN_CLOSE_BTN);
  InitView();
  OpenWindow();
}

RewardInfoWindow::~RewardInfoWindow() = default;

void RewardInfoWindow::InitView() {
  CreateTitle(XeLocalizedString("REWARD"));
  legion_init_ =
      CreateSvLabelEx(content(), XeLocalizedString("LEGION_INIT"), InFrame(kLegionInit), kHeading);
  league_init_ =
      CreateSvLabelEx(content(), XeLocalizedString("LEAGUE_INIT"), InFrame(kLeagueInit), kLeague);
  // Made before CreateReward runs, which uses list_ without a null check.
  list_ = std::make_unique<ScrollList>(content(), ListArea(288, 58), 190);
  CreateReward();
}

void RewardInfoWindow::CreateReward() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
  const bool league = tab_ == Tab::ArenaMatch;
  league_init_->SetVisible(league);
  legion_init_->SetVisible(!league);
  // The countdown is shown again with the time that is left.
  countdown_.reset();
  // The raid and the legion tab both get a countdown. A ranking time below 0 was raised to 0 by
  // the constructor, so it shows none.
  if (!league && next_ranking_.GetTime() > 0) {
    countdown_ = std::make_unique<Timer>(content(), StandardTimeDigits(), next_ranking_.GetTime(),
                                         InFrame(kCountdown));
  }
  CreateRewardList();
}

const std::vector<MsgRewardPlan>& RewardInfoWindow::_Plans() const {
  const MsgSetting& setting = Game().setting();
  switch (tab_) {
    case Tab::Raid: return setting.raid_reward_plans;
    case Tab::Legion: return setting.reward_plans;
    case Tab::ArenaMatch: return setting.champs_reward_plans;
  }
  return setting.reward_plans;
}

void RewardInfoWindow::CreateRewardList() {
  if (no_reward_) no_reward_->SetVisible(false);
  const auto& plans = _Plans();
  if (plans.empty()) {
    list_->Clear();
    // The label is made at the first empty tab; after that it is just shown and hidden.
    if (!no_reward_) {
      no_reward_ = CreateSvLabelEx(content(), XeLocalizedString("NO_REWARD_TEXT"),
                                   InFrame(kNoReward), kNoRewardStyle);
    }
    no_reward_->SetVisible(true);
    return;
  }
  list_->SetRows(RewardPlanRowHeights(window_file(), plans),
                 [this](const ScrollList::Row& row) { _CreatePlan(row); });
}

// A band of one rank stands out in green.
void RewardInfoWindow::_CreatePlan(const ScrollList::Row& row) {
  const auto& plans = _Plans();
  // The plans are looked up anew when a row is drawn, not captured with the callback, so an index
  // beyond the present list draws nothing.
  if (row.index >= std::ssize(plans)) return;
  CreateRewardPlanPanel(row, window_file(), reward_file_.get(), plans[row.index],
                        {.single_rank = palette::kGreen,
                         .icon = [](engine::Node* panel, const MsgReward& reward, Point at) {
                           CreateRewardIcon_Spr(panel, reward.type_reward, reward.id, at, 0.9f);
                           engine::Log::Debug("%s %d", reward.type_reward, reward.value);
                         }});
}

int RewardInfoWindow::ProcLogic() {
  // Stands ahead of the transition check, so the countdown is stepped during a transition too.
  if (countdown_ && countdown_->Proc()) countdown_.reset();
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    CreateReward();
  }
  return 0;
}
