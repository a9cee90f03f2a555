#include "legion/RewardPlanPanel.h"

#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

// Of the common window file.
constexpr Frame kTallPanel{17, 2};
constexpr Frame kShortPanel{17, 3};
constexpr int kShortSlots = 3;
constexpr int kTallSlots = 6;
constexpr int kSlotsInALine = 3;
// Of the window's language file and the reward file.
constexpr Frame kRankPicture{2, 0};
constexpr Frame kEmptySlot{0, 11};

// The row's panel stands this far from its left and above the next row.
constexpr int kPanelGap = 10;
// Measured from a panel's top-left corner.
constexpr Point kRankPictureAt{40, 34};
constexpr Point kRankText{85, 15};
constexpr int kSlotX = 68;
constexpr int kSlotY = 108;
constexpr int kSlotPitch = 106;
constexpr int kNameX = 360;
constexpr int kValueX = 600;
// A line a slot, with a gap before the second line of slots' rewards: the name's middle and the
// amount's top, so that the two stand level.
constexpr int kFirstNameY = 80;
constexpr int kFirstValueY = 67;
constexpr int kLinePitch = 30;
constexpr int kSecondGroupDrop = 14;

constexpr TextStyle kRank{.size = 31};
constexpr TextStyle kRewardName{
    .size = 21, .color = palette::kGold, .valign = VAlign::Center, .fit = {150, 34}};
constexpr TextStyle kRewardValue{.size = 21, .align = Align::Right};

Frame PanelOf(const MsgRewardPlan& plan) {
  return RewardPlanSlots(plan) == kShortSlots ? kShortPanel : kTallPanel;
}

int LineDrop(int slot) {
  return kLinePitch * slot + (slot >= kSlotsInALine ? kSecondGroupDrop : 0);
}

}  // namespace

int RewardPlanSlots(const MsgRewardPlan& plan) {
  return plan.rewards.size() <= kShortSlots ? kShortSlots : kTallSlots;
}

std::vector<int> RewardPlanRowHeights(const AniFileData* window_file,
                                      const std::vector<MsgRewardPlan>& plans) {
  std::vector<int> heights;
  heights.reserve(plans.size());
  for (const MsgRewardPlan& plan : plans) {
    heights.push_back(GetFrameHeight(window_file, PanelOf(plan)) + kPanelGap);
  }
  return heights;
}

void CreateRewardPlanPanel(const ScrollList::Row& row, const AniFileData* window_file,
                           const AniFileData* reward_file, const MsgRewardPlan& plan,
                           const RewardPlanLook& look) {
  engine::Sprite* panel = row.AddFrame(window_file, PanelOf(plan), {kPanelGap, 0});
  SpriteAddSprite(panel, GetAniFile(AniFile::WindowLanguage), kRankPicture, kRankPictureAt);
  const bool single = plan.rank_min == plan.rank_max;
  SpriteAddText(panel,
                single ? StringFormat("%d", plan.rank_min)
                       : StringFormat("%d ~ %d", plan.rank_min, plan.rank_max),
                kRankText, kRank.Colored(single ? look.single_rank : palette::kWhite));
  const int slots = RewardPlanSlots(plan);
  for (int slot = 0; slot < slots; ++slot) {
    const Point at{kSlotX + kSlotPitch * (slot % kSlotsInALine),
                   kSlotY + kSlotPitch * (slot / kSlotsInALine)};
    if (slot >= std::ssize(plan.rewards)) {
      SpriteAddSprite(panel, reward_file, kEmptySlot, at);
      continue;
    }
    const MsgReward& reward = plan.rewards[slot];
    look.icon(panel, reward, at);
    SpriteAddSvLabeTTF(panel, reward.name, {kNameX, kFirstNameY + LineDrop(slot)}, kRewardName);
    SpriteAddText(panel, StringFormat("+ %d", reward.value),
                  {kValueX, kFirstValueY + LineDrop(slot)}, kRewardValue);
  }
}
