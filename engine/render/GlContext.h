// What the renderer keeps in one GL context: the sprite program and its buffers.
// Every other GL object watches it, and counts as lost once it is gone.
#pragma once

#include <GLES2/gl2.h>

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct GpuVertex {
  Vec3 position;
  Vec2 uv;
  Rgba color;
};

class GlContext {
 public:
  // As many as 16-bit indices can reach.
  static constexpr std::size_t kMaxVertices = 65536;

  GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  // The context is gone, and its object names may already mean something else in a new one.
  void Abandon() { abandoned_ = true; }

  // Where the program draws a point of a canvas of `size` points that lies at depth `point.z`:
  // nearer points spread out from the canvas's centre, farther ones gather towards it.
  static Vec2 Project(Vec3 point, Size canvas);

  // Sets all the state that Draw relies on, for a canvas of `size` points.
  void Use(Size canvas) const;
  // Four vertices a quad.
  void Upload(std::span<const GpuVertex> vertices) const;
  // A run of the uploaded vertices, with the bound texture.
  void Draw(std::size_t first, std::size_t count, Blend blend) const;

 private:
  GLuint program_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint index_buffer_ = 0;
  bool abandoned_ = false;
};

}  // namespace engine
