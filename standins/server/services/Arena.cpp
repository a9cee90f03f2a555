// The arena's window: the opponent on offer, another one for free or for runes, and the cool time
// bought off. The fight itself is one of the battles.

#include "standins/server/services/Arena.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "messages/ArenaMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Prison.h"

namespace standins {
namespace {

// Lords of the world, each with the party that defends him here, his head hero first.
struct ArenaOpponent {
  const char* lord_id;
  // The first card becomes the face shown for the lord, so the order matters.
  std::array<const char*, 3> cards;
};

constexpr ArenaOpponent kOpponents[] = {
    {"lord-morcant", {"KAEL", "LIORA", "PETRA"}},
    {"lord-isolde", {"DAGNA", "JORUN", "QUILL"}},
    {"lord-baldur", {"GARRICK", "NERYS", "ROWAN"}},
};

const ArenaOpponent& OpponentOf(const ArenaGround& ground) {
  // The counter only ever goes up and is wrapped when read: 0, 1 and 2 give the three lords in
  // turn, and 4 gives lord-isolde again.
  return kOpponents[ground.opponent % std::size(kOpponents)];
}

// The caller names the right as a pointer to a member, so one search serves them all. A vip_id
// that matches no grade grants nothing.
bool VipGrants(const Account& account, bool MsgVip::* right) {
  static const std::vector<MsgVip> grades = VipGrades();
  const auto grade = std::ranges::find(grades, account.lord.vip_id, &MsgVip::id);
  return grade != grades.end() && (*grade).*right;
}

// Reads the ground and the lord as they are now, so a handler calls it after its last change.
template <typename Reply>
Reply Answer(Account& account) {
  Reply reply;
  reply.arena = ArenaRecord(account);
  reply.lord = account.lord;
  return reply;
}

MsgArenaIndexResponse Index(Account& account) { return Answer<MsgArenaIndexResponse>(account); }

MsgArenaRefreshResponse Refresh(Account& account) {
  ArenaGround& ground = account.State<ArenaGround>();
  // The free refresh goes first and needs no grade. Once it is used up, the grade is checked
  // before the runes are taken, so a lord who is refused pays nothing.
  if (ground.free_refreshes > 0) {
    --ground.free_refreshes;
  } else {
    if (!VipGrants(account, &MsgVip::can_arena_refresh))
      throw Refusal{"Your grade cannot call another opponent."};
    account.Spend({.runes = ArenaGround::kRefreshRunes});
  }
  // Reached only when the refresh was free or has been paid for.
  ++ground.opponent;
  return Answer<MsgArenaRefreshResponse>(account);
}

MsgArenaResetcoolResponse ResetCool(Account& account) {
  ArenaGround& ground = account.State<ArenaGround>();
  // Without this check a lord could pay 30 runes for a wait that is already over.
  if (ground.cool_until <= account.now) throw Refusal{"You may fight already."};
  if (!VipGrants(account, &MsgVip::can_arena_reset_fight_cool))
    throw Refusal{"Your grade cannot hurry a fight."};
  account.Spend({.runes = ArenaGround::kCoolRunes});
  // Any time not after the present means ready, and 0 is the value a new ground starts with.
  ground.cool_until = 0;
  return Answer<MsgArenaResetcoolResponse>(account);
}

const Service kArena{Index, Refresh, ResetCool};

}  // namespace

// The demo's season has a day and two hours to run.
ArenaGround::ArenaGround(Account& account)
    : season_started(account.now - kSeasonSeconds + 26 * 60 * 60) {}

int ArenaSeasonLeft(Account& account) {
  const ArenaGround& ground = account.State<ArenaGround>();
  // The remainder lets one stored start serve all later seasons. A new ground began 511,200
  // seconds ago, which leaves 93,600 of the 604,800, or 26 hours. Exactly on a boundary the result
  // is a whole season and never 0.
  const int64_t into = (account.now - ground.season_started) % ArenaGround::kSeasonSeconds;
  return static_cast<int>(ArenaGround::kSeasonSeconds - into);
}

MsgArena ArenaRecord(Account& account) {
  const ArenaGround& ground = account.State<ArenaGround>();
  const ArenaOpponent& opponent = OpponentOf(ground);
  MsgArena arena;
  // As the rankings list him, at his place among the lords.
  arena.opp_lord = RankedLord(account, opponent.lord_id);
  for (const char* card : opponent.cards) {
    // The defenders stand two levels below their lord, so they follow him when his level in the
    // rankings changes.
    MsgHero& hero = arena.heroes.emplace_back(MakeHero(card, arena.opp_lord.level - 2));
    hero.id = fmt::format("{}-{}", arena.opp_lord.id, card);
  }
  // Refers into the list of heroes, so no hero may be added while it is in use.
  const MsgHero& head = arena.heroes.front();
  MsgHeadHero& face = arena.opp_lord.head_hero;
  face.id = head.id;
  face.name = head.name;
  face.card_id = head.card_id;
  face.grade = head.grade;
  face.level = head.level;
  arena.fight_count_max = ArenaGround::kFightsPerDay;
  arena.fight_count = ground.fights_left;
  arena.refresh_rune = ArenaGround::kRefreshRunes;
  arena.fight_need_food = ArenaGround::kFoodPerFight;
  // A ground that is not cooling holds 0 or a past time, so the difference is negative; it is
  // raised to 0 while still 64 bits wide and only then narrowed.
  arena.fight_available_in =
      static_cast<int>(std::max<int64_t>(0, ground.cool_until - account.now));
  arena.capture_bonus_pct = 10;
  arena.prison_info = PrisonInfo(account);
  arena.free_refresh_count = ground.free_refreshes;
  arena.reset_fight_cool_rune = ArenaGround::kCoolRunes;
  // Looks at the day's count alone; a lord whose fighters still rest has to be told from
  // fight_available_in.
  arena.can_fight = ground.fights_left > 0;
  arena.is_set.can_fight = true;
  arena.fight_count_text =
      fmt::format("Fights left today: {} / {}", ground.fights_left, ArenaGround::kFightsPerDay);
  return arena;
}

// Both refusals and the payment come before the first change, so a throw from any of them leaves
// the count, the cool time and the opponent as they were.
void AfterArenaFight(Account& account) {
  ArenaGround& ground = account.State<ArenaGround>();
  if (ground.fights_left <= 0) throw Refusal{"No fights are left today."};
  if (ground.cool_until > account.now) throw Refusal{"The fighters are still resting."};
  account.Spend({.food = ArenaGround::kFoodPerFight});
  --ground.fights_left;
  ground.cool_until = account.now + ArenaGround::kCoolSeconds;
  // The next lord steps up whoever won, since no result is passed in.
  ++ground.opponent;
}

}  // namespace standins
