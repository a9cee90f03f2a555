// Makes fingers out of a mouse: one that follows a drag,
// or two that pinch about a point when the wheel turns or a drag asks for it.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class MouseFingers {
 public:
  // Positions are pixels of the frame. A pinching drag spreads the fingers as it moves up.
  void Press(Vec2 position, bool pinch);
  void Move(Vec2 position);
  void Release();
  // Positive notches spread the fingers.
  void Scroll(Vec2 position, float notches);

  // A wheel has no release, so its fingers lift after some quiet frames.
  void EndFrame();

  std::vector<TouchEvent> TakeEvents();

 private:
  enum class Gesture { None, Drag, DragPinch, WheelPinch };

  void Begin(Gesture gesture, Vec2 position);
  void End();
  void Report(TouchPhase phase);

  Gesture gesture_ = Gesture::None;
  Vec2 position_;
  // How far each pinching finger is from `position_`.
  float spread_ = 0;
  int quiet_frames_ = 0;
  std::vector<TouchEvent> events_;
};

}  // namespace engine
