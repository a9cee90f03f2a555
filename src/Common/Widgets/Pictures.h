// Sprites and menu buttons made from picture files rather than from an animation file's frames.
// A picture that is missing or damaged shows as the "not found" one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

// Never null.
engine::RefPtr<engine::Sprite> CreatePicture(std::string_view name);
// Centred on an engine position.
engine::Sprite* AddPicture(engine::Node& parent, std::string_view name, engine::Vec2 at, int z = 0);
// Stretched over the whole screen.
engine::Sprite* AddFullScreenPicture(engine::Node& parent, std::string_view name);
// Begins to decode a picture that is about to be shown, on a thread of its own.
void PreloadPicture(std::string_view name);

// The normal picture stands in for one that is not named.
struct ButtonPictures {
  std::string_view normal;
  std::string_view selected = {};
  std::string_view disabled = {};
};

engine::RefPtr<engine::MenuItem> CreatePictureItem(const ButtonPictures& pictures,
                                                   std::function<void()> on_click);
