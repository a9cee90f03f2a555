// The player's own files in the writable directory.
// They share it with the downloads, which must never replace them.
#pragma once

#include <string_view>

#include "engine/platform/StoredSettings.h"

namespace profile_files {

inline constexpr char kClientData[] = "data.cud";
inline constexpr char kAccessKey[] = "access.key";
inline constexpr char kSecretKey[] = "secret.key";

// Whether writing the normalised relative `name` would replace one, or put a folder in its place.
inline bool Covers(std::string_view name) {
  const std::string_view top = name.substr(0, name.find('/'));
  return top == kClientData || top == kAccessKey || top == kSecretKey ||
         top == engine::StoredSettings::kFileName;
}

}  // namespace profile_files
