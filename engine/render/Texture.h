// A picture that sprites can draw. It reaches the GPU when first drawn, and again after a lost
// context: from its file when it has one, else from the pixels it keeps.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GlContext;
class GpuTexture;

enum class TextureFilter { Linear, Nearest };

class Texture : public Ref {
 public:
  // `density` is in texels a point.
  explicit Texture(Image image, std::string name = {}, float density = 1);
  ~Texture() override;

  // PNG, JPEG or TGA, told apart by content. Null when the bytes are not a picture.
  static RefPtr<Texture> FromMemory(std::string_view bytes, std::string name = {});
  // Uncached (see TextureCache). Null when the file is missing or damaged.
  static RefPtr<Texture> FromFile(const std::string& full_path, float density = 1);

  // The full path of a texture that came from a file.
  const std::string& GetName() const { return name_; }
  // A serial number, for logs.
  unsigned GetId() const { return id_; }
  // In points.
  Size GetSize() const { return size_; }
  TextureFilter GetFilter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; }

  // The renderer's side: makes this the current GL texture.
  void Bind(const std::shared_ptr<GlContext>& context);

 private:
  Image image_;
  std::string name_;
  Size size_;
  unsigned id_;
  bool has_file_ = false;
  TextureFilter filter_ = TextureFilter::Linear;
  std::unique_ptr<GpuTexture> gpu_;
};

}  // namespace engine
