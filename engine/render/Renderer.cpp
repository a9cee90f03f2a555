/*
 * Transforms quads on the CPU, gathers them into batches and sends them to GL with one upload a
 * flush. Draw and DrawQuads add vertices under the innermost transform and clip, which the push
 * and pop methods change. Prepare, DrawFrame and DrawToImage each set a target and go through
 * State::Paint, which clears, runs the drawing and flushes. Quads keep their order, so only
 * neighbours merge. Each push needs its pop within the same target.
 */
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Viewport.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A surface being drawn on, and how deep the scene graph has gone on it.
struct Target {
  GLuint framebuffer = 0;
  // The pixels that the canvas covers, from the surface's bottom-left corner.
  Rect pixels = {0, 0, 1, 1};
  Size canvas = {1, 1};
  // Each entry maps a node's space straight to the canvas. The identity at the bottom has to stay,
  // since drawing reads the last entry without a check.
  std::vector<glm::mat4> transforms = {glm::mat4(1)};
  std::vector<Rect> clips = {};
};

// Neighbouring quads that one call draws.
struct Batch {
  // A RefPtr, because drawing happens at the flush, later than the call that named the texture.
  RefPtr<Texture> texture;
  Blend blend;
  std::optional<Rect> clip;
  std::size_t vertex_count = 0;
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

// Turns a node so that it looks as it would from `eye`.
glm::mat4 GetTilt(Vec3 eye) {
  if (eye.x == 0 && eye.z == 0) return glm::mat4(1);  // No direction, or none that has an "up".
  const glm::mat4 view = glm::lookAt(glm::vec3(eye.x, eye.y, eye.z), {0, 0, 0}, {0, 1, 0});
  // Going through a mat3 drops the view's translation and leaves only the turn.
  return glm::mat3(view);
}

// Works on the columns directly: most nodes are neither turned nor tilted, and there are thousands.
glm::mat4 Compose(glm::mat4 matrix, const Transform& transform) {
  const Vec3 position = transform.position;
  matrix = glm::translate(matrix, {position.x, position.y, position.z});
  if (transform.clockwise_degrees != 0) {
    // Negated because a positive angle turns anticlockwise where y runs upward.
    matrix = glm::rotate(matrix, glm::radians(-transform.clockwise_degrees), {0, 0, 1});
  }
  matrix[0] *= transform.scale.x;
  matrix[1] *= transform.scale.y;
  if (transform.eye != Transform().eye) matrix *= GetTilt(transform.eye);
  // Moves the origin by the pivot last, in the node's own units. With pivot x = 10, scale 2 and
  // position x = 100, the origin lands at 80, so x = 10 lands at 100 and x = 15 at 110.
  matrix[3] -= matrix[0] * transform.pivot.x + matrix[1] * transform.pivot.y;
  return matrix;
}

Vec3 Apply(const glm::mat4& matrix, Vec2 point) {
  // Points lie at z = 0 in their node, so the third column plays no part.
  const glm::vec4 moved = matrix[0] * point.x + matrix[1] * point.y + matrix[3];
  return {moved.x, moved.y, moved.z};
}

// Whether a quad of this colour would leave every pixel as it is.
bool IsInvisible(Rgba color, Blend blend) {
  return color == Rgba() && (blend.destination == BlendFactor::One ||
                             blend.destination == BlendFactor::OneMinusSrcAlpha);
}

// Fills `image` from the bound framebuffer, whose rows run upward.
void ReadPixels(Image& image) {
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // Swaps rows from the outside in; with 5 rows, 0 and 4 change places, then 1 and 3, and row 2
  // stays.
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top) + image.width, &image.At(0, bottom));
  }
}

}  // namespace

Rect MapToCanvas(std::span<const Transform> spaces, Rect rect, Size canvas) {
  glm::mat4 matrix(1);
  // Outer spaces come first, composed in the same order as nested PushTransform calls.
  for (const Transform& space : spaces) matrix = Compose(matrix, space);
  return MapRect(rect,
                 [&](Vec2 corner) { return GlContext::Project(Apply(matrix, corner), canvas); });
}

struct Renderer::State {
  const std::shared_ptr<GlContext>& GetContext() {
    // Made on first use, and again after OnContextLost, so a GL context has to be current here.
    if (!context) context = std::make_shared<GlContext>();
    return context;
  }

