#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {

RefPtr<Texture> TextureCache::Load(std::string_view path) {
  if (Texture* cached = Find(path)) return cached;
  const std::string full_path = FileSystem::Resolve(path);
  if (full_path.empty()) {
    Log::Error("Missing picture: %s", path);
    return nullptr;
  }
  RefPtr<Texture> texture = Texture::FromFile(full_path, Director::Get().GetContentScaleFactor());
  Add(full_path, texture);
  return texture;
}

Texture* TextureCache::Find(std::string_view path) const {
  auto found = textures_.find(std::string(path));
  if (found == textures_.end()) found = textures_.find(FileSystem::Resolve(path));
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::Add(std::string key, RefPtr<Texture> texture) {
  if (texture && !key.empty()) textures_[std::move(key)] = std::move(texture);
}

void TextureCache::Remove(const Texture* texture) {
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::Remove(std::string_view path) { Remove(Find(path)); }

void TextureCache::RemoveUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->GetRefCount() == 1; });
}

}  // namespace engine
