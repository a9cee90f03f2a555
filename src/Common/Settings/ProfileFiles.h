// The player's own files in the writable directory, and the update's.
// They share it with the downloads, which must never replace them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/platform/StoredSettings.h"
#include "engine/platform/ZipExtractor.h"

namespace profile_files {

inline constexpr char kClientData[] = "data.cud";
// The last good copy of it, read where it is found damaged.
inline constexpr char kClientDataLastGood[] = "data.last-good.cud";
inline constexpr char kAccessKey[] = "access.key";
inline constexpr char kSecretKey[] = "secret.key";
// A new pair of keys, on its way to the two above.
inline constexpr char kNewAccessKey[] = "access.key.new";
inline constexpr char kNewSecretKey[] = "secret.key.new";
// Held by the game that plays on the profile, while it runs.
inline constexpr char kLock[] = "profile.lock";
// A receipt for each archive of the update that is installed, by version: "12/p1.zip".
inline constexpr char kInstalledArchives[] = ".installed";

// Whether writing the normalised relative `name` would replace one, or put a folder in its place.
inline bool Covers(std::string_view name) {
  const std::string_view top = name.substr(0, name.find('/'));
  for (const std::string_view file :
       {std::string_view(kClientData), std::string_view(kClientDataLastGood),
        std::string_view(kAccessKey), std::string_view(kSecretKey), std::string_view(kNewAccessKey),
        std::string_view(kNewSecretKey), std::string_view(kLock),
        std::string_view(kInstalledArchives), engine::kUnpackingFolder,
        engine::StoredSettings::kFileName, engine::StoredSettings::kLastGoodFileName}) {
    if (top == file) return true;
  }
  return false;
}

}  // namespace profile_files