  Batch& GetBatch(Texture* texture, Blend blend) {
    // Vertices come four at a time and the limit is a multiple of four, so the count meets it
    // exactly and no index overflows.
    if (vertices.size() == GlContext::kMaxVertices) Flush();
    // The exchange comes first so that the flag is cleared whichever test starts the batch.
    if (std::exchange(clip_changed, false) || batches.empty() ||
        batches.back().texture != texture || batches.back().blend != blend) {
      batches.push_back({.texture = texture, .blend = blend});
      if (!target.clips.empty()) batches.back().clip = target.clips.back();
      ++draw_calls;
    }
    return batches.back();
  }

  // All the batches share one upload: a driver finds new storage for each that it is given.
  void Flush() {
    // This also lets DrawToImage flush before any context has been made, when nothing is gathered.
    if (batches.empty()) return;
    context->Upload(vertices);
    std::optional<Rect> clip;
    std::size_t first = 0;
    for (const Batch& batch : batches) {
      // Starts from no clip, the state that UseTarget leaves, so scissor calls are made only where
      // the clip changes.
      if (std::exchange(clip, batch.clip) != batch.clip) ApplyClip(clip);
      (batch.texture ? batch.texture : white)->Bind(context);
      context->Draw(first, batch.vertex_count, batch.blend);
      // Batches lie back to back in the vertices, in the order they were begun.
      first += batch.vertex_count;
    }
    ApplyClip(std::nullopt);
    batches.clear();
    vertices.clear();
  }

  void UseTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const Rect& pixels = target.pixels;
    glViewport(Round(pixels.x), Round(pixels.y), Round(pixels.width), Round(pixels.height));
    GetContext()->Use(target.canvas);
    // The scissor box limits glClear too, so it is off before Paint clears.
    ApplyClip(std::nullopt);
  }

  void ApplyClip(const std::optional<Rect>& clip) const {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Turns canvas points into surface pixels. With a canvas 400 wide over 800 pixels that start
    // at 100, point 50 becomes pixel 200.
    const Rect box = MapRect(*clip, [this](Vec2 point) {
      return target.pixels.GetOrigin() +
             Vec2(point.x * target.pixels.width / target.canvas.width,
                  point.y * target.pixels.height / target.canvas.height);
    });
    glEnable(GL_SCISSOR_TEST);
    // Rounds the edges rather than the size, so that clips that share an edge meet without a gap.
    // From 10.4 to 20.6 gives 10 to 21, a width of 11.
    glScissor(Round(box.x), Round(box.y), Round(box.MaxX()) - Round(box.x),
              Round(box.MaxY()) - Round(box.y));
  }

  void Paint(float background_alpha, const std::function<void()>& draw) {
    UseTarget();
    glClearColor(0, 0, 0, background_alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    Flush();
  }

  std::shared_ptr<GlContext> context;
  RefPtr<Texture> white = MakeRef<Texture>(Image(1, 1, Premultiply(kWhite, 255)));
  Target target;
  int draw_calls = 0;

  // Gathered since the last flush.
  std::vector<GpuVertex> vertices;
  std::vector<Batch> batches;
  bool clip_changed = false;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Picture& picture) {
  // Returns before a batch is begun, so a picture that shows nothing does not split its
  // neighbours.
  if (picture.target.IsEmpty() || IsInvisible(picture.color, picture.blend)) return;
  const Size size = picture.texture ? picture.texture->GetSize() : Size(1, 1);
  float left = picture.source.x / size.width;
  float right = picture.source.MaxX() / size.width;
  float top = picture.source.y / size.height;
  float bottom = picture.source.MaxY() / size.height;
  if (picture.flip_x) std::swap(left, right);
  if (picture.flip_y) std::swap(top, bottom);

  const Rect& box = picture.target;
  // Node y runs up while texture v runs down, so the lower corners take the larger v unless
  // flipped. A source 32 high at the top of a texture 128 high has top 0 and bottom 0.25.
  const Quad quad{{{{box.x, box.y}, {left, bottom}, picture.color},
                   {{box.MaxX(), box.y}, {right, bottom}, picture.color},
                   {{box.x, box.MaxY()}, {left, top}, picture.color},
                   {{box.MaxX(), box.MaxY()}, {right, top}, picture.color}}};
  DrawQuads(picture.texture, picture.blend, {&quad, 1});
}

