// Owns one GL texture,
// for as long as the context that it was made in lasts.
#pragma once

#include <memory>

#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace engine {

class GpuTexture {
 public:
  GpuTexture(const std::shared_ptr<GlContext>& context, const Image& image);
  // Without `pixels` its contents are undefined, until it is drawn on.
  GpuTexture(const std::shared_ptr<GlContext>& context, int width, int height,
             const Rgba* pixels = nullptr);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  bool IsLost() const { return context_.expired(); }
  GLuint GetGlName() const { return name_; }
  void Bind(TextureFilter filter);

 private:
  void ApplyFilter() const;

  std::weak_ptr<GlContext> context_;
  GLuint name_ = 0;
  TextureFilter filter_ = TextureFilter::Linear;
};

}  // namespace engine
