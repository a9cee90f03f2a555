/*
 * Loads each picture once per full path and hands out shared references. Load asks the cache, then
 * resolves the path, reads the file and stores the result; LoadInBackground starts the reader
 * first and then goes the same way. Removals all pass through RemoveIf, which also makes the
 * reader forget the path.
 */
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
  // After a failed load this is null, which Add ignores, so a later Load tries the file again.
  Add(full_path, texture);
  return texture;
}

RefPtr<Texture> TextureCache::LoadInBackground(std::string_view path) {
  if (!Find(path)) reader_.Begin(FileSystem::Resolve(path));
  return Load(path);
}

Texture* TextureCache::Find(std::string_view path) const {
  auto found = textures_.find(std::string(path));
  // The name as given was tried first, so full paths and keys without a file are found before any
  // path is resolved.
  if (found == textures_.end()) found = textures_.find(FileSystem::Resolve(path));
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::Add(std::string key, RefPtr<Texture> texture) {
  if (texture && !key.empty()) textures_[std::move(key)] = std::move(texture);
}

void TextureCache::Remove(const Texture* texture) {
  RemoveIf([texture](const Texture& each) { return &each == texture; });
}

// A path that is not cached gives null, which matches no entry.
void TextureCache::Remove(std::string_view path) { Remove(Find(path)); }

void TextureCache::RemoveUnused() {
  // The one reference left is the cache's own.
  RemoveIf([](const Texture& each) { return each.GetRefCount() == 1; });
}

void TextureCache::RemoveAll() {
  RemoveIf([](const Texture&) { return true; });
}

void TextureCache::RemoveIf(const std::function<bool(const Texture&)>& condition) {
  std::erase_if(textures_, [&](const auto& entry) {
    if (!condition(*entry.second)) return false;
    reader_.Forget(entry.first);
    return true;
  });
}

}  // namespace engine
