#include "engine/render/PictureReader.h"

#include "engine/backend/ImageCodec.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The signature, then the length and name of the first chunk; the width and height follow.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

// 0 for more than any texture can be.
int ReadSide(std::string_view big_endian) {
  const auto byte = [&](int index) { return static_cast<unsigned char>(big_endian[index]); };
  return byte(0) == 0 && byte(1) == 0 ? byte(2) << 8 | byte(3) : 0;
}

std::optional<Image> ReadPngOutline(std::string_view bytes) {
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 8) return std::nullopt;
  Image outline;
  outline.width = ReadSide(bytes.substr(kPngStart.size()));
  outline.height = ReadSide(bytes.substr(kPngStart.size() + 4));
  if (outline.width == 0 || outline.height == 0) return std::nullopt;
  return outline;
}

}  // namespace

void PictureReader::Begin(const std::string& full_path) {
  std::string bytes = FileSystem::Read(full_path).value_or("");
  if (const std::optional<Image> outline = ReadPngOutline(bytes)) {
    begun_[full_path] = {*outline,
                         std::async(std::launch::async, DecodeImageAndEndThread, std::move(bytes))};
  }
}

std::optional<Image> PictureReader::GetOutline(const std::string& full_path) const {
  const auto found = begun_.find(full_path);
  return found == begun_.end() ? std::nullopt : std::optional(found->second.outline);
}

std::optional<Image> PictureReader::Take(const std::string& full_path) {
  auto begun = begun_.extract(full_path);
  std::optional<Image> image =
      begun ? begun.mapped().image.get() : DecodeImage(FileSystem::Read(full_path).value_or(""));
  if (!image) Log::Warning("Cannot read the picture %s", full_path);
  return image;
}

}  // namespace engine
