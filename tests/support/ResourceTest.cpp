/*
 * Gives a test its own packaged and writable roots in a temporary folder, makes the writable one
 * the working directory, and collects logged errors. The destructor undoes the log sink, hooks and
 * working directory, then expects that no error is left untaken.
 */
#include "support/ResourceTest.h"

#include <unistd.h>

#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"

namespace support {

using engine::FileSystem;

ResourceTest::ResourceTest() {
  FileSystem::SetRoots(Packaged(), Writable());
  // The temporary folder starts out empty, so the roots must be set before there is a directory to
  // enter.
  EXPECT_EQ(::chdir(Writable().c_str()), 0);
  previous_sink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors_.append(line).append("\n");
  });
}

ResourceTest::~ResourceTest() {
  // The sink appends to errors_ through `this`, so it is replaced before the members are
  // destroyed.
  engine::Log::SetSink(previous_sink_);
  engine::Device::SetHooks({});
  // Leaves the temporary folder before folder_ deletes it.
  EXPECT_EQ(::chdir(BuildDirectory().c_str()), 0);
  EXPECT_EQ(errors_, "");
}

void ResourceTest::Write(const std::string& path, std::string_view bytes) {
  ASSERT_TRUE(FileSystem::WriteAtomically(path, bytes));
}

void ResourceTest::WriteTable(const std::string& path, std::string text) {
  // Shifts each byte up by 0x5B, wrapping past 0xFF: 'A', 0x41, is stored as 0x9C.
  for (char& byte : text) byte = static_cast<char>(byte + 0x5B);
  Write(path, text);
}

std::string ResourceTest::Read(const std::string& path) {
  return FileSystem::Read(path).value_or("(no file)");
}

void ResourceTest::SetDeviceLocale(const std::string& locale) {
  engine::Device::SetHooks({.locale = [locale] { return locale; }});
}

std::string ResourceTest::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace support
