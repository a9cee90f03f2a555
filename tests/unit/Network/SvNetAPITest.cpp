/*
 * Checks what a server call does to the screen while it is in flight, and when its traces go away.
 * Several tests stall auth.alert through SendStalled, look at the spinner, the touch lock and the
 * pending kinds, and then let the answer in through AwaitStalledReply. Others step the phone a
 * frame at a time, to pin down when a request lets go.
 */
#include <algorithm>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Windows/SvLoadingImg.h"
#include "Network/SvNetAPI.h"
#include "Network/SvNetAPIManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

constexpr NetOptions kChatPoll{
    .kind = NetApiType::Chat, .show_loading_image = false, .lock_touch = false};

bool IsSpinnerShown() {
  return std::ranges::any_of(
      engine::Director::Get().GetOverlayRoot().GetChildren(),
      [](const auto& node) { return dynamic_cast<SvLoadingImg*>(node.get()) != nullptr; });
}

bool IsPending(NetApiType kind) { return SvNetAPIManager::Get()->IsIn(kind); }

class TapCounter : public engine::Layer {
 public:
  TapCounter() { EnableTouch(); }
  int taps = 0;

 protected:
  bool OnTouchBegan(const engine::Touch&) override {
    ++taps;
    return true;
  }
};

class SvNetAPITest : public support::Stage, public CallbackTarget {
 protected:
  bool TapGetsThrough() {
    auto* counter = scene().AddChild(engine::MakeRef<TapCounter>());
    player.TapAt({360, 640});
    // Read before the layer is removed: the scene holds the layer, and counter is a plain pointer
    // that may dangle afterwards.
    const bool through = counter->taps > 0;
    counter->RemoveFromParent();
    return through;
  }

  void SendStalled(const NetOptions& options) {
    server.Break("auth.alert", Fault::Stall());
    SvNetAPI::Create(options).auth_alert({this, [this] { ++replies; }});
    player.WaitFrames(30);
    // A failed ASSERT_TRUE in a helper returns from the helper alone; the calling test is marked
    // as failed but goes on.
    ASSERT_TRUE(server.IsStalling());
  }

  void AwaitStalledReply() {
    server.Release();
    // Good for the first counted reply of a test: once replies is above 0 the wait has nothing
    // left to wait for.
    player.WaitForThread("the reply", [this] { return replies > 0; });
    player.Settle();
  }

  int replies = 0;
};

TEST_F(SvNetAPITest, ASlowCallShowsTheSpinnerAndSwallowsTaps) {
  SendStalled({});
  EXPECT_TRUE(IsSpinnerShown());
  EXPECT_FALSE(TapGetsThrough());
  EXPECT_TRUE(IsPending(NetApiType::Game));
  player.Screenshot("network-slow-call");

  AwaitStalledReply();
  EXPECT_FALSE(IsSpinnerShown());
  EXPECT_TRUE(TapGetsThrough());
  EXPECT_FALSE(IsPending(NetApiType::Game));
}

TEST_F(SvNetAPITest, ASlowChatPollGoesUnnoticed) {
  SendStalled(kChatPoll);
  EXPECT_FALSE(IsSpinnerShown());
  EXPECT_TRUE(TapGetsThrough());
  EXPECT_FALSE(IsPending(NetApiType::Game));
  EXPECT_TRUE(IsPending(NetApiType::Chat));
  AwaitStalledReply();
}

TEST_F(SvNetAPITest, AFinishedChatPollLeavesAnotherCallsLockAlone) {
  SvNetAPI::Create(kChatPoll).auth_city({this, [] {}});
  // SendStalled waits 30 frames, in which the chat poll finishes while auth.alert is still held.
  SendStalled({});
  EXPECT_FALSE(IsPending(NetApiType::Chat));
  EXPECT_FALSE(TapGetsThrough());
  AwaitStalledReply();
}

TEST_F(SvNetAPITest, TheFirstOfTwoCallsToFinishRemovesTheirSharedLock) {
  SvNetAPI::Create().auth_city({this, [] {}});
  SendStalled({});
  // auth_city has finished by now and has taken the shared lock with it, while the stalled call
  // keeps its spinner and its Game entry.
  EXPECT_TRUE(TapGetsThrough());
  EXPECT_TRUE(IsSpinnerShown()) << "each call has its own";
  EXPECT_TRUE(IsPending(NetApiType::Game));
  AwaitStalledReply();
}

TEST_F(SvNetAPITest, AChildLivesUntilTheFrameAfterItsReply) {
  struct Handler : engine::Ref {};
  auto handler = engine::MakeRef<Handler>();
  const engine::WeakPtr<Handler> weak = handler;
  const auto on_reply = [this] {
    ++replies;
    EXPECT_FALSE(IsSpinnerShown());
  };
  SvNetAPI::Create().AddChild(handler).auth_alert({handler.get(), on_reply});
  // From here the request holds the last strong reference, so weak tells when the request drops
  // its child: not in the frame of the reply, but in the next.
  handler.reset();

  phone.Step();
  EXPECT_EQ(replies, 1);
  EXPECT_TRUE(weak);
  EXPECT_TRUE(IsPending(NetApiType::Game));
  phone.Step();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(IsPending(NetApiType::Game));
}

// A window that made a request and then found nothing to ask kept the menu bar busy for good.
TEST_F(SvNetAPITest, ARequestNeverSentIsReleasedAtTheFramesEnd) {
  SvNetAPI::Create();
  EXPECT_TRUE(IsPending(NetApiType::Game));
  phone.Step();
  EXPECT_FALSE(IsPending(NetApiType::Game));
  EXPECT_EQ(log.Count("Network release"), 1);
  EXPECT_TRUE(TapGetsThrough());
}

TEST_F(SvNetAPITest, QuittingWithACallInFlightLeavesNothingBehind) {
  SendStalled({});
  Restart();
  server.Release();
  player.Settle();
  // The answer let out after the restart must not reach the callback of a call made before it.
  EXPECT_EQ(replies, 0);
  EXPECT_EQ(log.Count("Network release"), 1);
  EXPECT_FALSE(IsPending(NetApiType::Game));
  EXPECT_TRUE(TapGetsThrough());
}

TEST_F(SvNetAPITest, TheLanguageFollowsTheSetting) {
  // A setting without a language of its own here, such as JP or an empty one, gives en.
  const std::pair<std::string, std::string> cases[] = {
      {"KR", "kr"}, {"ID", "id"}, {"EN", "en"}, {"JP", "en"}, {"", "en"}};
  for (const auto& [setting, language] : cases) {
    SvClientUserDataManager::Get()->Change([&](auto& data) { data.country_code = setting; });
    SvNetAPI::Create(kChatPoll).auth_alert({this, [] {}});
    phone.Step();
    EXPECT_EQ(server.calls().back().language, language) << setting;
  }
}

}  // namespace
