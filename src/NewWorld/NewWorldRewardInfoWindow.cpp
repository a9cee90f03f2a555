#include "NewWorld/NewWorldRewardInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "NewWorld/SvTileMap.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/RewardInfoWindow.h"

namespace {

constexpr Frame kWindowFrame{17, 1};
constexpr Frame kTallPanel{17, 2};
constexpr Frame kShortPanel{17, 3};
constexpr int kShortSlots = 3;
// Of the window's language file, the reward file and the battlefield art.
constexpr Frame kRankPicture{2, 0};
constexpr Frame kEmptySlot{0, 11};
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
// From a panel's top-left corner.
constexpr Point kRankPictureAt{40, 34};
constexpr Point kRankText{85, 15};
constexpr int kSlotX = 68;
constexpr int kSlotY = 108;
constexpr int kSlotPitch = 106;
constexpr int kNameX = 360;
constexpr int kValueX = 600;
constexpr int kPanelGap = 10;
}  // namespace layout

constexpr TextStyle kInfo{.size = 21,
                          .color = palette::kCream,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {500, 90}};
constexpr TextStyle kRank{.size = 31};
constexpr TextStyle kRewardName{.size = 21, .color = palette::kGold, .fit = {150, 34}};
constexpr TextStyle kRewardValue{.size = 21, .align = Align::Right};
constexpr TextStyle kNoReward{
    .size = 25, .color = palette::kBody, .align = Align::Center, .box = {500, 0}};

constexpr const char* kTabCaptions[] = {"LEGION_TAB_6", "LEGION_TAB_7"};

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
  CreateReward();
  OpenWindow();
}

NewWorldRewardInfoWindow::~NewWorldRewardInfoWindow() = default;

const std::vector<MsgRewardPlan>& NewWorldRewardInfoWindow::_Plans() const {
  const MsgSetting& setting = Game().setting();
  return tab_ == Tab::Legion ? setting.worldmap_legion_reward_plans
                             : setting.worldmap_lord_reward_plans;
}

void NewWorldRewardInfoWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Building ----

void NewWorldRewardInfoWindow::CreateReward() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
  CreateRewardList();
}

void NewWorldRewardInfoWindow::CreateRewardList() {
  if (no_reward_) no_reward_->SetVisible(false);
  const std::vector<MsgRewardPlan>& plans = _Plans();
  if (plans.empty()) {
    list_->Clear();
    if (!no_reward_) {
      no_reward_ = CreateSvLabelEx(content(), XeLocalizedString("NO_REWARD_TEXT"),
                                   InFrame({frame().width / 2, layout::kNoRewardY}), kNoReward);
    }
    no_reward_->SetVisible(true);
    return;
  }
  std::vector<int> heights;
  for (const MsgRewardPlan& plan : plans) {
    const Frame panel = RewardPlanSlots(plan) == kShortSlots ? kShortPanel : kTallPanel;
    heights.push_back(GetFrameHeight(window_file(), panel) + layout::kPanelGap);
  }
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) { _CreatePlan(row); });
  RefreshOwnLists();
}

void NewWorldRewardInfoWindow::_CreatePlan(const ScrollList::Row& row) {
  const std::vector<MsgRewardPlan>& plans = _Plans();
  if (row.index >= std::ssize(plans)) return;
  const MsgRewardPlan& plan = plans[row.index];
  const int slots = RewardPlanSlots(plan);
  engine::Sprite* panel = row.AddFrame(
      window_file(), slots == kShortSlots ? kShortPanel : kTallPanel, {layout::kPanelGap, 0});
  SpriteAddSprite(panel, GetAniFile(AniFile::WindowLanguage), kRankPicture, layout::kRankPictureAt);
  SpriteAddText(panel,
                plan.rank_min == plan.rank_max
                    ? StringFormat("%d", plan.rank_min)
                    : StringFormat("%d ~ %d", plan.rank_min, plan.rank_max),
                layout::kRankText, kRank);
  for (int slot = 0; slot < slots; ++slot) {
    const Point at{layout::kSlotX + layout::kSlotPitch * (slot % 3),
                   layout::kSlotY + layout::kSlotPitch * (slot / 3)};
    if (slot >= std::ssize(plan.rewards)) {
      SpriteAddSprite(panel, reward_file_.get(), kEmptySlot, at);
      continue;
    }
    const MsgReward& reward = plan.rewards[slot];
    _CreateRewardIcon(panel, plan, reward, at);
    const int y = 67 + 30 * slot + (slot >= 3 ? 14 : 0);
    SpriteAddSvLabeTTF(panel, reward.name, {layout::kNameX, y}, kRewardName);
    SpriteAddText(panel, StringFormat("+ %d", reward.value), {layout::kValueX, y}, kRewardValue);
  }
}

// The season's own prizes are pictures of the map: the castle's frame and a statue.
void NewWorldRewardInfoWindow::_CreateRewardIcon(engine::Node* panel, const MsgRewardPlan& plan,
                                                 const MsgReward& reward, Point at) {
  const bool first = plan.rank_min == 1;
  if (reward.type_reward == kMapFrame) {
    SpriteAddSprite(panel, battlefield_art_.get(), first ? kFirstFrame : kOtherFrame, at,
                    {.scale = kFrameScale});
  } else if (reward.type_reward == kMapStatue) {
    engine::RefPtr<engine::Sprite> statue = map_.GetMapObjSprite(kStatue, first ? 1 : 2);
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
    CreateReward();
  }
  return 0;
}
