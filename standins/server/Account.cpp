/*
 * Keeps the account's books: calls look up records, pay, and start or finish work, and what is not
 * possible is thrown as a `Refusal`. Own and lent heroes sit in two lists, and camps lock the own
 * ones only. AdvanceTo turns elapsed seconds into countdowns, income and refills, then runs the
 * functions that ClockWork objects have registered. FinishTask goes by those countdowns, so the
 * clock has to be advanced before it is asked.
 */
#include "standins/server/Account.h"

#include <fmt/format.h>

#include <algorithm>

#include "standins/server/Catalogue.h"

namespace standins {
namespace {

// The game's clock and ours count whole seconds from slightly different moments.
constexpr int kDueTolerance = 1;

// Checks before it subtracts, so a refused payment leaves `held` as it was.
void Take(int& held, int amount, std::string_view what) {
  if (held < amount) throw Refusal{fmt::format("You do not have enough {}.", what)};
  held -= amount;
}

// Null for a lent hero, which callers use to leave the supporters' records alone.
MsgHero* FindOwn(std::vector<MsgHero>& heroes, std::string_view id) {
  const auto hero = std::ranges::find(heroes, id, &MsgHero::id);
  return hero == heroes.end() ? nullptr : &*hero;
}

void CountDown(int& countdown, int seconds) { countdown = std::max(0, countdown - seconds); }

// Runs a repeating countdown and returns how often it came round.
int Rounds(int& countdown, int period, int seconds) {
  // With 10 seconds to go, a period of 60 and 130 seconds gone, the countdown falls to -120. That
  // makes 1 + 2 = 3 rounds, at 10, 70 and 130 seconds, and the countdown goes back up by 180 to
  // 60.
  countdown -= seconds;
  if (countdown > 0 || period <= 0) return 0;
  const int rounds = 1 - countdown / period;
  countdown += rounds * period;
  return rounds;
}

// What is already above the cap stays.
void Refill(int& held, int cap, int rounds, int amount) {
  // The product is taken in 64 bits, since many rounds after a long pause could overflow an int
  // before the cap applies.
  if (held < cap) held = static_cast<int>(std::min<int64_t>(cap, held + int64_t{rounds} * amount));
}

template <class Timed>
void Expire(std::vector<Timed>& running, int seconds) {
  for (Timed& each : running) {
    each.started_ago += seconds;
    each.expires_in -= seconds;
  }
  std::erase_if(running, [](const Timed& each) { return each.expires_in <= 0; });
}

// Reads the price off the curve as the game does, so that it is the one the player was shown.
int RunesToFinish(const std::vector<MsgTimeRuneTable>& curve, int seconds) {
  // Needs the curve sorted by time. With points at 60 seconds for 1 rune and 360 for 4, a rune
  // buys 100 seconds, so 250 seconds cost 1 + 1 = 2, rounded down. Past the last point its own
  // average of 90 seconds goes on: 540 seconds cost 4 + 2 = 6. Below the first point, or with an
  // empty curve, the price is 0.
  const auto next = std::ranges::upper_bound(curve, seconds, {}, &MsgTimeRuneTable::time);
  if (seconds <= 0 || next == curve.begin()) return 0;
  const MsgTimeRuneTable& last = next[-1];
  const double seconds_per_rune =
      next == curve.end() ? 1.0 * last.time / last.need_rune
                          : 1.0 * (next->time - last.time) / (next->need_rune - last.need_rune);
  return last.need_rune + static_cast<int>((seconds - last.time) / seconds_per_rune);
}

}  // namespace

// Looks among the lent heroes first; the refusal comes from the search through the own ones.
MsgHero& Account::Hero(std::string_view id) {
  const auto lent = std::ranges::find(supporters, id, &MsgHero::id);
  return lent != supporters.end() ? *lent : Find(heroes, &MsgHero::id, id, "hero");
}

MsgHero& Account::HeroNamed(std::string_view name) {
  return Find(heroes, &MsgHero::name, name, "hero");
}

MsgBuilding& Account::Building(std::string_view type) {
  return Find(buildings, &MsgBuilding::type_building, type, "building");
}

MsgTask& Account::Task(std::string_view id) { return Find(tasks, &MsgTask::id, id, "task"); }

MsgItem& Account::Item(std::string_view type) { return Find(items, &MsgItem::type, type, "item"); }

void Account::Spend(const Cost& cost) {
  Take(lord.gold, cost.gold, "gold");
  Take(lord.food, cost.food, "food");
  Take(lord.rune, cost.runes, "runes");
  Take(lord.action_point, cost.action_points, "action points");
  Take(lord.morale, cost.morale, "morale");
}

void Account::SpendItem(std::string_view type, int count) {
  MsgItem& item = Item(type);
  Take(item.count, count, item.name);
}

// Currencies are added without regard to the lord's caps, which bind only the refills over time.
// An ITEM has to be on the account's list already, or the call is refused.
void Account::Give(const MsgReward& reward) {
  constexpr std::pair<std::string_view, int32_t MsgLord::*> kCurrencies[] = {
      {"GOLD", &MsgLord::gold},        {"FOOD", &MsgLord::food},
      {"RUNE", &MsgLord::rune},        {"RUNE_PRESENT", &MsgLord::rune},
      {"FAME", &MsgLord::fame},        {"MORALE", &MsgLord::morale},
      {"QP", &MsgLord::sarvoth_point}, {"ACTION_POINT", &MsgLord::action_point}};
  for (const auto& [kind, held] : kCurrencies) {
    if (reward.type_reward == kind) lord.*held += reward.value;
  }
  if (reward.type_reward == "ITEM") Item(reward.id).count += reward.value;
  if (reward.type_reward == "CARD") AddHero(reward.id);
}

// The fresh id keeps two heroes of one card apart. The reference lasts until `heroes` next grows.
MsgHero& Account::AddHero(std::string_view card_id, int level) {
  MsgHero& hero = heroes.emplace_back(MakeHero(card_id, level));
  hero.id = NewId("hero");
  hero.lord_name = lord.name;
  hero.created_at = static_cast<int32_t>(now);
  return hero;
}

void Account::RequireFree(const std::vector<std::string>& hero_ids, std::string_view replaced) {
  for (const std::string& id : hero_ids) {
    const MsgHero* own = FindOwn(heroes, id);
    if (own && own->is_ctf_party) throw Refusal{own->name + " is holding a fort."};
    if (own && own->is_map_party) throw Refusal{own->name + " is away in the new world."};
  }
  for (const MsgParty& camp : parties) {
    // The camp being replaced does not count, so its heroes can be sent out again in the new
    // party.
    if (!replaced.empty() && camp.field_id == replaced) continue;
    for (const std::string& id : hero_ids) {
      if (std::ranges::find(camp.hero_ids, id) != camp.hero_ids.end())
        throw Refusal{Hero(id).name + " is camped elsewhere."};
    }
  }
}

MsgParty& Account::Camp(MsgParty party) {
  // Comes before any lock is set, so a refusal leaves no hero locked without a camp.
  RequireFree(party.hero_ids);
  for (const std::string& id : party.hero_ids) {
    if (MsgHero* own = FindOwn(heroes, id)) own->is_locked = true;
  }
  return parties.emplace_back(std::move(party));
}

void Account::BreakCamp(std::vector<MsgParty>::iterator camp) {
  // Unlocks first, because the list of hero ids goes away with the camp.
  for (const std::string& id : camp->hero_ids) {
    if (MsgHero* own = FindOwn(heroes, id)) own->is_locked = false;
  }
  parties.erase(camp);
}

MsgTask Account::StartTask(std::string_view type, std::string_view target_id,
                           std::string_view hero_id, int seconds) {
  // An empty hero id means work that needs no hero, and any number of such tasks can run at once.
  if (!hero_id.empty() && std::ranges::count(tasks, hero_id, &MsgTask::hero_id) > 0) {
    throw Refusal{Hero(hero_id).name + " is already at work."};
  }
  MsgTask& task = tasks.emplace_back();
  task.id = NewId("task");
  task.type_task = type;
  task.target_id = target_id;
  task.hero_id = hero_id;
  task.due_to = task.time_total = seconds;
  return task;
}

MsgTask Account::FinishTask(std::string_view id, bool quick) {
  // A copy, as it is returned after the original has been erased, and as the erasing compares ids
  // with it while elements move.
  const MsgTask task = Task(id);
  if (quick) {
    // Throws when the runes do not suffice, and the task then stays on the list. A task already
    // due costs 0 runes.
    Spend({.runes = RunesToFinish(setting.time_rune_table, task.due_to)});
  } else if (task.due_to > kDueTolerance) {
    throw Refusal{"The work is not finished yet."};
  }
  std::erase_if(tasks, [&](const MsgTask& each) { return each.id == task.id; });
  return task;
}

// One counter serves all kinds, so a number is not used twice even between a task and a hero.
std::string Account::NewId(std::string_view kind) { return fmt::format("{}-{}", kind, ++last_id_); }

namespace {

// Filled before main() and never changed afterwards.
std::vector<void (*)(Account&)>& ClockWorks() {
  // Made at the first call, so a ClockWork built before main() in another source file finds the
  // list ready, whatever the order of initialisation.
  static std::vector<void (*)(Account&)> works;
  return works;
}

std::vector<void (*)(Account&, int)>& TimedClockWorks() {
  static std::vector<void (*)(Account&, int)> works;
  return works;
}

}  // namespace

ClockWork::ClockWork(void (*run)(Account& account)) { ClockWorks().push_back(run); }

ClockWork::ClockWork(void (*run)(Account& account, int seconds)) {
  TimedClockWorks().push_back(run);
}

// The account's own countdowns move first, so that the features' functions see tasks and heroes as
// they stand at the new time; those that take the seconds run before the others. If time has not
// moved forward, `now` is set but nothing is counted down.
void Account::AdvanceTo(int64_t time) {
  const int seconds = static_cast<int>(time - now);
  now = time;
  if (seconds <= 0) return;
  _AdvanceLord(seconds);
  _AdvanceTasks(seconds);
  for (MsgHero& hero : heroes) CountDown(hero.recovery_remain_time, seconds);
  for (const auto run : TimedClockWorks()) run(*this, seconds);
  for (const auto run : ClockWorks()) run(*this);
}

void Account::_AdvanceLord(int seconds) {
  const int turns = Rounds(lord.next_turn_in, setting.turn_time, seconds);
  PayIncome(lord, turns);
  // Counts the turns that came round, even those that added nothing because the lord was at his
  // caps.
  income_turns += turns;
  Refill(lord.action_point, lord.action_point_max,
         Rounds(lord.action_point_recovers_in, setting.ap_refresh_time, seconds),
         setting.ap_refresh_amount);
  Refill(lord.morale, lord.morale_max, Rounds(lord.morale_cool, setting.morale_refresh, seconds),
         1);

  CountDown(lord.legion_move_cool, seconds);
  CountDown(lord.next_legion_matching_starts_in, seconds);
  CountDown(lord.next_ranking_starts_in, seconds);
  CountDown(lord.peace_expires_in, seconds);
  if (lord.peace_expires_in == 0) lord.is_peace_mode = false;
  Expire(lord.boosters, seconds);
  Expire(lord.alert.fevers, seconds);
}

// Changes `to` and not the account, so the income can also be worked out on another lord record.
void Account::PayIncome(MsgLord& to, int turns) const {
  Refill(to.gold, to.gold_max, turns, city.total_gold);
  Refill(to.food, to.food_max, turns, city.total_food);
}

void Account::_AdvanceTasks(int seconds) {
  for (MsgTask& task : tasks) {
    CountDown(task.due_to, seconds);
    // Work that is due stays on the list until FinishTask takes it off. For DEVELOP the target is
    // a building type, and that building is marked as ready to complete; marking it again at the
    // next advance changes nothing.
    if (task.due_to > 0 || task.type_task != "DEVELOP") continue;
    for (MsgBuilding& building : buildings) {
      if (building.type_building == task.target_id) building.status_task = "CANCOMPLETE";
    }
  }
}

}  // namespace standins
