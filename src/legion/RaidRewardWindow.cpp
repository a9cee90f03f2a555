/*
 * Shows the outcome of a raid as one scrolling sheet under an OK button: a result banner, one
 * panel per ranked reward, then the basic rewards. The constructor picks a window frame by the
 * number of ranked rewards, measures the sheet from the frame heights and hands the list a single
 * row, whose callback draws all three parts. `_Shown` is the count that the measuring and the
 * drawing share, so an ended raid's ranked rewards take no space and are not drawn. After that,
 * polling only waits for the window to be closed.
 */
#include "legion/RaidRewardWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"

namespace {

constexpr int kFrameRow = 51;
constexpr int kLastWindowFrame = 3;  // Frames 4 and 5 are the rows.
constexpr Frame kRankedRow{51, 4};
constexpr Frame kBasicRow{51, 5};
// Of the menu file.
constexpr int kResultRow = 49;
constexpr Frame kGold{0, 7};
constexpr Frame kFood{0, 8};

// Measured from the top of the list's content.
constexpr Point kResultPicture{320, 50};
constexpr int kRowsTop = 130;
constexpr int kRowX = 12;
// Measured from a row's top-left corner.
constexpr Point kRewardTitle{20, 17};
constexpr Point kRewardIcon{130, 108};
constexpr Point kRewardText{210, 100};
constexpr Point kHits{20, 15};
constexpr Point kGoldAt{235, 87};
constexpr Point kFoodAt{235, 127};
constexpr Point kRaidText{20, 155};

constexpr TextStyle kResultText{.size = 25, .align = Align::Center};
constexpr TextStyle kTitle{.size = 25, .color = palette::kOrange, .fit = {560, 34}};
constexpr TextStyle kAmount{.size = 25};
constexpr TextStyle kRaidTextStyle{.size = 25, .color = palette::kBody, .fit = {600, 90}};

struct ResultLook {
  // A frame of `kResultRow` in the menu file.
  int frame;
  const char* text;
  Color color;
};
// Indexed by the value of RaidResult, so the order must follow that enum. The frame numbers are
// not the indexes: Ended, 2, uses frame 3.
constexpr ResultLook kResults[] = {
    {0, "MY_LEGION_WIN", {13, 104, 254}},
    {1, "MY_LEGION_LOSE", palette::kRed},
    {3, "MY_LEGION_FLEE", palette::kRed},
};
// Catches a missing or extra entry at compile time, but not a wrong order.
static_assert(std::size(kResults) == 3);

}  // namespace

Frame RaidRewardFrame(RaidResult result, int ranked_rewards) {
  // No ranked rows are drawn for an ended raid, so it takes the frame for none, whatever the
  // count.
  if (result == RaidResult::Ended) return {kFrameRow, 0};
  // Two rewards give frame 2 and seven give frame 3. Without the upper limit, a count of 4 or 5
  // would pick a row's picture as the window.
  return {kFrameRow, std::clamp(ranked_rewards, 0, kLastWindowFrame)};
}

// The rewards and the name are copied into members, so the caller's lists and string need not
// outlive the window.
RaidRewardWindow::RaidRewardWindow(engine::Node* parent, RaidResult result,
                                   const std::vector<MsgReward>& basic,
                                   const std::vector<MsgReward>& ranked,
                                   std::string_view elite_name, int hit_count, int z)
    : result_(result),
      basic_(basic),
      ranked_(ranked),
      elite_name_(elite_name),
      hit_count_(hit_count) {
  Init(parent, RaidRewardFrame(result, std::ssize(ranked)), z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("RAID_RESULT"));
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 32});

  // The banner's room, the basic panel, each ranked row with 20 to spare, and a margin of 30. If
  // the ranked frame were 150 high and the basic one 180, two rewards would give 130 + 180 + 2 *
  // 170 + 30 = 680.
  const int height = kRowsTop + _BasicHeight() + _Shown() * (_RankedHeight() + 20) + 30;
  list_ = std::make_unique<ScrollList>(content(), ListArea(108, 144), height);
  // The whole sheet is one row as high as its content, so banner and panels scroll together.
  list_->SetRows(1, [this](const ScrollList::Row& row) { _CreateSheet(row); });
  OpenWindow();
}