void Renderer::DrawQuads(Texture* texture, Blend blend, std::span<const Quad> quads) {
  State& state = *state_;
  const glm::mat4& matrix = state.target.transforms.back();
  for (const Quad& quad : quads) {
    // GetBatch may flush and empty the vertices, so it runs before this quad's own are added.
    state.GetBatch(texture, blend).vertex_count += quad.size();
    for (const Vertex& vertex : quad) {
      state.vertices.push_back({Apply(matrix, vertex.position), vertex.uv, vertex.color});
    }
  }
}

float Renderer::GetPixelsPerPoint() const {
  return state_->target.pixels.width / state_->target.canvas.width;
}

int Renderer::GetDrawCallCount() const { return state_->draw_calls; }

void Renderer::PushTransform(const Transform& transform) {
  std::vector<glm::mat4>& transforms = state_->target.transforms;
  transforms.push_back(Compose(transforms.back(), transform));
}

void Renderer::PopTransform() { state_->target.transforms.pop_back(); }

void Renderer::PushClip(Rect rect) {
  Target& target = state_->target;
  const Rect box = MapRect(rect, [&](Vec2 corner) {
    const Vec3 moved = Apply(target.transforms.back(), corner);
    return Vec2(moved.x, moved.y);
  });
  // The outermost clip is cut to the canvas and inner ones to their parent, so nesting can only
  // narrow.
  const Rect outer = target.clips.empty() ? Rect(Vec2(), target.canvas) : target.clips.back();
  target.clips.push_back(box.Intersection(outer));
  state_->clip_changed = true;
}

void Renderer::PopClip() {
  state_->target.clips.pop_back();
  state_->clip_changed = true;
}

void Renderer::Prepare() {
  // The default target is one pixel showing a canvas of one point, which the box below fills.
  state_->target = {};
  state_->Paint(1, [this] { Draw({.target = {0, 0, 1, 1}}); });
  glFinish();
}

void Renderer::DrawFrame(const Viewport& viewport, const std::function<void()>& draw) {
  Rect pixels = viewport.GetCanvasInFrame();
  // GL counts from the bottom of the frame. In a frame 1000 high, a canvas from 100 to 800 starts
  // at 200.
  pixels.y = viewport.GetFrameSize().height - pixels.MaxY();
  state_->target = {.pixels = pixels, .canvas = viewport.GetDesignSize()};
  state_->draw_calls = 0;
  state_->Paint(1, draw);
}

Image Renderer::ReadFrame(const Viewport& viewport) {
  // Reads whichever framebuffer is bound, so it belongs after DrawFrame and before the frame is
  // presented, which may discard the contents.
  Image image(Round(viewport.GetFrameSize().width), Round(viewport.GetFrameSize().height));
  ReadPixels(image);
  // A display ignores whatever blending has left in the alpha channel.
  for (Rgba& pixel : image.pixels) pixel.a = 255;
  return image;
}

Image Renderer::DrawToImage(Size size, const std::function<void()>& draw) {
  if (size.width < 1 || size.height < 1) return {};
  Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  // Uses the truncated size, so that a width of 10.7 gives 10 pixels and 10 points.
  const Size canvas(image.width, image.height);

  State& state = *state_;
  // Batches do not record their target, so what is gathered for the outer one is drawn before the
  // switch.
  state.Flush();
  const GpuTexture surface(state.GetContext(), image.width, image.height);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.GetGlName(),
                         0);

  // Swapping the whole target gives the drawing fresh transforms and no clips, and keeps the outer
  // stacks for afterwards.
  Target outer = std::exchange(state.target, {framebuffer, {Vec2(), canvas}, canvas});
  state.Paint(0, draw);
  ReadPixels(image);
  state.target = std::move(outer);
  // Binds the outer framebuffer again and restores its viewport and canvas size, before the
  // temporary one is deleted.
  state.UseTarget();
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}

void Renderer::OnContextLost() {
  // Abandon comes before the pointer is released, so that the destructor makes no GL calls.
  if (const auto lost = std::exchange(state_->context, nullptr)) lost->Abandon();
}

}  // namespace engine
