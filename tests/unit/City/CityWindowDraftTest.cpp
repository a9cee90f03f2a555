// The draft window with what the server may send that the barracks has no place for.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "City/CityWindowDraft.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "messages/HeroMessages.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using CityWindowDraftTest = support::Stage;

// The frame round the chosen place, and the glow above it.
constexpr std::string_view kSelection = "City_Common:28:11";
constexpr std::string_view kMark = "Card_Common:20:1";
// The picture of the place at work.
constexpr std::string_view kPlaceAtWork = "City_Common:28:2";

constexpr CityWindowPlace kBarracks{
    .slot = CitySlot::Barracks, .kind = CityWindowKind::Draft, .z = 4};

CityWindowPlace On(engine::Node* parent) {
  CityWindowPlace place = kBarracks;
  place.parent = parent;
  return place;
}

TEST_F(CityWindowDraftTest, ShowsTheFirstThreePlacesAndSurvivesADraftOfNone) {
  SignIn();
  server.EditReply<MsgHeroRecruitinfoResponse>([](auto& reply) {
    reply.slots.push_back(reply.slots.back());
    reply.slots.back().add_supply = 9999;
  });
  Open<CityWindowDraft>(On(&scene()));
  EXPECT_TRUE(player.Sees("x4000"));
  EXPECT_FALSE(player.Sees("x9999"));
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);

  // A draft of a place that the list lacks, and a list without places.
  Game().AddTask("RECRUIT", "7", server.account().heroes.front().id, 60);
  server.EditReply<MsgHeroRecruitinfoResponse>([](auto& reply) { reply.slots.clear(); });
  Open<CityWindowDraft>(On(&scene()));
  EXPECT_TRUE(player.Sees("Speed Up"));
  player.PressBack();
  Game().DelTask("RECRUIT", std::nullopt);
  Open<CityWindowDraft>(On(&scene()));
  EXPECT_FALSE(player.Sees("Raise Troops"));
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

// The whole army adds the reserve to the idle units, beyond what an int holds.
TEST_F(CityWindowDraftTest, TheWholeArmyOfTheLargestReserveIsCountedInFull) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  server.Edit([](standins::Account& account) { account.lord.supply_max = kLargest; });
  server.EditReply<MsgHeroRecruitinfoResponse>(
      [](auto& reply) { reply.supply_remains = kLargest; });
  SignIn();
  Open<CityWindowDraft>(On(&scene()));
  const UnitNumber idle = GetUnitNumber();
  EXPECT_TRUE(player.SeesExactly(
      fmt::format("{}/{}", int64_t{idle.count} + kLargest, int64_t{idle.maximum} + kLargest)));
  player.PressBack();
}

// The mark of the chosen place stands 20 points above the middle of the frame round it, and moves
// with the frame to the place chosen next.
TEST_F(CityWindowDraftTest, TheChoiceIsMarkedAboveTheMiddleOfItsFrame) {
  SignIn();
  Open<CityWindowDraft>(On(&scene()));
  const auto frame_and_mark = [] {
    std::vector<support::Seen> screen = support::Look();
    const auto frame = std::ranges::find(screen, kSelection, &support::Seen::source);
    const auto mark = std::ranges::find(screen, kMark, &support::Seen::source);
    if (frame == screen.end() || mark == screen.end()) {
      ADD_FAILURE() << "the frame or its glow is not drawn";
      return std::pair(engine::Vec2(), engine::Vec2());
    }
    return std::pair(frame->bounds.Center(), mark->bounds.Center());
  };
  const auto [first_frame, first_mark] = frame_and_mark();
  EXPECT_NEAR(first_mark.x, first_frame.x, 1);
  EXPECT_NEAR(first_mark.y, first_frame.y - 20, 1);

  player.Tap("x1500");
  player.Wait(1s);
  const auto [next_frame, next_mark] = frame_and_mark();
  EXPECT_NEAR(next_frame.x, first_frame.x + 190, 1);
  EXPECT_NEAR(next_mark.x, next_frame.x, 1);
  EXPECT_NEAR(next_mark.y, next_frame.y - 20, 1);
  player.PressBack();
}

// While a draft runs, its place stands alone in the middle, framed there, with its count on it.
TEST_F(CityWindowDraftTest, ADraftUnderWayIsFramedInTheMiddleWithItsCount) {
  SignIn();
  Game().AddTask("RECRUIT", "2", server.account().heroes.front().id, 60);
  Open<CityWindowDraft>(On(&scene()));
  const std::vector<support::Seen> screen = support::Look();
  const auto frame = std::ranges::find(screen, kSelection, &support::Seen::source);
  const auto place = std::ranges::find(screen, kPlaceAtWork, &support::Seen::source);
  const auto count = player.Find("x1500");
  ASSERT_TRUE(frame != screen.end() && place != screen.end() && count);
  EXPECT_NEAR(frame->bounds.Center().x, kScreenCenterX, 1);
  EXPECT_NEAR(place->bounds.Center().x, kScreenCenterX, 1);
  EXPECT_NEAR(count->bounds.Center().y, place->bounds.Center().y, 4);
  player.PressBack();
  Game().DelTask("RECRUIT", std::nullopt);
}

}  // namespace
