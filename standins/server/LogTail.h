// The newest entries of a log that a long run would otherwise grow without end: a test reads what
// its own steps have just caused, never the whole history of the run.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace standins {

template <class Entry>
class LogTail {
 public:
  // Far more than a journey or a fault's replay asks for.
  static constexpr size_t kLength = 10'000;

  void push_back(Entry entry) {
    if (entries_.size() == kLength) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }
  void clear() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

  std::vector<Entry> ToVector() const { return {entries_.begin(), entries_.end()}; }

 private:
  std::deque<Entry> entries_;
};

}  // namespace standins
