/*
 * Keeps frames by name, each holding a reference to its texture. Add ignores a frame without a
 * texture, so RemoveUnused can follow the texture pointers unchecked; a name used twice keeps the
 * later frame.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace engine {

void SpriteFrameCache::Add(std::string name, SpriteFrame frame) {
  if (frame.texture) frames_[std::move(name)] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

void SpriteFrameCache::RemoveUnused() {
  const TextureCache& textures = Director::Get().GetTextureCache();
  std::map<const Texture*, int> outside_holders;
  for (const auto& [name, frame] : frames_) {
    const Texture* texture = frame.texture;
    const int cached = textures.Find(texture->GetName()) == texture ? 1 : 0;
    // Each frame takes its own reference off the count. With 3 references, one from the texture
    // cache and two from frames, it goes 2, 1, 0, and both frames are dropped.
    --outside_holders.try_emplace(texture, texture->GetRefCount() - cached).first->second;
  }
  std::erase_if(frames_,
                [&](const auto& entry) { return outside_holders[entry.second.texture] == 0; });
}

}  // namespace engine
