#include "engine/backend/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/CPtr.h"

namespace engine {
namespace {

using Surface = CPtr<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = sizeof(Rgba);
// Wider or taller than any texture. A TGA's header can promise any size in a few bytes, and the
// decoder fills it all from a single run.
constexpr std::uint32_t kLargestSide = 8192;
constexpr size_t kTgaHeaderBytes = 18;

std::uint32_t Byte(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

// The size in a TGA's header, in little-endian order; any bytes may be a TGA.
bool TgaIsTooLarge(std::string_view bytes) {
  if (bytes.size() < kTgaHeaderBytes) return false;
  const auto side = [&](size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; };
  return side(12) > kLargestSide || side(14) > kLargestSide;
}

Rgba Unpremultiply(Rgba pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto scale = [alpha = pixel.a](int channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
  // Left to itself SDL_image starts its decoders at first use, which two threads must not share.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const auto open = [bytes] {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  };
  Surface decoded(IMG_Load_RW(open(), SDL_TRUE));
  // TGA has no signature, so it is what remains to be tried.
  if (!decoded && !TgaIsTooLarge(bytes)) decoded.reset(IMG_LoadTyped_RW(open(), SDL_TRUE, "TGA"));
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;

  Image image(decoded->w, decoded->h);
  const int pitch = image.width * kBytesPerPixel;
  // Opaque, as every JPEG is: nothing to premultiply, and so no need for a copy in between.
  if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(decoded.get())) {
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGB24, decoded->pixels,
                      decoded->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch);
    return image;
  }

  const Surface rgba(decoded->format->format == SDL_PIXELFORMAT_RGBA32
                         ? decoded.release()
                         : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // SDL takes only its own byte order here, but any with alpha on top gives the same result.
  SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, rgba->pixels,
                       rgba->pitch, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch);
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  return image;
}

std::optional<Image> DecodeImageAndEndThread(std::string_view bytes) {
  std::optional<Image> image = DecodeImage(bytes);
  SDL_TLSCleanup();
  return image;
}

bool SavePng(const Image& image, const std::string& path) {
  std::vector<Rgba> pixels = image.pixels;
  std::ranges::transform(pixels, pixels.begin(), Unpremultiply);
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height,
                                                           32, image.width * kBytesPerPixel,
                                                           SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
