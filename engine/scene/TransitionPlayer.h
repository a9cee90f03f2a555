// One transition under way: keeps its time,
// and draws the two scenes as they look at that moment.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"

namespace engine {

class TransitionPlayer {
 public:
  explicit TransitionPlayer(Transition transition) : transition_(transition) {}

  // True once the transition is over.
  bool Advance(float dt);
  // `outgoing` is null before the first scene.
  void Draw(Renderer& renderer, Size canvas, Node* outgoing, Node& incoming);

 private:
  Texture& GetSnapshot(Renderer& renderer, Size canvas, Node* outgoing);

  Transition transition_;
  double elapsed_ = 0;
  RefPtr<Texture> snapshot_;
};

}  // namespace engine
