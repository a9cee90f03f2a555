// Small values kept between runs, in one file of the writable directory that only the app can read,
// beside the last good copy of it, which is read where the file is found damaged. Changes reach
// the disk at Flush. Safe to call from any thread.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
 public:
  static constexpr std::string_view kFileName = "stored-settings.plist";
  static constexpr std::string_view kLastGoodFileName = "stored-settings.last-good.plist";

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);

  // Replaces the file atomically. False when it could not be written; the old one then remains.
  static bool Flush();

  // Drops what is in memory; the next access reads the file again.
  static void Shutdown();
};

}  // namespace engine
