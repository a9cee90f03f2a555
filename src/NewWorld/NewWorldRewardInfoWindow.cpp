/*
 * Lists the season's reward plans in a window with two tabs. The member tab_ decides which list of
 * the settings _Plans returns; CreateReward rebuilds the tabs and the rows from it, both at the
 * start and after each change of tab. The scroll list calls back to _CreatePlan for a row, which
 * hands the drawing to the shared plan panel and supplies its own icon maker for the map's prizes.
 * The map is held by reference and must outlive the window.
 */
#include "NewWorld/NewWorldRewardInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "NewWorld/SvTileMap.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"
#include "legion/RewardPlanPanel.h"

namespace {

constexpr Frame kWindowFrame{17, 1};
// Of the battlefield art.
constexpr Frame kFirstFrame{0, 7};
constexpr Frame kOtherFrame{0, 6};

constexpr const char* kMapFrame = "MAP_FRAME";
constexpr const char* kMapStatue = "MAP_STATUE";
constexpr const char* kStatue = "STATUE";
constexpr float kFrameScale = 0.3f;
constexpr float kStatueScale = 0.7f;

namespace layout {
// From the frame's top.
constexpr int kInfoY = 240;
constexpr int kListAbove = 290;
constexpr int kListBelow = 72;
constexpr int kNoRewardY = 400;
}  // namespace layout

constexpr TextStyle kInfo{.size = 21,
                          .color = palette::kCream,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {500, 90}};
constexpr TextStyle kNoReward{
    .size = 25, .color = palette::kBody, .align = Align::Center, .box = {500, 0}};

// The order must follow the values of Tab, since the index of a polled tab is cast straight to it:
// 0 is the legions, 1 the lords.
constexpr const char* kTabCaptions[] = {"LEGION_TAB_6", "LEGION_TAB_7"};
constexpr TabStyle kTabs{.first = {130, 139}, .pitch = 170};

}  // namespace

NewWorldRewardInfoWindow::NewWorldRewardInfoWindow(engine::Node* parent,
                                                   AniFileData* battlefield_art,
                                                   const SvTileMap& map, int z)
    : battlefield_art_(battlefield_art),
      map_(map),
      reward_file_(AniFileResourceManager::Get()->GetAnifileData("Common/reward")) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("REWARD"));
  _CreateText(XeLocalizedString("WORLDMAP_REWARD_INFO"), {frame().width / 2, layout::kInfoY},
              kInfo);
  list_ = std::make_unique<ScrollList>(content(), ListArea(layout::kListAbove, layout::kListBelow),
                                       190);
  // Needs list_ to exist already, as it fills or clears it without a check.
  CreateReward();
  OpenWindow();
}

NewWorldRewardInfoWindow::~NewWorldRewardInfoWindow() = default;

const std::vector<MsgRewardPlan>& NewWorldRewardInfoWindow::_Plans() const {
  // Returns a reference into the game's settings, not a copy, so callers read the plans as they
  // stand at that moment.
  const MsgSetting& setting = Game().setting();
  return tab_ == Tab::Legion ? setting.worldmap_legion_reward_plans
                             : setting.worldmap_lord_reward_plans;
}

void NewWorldRewardInfoWindow::_PauseOwnLists(bool paused) {
  // There is no list to pause until the constructor has made it.
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Building ----

void NewWorldRewardInfoWindow::CreateReward() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
  CreateRewardList();
}

void NewWorldRewardInfoWindow::CreateRewardList() {
  if (no_reward_) no_reward_->SetVisible(false);
  const std::vector<MsgRewardPlan>& plans = _Plans();
  if (plans.empty()) {
    list_->Clear();
    // The label is made the first time a tab turns out empty and kept from then on; later calls
    // just hide or show it, so it is not added twice.
    if (!no_reward_) {
      no_reward_ = CreateSvLabelEx(content(), XeLocalizedString("NO_REWARD_TEXT"),
                                   InFrame({frame().width / 2, layout::kNoRewardY}), kNoReward);
    }
    no_reward_->SetVisible(true);
    return;
  }
  list_->SetRows(RewardPlanRowHeights(window_file(), plans),
                 [this](const ScrollList::Row& row) { _CreatePlan(row); });
  RefreshOwnLists();
}

void NewWorldRewardInfoWindow::_CreatePlan(const ScrollList::Row& row) {
  const std::vector<MsgRewardPlan>& plans = _Plans();
  // The row's index comes from the list while the plans are read afresh, so an index past their
  // end builds nothing.
  if (row.index >= std::ssize(plans)) return;
  const MsgRewardPlan& plan = plans[row.index];
  CreateRewardPlanPanel(
      row, window_file(), reward_file_.get(), plan,
      {.single_rank = palette::kWhite,
       .icon = [this, &plan](engine::Node* panel, const MsgReward& reward, Point at) {
         _CreateRewardIcon(panel, plan, reward, at);
       }});
}

// The season's own prizes are pictures of the map: the castle's frame and a statue.
void NewWorldRewardInfoWindow::_CreateRewardIcon(engine::Node* panel, const MsgRewardPlan& plan,
                                                 const MsgReward& reward, Point at) {
  // Judged by the plan's upper rank alone: a plan for ranks 1 to 3 gets the first place's
  // pictures, one starting at 2 the others.
  const bool first = plan.rank_min == 1;
  if (reward.type_reward == kMapFrame) {
    SpriteAddSprite(panel, battlefield_art_.get(), first ? kFirstFrame : kOtherFrame, at,
                    {.scale = kFrameScale});
  } else if (reward.type_reward == kMapStatue) {
    engine::RefPtr<engine::Sprite> statue = map_.GetMapObjSprite(kStatue, first ? 1 : 2);
    // Without a picture the prize's place stays empty; the rest of the plan is still drawn.
    if (!statue) return;
    statue->SetScale(kStatueScale);
    statue->SetAnchor(engine::anchor::kCenter);
    statue->SetPosition(ToEngine(*panel, at));
    panel->AddChild(statue);
  } else {
    CreateRewardIcon_Spr(panel, reward.type_reward, reward.id, at, 0.9f);
  }
}

// ---- Input ----

int NewWorldRewardInfoWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  list_->Poll();
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    // The tab must be stored first, because the rebuild reads tab_ both for the marked tab and for
    // the plans.
    CreateReward();
  }
  return 0;
}
