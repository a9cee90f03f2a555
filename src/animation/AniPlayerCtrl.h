// Runs fire-and-forget effects from animation files.
// An effect takes itself out of the scene when it is over.
#pragma once

#include <memory>
#include <vector>

#include "animation/AniCtrl.h"

enum class SIMPLE_ANI_TYPE {
  PlayRow = 0,      // Plays the frame's row once.
  RiseAndFade = 8,  // One frame that drifts up while it fades.
  Drop = 17,        // One frame that bounces down and stays until cleared.
};

class AniPlayer {
 public:
  AniPlayer(AniFileData* file, engine::Node* layer, SIMPLE_ANI_TYPE kind, Frame frame, Point at,
            ColorWord color, int z);

  void Tick();
  void Draw();
  bool IsOver() const { return done_ || !ctrl_.IsAniPlay(); }

 private:
  AniCtrl ctrl_;
  SIMPLE_ANI_TYPE kind_;
  Point at_;
  ColorWord color_;
  int z_;
  int ticks_ = 0;
  int opacity_ = 255;
  bool done_ = false;
};

class AniPlayerCtrl {
 public:
  void Create(AniFileData* file, engine::Node* layer, SIMPLE_ANI_TYPE kind, Frame frame, Point at,
              ColorWord color = kAsStored, int z = 0);
  // Once per frame.
  void Draw();
  int getCount() const { return static_cast<int>(players_.size()); }
  void Clear() { players_.clear(); }

 private:
  std::vector<std::unique_ptr<AniPlayer>> players_;
};
