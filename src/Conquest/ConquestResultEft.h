// The announcement of a finished conquest over the map: the banner of victory or of defeat, with
// its sound and particles. It goes at a tap, or by itself; its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Widgets/CommonBtnText.h"
#include "animation/AniFileData.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class ConquestResultEft {
 public:
  ConquestResultEft(engine::Node* parent, bool won, int z);
  ~ConquestResultEft();

  // 1 once the banner has folded away.
  int ProcLogic();

 private:
  enum class State { Opening, Shown, Closing, Finished };

  void CreateEffect();
  void EndEffect();

  bool won_;
  State state_ = State::Opening;
  int frames_ = 0;
  engine::RefPtr<AniFileData> file_;
  Attached<engine::Layer> layer_;
  std::unique_ptr<CommonBtnText> screen_button_;
};
