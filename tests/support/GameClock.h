// A journey's hold on time, which the game and the development server share.
// Frames move it by themselves; this is for the long waits.
#pragma once

#include <chrono>

#include "support/Phone.h"
#include "support/Player.h"

namespace support {

class GameClock {
 public:
  GameClock(Phone& phone, Player& player) : clock_(phone.clock()), player_(player) {}

  int64_t Now() const { return clock_.NowSeconds(); }

  // Jumps ahead, then plays long enough for the game's one-second tick to notice.
  void Advance(std::chrono::seconds time) {
    clock_.Advance(time);
    player_.Wait(std::chrono::seconds(1));
  }
  // As the player does in the device's settings; no frame runs.
  void Set(int64_t unix_seconds) { clock_.SetWallTime(unix_seconds); }
  void SetUtcOffset(std::chrono::seconds offset) { clock_.SetUtcOffset(offset); }

 private:
  engine::ManualClock& clock_;
  Player& player_;
};

}  // namespace support