RaidRewardWindow::~RaidRewardWindow() = default;

int RaidRewardWindow::_RankedHeight() const { return GetFrameHeight(window_file(), kRankedRow); }
int RaidRewardWindow::_BasicHeight() const { return GetFrameHeight(window_file(), kBasicRow); }
// An ended raid's rewards are not drawn, and leave no room either.
int RaidRewardWindow::_Shown() const {
  return result_ == RaidResult::Ended ? 0 : static_cast<int>(ranked_.size());
}

void RaidRewardWindow::_CreateSheet(const ScrollList::Row& row) {
  InitViewResult(row.sprite);
  InitViewReward(row.sprite);
  // Just below the last ranked row. The step of height + 10 must match the one in InitViewReward,
  // or the panels would overlap or drift apart. With none shown, the basic panel moves up to
  // `kRowsTop`.
  InitViewBasicReward(row.sprite, kRowsTop + _Shown() * (_RankedHeight() + 10));
}

void RaidRewardWindow::InitViewResult(engine::Node* sheet) {
  const ResultLook& look = kResults[static_cast<int>(result_)];
  engine::Sprite* banner = SpriteAddSprite(sheet, GetAniFile(AniFile::MenuCommon),
                                           {kResultRow, look.frame}, kResultPicture);
  SpriteAddText(banner, XeLocalizedString(look.text), {0, 50}, kResultText.Colored(look.color));
}

void RaidRewardWindow::InitViewReward(engine::Node* sheet) {
  const int row_height = _RankedHeight();
  // Bounded by `_Shown`, not by the size of `ranked_`, which may hold rewards that an ended raid
  // does not show.
  for (int i = 0; i < _Shown(); ++i) {
    const MsgReward& reward = ranked_[i];
    engine::Sprite* row = SpriteAddSprite(sheet, window_file(), kRankedRow,
                                          {kRowX, kRowsTop + i * (row_height + 10)});
    SpriteAddSvLabeTTF(row, reward.title, kRewardTitle, kTitle);
    CreateRewardIcon_Spr(row, reward.type_reward, reward.id, kRewardIcon);
    CreateRewardInfoText(row, reward, kRewardText, palette::kWhite, 400);
  }
}

void RaidRewardWindow::InitViewBasicReward(engine::Node* sheet, int top) {
  engine::Sprite* row = SpriteAddSprite(sheet, window_file(), kBasicRow, {kRowX, top});
  // One line of text: the lord's name, the attack wording, then the hit count with its unit.
  SpriteAddSvLabeTTF(row,
                     Game().lord().name + XeLocalizedString("ATTACK_ROUND") +
                         CountFollowedBy(hit_count_, XeLocalizedString("ROUND")),
                     kHits, kTitle);
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  // Null when the raid gave no gold; icon and amount are then both left out instead of showing 0.
  // Food keeps its own fixed place either way.
  if (const MsgReward* gold = GetReward(basic_, g_api_constants.REWARD_GOLD)) {
    SpriteAddSprite(row, menu, kGold, kGoldAt);
    // The offset sets the amount to the right of the icon and a little higher: (235 + 30, 87 - 14)
    // = (265, 73).
    SpriteAddText(row, SZ_NumberChangeCommain(gold->value), kGoldAt + Point(30, -14), kAmount);
  }
  if (const MsgReward* food = GetReward(basic_, g_api_constants.REWARD_FOOD)) {
    SpriteAddSprite(row, menu, kFood, kFoodAt);
    SpriteAddText(row, SZ_NumberChangeCommain(food->value), kFoodAt + Point(30, -14), kAmount);
  }
  // The translated text is itself the format, and the elite's name is filled into it.
  SpriteAddSvLabeTTF(row, StringFormat(XeLocalizedString("RAID_REWARD_TEXT"), elite_name_),
                     kRaidText, kRaidTextStyle);
}

int RaidRewardWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // OK is read only if TouchExit did not already take the touch.
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
