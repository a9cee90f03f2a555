/*
 * Decodes pictures into textures and uploads them at the first Bind. A texture from a file may
 * start with only the reader's outline, and Bind then takes the pixels by name; one from memory
 * keeps its pixels as the source for later uploads.
 */
#include "engine/render/Texture.h"

#include <optional>

#include "engine/backend/ImageCodec.h"
#include "engine/core/Director.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

unsigned textures_made = 0;

PictureReader& GetReader() { return Director::Get().GetTextureCache().GetReader(); }

}  // namespace

// Members are set in declaration order, so size_ reads the image_ already moved in. A picture 200
// texels wide at density 2 is 100 points wide.
Texture::Texture(Image image, std::string name, float density)
    : image_(std::move(image)),
      name_(std::move(name)),
      size_(Size(image_.width, image_.height) * (1 / density)),
      id_(++textures_made) {}

Texture::~Texture() = default;

RefPtr<Texture> Texture::FromMemory(std::string_view bytes, std::string name) {
  std::optional<Image> image = DecodeImage(bytes);
  if (!image) return nullptr;
  return MakeRef<Texture>(std::move(*image), std::move(name));
}

RefPtr<Texture> Texture::FromFile(const std::string& full_path, float density) {
  std::optional<Image> image = GetReader().GetOutline(full_path);
  if (!image) image = GetReader().Take(full_path);
  if (!image) return nullptr;
  auto texture = MakeRef<Texture>(std::move(*image), full_path, density);
  texture->has_file_ = true;
  return texture;
}

void Texture::Bind(const std::shared_ptr<GlContext>& context) {
  if (!gpu_ || gpu_->IsLost()) {
    // A file that has gone since it was loaded leaves the texture transparent.
    if (has_file_ && image_.IsEmpty()) image_ = GetReader().Take(name_).value_or(Image(1, 1));
    gpu_ = std::make_unique<GpuTexture>(context, image_);
    // The file can supply the pixels again, so they are let go; the empty image makes the next
    // upload read them anew.
    if (has_file_) image_ = {};
  }
  gpu_->Bind(filter_);
}

}  // namespace engine
