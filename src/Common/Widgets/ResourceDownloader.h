// Fetches one picture from an outside service, such as a friend's portrait, into a texture.
// Its owner polls IsDone(), and may drop it at any time. Make it with engine::MakeRef.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
struct HttpResponse;
}

class ResourceDownloader : public engine::Ref {
 public:
  // `name` is the owner's own note of what the picture is for.
  void startDownload(std::string_view url, std::string_view name);

  bool IsDone() const { return done_; }
  const std::string& name() const { return name_; }
  // Null when the transfer failed or brought no picture.
  engine::Texture* texture() const { return texture_.get(); }

 private:
  void onHttpRequestCompleted(const engine::HttpResponse& response);

  engine::RefPtr<engine::Texture> texture_;
  std::string name_;
  bool done_ = false;
};
