#include "legion/RewardInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/TimeDigits.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"

namespace {

constexpr Frame kWindowFrame{17, 1};
constexpr Frame kTallPanel{17, 2};
constexpr Frame kShortPanel{17, 3};
constexpr int kShortSlots = 3;
constexpr int kTallSlots = 6;
// Of the window's language file and the reward file.
constexpr Frame kRankPicture{2, 0};
constexpr Frame kEmptySlot{0, 11};

// Measured from the frame's top-left corner.
constexpr Point kLegionInit{350, 235};
constexpr Point kCountdown{380, 247};
constexpr Point kLeagueInit{350, 235};
constexpr Point kNoReward{350, 400};
// Measured from a panel's top-left corner.
constexpr Point kRankPictureAt{40, 34};
constexpr Point kRankText{85, 15};
constexpr int kSlotX = 68;
constexpr int kSlotY = 108;
constexpr int kSlotPitch = 106;
constexpr int kNameX = 360;
constexpr int kValueX = 600;

constexpr TextStyle kHeading{
    .size = 25, .color = palette::kGold, .align = Align::Right, .fit = {250, 34}};
constexpr TextStyle kLeague{
    .size = 25, .color = palette::kGold, .align = Align::Center, .fit = {450, 34}};
constexpr TextStyle kRank{.size = 31};
constexpr TextStyle kRewardName{.size = 21, .color = palette::kGold, .fit = {150, 34}};
constexpr TextStyle kRewardValue{.size = 21, .align = Align::Right};
constexpr TextStyle kNoRewardStyle{
    .size = 25, .color = palette::kBody, .align = Align::Center, .box = {500, 0}};

constexpr const char* kTabCaptions[] = {"LEGION_TAB_6", "LEGION_TAB_7", "LEGION_TAB_13"};

}  // namespace

int RewardPlanSlots(const MsgRewardPlan& plan) {
  return plan.rewards.size() < 4 ? kShortSlots : kTallSlots;
}

RewardInfoWindow::RewardInfoWindow(engine::Node* parent, int z)
    : reward_file_(AniFileResourceManager::Get()->GetAnifileData("Common/reward")),
      next_ranking_(std::max(Game().GetNextRankingTime(), 0)) {
  Init(parent, kWindowFrame, z);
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
  list_ = std::make_unique<ScrollList>(content(), ListArea(288, 58), 190);
  CreateReward();
}

void RewardInfoWindow::CreateReward() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
  const bool league = tab_ == Tab::ArenaMatch;
  league_init_->SetVisible(league);
  legion_init_->SetVisible(!league);
  // The countdown is shown again with the time that is left.
  countdown_.reset();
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
    if (!no_reward_) {
      no_reward_ = CreateSvLabelEx(content(), XeLocalizedString("NO_REWARD_TEXT"),
                                   InFrame(kNoReward), kNoRewardStyle);
    }
    no_reward_->SetVisible(true);
    return;
  }
  std::vector<int> heights;
  for (const MsgRewardPlan& plan : plans) {
    const Frame panel = RewardPlanSlots(plan) == kShortSlots ? kShortPanel : kTallPanel;
    heights.push_back(GetFrameHeight(window_file(), panel) + 10);
  }
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) { _CreatePlan(row); });
}

void RewardInfoWindow::_CreatePlan(const ScrollList::Row& row) {
  const auto& plans = _Plans();
  if (row.index >= std::ssize(plans)) return;
  const MsgRewardPlan& plan = plans[row.index];
  const int slots = RewardPlanSlots(plan);
  engine::Sprite* panel =
      row.AddFrame(window_file(), slots == kShortSlots ? kShortPanel : kTallPanel, {10, 0});
  SpriteAddSprite(panel, GetAniFile(AniFile::WindowLanguage), kRankPicture, kRankPictureAt);
  const bool single = plan.rank_min == plan.rank_max;
  SpriteAddText(panel,
                single ? StringFormat("%d", plan.rank_min)
                       : StringFormat("%d ~ %d", plan.rank_min, plan.rank_max),
                kRankText, kRank.Colored(single ? palette::kGreen : palette::kWhite));
  for (int slot = 0; slot < slots; ++slot) {
    const Point at{kSlotX + kSlotPitch * (slot % 3), kSlotY + kSlotPitch * (slot / 3)};
    if (slot >= std::ssize(plan.rewards)) {
      SpriteAddSprite(panel, reward_file_.get(), kEmptySlot, at);
      continue;
    }
    const MsgReward& reward = plan.rewards[slot];
    CreateRewardIcon_Spr(panel, reward.type_reward, reward.id, at, 0.9f);
    const int y = 67 + 30 * slot + (slot >= 3 ? 14 : 0);
    SpriteAddSvLabeTTF(panel, reward.name, {kNameX, y}, kRewardName);
    SpriteAddText(panel, StringFormat("+ %d", reward.value), {kValueX, y}, kRewardValue);
    engine::Log::Info("%s %d", reward.type_reward, reward.value);
  }
}

int RewardInfoWindow::ProcLogic() {
  if (countdown_ && countdown_->Proc()) countdown_.reset();
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    CreateReward();
  }
  return 0;
}
