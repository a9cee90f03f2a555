// The round of a banner across the screen that reports a result: it opens, counts its figure up
// when it has one, stays a while or until a tap, and closes. While it is up, its taps are its own.
#pragma once

#include <functional>
#include <utility>

class PopupChrome;

class BannerRound {
 public:
  // One frame of the count, told whether the player tapped; true once the count has ended, its
  // end shown.
  using Count = std::function<bool(bool tapped)>;

  explicit BannerRound(PopupChrome& chrome) : chrome_(chrome) {}

  // The banner counts once it has opened; without a count it only waits for the player.
  void CountWith(Count count) { count_ = std::move(count); }
  // Non-zero once the banner has gone.
  int Poll();
  // Starts closing a banner that only waits for the player; false for any other.
  bool CloseIfWaiting();

 private:
  enum class Step { Opening, Waiting, Counting, Counted, Closing };

  void _Close(float dim_seconds);

  PopupChrome& chrome_;
  Count count_;
  Step step_ = Step::Opening;
  int frames_ = 0;
};
