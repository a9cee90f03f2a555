// What the attendance calendar and the personal attendance track have in common:
// a scrolled grid of daily rewards, the stamp on a day, and the countdown to the next one.
#pragma once

#include <functional>
#include <memory>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimeBar.h"
#include "messages/Fwd.h"

namespace attendance_frames {
inline constexpr Frame kWindow{82, 0};
inline constexpr ButtonFrames kOpenDay{82, 1, 3};
inline constexpr ButtonFrames kReceivedDay{82, 2, 4};
inline constexpr Frame kTodayMark{82, 5};
inline constexpr Frame kStamp{82, 6};
}  // namespace attendance_frames

class AttendanceGrid {
 public:
  // Where a day's button goes. Days count from 0.
  struct Cell {
    const ScrollList::Row& row;
    int day;
    int column;
    int x;

    // Today's is raised over its neighbours.
    engine::Sprite* AddButton(ButtonFrames frames, int y, bool today) const;
  };

  AttendanceGrid(engine::Node* parent, Rect view, int row_height);

  // `build` is kept, and called as days are scrolled to.
  void SetDays(int count, std::function<void(const Cell&)> build);
  // Scrolls to the day and drops the stamp on it. Does nothing for a day that the grid lacks.
  void Stamp(int day, float seconds);

  // The day that was clicked.
  std::optional<int> Poll();
  void SetTouchEnabled(bool enabled) { list_.SetTouchEnabled(enabled); }

 private:
  ScrollList list_;
  int days_ = 0;
};

// The reward's icon, scaled to `size`, around a point of a frame sprite.
void AddRewardPicture(engine::Node* parent, const MsgReward& reward, Point at, int size);
// The icon and amount on a day's button, stamped when it was received.
void AddDayReward(engine::Sprite* day, const MsgReward& reward, bool received);

// `at` is the bar's top-left corner.
std::unique_ptr<TimeBar> CreateResetCountdown(engine::Node* parent, Point at, int seconds);

// The count of a round that was just completed comes as 0.
inline int AttendedDays(int attended_count, size_t days) {
  return attended_count != 0 ? attended_count : static_cast<int>(days);
}
