// Named rectangles of textures,
// for pictures that are looked up by name rather than by file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
  RefPtr<Texture> texture = {};
  // From the picture's top-left corner.
  Rect rect = {};
};

class SpriteFrameCache {
 public:
  void Add(std::string name, SpriteFrame frame);
  // Null when there is none. The pointer is good until that frame is removed.
  const SpriteFrame* Find(std::string_view name) const;
  // Drops the frames whose texture only the caches hold.
  void RemoveUnused();
  void RemoveAll() { frames_.clear(); }

 private:
  std::map<std::string, SpriteFrame, std::less<>> frames_;
};

}  // namespace engine
