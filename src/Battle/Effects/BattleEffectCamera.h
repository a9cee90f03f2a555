// The jolt of a heavy blow: shakes the node it is attached to, and flashes the screen red.
// The main layer has one, and so has every combat object.
#pragma once

#include "Common/Util/Shaker2d.h"
#include "animation/Attached.h"
#include "engine/scene/Sprite.h"

class BattleEffectCamera {
 public:
  // Only the first call counts. The node's place at that moment is its rest.
  void SetBattleMainLayer(engine::Node* node);

  void ShakeLayer();
  void EmitCameraEffect();
  void Update(float dt);

 private:
  engine::WeakPtr<engine::Node> node_;
  engine::Vec2 rest_position_;
  float rest_vertex_z_ = 0;
  bool shaking_ = false;
  Shaker2d shaker_;
  Attached<engine::Sprite> red_flash_;
};
