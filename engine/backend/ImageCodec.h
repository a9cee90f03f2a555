// Turns the bytes of picture files into images,
// and images into PNG files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// The width and height that the header of a PNG or a JPEG gives, as an image without pixels: none
// for another format, or for a header that does not give them.
std::optional<Image> ReadOutline(std::string_view bytes);
// PNG, JPEG, TGA and the like, told apart by content. None when the bytes are not a picture.
std::optional<Image> DecodeImage(std::string_view bytes);
// The same, as all that a thread of its own does: it also frees what SDL keeps for that thread.
std::optional<Image> DecodeImageAndEndThread(std::string_view bytes);
// From then on keeps a copy of each picture decoded, and gives it again for the same bytes without
// decoding them: for a program that starts the game over and over on one pack. The game keeps none.
void RememberDecodedImages();

// The directory must exist.
[[nodiscard]] bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
