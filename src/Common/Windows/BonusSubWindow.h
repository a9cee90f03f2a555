// The banner that slides up over a field report, with the fame and the pioneer points gained.
// Make one only when there are some: an empty banner never finishes.
#pragma once

#include "animation/Attached.h"
#include "animation/Frame.h"
#include "engine/scene/Layer.h"
#include "messages/Fwd.h"

class BonusSubWindow {
 public:
  explicit BonusSubWindow(const MsgPioneerGain& gain);

  // Non-zero once it has slid all the way.
  int ProcLogic();

 private:
  void CreateBaseEft(int fame, int points);
  void _AddLine(Frame caption, int caption_x, int y, int value);

  Attached<engine::Layer> layer_;
};
