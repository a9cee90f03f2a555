// Reads picture files for the textures. It can decode one ahead of need, on a thread of its own
// that sees nothing but the file's bytes.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class PictureReader {
 public:
  // Does nothing unless the file begins as a PNG or a JPEG, whose header gives the size at once.
  void Begin(const std::string& full_path);
  // The size of a picture that was begun, without pixels.
  std::optional<Image> GetOutline(const std::string& full_path) const;
  // Waits for a picture that was begun, and decodes any other now. Warns when that fails.
  std::optional<Image> Take(const std::string& full_path);
  void Forget(const std::string& full_path) { begun_.erase(full_path); }

 private:
  struct Decoding {
    Image outline;
    std::future<std::optional<Image>> image;
  };

  std::map<std::string, Decoding> begun_;
};

}  // namespace engine
