#include "engine/backend/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/CPtr.h"

namespace engine {
namespace {

using Surface = CPtr<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = sizeof(Rgba);
// Wider or taller than any texture. The decoders make room for the size that a header promises
// before they read a pixel, and a header promises any size in a few bytes.
constexpr std::uint32_t kLargestSide = 8192;
// The headers of the other formats that SDL reads (BMP, GIF, PNM, SVG, TIFF and more) are not
// read here, and one of 30 bytes can ask for gigabytes: so SDL may take no block larger than the
// largest picture, whatever the block is for.
constexpr size_t kLargestSdlBlock =
    size_t{kLargestSide} * kLargestSide * kBytesPerPixel + (1 << 20);  // Room for alignment.
// SDL_image's XPM reader does not survive a block refused, and no picture of a game comes as XPM.
constexpr std::string_view kXpmSignature{"/* XPM */"};
constexpr size_t kTgaHeaderBytes = 18;
constexpr unsigned char kJpegMark = 0xff;
constexpr std::string_view kJpegStart{"\xff\xd8", 2};
// The signature, then the length and name of the first chunk; the width and height follow.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

std::uint32_t Byte(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | Byte(bytes, at + i);
  return value;
}

bool IsTooLarge(std::uint32_t width, std::uint32_t height) {
  return width > kLargestSide || height > kLargestSide;
}

// The size in a TGA's header, in little-endian order; any bytes may be a TGA.
bool TgaIsTooLarge(std::string_view bytes) {
  if (bytes.size() < kTgaHeaderBytes) return false;
  const auto side = [&](size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; };
  return IsTooLarge(side(12), side(14));
}

// Walks the markers as the decoder does, skipping stray bytes between them, up to the frame's
// header, and gives the width and height there. A few markers have no length.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ReadJpegSize(std::string_view bytes) {
  size_t at = kJpegStart.size();
  while (true) {
    at = bytes.find(static_cast<char>(kJpegMark), at);
    if (at == bytes.npos) return std::nullopt;
    while (at < bytes.size() && Byte(bytes, at) == kJpegMark) ++at;
    // The marker, its length, and for a frame the precision, height and width.
    if (at + 8 > bytes.size()) return std::nullopt;
    const std::uint32_t marker = Byte(bytes, at);
    if (marker == 0) continue;  // A stray byte too.
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) return std::pair(BigEndian(bytes, at + 6, 2), BigEndian(bytes, at + 4, 2));
    if (marker == 0xda) return std::nullopt;  // The pixels begin, with no size before them.
    const bool alone = marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9);
    at += alone ? 1 : 1 + BigEndian(bytes, at + 1, 2);
  }
}

// The width and height that a PNG's or a JPEG's header gives; a PNG's header is its first chunk.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ReadDeclaredSize(std::string_view bytes) {
  if (bytes.starts_with(kPngStart) && bytes.size() >= kPngStart.size() + 8) {
    return std::pair(BigEndian(bytes, kPngStart.size(), 4),
                     BigEndian(bytes, kPngStart.size() + 4, 4));
  }
  if (bytes.starts_with(kJpegStart)) return ReadJpegSize(bytes);
  return std::nullopt;
}

bool PromisesTooMuch(std::string_view bytes) {
  const auto size = ReadDeclaredSize(bytes);
  return size && IsTooLarge(size->first, size->second);
}

// SDL's own functions do the work, so what was taken before these were set is given back alike.
// They are jumped to rather than called, so that the C library sees SDL as its caller, as it did
// before: a thread checker told to leave SDL's own calls alone goes on doing so.
class BoundedSdlMemory {
 public:
  BoundedSdlMemory() {
    SDL_GetOriginalMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
  }

 private:
  static void* Malloc(size_t size) {
    if (size > kLargestSdlBlock) return nullptr;
    [[clang::musttail]] return malloc_(size);
  }
  static void* Calloc(size_t count, size_t size) {
    if (size != 0 && count > kLargestSdlBlock / size) return nullptr;
    [[clang::musttail]] return calloc_(count, size);
  }
  static void* Realloc(void* block, size_t size) {
    if (size > kLargestSdlBlock) return nullptr;
    [[clang::musttail]] return realloc_(block, size);
  }

  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
};

// Set as the library loads, before any thread of the game can be inside SDL.
const BoundedSdlMemory bounded_sdl_memory;

// Byte for byte: a copy pixel by pixel can take longer than the decoding.
Image CopyOf(const Image& image) {
  Image copy(image.width, image.height);
  std::memcpy(copy.pixels.data(), image.pixels.data(), image.pixels.size() * sizeof(Rgba));
  return copy;
}

// Pictures decoded before, by their bytes, once RememberDecodedImages has been called.
class Remembered {
 public:
  static Remembered& Get() {
    static Remembered remembered;
    return remembered;
  }

  void TurnOn() {
    const std::scoped_lock lock(mutex_);
    on_ = true;
  }

  std::optional<Image> Find(std::string_view bytes) {
    const std::scoped_lock lock(mutex_);
    if (!on_) return std::nullopt;
    const auto found = images_.find(bytes);
    return found == images_.end() ? std::nullopt : std::optional(CopyOf(found->second));
  }

  void Keep(std::string_view bytes, const Image& image) {
    const std::scoped_lock lock(mutex_);
    if (on_) images_.try_emplace(std::string(bytes), CopyOf(image));
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
  };

  std::mutex mutex_;
  bool on_ = false;
  std::unordered_map<std::string, Image, Hash, std::equal_to<>> images_;
};

std::optional<Image> Decode(std::string_view bytes);

Rgba Unpremultiply(Rgba pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto scale = [alpha = pixel.a](int channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

std::optional<Image> ReadOutline(std::string_view bytes) {
  const auto size = ReadDeclaredSize(bytes);
  // Beyond 16 bits a side is more than any texture can be, and 0 is none.
  const auto usable = [](std::uint32_t side) { return side > 0 && side <= 0xffff; };
  if (!size || !usable(size->first) || !usable(size->second)) return std::nullopt;
  Image outline;
  outline.width = static_cast<int>(size->first);
  outline.height = static_cast<int>(size->second);
  return outline;
}

void RememberDecodedImages() { Remembered::Get().TurnOn(); }

std::optional<Image> DecodeImage(std::string_view bytes) {
  if (std::optional<Image> known = Remembered::Get().Find(bytes)) return known;
  std::optional<Image> image = Decode(bytes);
  if (image) Remembered::Get().Keep(bytes, *image);
  return image;
}

namespace {

std::optional<Image> Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
  // Left to itself SDL_image starts its decoders at first use, which two threads must not share.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const auto open = [bytes] {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  };
  if (PromisesTooMuch(bytes) || bytes.starts_with(kXpmSignature)) return std::nullopt;
  Surface decoded(IMG_Load_RW(open(), SDL_TRUE));
  // TGA has no signature, so it is what remains to be tried.
  if (!decoded && !TgaIsTooLarge(bytes)) decoded.reset(IMG_LoadTyped_RW(open(), SDL_TRUE, "TGA"));
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) return std::nullopt;
  if (IsTooLarge(decoded->w, decoded->h)) return std::nullopt;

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

}  // namespace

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
