/*
 * Launches the game library onto an empty scene and runs a test's own callbacks in that scene's
 * logic frames. SetUp installs resources and keys first, since Restart then launches on that
 * profile, loads the tables and builds the scene through ReturnToStage. The callbacks live in the
 * scene's list, so a replaced scene takes them and the windows they hold with it.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <list>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/CallbackTarget.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/SvTableLoader.h"
#include "animation/AniFileResourceManager.h"
#include "animation/DesignSpace.h"
#include "messages/AuthMessages.h"
#include "scenes/GameScene.h"

namespace support {
namespace {

constexpr SceneTags kStageTags = scene_tags::kPlain;

class BlankScene : public GameScene {
 public:
  std::list<std::function<bool()>> polled;

 private:
  int gameLogic(float dt) override {
    GameScene::gameLogic(dt);
    polled.remove_if([](const auto& logic) { return logic(); });
    return 0;
  }
};

struct Login : CallbackTarget {
  void OnSuccess(const Response<MsgAuthLogin2Response>& response) {
    // An empty reply leaves `done` false, so SignIn goes on waiting.
    if (!response.reply) return;
    SvPacketAdapter::ConvertPacket(*response.reply, /*take_supporters=*/true);
    done = true;
  }

  bool done = false;
};

// What the start-up road does once the resources are up to date.
void LoadResources() {
  ClearLocalizedStringTables();
  SvPathGetter::Get()->ResetPaths();
  SvTableLoader::Get()->ResetTables();
  AniFileResourceManager::Get()->ResetAnifiles();
}

}  // namespace

void Stage::SetUp() {
  phone.InstallResources();
  server.WriteKeys(phone.profile());
  Restart();
}

void Stage::TearDown() {
  if (faulted_run_) faulted_run_->Finish(phone, player, log, [this] { return HasScene(); });
  GameTest::TearDown();
}

void Stage::Restart() {
  phone.Launch();
  LoadResources();
  Game().account.server_address = server.address();
  ReturnToStage();
}

void Stage::ReturnToStage() {
  const GameScene::ScenePtr root = GameScene::Create<BlankScene>(kStageTags);
  // `root` keeps the new scene alive until the director has it. `scene_` is only a weak pointer,
  // which is how HasScene can notice that the game moved on.
  scene_ = root->GetChildByTag<BlankScene>(kStageTags.layer);
  engine::Director::Get().ReplaceScene(root);
  // Windows of the old scene go without finishing, so their callbacks never count them down.
  open_windows_ = 0;
  player.WaitFrames(2);
}

void Stage::SignIn() {
  Login login;
  SvNetAPI::Create().auth_login2({&login, &Login::OnSuccess});
  // `login` is a local, and waiting here keeps it in scope until the reply has been converted.
  player.WaitUntil("the login", [&] { return login.done; });
  player.Settle();
}

void Stage::Poll(std::function<bool()> logic) {
  dynamic_cast<BlankScene&>(scene()).polled.push_back(std::move(logic));
}

void Stage::EveryFrame(std::function<void()> logic) {
  Poll([logic = std::move(logic)] {
    logic();
    return false;
  });
}

void Stage::ExpectATapBesideTheFrameToLeaveItOpen() {
  player.Settle();
  ASSERT_EQ(open_windows(), 1);
  for (const float y : {4.f, ScreenHeight() - 4.f}) {
    player.TapAt({360, y});
    player.Settle();
    EXPECT_EQ(open_windows(), 1) << "after a tap at y " << y;
  }
  player.PressBack();
  player.Settle();
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace support
