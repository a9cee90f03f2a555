// Shares textures by the full path of their file.
// Dropping one from the cache does not take it from the sprites that show it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  // `path` is absolute or on the search paths. Logs and returns null when the file is missing or
  // is not a picture.
  RefPtr<Texture> Load(std::string_view path);
  // Null when it is not cached.
  Texture* Find(std::string_view path) const;
  // Files a texture made elsewhere, so that Load and Find answer to `key`.
  void Add(std::string key, RefPtr<Texture> texture);

  void Remove(const Texture* texture);
  void Remove(std::string_view path);
  void RemoveUnused();
  void RemoveAll() { textures_.clear(); }
  std::size_t GetCount() const { return textures_.size(); }

 private:
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
