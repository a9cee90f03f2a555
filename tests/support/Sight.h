// What is on the screen: the labels, and the frames and pictures of the placeholder pack with their
// captions. Places are design points from the canvas's top-left corner, y down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

namespace support {

struct Seen {
  // A label's text, the caption of a frame or picture, or a number made of digit frames.
  std::string text;
  // "Window_Common:12:2" for a frame, "Item/GOLD.png" for a picture, empty for a label.
  std::string source;
  // Without what a scroll view or the edge of the canvas cuts off.
  engine::Rect bounds;
  // What the part of the pack is for, as RoleOf says. Empty for a label.
  std::string role{};
};

// What a part of the pack is for, as its manifest says: "icon", "outline", "panel"... Empty for a
// sprite that is not one.
std::string RoleOf(const engine::Sprite& sprite);
// What the pack says of the sprite's picture, once for each frame that shares it: its source,
// caption and role, with no bounds. Empty for a sprite that is no part of the pack.
std::vector<Seen> PackPartsOf(const engine::Sprite& sprite);
// Where the pack painted an emoji inside the sprite's picture, in the sprite's own space (y up,
// over its content size): the padlock on a veil, the tents strewn over a landscape.
std::vector<engine::Rect> PaintedMarks(const engine::Sprite& sprite);

// Back to front. What is hidden, transparent or clipped away is left out; what merely lies behind
// a window is not.
std::vector<Seen> Look();

}  // namespace support
