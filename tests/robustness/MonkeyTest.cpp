// Lets the monkey loose: no crash, no logged error, no request that the server does not know, and
// always a way back to the city. A seed is 1,000 inputs; the seeds of the last lane start from a
// profile that must fetch the update first. Each seed starts on one of the map scenes or the arena,
// and goes on to the next one each time it has found its way back. The account is as a player finds
// it who comes back after a while, so that what only such a state offers is there to be found; only
// what opens after the monkey's own inputs counts, not what the way back opens. One seed, or a
// range such as 20-59, is replayed with
//   SARVOTH_MONKEY_SEED=17 ./test Monkey
// and each says how many of the window walk's classes it opened, as the lane does of all its seeds.
// Another monkey plays the game in a process of its own, which is killed at random moments and
// started again on the same profile.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserData.h"
#include "Common/Util/WindowCensus.h"
#include "engine/backend/ImageCodec.h"
#include "engine/platform/FileSystem.h"
#include "robustness/ChildProcess.h"
#include "robustness/LongRun.h"
#include "robustness/Monkey.h"
#include "standins/server/Catalogue.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/Greetings.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/WorldBoss.h"
#include "support/LogWatch.h"
#include "support/WayBack.h"
#include "walk/WindowWalk.h"

namespace {

using namespace std::chrono_literals;

constexpr unsigned kLanes = 5;  // Tests, and so processes, side by side.
constexpr unsigned kUpdatingLane = kLanes - 1;
constexpr unsigned kShortSeeds[] = {0, 1, kUpdatingLane};
constexpr unsigned kLongSeeds = 200;
constexpr int kInputsPerSeed = 1000;
constexpr int kInputsBetweenChecks = 500;
constexpr float kScreenHeights[] = {1280, 1080, 1440};
// Where the wandering starts, and starts again after each check: the map scenes and the arena.
constexpr SCENE_TYPE kStarts[] = {SCENE_CITY,     SCENE_WORLDMAP, SCENE_DUNGEON,
                                  SCENE_CONQUEST, SCENE_NEWWORLD, SCENE_CHAMPS};

// The classes of the window walk's table.
std::set<std::string> WindowClasses() {
  std::set<std::string> classes;
  for (const WindowRow& row : WindowRows()) classes.emplace(row.name);
  return classes;
}

// Of the window classes that the monkey saw open, those of the table.
std::set<std::string> Reach(const std::set<std::string>& opened) {
  std::set<std::string> reach;
  std::ranges::set_intersection(WindowClasses(), opened, std::inserter(reach, reach.end()));
  return reach;
}

void Report(std::string_view who, const std::set<std::string>& reach) {
  fmt::print("{} opened {} of {} window classes: {}\n", who, reach.size(), WindowClasses().size(),
             fmt::join(reach, " "));
}

void ReportTheRest(std::string_view who, const std::set<std::string>& reach) {
  std::set<std::string> rest;
  std::ranges::set_difference(WindowClasses(), reach, std::inserter(rest, rest.end()));
  fmt::print("{} never opened: {}\n", who, fmt::join(rest, " "));
}

void StartOn(support::Player& player, SCENE_TYPE scene) {
  if (scene == SCENE_CITY) return;
  Scenes().SceneChange(scene);
  player.Settle();
}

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

// A book opened a fresh trait slot of each hero, and the traits that it offers wait for a choice.
void OfferTraits(standins::Account& account) {
  constexpr size_t kSlots = 4;
  for (MsgHero& hero : account.heroes) {
    if (hero.traits.empty() || hero.traits.size() >= kSlots) continue;
    MsgTraitOption& offer = hero.option_traits.emplace_back();
    offer.slot_id = std::to_string(hero.traits.size());
    for (const MsgHero& other : account.heroes) {
      if (offer.traits.size() == 3) break;
      if (other.traits.empty()) continue;
      const MsgTrait& trait = other.traits.front();
      if (std::ranges::count(offer.traits, trait.id, &MsgTrait::id) > 0) continue;
      offer.traits.push_back(trait);
      offer.traits.back().slot_id = offer.slot_id;
    }
    MsgTrait& opened = hero.traits.emplace_back();
    opened.slot_id = offer.slot_id;
    opened.is_unlocked = true;
  }
}

// What happened while the player was away, as he finds it when he comes back: work finished in the
// city, the world boss's rewards waiting, trait offers to choose from, a party in a dungeon and one
// in a fort of the conquest that is being set up; in every other round of a lane the legion's raid
// over and the dungeon's boss beaten, its chests set out, and in the others a legion left lately,
// which bars joining another for a while; a hero's card in the deposit box; in every third round no
// runes left, and in the rounds after those no room left for a hero or a piece of equipment.
void LayWhatHappenedMeanwhile(standins::Account& account, unsigned round) {
  int idle = static_cast<int>(account.heroes.size());
  for (const char* type : {"GOLDMINE", "MARKET"}) {
    MsgBuilding& building = account.Building(type);
    building.status_task = "INPROGRESS";
    building.hero_id = account.heroes.at(static_cast<size_t>(--idle)).id;
    account.StartTask("DEVELOP", type, building.hero_id, 1);
  }
  account.State<standins::WorldBossLair>().reward_waiting = true;
  account.lord.alert.has_world_boss_reward = true;
  MsgParty& party = account.parties.emplace_back();
  party.field_id = party.area_name = "CAVE";
  party.hero_ids = {account.heroes.at(static_cast<size_t>(--idle)).id};
  standins::StationParty(account, standins::FindFort(account, "F05"), 1,
                         {account.heroes.at(static_cast<size_t>(--idle)).id}, {0});
  if (round % 2 == 0) {
    account.State<standins::Battlefield>().status_raid = "REWARD";
    standins::AfterDungeonBossFight(account, "CAVE");
  } else {
    account.lord.legion_move_cool = 20 * 60 * 60;
  }
  OfferTraits(account);
  MsgReward card = standins::MakeReward("CARD", 1, account.heroes.front().card_id);
  card.name = account.heroes.front().name;
  account.State<standins::Mailbox>().AddGift(account, card, "A hero's card",
                                             "A hero asks to join your banner.", 7 * 24 * 60 * 60);
  if (round % 3 == 0) account.lord.rune = 0;
  if (round % 3 == 1) {
    standins::ApplyBuildingEffects(account);
    const std::string card_id = account.heroes.front().card_id;
    while (std::ssize(account.heroes) < account.lord.heroes_count_max) account.AddHero(card_id);
    account.lord.equip_count = account.lord.equip_count_max;
  }
}

std::set<std::string> Play(unsigned seed) {
  // Said beforehand, because a crash leaves no chance afterwards.
  fmt::print("SARVOTH_MONKEY_SEED={}\n", seed);
  std::fflush(stdout);

  support::LogWatch log;
  // Two servers, so that a first sign-in asks which.
  support::Phone phone(
      {.demo = {.tutorial = seed % 2 == 1}, .server_names = {"Dawnreach", "Emberfall"}});
  support::Player player(phone);
  if (seed % 5 >= 3) phone.server().Edit(OfferEverything);
  phone.server().Edit(
      [&](standins::Account& account) { LayWhatHappenedMeanwhile(account, seed / kLanes); });
  phone.SetScreenSize({720, kScreenHeights[seed % 3]});
  if (seed % kLanes != kUpdatingLane) phone.InstallResources();

  Monkey monkey(phone, player, seed);
  // So that the seeds of a lane do not all start on the same scene.
  const unsigned first_start = (seed + 2 * (seed / kLanes)) % std::size(kStarts);
  if (kStarts[first_start] != SCENE_CITY) {
    support::FindTheWayBack(phone, player);
    WindowCensus::Forget();  // What the way back opened, the monkey did not.
    StartOn(player, kStarts[first_start]);
  }
  for (int input = 1; input <= kInputsPerSeed; ++input) {
    monkey.Move();
    if (input % kInputsBetweenChecks != 0) continue;
    monkey.LeaveTheServerAlone();
    EXPECT_NO_THROW(support::FindTheWayBack(phone, player)) << "after input " << input;
    if (testing::Test::HasFailure()) break;
    WindowCensus::Forget();
    const unsigned checks = static_cast<unsigned>(input / kInputsBetweenChecks);
    StartOn(player, kStarts[(first_start + checks) % std::size(kStarts)]);
  }
  EXPECT_FALSE(log.Has("The development server does not know"));
  fmt::print("{} inputs, {} requests\n", kInputsPerSeed, phone.server().history().size());
  const std::set<std::string> reach = Reach(monkey.opened());
  Report(fmt::format("Seed {}", seed), reach);
  return reach;
}

using MonkeyTest = testing::TestWithParam<unsigned>;

TEST_P(MonkeyTest, FindsNoCrashAndNoDeadEnd) {
  const unsigned lane = GetParam();
  engine::RememberDecodedImages();  // Each seed starts the game on the same pack.
  std::vector<unsigned> seeds(std::begin(kShortSeeds), std::end(kShortSeeds));
  if (IsLongRun()) {
    seeds.resize(kLongSeeds);
    std::iota(seeds.begin(), seeds.end(), 0u);
  }
  if (const char* wish = std::getenv("SARVOTH_MONKEY_SEED")) {
    const char* dash = std::strchr(wish, '-');
    const auto first = static_cast<unsigned>(std::stoul(wish));
    seeds.resize(static_cast<unsigned>(std::stoul(dash ? dash + 1 : wish)) + 1 - first);
    std::iota(seeds.begin(), seeds.end(), first);
  }
  bool played = false;
  std::set<std::string> reach;
  for (const unsigned seed : seeds) {
    if (seed % kLanes != lane || HasFailure()) continue;
    reach.merge(Play(seed));
    played = true;
  }
  if (!played) GTEST_SKIP() << "No seed falls to this lane.";
  Report(fmt::format("Lane {}", lane), reach);
  ReportTheRest(fmt::format("Lane {}", lane), reach);
}

INSTANTIATE_TEST_SUITE_P(Lanes, MonkeyTest, testing::Range(0u, kLanes));

// The monkey that is killed: each process plays on the profile of the one before it.
constexpr char kProfileVariable[] = "SARVOTH_KILLED_MONKEY_PROFILE";
constexpr char kSeedVariable[] = "SARVOTH_KILLED_MONKEY_SEED";
constexpr char kInputLine[] = "monkey input ";
constexpr int kInputsPerLife = 300;
constexpr int kShortKills = 3;
constexpr int kLongKills = 40;
constexpr int kLongestStartMilliseconds = 4000;

// Plays one life in a process of its own, and kills it after `inputs` inputs, or after `delay`
// while it is still starting when `inputs` is 0. A negative `inputs` lets it end by itself.
ChildRun Live(const std::string& profile, unsigned seed, int inputs,
              std::chrono::milliseconds delay) {
  std::jthread killer;
  const auto started = [&](pid_t child) {
    if (inputs != 0) return;
    killer = std::jthread([child, delay](std::stop_token stop) {
      const auto end = std::chrono::steady_clock::now() + delay;
      while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(5ms);
      }
      if (!stop.stop_requested()) ::kill(child, SIGKILL);
    });
  };
  const auto printed = [&](pid_t child, std::string_view line) {
    if (inputs > 0 && line == kInputLine + std::to_string(inputs)) ::kill(child, SIGKILL);
  };
  ChildRun life = RunTestInChild("KilledMonkey.PlaysOnALentProfile",
                                 {std::string(kProfileVariable) + "=" + profile,
                                  std::string(kSeedVariable) + "=" + std::to_string(seed)},
                                 started, printed);
  if (killer.joinable()) killer.request_stop();
  return life;
}

