// The draft window with what the server may send that the barracks has no place for.
#include <fmt/core.h>

#include <cstdint>
#include <limits>

#include "City/CityWindowDraft.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "messages/HeroMessages.h"
#include "support/Stage.h"

namespace {

using CityWindowDraftTest = support::Stage;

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

}  // namespace
