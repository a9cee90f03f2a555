/*
 * Runs a real engine offscreen for one test: the constructor captures the log, lays out a
 * temporary resource folder, opens a window and starts the Director, and the destructor turns
 * leftover errors into failures. Time moves in fixed frames through Step, and input is posted as
 * events that get a frame to take effect before the call returns.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/backend/ImageCodec.h"
#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// Unary plus makes the channels print as numbers, not as characters.
void PrintTo(Color color, std::ostream* out) {
  *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine

namespace support {

using namespace engine;

namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/noto/";

}  // namespace

EngineTest::EngineTest(Size frame_size) {
  // The sink goes in first, so errors logged while the engine starts count too.
  outer_sink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
    std::cerr << line << '\n';
    if (level == LogLevel::Error) errors_.emplace_back(line);
  });

  FileSystem::SetRoots(directory_ / "packaged", directory_ / "profile");
  std::filesystem::create_directories(directory_ / "packaged/fonts");
  for (const std::filesystem::path font : {kRegularFont, kBoldFont}) {
    std::filesystem::copy_file(kSystemFonts / font.filename(),
                               FileSystem::GetPackagedRoot() / font);
  }

  std::string error;
  window_ = Window::Open({.size = frame_size, .offscreen = true}, error);
  if (!window_) throw std::runtime_error(error);
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, while the sink still listens, so errors from its shutdown are reported
  // as well.
  director_.reset();
  Log::SetSink(std::move(outer_sink_));
  for (const std::string& line : errors_) ADD_FAILURE() << "Unexpected error: " << line;
}

void EngineTest::Restart() {
  // Assigning alone would build the new Director before destroying the old; the reset keeps the
  // two from existing at once.
  director_.reset();
  director_ = std::make_unique<Director>(window_->GetFrameSize());
  director_->ReplaceScene(MakeRef<Scene>());
  Step();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) director_->Step(kFrame);
}

void EngineTest::Advance(float seconds) {
  // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The 0.001 keeps a float error
  // just above 30 from adding a frame to 0.5 s.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 0.001f)));
}

void EngineTest::Press(Vec2 point, int finger) { SendTouch(TouchPhase::Began, point, finger); }

void EngineTest::Move(Vec2 point, int finger) { SendTouch(TouchPhase::Moved, point, finger); }

void EngineTest::Release(Vec2 point, int finger) { SendTouch(TouchPhase::Ended, point, finger); }

void EngineTest::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because the press already stands at the first point; with 10 frames the moves go
  // from a tenth of the way to the end.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  Release(to);
}

void EngineTest::PressBack() { Send(BackKeyEvent()); }

void EngineTest::Type(const std::string& text) { Send(TextEvent{text}); }

void EngineTest::Send(InputEvent event) {
  director_->GetInput().Post(std::move(event));
  Step();
}

void EngineTest::SendTouch(TouchPhase phase, Vec2 point, int finger) {
  Send(TouchEvent{phase, {{finger, director_->GetViewport().DesignToFrame(point)}}});
}

Color EngineTest::PixelAt(Vec2 point) {
  // The pixel whose bottom-left corner is at the point.
  const Vec2 pixel = director_->GetViewport().DesignToFrame(point);
  // Frame rows count downwards, so the bottom edge of a frame 1280 high, y 1280, belongs to row
  // 1279.
  const int row = static_cast<int>(std::ceil(pixel.y)) - 1;
  return director_->Capture().At(static_cast<int>(pixel.x), row).Rgb();
}

int EngineTest::CountDrawCalls() {
  director_->Draw();
  return director_->GetRenderer().GetDrawCallCount();
}

void EngineTest::Screenshot(const std::string& name) {
  const std::string folder = BuildDirectory() + "/../screenshots/";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(SavePng(director_->Capture(), folder + name + ".png"));
}

std::string EngineTest::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = FileSystem::GetPackagedRoot() + name;
  EXPECT_TRUE(FileSystem::WriteAtomically(path, bytes));
  return path;
}

std::string EngineTest::WritePng(const std::string& name, const Image& image) {
  // The empty file serves to get the full path; SavePng then overwrites it.
  const std::string path = WriteFile(name, "");
  EXPECT_TRUE(SavePng(image, path));
  return path;
}

// Leaves the list empty, so the destructor reports just what is logged afterwards.
std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace support
