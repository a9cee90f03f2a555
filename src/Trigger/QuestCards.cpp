/*
 * Draws the contents of a quest card, with one function for each tab of the quest window. All
 * three share the title style and AddProgress, which fits the quest's detail into the room that
 * the numbers leave. They differ in how the reward is shown: a heading followed by reward info, or
 * an icon with a count. Positions are within the card, and the claim button and the countdown are
 * added by AchieveView.
 */
#include "Trigger/QuestCards.h"

#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "animation/CommonAniFiles.h"
#include "messages/Records.h"

namespace {

constexpr Frame kClock{0, 15};
constexpr engine::Rect kIconCut{0, 0, 96, 96};
constexpr int kRewardIconSize = 50;

// Ends short of the claim button beside it.
constexpr TextStyle kTitle{
    .size = 29, .color = palette::kGold, .valign = VAlign::Center, .fit = {430, 50}};
constexpr TextStyle kGoal{.size = 21, .align = Align::Right};
constexpr TextStyle kProgress{.size = 25, .align = Align::Right};
constexpr TextStyle kDetail{.size = 25, .color = palette::kOrange, .valign = VAlign::Bottom};
constexpr TextStyle kRewardHeading{.size = 25, .color = palette::kOrange};
constexpr TextStyle kRewardCount{.size = 21};
constexpr TextStyle kAchievementText{.size = 21, .color = palette::kBody, .fit = {580, 60}};
constexpr TextStyle kEventText{
    .size = 25, .color = palette::kBody, .valign = VAlign::Center, .fit = {560, 80}};

// What is to be done on the left, and "3 / 10" on the right, whose top is at `goal_y`.
void AddProgress(engine::Sprite* card, const MsgQuest& quest, Point detail_at, int goal_y) {
  constexpr int kRight = 600;
  // Laid out from the right, as each text's width places the next. With a goal 40 wide and a count
  // 30 wide, the count starts at 600 - 10 - 40 = 550, less its own 30, so 520. A detail at x = 40
  // then gets 600 - 20 - 40 - 70 = 470 and ends at 510, 10 short of the count.
  int width =
      SpriteAddText(card, StringFormat("/ %s", quest.dest_val_str), {kRight, goal_y}, kGoal);
  width +=
      SpriteAddText(card, StringFormat("%d", quest.acquired_val), {kRight - 10 - width, goal_y - 4},
                    kProgress.Colored(quest.is_completed ? palette::kGreen : palette::kRed));
  const int room = kRight - 20 - detail_at.x - width;
  SpriteAddSvLabeTTF(card, quest.quest_detail, detail_at, kDetail.Fitted({room, 40}));
}

int AddRewardHeading(engine::Sprite* card, int y) {
  // The width is returned so that the caller can place the reward after a heading of any
  // translated length.
  return SpriteAddText(card, XeLocalizedString("REWARD"), {40, y}, kRewardHeading);
}

void AddQuestIcon(engine::Sprite* card, const std::string& icon_id) {
  const std::string file = StringFormat("Quest/%s.png", icon_id);
  SpriteAddNode(
      card,
      engine::Sprite::FromFile(SvPathGetter::Get()->IsFile(file) ? file : kNotFoundImage, kIconCut),
      {75, 120});
}

}  // namespace

void FillAchievementCard(engine::Sprite* card, const MsgQuest& quest) {
  SpriteAddSvLabeTTF(card, quest.title, {30, 27}, kTitle);
  AddProgress(card, quest, {40, 104}, 81);
  const int heading = AddRewardHeading(card, 109);
  // A wider heading pushes the reward right and narrows it by as much. For a width of 80 it starts
  // at 130 and has 470, so its right edge stays at 600, level with the progress.
  CreateRewardInfoText(card, quest.reward, {heading + 50, 124}, palette::kWhite, 550 - heading);
  SpriteAddSvLabeTTF(card, quest.desc, {40, 154}, kAchievementText);
}

void FillDailyQuestCard(engine::Sprite* card, const MsgQuest& quest) {
  AddQuestIcon(card, quest.icon_id);
  SpriteAddSvLabeTTF(
      card, quest.level == 0 ? quest.title : StringFormat("%s Lv.%d", quest.title, quest.level),
      {30, 30}, kTitle);
  AddProgress(card, quest, {140, 102}, 76);
  const RewardPicture reward = CreateRewardSpr(RewardLook::Of(quest.reward), kRewardIconSize);
  // The picture brings its own offset, which is added to both coordinates.
  SpriteAddNode(card, reward.sprite, {170 + reward.offset, 135 + reward.offset});
  SpriteAddText(card, StringFormat("x %d", quest.reward.value), {220, 120}, kRewardCount);
}

void FillEventQuestCard(engine::Sprite* card, const MsgQuest& quest) {
  SpriteAddSvLabeTTF(card, quest.title, {30, 30}, kTitle);
  AddProgress(card, quest, {40, 115}, 92);
  const int heading = AddRewardHeading(card, 125);
  CreateRewardInfoText(card, quest.reward, {heading + 70, 140}, palette::kWhite, 320);
  // Only the clock belongs to the card; the running time bar is put on the row by AchieveView,
  // which has to keep updating it.
  SpriteAddSprite(card, GetAniFile(AniFile::MenuCommon), kClock, {60, 170});
  SpriteAddSvLabeTTF(card, quest.desc, {40, 255}, kEventText);
}
