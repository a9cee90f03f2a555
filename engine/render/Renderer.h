// Draws textured quads with OpenGL ES 2. Neighbouring quads of one texture and blend are one draw
// call. Nodes use it from Node::Draw, where coordinates are their own.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;
class Viewport;

struct Vertex {
  Vec2 position = {};
  // 0 to 1 across the texture, from its top-left corner.
  Vec2 uv = {};
  // Premultiplied.
  Rgba color = {255, 255, 255, 255};
};

// Bottom-left, bottom-right, top-left, top-right.
using Quad = std::array<Vertex, 4>;

// A rectangle of a texture, put into a rectangle of the node.
struct Picture {
  // Null draws a solid box.
  Texture* texture = nullptr;
  // In the texture's points, from its top-left corner.
  Rect source = {};
  Rect target = {};
  // Premultiplied.
  Rgba color = {255, 255, 255, 255};
  Blend blend = {};
  bool flip_x = false;
  bool flip_y = false;
};

// Tilts, scales and turns a space about `pivot`, then puts that point at `position`.
struct Transform {
  Vec2 pivot = {};
  Vec3 eye = {0, 0, 1};
  Vec2 scale = {1, 1};
  float clockwise_degrees = 0;
  Vec3 position = {};
};

// The box round `rect`, a rectangle of the innermost of `spaces`, as a canvas of `canvas` points
// shows it, with depth and tilt. The spaces run from the canvas inwards.
Rect MapToCanvas(std::span<const Transform> spaces, Rect rect, Size canvas);

class Renderer {
 public:
  Renderer();
  ~Renderer();

  void Draw(const Picture& picture);
  // A null texture is plain white.
  void DrawQuads(Texture* texture, Blend blend, std::span<const Quad> quads);

  // The pixels of the current target that one point of the canvas covers.
  float GetPixelsPerPoint() const;
  // Of the last frame, or so far in this one.
  int GetDrawCallCount() const;

  // ---- The scene graph's side ----

  void PushTransform(const Transform& transform);
  void PopTransform();
  // Narrows drawing to the box around a rectangle of the current space.
  void PushClip(Rect rect);
  void PopClip();

  // Builds the GL program and draws once, unseen, into the current framebuffer, waiting for the
  // driver to finish: what a driver does at the first draw is then done before the first frame.
  // A host calls it while it waits for something else.
  void Prepare();
  // Clears the frame to black and has `draw` fill the canvas.
  void DrawFrame(const Viewport& viewport, const std::function<void()>& draw);
  Image ReadFrame(const Viewport& viewport);
  // Has `draw` fill a transparent canvas of `size` points, at one pixel a point.
  Image DrawToImage(Size size, const std::function<void()>& draw);
  // Forgets every GL object without deleting it; each is made again when next needed.
  void OnContextLost();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
