// The ordered registrations of a dispatcher, each owned by the Subscription that Add returns.
// Walking a snapshot makes it safe to add and cancel registrations from inside their callbacks.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// Which of two registrations of equal priority comes first.
enum class Tie { EarlierFirst, LaterFirst };

template <class Entry>
class Registry {
 public:
  Registry() = default;
  explicit Registry(Tie tie) : tie_(tie) {}

  Subscription Add(Entry entry, int priority = 0) {
    auto shared = std::make_shared<Entry>(std::move(entry));
    const auto place = std::ranges::partition_point(slots_, [&](const Slot& slot) {
      return tie_ == Tie::EarlierFirst ? slot.priority <= priority : slot.priority < priority;
    });
    slots_.insert(place, {priority, shared});
    return Subscription(std::move(shared));
  }

  // By ascending priority. Lock each entry just before its turn: it may have ended by then.
  std::vector<std::weak_ptr<Entry>> Snapshot() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.entry.expired(); });
    std::vector<std::weak_ptr<Entry>> entries;
    entries.reserve(slots_.size());
    for (const Slot& slot : slots_) entries.push_back(slot.entry);
    return entries;
  }

 private:
  struct Slot {
    int priority;
    std::weak_ptr<Entry> entry;
  };

  Tie tie_ = Tie::EarlierFirst;
  std::vector<Slot> slots_;
};

}  // namespace engine
