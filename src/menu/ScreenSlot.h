// Holds the one screen that a menu has opened, whatever its class, and polls it to its end.
// A screen is anything with a ProcLogic() that is non-zero once it has finished.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class ScreenSlot {
 public:
  // `screen` is any owning pointer. `then` runs once the screen has finished and is gone.
  template <typename Owner>
  void Open(Owner screen, std::function<void()> then) {
    const auto owner = std::make_shared<Owner>(std::move(screen));
    poll_ = [owner] { return (*owner)->ProcLogic() != 0; };
    then_ = std::move(then);
    ++opened_;
  }

  void Poll() {
    // A screen may have another opened in its place, so it is kept alive through its own step.
    const int polled = opened_;
    if (!poll_ || !std::function(poll_)() || polled != opened_) return;
    poll_ = nullptr;
    std::exchange(then_, nullptr)();
  }

 private:
  std::function<bool()> poll_;
  std::function<void()> then_;
  int opened_ = 0;
};
