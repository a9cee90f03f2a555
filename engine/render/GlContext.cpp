/*
 * Builds the shader program and the two buffers behind each quad, and issues the GL calls that
 * draw them. The constructor fills the index buffer once, since the corner pattern never changes,
 * while vertices are replaced by each Upload. Use binds the program, buffers and attribute layout,
 * so it has to come before Upload and Draw, which work on what is bound. Project repeats the
 * vertex shader's perspective on the CPU, so the two must change together.
 */
#include "engine/render/GlContext.h"

#include <array>
#include <bit>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

// The eye looks at the canvas's centre with a vertical field of 60 degrees. At z = 0, w is 1 and
// points map one to one; only what comes within a hundredth of the eye's distance is clipped.
constexpr float kEyeDistancePerHeight = std::numbers::sqrt3_v<float> / 2;

// GL divides by w after the shader, which spreads points from the centre. On a canvas 800 wide, x
// = 600 gives 0.5 at z = 0; where w is 0.5 it becomes 1, the right edge. Clipping keeps z at or
// above -w, and w - 0.02 >= -w means w >= 0.01.
constexpr const char* kVertexShader = R"(
uniform vec3 u_view;  // Canvas width, canvas height, the eye's distance.
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  float w = 1.0 - a_position.z / u_view.z;
  gl_Position = vec4(2.0 * a_position.xy / u_view.xy - 1.0, w - 0.02, w);
  v_uv = a_uv;
  v_color = a_color;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })";

// A source that does not compile shows up as a failed link in BuildProgram. Deleting an attached
// shader only marks it, so that it goes away with the program.
void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint BuildProgram() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect at the next link, so they are bound before it. DescribeAttribute uses
  // the same numbers.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kUv, "a_uv");
  glBindAttribLocation(program, kColor, "a_color");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    // This text is what gets logged if GL writes nothing into the buffer.
    std::array<char, 512> reason{"is there a GL context?"};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    Log::Error("The sprite program does not link: %s", reason.data());
  }
  return program;
}

// Counts are whole quads: 8 vertices need 12 indices. The same sum turns a first vertex into its
// first index, as Draw needs.
constexpr std::size_t CountIndices(std::size_t vertices) { return vertices / 4 * 6; }

std::vector<GLushort> MakeQuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(CountIndices(GlContext::kMaxVertices));
  for (std::size_t first = 0; first < GlContext::kMaxVertices; first += 4) {
    // Two triangles share the diagonal from corner 1 to corner 2. The second quad gives 4, 5, 6,
    // 6, 5, 7, and the last one ends at 65535, the largest GLushort.
    for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) {
      indices.push_back(static_cast<GLushort>(first + corner));
    }
  }
  return indices;
}

void DescribeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. The
  // offset counts bytes into the bound vertex buffer, though GL takes it as a pointer.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                        std::bit_cast<const GLvoid*>(offset));
}

GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
  }
  return GL_ONE;
}

}  // namespace

GlContext::GlContext() : program_(BuildProgram()) {
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  const std::vector<GLushort> indices = MakeQuadIndices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))),
               indices.data(), GL_STATIC_DRAW);
}

GlContext::~GlContext() {
  if (abandoned_) return;
  // GL puts off deleting a program that is in use, so it is released first.
  glUseProgram(0);
  glDeleteProgram(program_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
}

Vec2 GlContext::Project(Vec3 point, Size canvas) {
  // On a canvas 200 points high the eye is about 173.2 away, so z = 86.6 gives w = 0.5 and doubles
  // a point's distance from the centre. The result has a meaning only in front of the eye, where w
  // is above 0.
  const float w = 1 - point.z / (canvas.height * kEyeDistancePerHeight);
  const Vec2 centre(canvas.width / 2, canvas.height / 2);
  return centre + Vec2((point.x - centre.x) / w, (point.y - centre.y) / w);
}

void GlContext::Use(Size canvas) const {
  glUseProgram(program_);
  glUniform3f(glGetUniformLocation(program_, "u_view"), canvas.width, canvas.height,
              canvas.height * kEyeDistancePerHeight);
  // glVertexAttribPointer records the array buffer bound at that moment, so the binding comes
  // before the attributes.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  DescribeAttribute(kPosition, 3, GL_FLOAT, offsetof(GpuVertex, position));
  DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(GpuVertex, uv));
  DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

void GlContext::Upload(std::span<const GpuVertex> vertices) const {
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(),
               GL_STREAM_DRAW);
}

void GlContext::Draw(std::size_t first, std::size_t count, Blend blend) const {
  glBlendFunc(ToGl(blend.source), ToGl(blend.destination));
  // GL wants the start in bytes: first = 8 is index 12, which is byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(CountIndices(count)), GL_UNSIGNED_SHORT,
                 std::bit_cast<const GLvoid*>(CountIndices(first) * sizeof(GLushort)));
}

}  // namespace engine
