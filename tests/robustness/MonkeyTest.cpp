// Lets the monkey loose: no crash, no logged error, no request that the server does not know, and
// always a way back to the city. A seed is 1,000 inputs. One seed, or a range such as 20-59, is
// replayed with
//   SARVOTH_MONKEY_SEED=17 ./test Monkey
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "robustness/LongRun.h"
#include "robustness/Monkey.h"
#include "standins/server/services/Greetings.h"
#include "support/LogWatch.h"
#include "support/WayBack.h"

namespace {

constexpr unsigned kLanes = 4;  // Tests, and so processes, side by side.
constexpr unsigned kShortSeeds = 2;
constexpr unsigned kLongSeeds = 200;
constexpr int kInputsPerSeed = 1000;
constexpr int kInputsBetweenChecks = 500;
constexpr float kScreenHeights[] = {1280, 1080, 1440};

void OfferEverything(standins::Account& account) {
  account.State<standins::Greetings>() = {.chaos_cube_on_sale = true,
                                          .rune_sale_seconds = 90'000,
                                          .special_offer = true,
                                          .tribute_day = 3};
  MsgLord& lord = account.lord;
  lord.is_peace_mode = true;
  lord.peace_expires_in = 20'000;
  lord.alert.has_new_attack = lord.alert.has_vip_reward = lord.alert.has_raid = true;
  lord.boosters.emplace_back().expires_in = 3600;
  lord.boosters.back().type_booster = "GOLD_BOOST";
  lord.boosters.back().item_id = "GOLD_POUCH";
  lord.alert.fevers.emplace_back().expires_in = 7200;
  account.setting.event_switch.enable_apple_tree = true;
}

void Play(unsigned seed) {
  // Said beforehand, because a crash leaves no chance afterwards.
  fmt::print("SARVOTH_MONKEY_SEED={}\n", seed);
  std::fflush(stdout);

  support::LogWatch log;
  support::Phone phone({.demo = {.tutorial = seed % 2 == 1}});
  support::Player player(phone);
  if (seed % 5 >= 3) phone.server().Edit(OfferEverything);
  phone.SetScreenSize({720, kScreenHeights[seed % 3]});
  phone.InstallResources();

  Monkey monkey(phone, player, seed);
  for (int input = 1; input <= kInputsPerSeed; ++input) {
    monkey.Move();
    if (input % kInputsBetweenChecks != 0) continue;
    monkey.LeaveTheServerAlone();
    ASSERT_NO_THROW(support::FindTheWayBack(phone, player)) << "after input " << input;
  }
  EXPECT_FALSE(log.Has("The development server does not know"));
  fmt::print("{} inputs, {} requests\n", kInputsPerSeed, phone.server().history().size());
}

using MonkeyTest = testing::TestWithParam<unsigned>;

TEST_P(MonkeyTest, FindsNoCrashAndNoDeadEnd) {
  const unsigned lane = GetParam();
  unsigned first = 0;
  unsigned end = IsLongRun() ? kLongSeeds : kShortSeeds;
  if (const char* wish = std::getenv("SARVOTH_MONKEY_SEED")) {
    const char* dash = std::strchr(wish, '-');
    first = static_cast<unsigned>(std::stoul(wish));
    end = static_cast<unsigned>(std::stoul(dash ? dash + 1 : wish)) + 1;
  }
  bool played = false;
  for (unsigned seed = first; seed < end && !HasFailure(); ++seed) {
    if (seed % kLanes != lane) continue;
    Play(seed);
    played = true;
  }
  if (!played) GTEST_SKIP() << "No seed falls to this lane.";
}

INSTANTIATE_TEST_SUITE_P(Lanes, MonkeyTest, testing::Range(0u, kLanes));

}  // namespace
