// Countdowns that are polled together and told apart by their ids: one for each row of a list.
// TimerArr holds timers and TimeBarArr time bars.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"

template <typename Widget>
class CountdownArr {
 public:
  static constexpr int kNone = -1;

  void DelTimer(int id) {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    if (entry != entries_.end()) entries_.erase(entry);
  }
  void Clear() { entries_.clear(); }

  // Once a frame. Stops the first countdown whose time is up and returns its id, or else kNone.
  int ProcTimer() {
    for (const Entry& entry : entries_) {
      if (!entry.widget->Proc()) continue;
      entry.widget->Stop();
      return entry.id;
    }
    return kNone;
  }

  // By position and by id; null when there is none.
  Widget* IsTimer(int index) const {
    return 0 <= index && index < GetAllCount() ? entries_[index].widget.get() : nullptr;
  }
  Widget* IsTagTimer(int id) const {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    return entry == entries_.end() ? nullptr : entry->widget.get();
  }
  int GetAllCount() const { return static_cast<int>(entries_.size()); }

 protected:
  Widget& _Add(std::unique_ptr<Widget> widget, int id) {
    entries_.push_back({id, std::move(widget)});
    return *entries_.back().widget;
  }

 private:
  struct Entry {
    int id;
    std::unique_ptr<Widget> widget;
  };

  std::vector<Entry> entries_;
};

class TimerArr : public CountdownArr<Timer> {
 public:
  Timer& AddTimer(std::unique_ptr<Timer> timer, int id) { return _Add(std::move(timer), id); }
};

class TimeBarArr : public CountdownArr<TimeBar> {
 public:
  TimeBar& AddTimeBar(std::unique_ptr<TimeBar> bar, int id) { return _Add(std::move(bar), id); }
};
