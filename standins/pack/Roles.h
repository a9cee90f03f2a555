// The art of the placeholder pack: what a dialog, a button, a gauge or a landscape looks like.
// Each role paints itself at any size and in any colour.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Sources.h"

namespace pack {

// A plate's ornaments keep within these distances of its top and its bottom, so that the rest of a
// tall one can be stretched from a few lines.
inline constexpr int kPlateTop = 128;
inline constexpr int kPlateBottom = 64;

bool IsRole(const std::string& role);
bool IsPlate(const std::string& role);

Canvas Paint(const Look& look);
// Where an image of `look` has its emoji painted, in its pixels: the one that it carries, or those
// that a scene strews. The walk sees them as marks of their own.
std::vector<Box> PaintedEmoji(const Look& look);
Canvas PaintPicture(const Drawing& picture);

}  // namespace pack
