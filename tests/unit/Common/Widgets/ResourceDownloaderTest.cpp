/*
 * Fetches pictures over real HTTP from a small server on the loopback address, which runs in a
 * thread of its own. It covers the downloader that works in the background and the sprite that
 * blocks until its file is there.
 */
#include <httplib.h>

#include <thread>

#include "Common/Widgets/ResourceDownloader.h"
#include "Common/Widgets/UrlSprite.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "support/EngineTest.h"

namespace {

class ResourceDownloaderTest : public support::EngineTest {
 protected:
  ResourceDownloaderTest() {
    // Named like a picture but not one, so the transfer succeeds and the decoding must fail.
    WriteFile("web/text.png", "no picture");
    web_.set_mount_point("/", engine::FileSystem::DirectoryOf(WritePng("web/face.png", {12, 8})));
    // Binding happens before the thread starts, so the free port that was picked is known for the
    // address.
    address_ = "http://127.0.0.1:" + std::to_string(web_.bind_to_any_port("127.0.0.1")) + "/";
    web_.set_keep_alive_max_count(1);
    thread_ = std::jthread([this] { web_.listen_after_bind(); });
  }
  // Stopping makes the listening call return. The thread, declared last, is then joined first,
  // before the server it uses is destroyed; without the stop that join would wait forever.
  ~ResourceDownloaderTest() override { web_.stop(); }

  engine::RefPtr<ResourceDownloader> Download(const std::string& name) {
    auto downloader = engine::MakeRef<ResourceDownloader>();
    downloader->startDownload(address_ + name, name);
    return downloader;
  }

  httplib::Server web_;
  std::string address_;
  std::jthread thread_;
};

TEST_F(ResourceDownloaderTest, EveryDownloadEndsAndOnlyAPictureGivesATexture) {
  Download("face.png");  // Its owner has gone.
  const auto face = Download("face.png"), missing = Download("404.png"),
             text = Download("text.png");
  ASSERT_TRUE(engine::HttpClient::Instance().WaitForTransfers());
  Step(5);
  // Done means ended, not succeeded: the texture tells the two apart.
  EXPECT_TRUE(face->IsDone() && missing->IsDone() && text->IsDone());
  ASSERT_TRUE(face->texture());
  EXPECT_EQ(face->texture()->GetSize(), engine::Size(12, 8));
  EXPECT_FALSE(missing->texture() || text->texture());
}

TEST_F(ResourceDownloaderTest, ABlockingDownloadStaysInsideTheWritableDirectory) {
  // No frames are stepped here; the answer can arrive during the call because the server has its
  // own thread.
  EXPECT_TRUE(UrlSprite::create(address_ + "face.png", "faces/1.png"));
  EXPECT_TRUE(engine::FileSystem::Exists(engine::FileSystem::GetWritablePath() + "faces/1.png"));
  EXPECT_FALSE(UrlSprite::create(address_ + "404.png", "faces/2.png"));
  EXPECT_FALSE(UrlSprite::create(address_ + "face.png", "../1.png"));
}

}  // namespace
