/*
 * Requests one picture and turns the reply into a texture; the callback holds a counted reference,
 * so the object lives until the reply even if its owner drops it.
 */
#include "Common/Widgets/ResourceDownloader.h"

#include "engine/net/HttpClient.h"

void ResourceDownloader::startDownload(std::string_view url, std::string_view name) {
  done_ = false;
  name_ = name;
  engine::HttpClient::Instance().Send(
      {.url = std::string(url), .on_reply = [self = engine::RefPtr(this)](const auto& response) {
         self->onHttpRequestCompleted(response);
       }});
}

void ResourceDownloader::onHttpRequestCompleted(const engine::HttpResponse& response) {
  done_ = true;
  texture_ = response.Succeeded() ? engine::Texture::FromMemory(response.body, name_) : nullptr;
}