TEST(KilledMonkey, TheStartAfterAKillIsCoherent) {
  const support::TemporaryDirectory profile;
  std::minstd_rand random(17);
  const int kills = IsLongRun() ? kLongKills : kShortKills;
  for (int kill = 0; kill <= kills && !testing::Test::HasFailure(); ++kill) {
    const bool last = kill == kills;
    const int inputs = last ? -1 : static_cast<int>(random() % kInputsPerLife);
    const std::chrono::milliseconds delay(random() % kLongestStartMilliseconds);
    SCOPED_TRACE(fmt::format("Life {}, killed after {} inputs", kill + 1, inputs));
    const ChildRun life = Live(profile.path(), static_cast<unsigned>(kill), inputs, delay);
    const auto played = std::ranges::count(life.output, '\n');
    fmt::print("Life {}: {} lines of output, {}\n", kill + 1, played,
               WIFSIGNALED(life.status) ? "killed" : "ended");
    EXPECT_TRUE(last ? life.Passed() : life.WasKilled()) << life.output;
  }
}

// One life of the monkey above: it starts on what the last one left, which must be coherent.
TEST(KilledMonkey, PlaysOnALentProfile) {
  const char* profile = std::getenv(kProfileVariable);
  const char* seed = std::getenv(kSeedVariable);
  if (!profile || !seed) GTEST_SKIP() << "Only in a process that the test above starts.";

  support::LogWatch log;
  support::Phone phone({.demo = {.tutorial = std::stoul(seed) % 2 == 1}});
  phone.LendProfile(profile);
  support::Player player(phone);
  if (const auto settings = engine::FileSystem::Read(std::string(profile) + "/data.cud")) {
    const auto decoded = DecodeClientUserData(*settings);
    EXPECT_TRUE(decoded && decoded->complete) << "The settings were left half written";
  }
  ASSERT_NO_THROW(support::FindTheWayBack(phone, player)) << "The start after a kill";
  support::ExpectTheBarToAgreeWithTheServer(phone);

  Monkey monkey(phone, player, static_cast<unsigned>(std::stoul(seed)));
  for (int input = 1; input <= kInputsPerLife; ++input) {
    monkey.Move();
    fmt::print("{}{}\n", kInputLine, input);
    std::fflush(stdout);
  }
  monkey.LeaveTheServerAlone();
  ASSERT_NO_THROW(support::FindTheWayBack(phone, player));
}

}  // namespace
