/*
 * Lays days out five to a row in a scrolled list and translates between a day's index and its row
 * and column. SetDays() comes first: it sets the range that Stamp() accepts and the callback that
 * fills each cell. The callback makes its button through Cell::AddButton(), whose column number is
 * what Stamp() and Poll() later use to find the day again. The free functions fill a day's button
 * and make the countdown.
 */
#include "menu/AttendanceGrid.h"

#include <algorithm>

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "animation/CommonAniFiles.h"
#include "menu/MenuFrames.h"
#include "messages/Records.h"

namespace {

constexpr int kColumns = 5;
constexpr int kFirstColumnX = 84;
// The columns stand at 84, 207, 330, 453 and 576.
constexpr int kColumnStep = 123;

constexpr int kIconWidth = 80;
constexpr Point kAmountAt{40, 30};
constexpr TextStyle kAmount{.size = 21, .align = Align::Right, .outline = 1};
constexpr Point kStampAt{0, -10};
constexpr int kStampZ = 10;
constexpr float kStampDropScale = 5;
constexpr float kStampSoundDelay = 0.4f;
constexpr int kSecondsPerDay = 86400;

AniFileData* WindowFile() { return GetAniFile(AniFile::WindowCommon); }

engine::Sprite* AddStamp(engine::Sprite* day) {
  return SpriteAddSprite(day, WindowFile(), attendance_frames::kStamp, kStampAt, {.z = kStampZ});
}

}  // namespace

engine::Sprite* AttendanceGrid::Cell::AddButton(ButtonFrames frames, int y, bool today) const {
  // The column serves as the button's action within its row; Poll() relies on that.
  return row.AddButton(WindowFile(), frames, {x, y}, column, {.z = today ? 4 : 2}).GetSprite();
}

AttendanceGrid::AttendanceGrid(engine::Node* parent, Rect view, int row_height)
    : list_(parent, view, row_height) {}

void AttendanceGrid::SetDays(int count, std::function<void(const Cell&)> build) {
  days_ = count;
  const auto build_row = [count, build = std::move(build)](const ScrollList::Row& row) {
    const int first = row.index * kColumns;
    // The last row may be short: with 28 days, row 5 starts at day 25 and builds only three cells.
    for (int column = 0; column < std::min(kColumns, count - first); ++column)
      build({row, first + column, column, kFirstColumnX + kColumnStep * column});
  };
  // Rounds up, so 28 days take (28 + 4) / 5 = 6 rows, and no days take none.
  list_.SetRows((count + kColumns - 1) / kColumns, build_row, ScrollList::Scroll::Keep);
}

void AttendanceGrid::Stamp(int day, float seconds) {
  if (day < 0 || day >= days_) return;
  // Scrolling comes before the button is looked up, because rows are built as they are scrolled
  // to. Day 12 is in row 2, so the list goes to row 1; days 0 to 4 ask for row -1.
  list_.ScrollTo(day / kColumns - 1);  // The row before stays in view.
  const CommonBtnText* button = list_.RowButton(day / kColumns, day % kColumns);
  if (!button) return;
  // The stamp starts at five times its size and shrinks to its normal one.
  SpriteSetScaleTo(AddStamp(button->GetSprite()), kStampDropScale, 1, {.duration = seconds},
                   /*bounce=*/true);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate, kStampSoundDelay);
}

std::optional<int> AttendanceGrid::Poll() {
  const auto click = list_.Poll();
  // The reverse of the layout: row 2, action 3 is day 13.
  return click ? std::optional(click->row * kColumns + click->action) : std::nullopt;
}

void AddRewardPicture(engine::Node* parent, const MsgReward& reward, Point at, int size) {
  const RewardPicture picture = CreateRewardSpr(RewardLook::Of(reward), size);
  SpriteAddSprite(parent, picture.sprite, at + Point(picture.offset, picture.offset));
}

void AddDayReward(engine::Sprite* day, const MsgReward& reward, bool received) {
  AddRewardPicture(day, reward, {}, kIconWidth);
  SpriteAddText(day, "x" + std::to_string(reward.value), kAmountAt, kAmount);
  if (received) AddStamp(day);
}

std::unique_ptr<TimeBar> CreateResetCountdown(engine::Node* parent, Point at, int seconds) {
  auto bar = std::make_unique<TimeBar>(parent, WindowFile(), window_frames::kCountdownGauge, at);
  // The gauge's full length is one day, whatever time is left when it is made.
  bar->SetTime(StandardTimeDigits(), {kSecondsPerDay, seconds}, at + Point(0, 12));
  return bar;
}
