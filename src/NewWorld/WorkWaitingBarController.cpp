/*
 * Owns the marches and keeps their bars stacked without gaps. bars_ and tags_ run in parallel, one
 * entry for each march, and the tags above 0 are exactly 1 to bar_count_. Add appends to both, and
 * ProcLogic removes an arrived march from both and closes the gap before it tells its owner.
 */
#include "NewWorld/WorkWaitingBarController.h"

#include <algorithm>

WorkWaitingBarController::WorkWaitingBarController(engine::Node* bar_parent,
                                                   engine::Node* line_parent, AniFileData* art,
                                                   Callbacks callbacks)
    : bar_parent_(bar_parent),
      line_parent_(line_parent),
      art_(art),
      callbacks_(std::move(callbacks)) {}

// The bar is set first, because SetBarPos does nothing until the bar's layer exists. The third bar
// gets tag 3 and stands 140 lower than the first; a march without a bar gets tag 0 and takes no
// place.
void WorkWaitingBarController::Add(const MsgWorldMapActor& march, const MarchLine& line) {
  auto bar = std::make_unique<WorkWaitingBar>(bar_parent_, line_parent_, art_.get(), march);
  bar->Set(line);
  int tag = 0;
  if (line.has_bar) {
    tag = ++bar_count_;
    bar->SetBarPos(kBarSpacing * (tag - 1));
  }
  bars_.push_back(std::move(bar));
  tags_.push_back(tag);
}

// The arrived callback is not called for the marches dropped here.
void WorkWaitingBarController::Clear() {
  bars_.clear();
  tags_.clear();
  bar_count_ = 0;
}

bool WorkWaitingBarController::IsEntryAction(std::string_view task_id) const {
  return std::ranges::any_of(bars_, [&](const auto& bar) { return bar->task_id() == task_id; });
}

bool WorkWaitingBarController::IsMyAction(const MsgWorldMapObject& object) const {
  return std::ranges::any_of(bars_, [&](const auto& bar) {
    const MsgWorldMapActor& march = bar->march();
    return (march.home.x == object.x && march.home.y == object.y) ||
           (march.dest.x == object.x && march.dest.y == object.y);
  });
}

// Compares addresses, so a copy of the data would not be found.
int WorkWaitingBarController::TagOf(const WorkWaitingBar& bar) const {
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    if (bars_[i].get() == &bar) return tags_[i];
  }
  return 0;
}

// `clicked` is only ever set to true, so the caller has to clear it beforehand.
void WorkWaitingBarController::ProcLogic(bool* clicked) {
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    const int result = bars_[i]->ProcLogic();
    if (result == 1) {
      if (clicked) *clicked = true;
      // What the click opens may change the marches: nothing more is polled this frame.
      if (callbacks_.clicked) callbacks_.clicked(*bars_[i]);
      return;
    }
    if (result != -1) continue;
    // Read before the erase, which would put the next march's tag at this index.
    const int gone = tags_[i];
    bars_.erase(bars_.begin() + static_cast<std::ptrdiff_t>(i));
    tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(i));
    // Bars below the gap move up one place: when tag 1 leaves {1, 0, 2, 3}, {0, 1, 2} remains.
    // Without a bar, the march leaves no gap.
    if (gone > 0) {
      for (std::size_t j = 0; j < bars_.size(); ++j) {
        if (tags_[j] <= gone) continue;
        --tags_[j];
        bars_[j]->SetBarPos(kBarSpacing * (tags_[j] - 1));
      }
      --bar_count_;
    }
    // Called last, when the lists agree again, so the callback may add or clear marches; the loop
    // does not go on afterwards.
    if (callbacks_.arrived) callbacks_.arrived();
    return;  // One arrival a frame.
  }
}
