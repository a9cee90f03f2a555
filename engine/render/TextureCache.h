// Shares textures by the full path of their file.
// Dropping one from the cache does not take it from the sprites that show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/PictureReader.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  // `path` is absolute or on the search paths. Logs and returns null when the file is missing or
  // is not a picture.
  RefPtr<Texture> Load(std::string_view path);
  // The same, but a PNG or a JPEG is decoded on another thread, and awaited when it is first drawn.
  // Damage beyond its header shows only then, and leaves it transparent.
  RefPtr<Texture> LoadInBackground(std::string_view path);
  // Null when it is not cached.
  Texture* Find(std::string_view path) const;
  // Files a texture made elsewhere, so that Load and Find answer to `key`.
  void Add(std::string key, RefPtr<Texture> texture);

  void Remove(const Texture* texture);
  void Remove(std::string_view path);
  void RemoveUnused();
  void RemoveAll();
  std::size_t GetCount() const { return textures_.size(); }

  // The textures' side.
  PictureReader& GetReader() { return reader_; }

 private:
  void RemoveIf(const std::function<bool(const Texture&)>& condition);

  PictureReader reader_;
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
