// A fixture for code that reads resources or settings: an empty packaged root and writable
// directory, which is also the working directory, and the log's lines. It needs no GL context.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "support/Paths.h"

namespace support {

// Fails on any logged error that the test has not taken.
class ResourceTest : public testing::Test {
 public:
  // Scrambles the text, as table files are stored.
  static void WriteTable(const std::string& path, std::string text);

 protected:
  ResourceTest();
  ~ResourceTest() override;

  std::string Packaged(const std::string& name = "") const { return folder_ / "app/" + name; }
  std::string Writable(const std::string& name = "") const { return folder_ / "data/" + name; }

  static void Write(const std::string& path, std::string_view bytes = "");
  static std::string Read(const std::string& path);

  static void SetDeviceLocale(const std::string& locale);

  // The error lines since the last call, each with its line feed.
  std::string TakeErrors();

 private:
  TemporaryDirectory folder_;
  std::string errors_;
  engine::Log::Sink previous_sink_;
};

}  // namespace support
