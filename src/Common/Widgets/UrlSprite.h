// Makes a sprite of a picture on the web, keeping a copy in the writable directory.
// It blocks until the transfer ends; ResourceDownloader does not.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

class UrlSprite {
 public:
  // Null when the picture cannot be fetched, stored or decoded, or when `file_name` would lead
  // out of the writable directory.
  static engine::RefPtr<engine::Sprite> create(std::string_view url, std::string_view file_name);
};
