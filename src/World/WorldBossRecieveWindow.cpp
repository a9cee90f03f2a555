/*
 * Shows a finished boss's rewards on one scrolling sheet above an OK button. The constructor
 * copies the three reward vectors and sizes both the frame and the sheet from one count of row
 * units. The list's callback then draws the damage block, the count block and the other rewards,
 * each step handing its bottom to the next as `top`. The owner calls ProcLogic until it answers
 * nonzero.
 */
#include "World/WorldBossRecieveWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "World/WorldBossRules.h"
#include "animation/SpriteFunctions.h"

namespace {

// Of the window file: a row, and the panel of a block of four rewards or more.
constexpr Frame kRow{51, 4};
constexpr Frame kTallBlock{51, 6};
constexpr int kTallFrom = 4;

constexpr int kGap = 10;
constexpr int kRowX = 8;
constexpr int kGridPitch = 100;
// Measured from a panel's top-left corner.
constexpr Point kTitleAt{20, 10};
constexpr Point kFirstIcon{70, 100};  // Its middle, below the title.
// A reward's text begins a little right of its icon, and ends as far short of the next column's.
constexpr int kIconSize = 96;
constexpr int kInfoGap = 12;
constexpr int kInfoRise = 14;

constexpr TextStyle kTitle{.size = 25, .color = palette::kOrange, .fit = {590, 34}};

}  // namespace

WorldBossRecieveWindow::WorldBossRecieveWindow(engine::Node* parent,
                                               const std::vector<MsgReward>& rewards,
                                               const std::vector<MsgReward>& damage_rewards,
                                               const std::vector<MsgReward>& count_rewards, int z)
    : rewards_(rewards), damage_rewards_(damage_rewards), count_rewards_(count_rewards) {
  // The units must agree with what the InitView methods advance by. With 2 other rewards, 5 for
  // damage and 3 for the count they come to 2 + 2 + 1 + 0 = 5: the ranked blocks take 2 and 1, the
  // others 2.
  const int units =
      ReceiveUnits(std::ssize(rewards_), std::ssize(damage_rewards_), std::ssize(count_rewards_));
  Init(parent, ReceiveFrame(units), z);
  CreateTitle(XeLocalizedString("WORLDBOSS_RESULT", text_table::kWorldBoss));
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 32});
  list_ = std::make_unique<ScrollList>(content(), ListArea(108, 144),
                                       units * (_RowHeight() + kGap) + 20);
  // The whole sheet is one list row, so its height has to hold the complete result. The callback
  // reads the members, since the constructor's arguments may be gone when it runs.
  list_->SetRows(1, [this](const ScrollList::Row& row) { _CreateSheet(row); });
  OpenWindow();
}

WorldBossRecieveWindow::~WorldBossRecieveWindow() = default;

int WorldBossRecieveWindow::_RowHeight() const { return GetFrameHeight(window_file(), kRow); }

void WorldBossRecieveWindow::_CreateSheet(const ScrollList::Row& row) {
  int top = InitViewRewards(row.sprite, damage_rewards_, 0);
  top = InitViewRewards(row.sprite, count_rewards_, top);
  for (const MsgReward& reward : rewards_) top = InitViewReward(row.sprite, reward, top);
}

// A ranked block, in a grid of as many columns as its count suits. Returns the top of what follows.
int WorldBossRecieveWindow::InitViewRewards(engine::Node* sheet,
                                            const std::vector<MsgReward>& rewards, int top) {
  // An empty block draws no panel and leaves `top` alone; returning here also keeps front() below
  // from reading an empty vector.
  if (rewards.empty()) return top;
  const int count = static_cast<int>(rewards.size());
  engine::Sprite* panel =
      SpriteAddSprite(sheet, window_file(), count < kTallFrom ? kRow : kTallBlock, {kRowX, top});
  SpriteAddSvLabeTTF(panel, rewards.front().title, kTitleAt, kTitle);
  const RewardGrid grid = RewardGridOf(count);
  for (int index = 0; index < count; ++index) {
    // Fills the grid row by row: with five rewards in three columns, index 4 stands one column
    // width right of the first icon and 100 below it.
    const Point icon = kFirstIcon + Point(grid.column_width * (index % grid.columns),
                                          kGridPitch * (index / grid.columns));
    CreateRewardIcon_Spr(panel, rewards[index].type_reward, rewards[index].id, icon, grid.scale);
    const int icon_width = static_cast<int>(kIconSize * grid.scale);
    CreateRewardInfoText(panel, rewards[index], icon + Point(icon_width / 2 + kInfoGap, -kInfoRise),
                         palette::kWhite, grid.column_width - icon_width - 2 * kInfoGap);
  }
  // Three rewards take one unit, four to seven take two and eight take three, the same steps that
  // ReceiveUnits counts.
  return top + (count / kTallFrom + 1) * (_RowHeight() + kGap);
}

int WorldBossRecieveWindow::InitViewReward(engine::Node* sheet, const MsgReward& reward, int top) {
  engine::Sprite* panel = SpriteAddSprite(sheet, window_file(), kRow, {kRowX, top});
  SpriteAddSvLabeTTF(panel, reward.title, kTitleAt, kTitle);
  CreateRewardIcon_Spr(panel, reward.type_reward, reward.id, kFirstIcon);
  CreateRewardInfoText(panel, reward, kFirstIcon + Point(kIconSize / 2 + kInfoGap, -kInfoRise),
                       palette::kWhite, 480);
  return top + _RowHeight() + kGap;
}

int WorldBossRecieveWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // A touch that leaves the window is taken first; OK is not looked at in the same step.
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
