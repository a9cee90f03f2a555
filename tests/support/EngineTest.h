// A fixture with the bare engine: an offscreen GL context, an empty running scene, stepped frames,
// touches and pixels. Positions are on the canvas, y up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "support/Paths.h"

namespace engine {

class Window;

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine

namespace support {

// A logged error fails the test, unless the test takes it with TakeErrors.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kRegularFont = "fonts/NotoSans-Regular.ttf";
  static constexpr const char* kBoldFont = "fonts/NotoSans-Bold.ttf";

  // The packaged root is a fresh folder that holds only the two fonts.
  explicit EngineTest(engine::Size frame_size = {720, 1280});
  ~EngineTest() override;

  engine::Director& director() { return *director_; }
  engine::Scene& scene() { return *director_->GetRunningScene(); }
  engine::Window& window() { return *window_; }
  // Destroys the engine and starts a new one, in the same GL context.
  void Restart();

  // Makes a node and adds it to the running scene.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    return scene().AddChild(engine::MakeRef<T>(std::forward<Args>(args)...));
  }

  void Step(int frames = 1);
  // As many frames as make up `seconds`.
  void Advance(float seconds);

  // Each of these takes one frame; Tap takes two, and Drag `frames` and two.
  void Press(engine::Vec2 point, int finger = 0);
  void Move(engine::Vec2 point, int finger = 0);
  void Release(engine::Vec2 point, int finger = 0);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void PressBack();
  void Type(const std::string& text);
  void Send(engine::InputEvent event);

  // These draw first.
  engine::Color PixelAt(engine::Vec2 point);
  int CountDrawCalls();
  // To build/screenshots/<name>.png.
  void Screenshot(const std::string& name);

  // Put a file under the packaged root, and return its full path.
  std::string WriteFile(const std::string& name, const std::string& bytes);
  std::string WritePng(const std::string& name, const engine::Image& image);

  std::vector<std::string> TakeErrors();

 private:
  void SendTouch(engine::TouchPhase phase, engine::Vec2 point, int finger);

  TemporaryDirectory directory_;
  std::vector<std::string> errors_;
  engine::Log::Sink outer_sink_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Director> director_;
};

}  // namespace support
