/*
 * Turns a location key into a picture's file name and then into a sprite, with the not-found image
 * for a bad key or an absent file.
 */
#include "World/SpawnPicture.h"

#include <algorithm>

#include "Common/Settings/SvPathGetter.h"

std::string SpawnPictureName(std::string_view type_location) {
  if (!SvPathGetter::IsBareName(type_location)) return kNotFoundImage;
  std::string name = "Spwan/" + std::string(type_location) + ".jpg";
  return SvPathGetter::Get()->IsFile(name) ? name : kNotFoundImage;
}

engine::RefPtr<engine::Sprite> CreateSpawnPicture(std::string_view type_location, int side) {
  auto picture =
      engine::Sprite::FromFile(SvPathGetter::Get()->GetFullPath(SpawnPictureName(type_location)));
  if (!picture) return nullptr;
  const engine::Size size = picture->GetContentSize();
  const float largest = std::max(size.width, size.height);
  // The longer side decides: 496 by 310 for a side of 248 is scaled by 0.5.
  if (largest > 0) picture->SetScale(static_cast<float>(side) / largest);
  return picture;
}
