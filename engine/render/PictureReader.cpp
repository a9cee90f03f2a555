/*
 * Decodes pictures ahead of need or on demand. Begin files a job under the path, GetOutline looks
 * at it, and Take removes it and waits, or reads and decodes on the spot if there is none.
 */
#include "engine/render/PictureReader.h"

#include "engine/backend/ImageCodec.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {

void PictureReader::Begin(const std::string& full_path) {
  std::string bytes = FileSystem::Read(full_path).value_or("");
  if (const std::optional<Image> outline = ReadOutline(bytes)) {
    // Beginning a path again replaces its job; dropping a future from std::async blocks until its
    // thread has finished, and so does Forget.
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
