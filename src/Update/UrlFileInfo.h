// One archive of a resource update: where it is,
// and the name under which it is stored and remembered.
#pragma once

#include <string>

#include "Common/Settings/ProfileFiles.h"
#include "engine/platform/FileSystem.h"

struct URL_FILE_INFO {
  std::string name;
  std::string address;

  // Named after the address's last segment; without a name when the address has no slash.
  static URL_FILE_INFO At(const std::string& address) {
    const size_t slash = address.find_last_of("/\\");
    return {.name = slash == std::string::npos ? "" : address.substr(slash + 1),
            .address = address};
  }

  // Whether the archive may be stored under its name: inside the download folder, and never over
  // or in place of the player's own files.
  bool HasUsableName() const {
    return name != "." && engine::FileSystem::IsContainedName(name) && !profile_files::Covers(name);
  }
};
