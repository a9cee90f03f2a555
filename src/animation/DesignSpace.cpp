/*
 * Flips y by subtracting it from the design height or the parent's height: 80 on a screen 1280
 * high becomes 1200, and back.
 */
#include "animation/DesignSpace.h"

#include "engine/core/Director.h"

int ScreenHeight() { return static_cast<int>(engine::Director::Get().GetDesignSize().height); }

engine::Vec2 ToEngine(Point at, Coords coords) {
  return {at.x, coords == Coords::Design ? ScreenHeight() - at.y : at.y};
}

engine::Vec2 ToEngine(const engine::Node& parent, Point at) {
  return {at.x, parent.GetContentSize().height - at.y};
}

Point ToDesign(engine::Vec2 position) { return {position.x, ScreenHeight() - position.y}; }
