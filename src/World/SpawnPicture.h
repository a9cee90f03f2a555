// The picture of a spawn of the world map, by the location key that the server sends with it.
// The key is the server's text, so one that could reach outside the pictures' folder finds none.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

// The resource name of the picture, or the "not found" picture.
std::string SpawnPictureName(std::string_view type_location);
// The picture, scaled into a square of that side; not yet placed.
engine::RefPtr<engine::Sprite> CreateSpawnPicture(std::string_view type_location, int side);
