// A picture stretched to the content size with its corners kept as they are, anchored at its
// centre. The picture is cut into thirds both ways.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class NineSlice : public Node {
 public:
  explicit NineSlice(RefPtr<Texture> texture);

  // Through the texture cache. Null when the image cannot be loaded.
  static RefPtr<NineSlice> FromFile(std::string_view path);

 protected:
  void Draw(Renderer& renderer) override;

 private:
  RefPtr<Texture> texture_;
};

}  // namespace engine
