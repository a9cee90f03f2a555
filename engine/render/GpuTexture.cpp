/*
 * Uploads pixels into a GL texture and binds it for drawing. It only watches its context, so it
 * does not keep one alive, and the destructor leaves the name alone once the context is gone.
 */
#include "engine/render/GpuTexture.h"

#include <utility>

namespace engine {

GpuTexture::GpuTexture(const std::shared_ptr<GlContext>& context, const Image& image)
    : GpuTexture(context, image.width, image.height, image.pixels.data()) {}

GpuTexture::GpuTexture(const std::shared_ptr<GlContext>& context, int width, int height,
                       const Rgba* pixels)
    : context_(context) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  // ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  ApplyFilter();
}

GpuTexture::~GpuTexture() {
  if (!IsLost()) glDeleteTextures(1, &name_);
}

void GpuTexture::Bind(TextureFilter filter) {
  glBindTexture(GL_TEXTURE_2D, name_);
  // Filters belong to the texture object, so they are sent again only on a change, and after the
  // bind that they act on.
  if (std::exchange(filter_, filter) != filter) ApplyFilter();
}

void GpuTexture::ApplyFilter() const {
  const GLint filter = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
