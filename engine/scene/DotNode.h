// Draws round dots, each with its own place, radius and colour: dotted lines and their markers.
// The dots are quads of one built-in disc picture, so a whole line is one draw call.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Dot {
  Vec2 center;
  float radius = 1;
  Color color = kWhite;
  // 0 to 1.
  float alpha = 1;
};

class DotNode : public Node {
 public:
  void AddDot(const Dot& dot) { dots_.push_back(dot); }
  // Dots `spacing` points apart from `from` towards `to`, starting at `from`: as many as whole
  // spacings fit, so a segment shorter than one spacing has none.
  void AddDottedLine(Vec2 from, Vec2 to, float spacing, const Dot& look);
  void Clear() { dots_.clear(); }
  const std::vector<Dot>& GetDots() const { return dots_; }

 protected:
  void Draw(Renderer& renderer) override;

 private:
  std::vector<Dot> dots_;
};

}  // namespace engine
