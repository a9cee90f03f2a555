// A tree of nodes and the named sequences that move them: the JSON of timelines and skeletons.
// docs/resources.md has the format.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// The numbers of a node that a sequence can move.
enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Blue, Visible };

class Pose {
 public:
  float& operator[](Channel channel) { return values_[static_cast<size_t>(channel)]; }
  float operator[](Channel channel) const { return values_[static_cast<size_t>(channel)]; }

 private:
  std::array<float, 10> values_ = {0, 0, 1, 1, 0, 255, 255, 255, 255, 1};
};

struct RigNode {
  std::string name;
  size_t parent = 0;
  int tag = kNoTag;
  int z = 0;
  std::string image;
  std::string particles;
  std::optional<Size> size;
  std::optional<Vec2> anchor;
  Blend blend;
  Pose pose;
};

struct RigKey {
  float time = 0;
  float value = 0;
  // Shapes the way from the key before to this one; null is linear.
  float (*ease)(float) = nullptr;
};

struct RigTrack {
  float ValueAt(float time) const;

  size_t node = 0;
  Channel channel = Channel::X;
  std::vector<RigKey> keys;  // By time, never empty.
};

struct RigSequence {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::string next;  // Plays when this one has completed.
  std::vector<RigTrack> tracks;
};

// The default one is a bare root.
struct RigData {
  // Nothing, after a warning that calls the file `name`, when it is malformed.
  static std::optional<RigData> Parse(std::string_view bytes, std::string_view name = {});

  const RigSequence* FindSequence(std::string_view name) const;
  std::optional<size_t> FindNode(std::string_view name) const;

  // The root first, and every parent before its children.
  std::vector<RigNode> nodes = std::vector<RigNode>(1);
  std::vector<RigSequence> sequences;
  std::string autoplay;
};

}  // namespace engine
