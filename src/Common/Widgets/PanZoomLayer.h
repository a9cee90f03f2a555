// Carries a map that the player drags, flings and pinches. It takes the engine's touches directly.
// A move or a zoom that would bring the middle of the screen off the map is refused.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

// What the layer needs of the tile map that it carries.
class PanZoomMap {
 public:
  static constexpr engine::Vec2 kOffMap{-1, -1};

  virtual ~PanZoomMap() = default;
  // The tile under a point of the map, or kOffMap.
  virtual engine::Vec2 GetCoordOfPosition(engine::Vec2 position) const = 0;
};

class PanZoomLayer : public engine::Layer {
 public:
  PanZoomLayer();

  // Not owned. Without a map every move is possible.
  void SetMap(const PanZoomMap* map) { map_ = map; }
  // A scale of 0 stands for the present one.
  bool IsPossibleMove(engine::Vec2 position, float scale = 0) const;

  // Unlike Node::SetScale, keeps within the limits and on the map.
  void setScale(float scale);
  void SetMinScale(float scale) { min_scale_ = scale; }
  void SetMaxScale(float scale) { max_scale_ = scale; }
  float GetMinScale() const { return min_scale_; }
  float GetMaxScale() const { return max_scale_; }

  // Two independent holds, for windows and for marches. Either keeps touches from moving the map.
  void Holding() { holding_ = true; }
  void UnHolding() { holding_ = false; }
  void HoldingIn() { holding_in_ = true; }
  void UnHoldingIn() { holding_in_ = false; }
  bool GetHolding() const { return holding_; }

 protected:
  void OnEnter() override { ScheduleUpdate(); }
  void OnExit() override;
  void OnUpdate(float dt) override;
  void OnTouchesBegan(std::span<const engine::Touch> touches) override;
  void OnTouchesMoved(std::span<const engine::Touch> touches) override;
  void OnTouchesEnded(std::span<const engine::Touch> touches) override;
  void OnTouchesCancelled(std::span<const engine::Touch> touches) override {
    OnTouchesEnded(touches);
  }

 private:
  bool _MoveBy(engine::Vec2 offset);
  void _Drag(engine::Vec2 movement);
  void _Pinch(const engine::Touch& first, const engine::Touch& second);

  const PanZoomMap* map_ = nullptr;
  std::vector<engine::Touch> touches_;
  engine::Vec2 fling_direction_;  // In content sizes.
  engine::Vec2 last_movement_;
  double fling_speed_ = 0;
  float min_scale_ = 1.0f;
  float max_scale_ = 1.6f;
  bool holding_ = false;
  bool holding_in_ = false;
};
