/*
 * Downloads a picture, saves its bytes under the given name, and builds a sprite from those same
 * bytes in memory. Each step runs only if the one before it succeeded.
 */
#include "Common/Widgets/UrlSprite.h"

#include <optional>
#include <string>

#include "engine/net/CurlHandle.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

using engine::FileSystem;

namespace {

constexpr long kTimeoutSeconds = 30;

std::optional<std::string> Fetch(const std::string& url) {
  std::string body;
  engine::CurlHandle curl;
  curl.Set(CURLOPT_URL, url.c_str());
  curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
  // Without this an HTTP error page, such as a 404, would count as a success and be saved as the
  // picture.
  curl.Set(CURLOPT_FAILONERROR, 1L);
  curl.Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl.WriteTo(body);
  if (curl.Perform({}) != CURLE_OK) return std::nullopt;
  return body;
}

}  // namespace

engine::RefPtr<engine::Sprite> UrlSprite::create(std::string_view url, std::string_view file_name) {
  // Checked before the name is joined to the directory, and before anything is fetched.
  if (!FileSystem::IsContainedName(file_name)) return nullptr;
  const std::string path = FileSystem::GetWritablePath() + std::string(file_name);
  engine::Log::Debug("dir save:%s\n", path);
  const std::optional<std::string> body = Fetch(std::string(url));
  if (!body || !FileSystem::WriteAtomically(path, *body)) return nullptr;
  // Not through the texture cache, which may hold an earlier picture of this name.
  const auto texture = engine::Texture::FromMemory(*body, path);
  return texture ? engine::MakeRef<engine::Sprite>(texture) : nullptr;
}
