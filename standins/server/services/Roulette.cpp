// The slot machines: their list, and a spin that pays the next prize in turn.

#include "standins/server/services/Roulette.h"

#include <algorithm>

#include "messages/BuildingMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Charges free spins by the time that has passed, and pays each spin from a fixed round of prizes.
// No timer runs: List and Spin both begin with Charged, which brings the machines up to the
// account's present time. Whatever changes pick_remains must call Refresh afterwards, since
// can_free_use is derived from it.
constexpr int kHour = 3600;

MsgRoulette MakeMachine(std::string id, std::string name, int charge_seconds, int most) {
  MsgRoulette machine;
  machine.id = std::move(id);
  machine.name = std::move(name);
  machine.cool_time_max = charge_seconds;
  // The first free spin comes after half an interval, two hours for SLOT_BRONZE.
  machine.cool_time = charge_seconds / 2;
  machine.pick_max = most;
  machine.can_use = true;
  return machine;
}

MsgRouletteReward MakePrize(MsgReward reward, std::string icon, int count, bool jackpot = false) {
  MsgRouletteReward prize;
  prize.reward = std::move(reward);
  prize.icon = std::move(icon);
  prize.icon_count = count;
  prize.type_result = jackpot ? "JACKPOT" : "NORMAL";
  return prize;
}

void Refresh(MsgRoulette& machine) { machine.can_free_use = machine.pick_remains > 0; }

// A free spin is charged whenever a machine's interval has passed, up to its most.
Roulettes& Charged(Account& account) {
  Roulettes& state = account.State<Roulettes>();
  // An aged_at of 0 means never charged before: the clock starts now and no time is credited.
  int64_t passed = state.aged_at == 0 ? 0 : account.now - state.aged_at;
  state.aged_at = account.now;
  for (MsgRoulette& machine : state.machines) {
    // Spends the passed time interval by interval. With 1 spin of 3, 7,200 seconds to go and
    // 10,000 passed, the machine gets its second spin and the 2,800 left over bring the next
    // countdown from 14,400 to 11,600. A full machine drops the rest of the time.
    for (int64_t left = passed; left > 0 && machine.pick_remains < machine.pick_max;) {
      if (left < machine.cool_time) {
        machine.cool_time -= static_cast<int32_t>(left);
        break;
      }
      left -= machine.cool_time;
      ++machine.pick_remains;
      machine.cool_time = machine.cool_time_max;
    }
    Refresh(machine);
  }
  return state;
}

MsgBuildingRoulettelistResponse List(Account& account) {
  const Roulettes& state = Charged(account);
  MsgBuildingRoulettelistResponse reply;
  reply.roulettes = state.machines;
  reply.rewards = state.prizes;
  reply.icons = state.icons;
  return reply;
}

MsgBuildingRouletteResponse Spin(Account& account, const MsgBuildingRouletteRequest& request) {
  Roulettes& state = Charged(account);
  MsgRoulette& machine = Find(state.machines, &MsgRoulette::id, request.roulette_id, "machine");
  if (request.is_free_use) {
    if (machine.pick_remains <= 0) throw Refusal{"No free spin is charged."};
    // Compares the count before the decrement. A machine that was full had no countdown running
    // and starts a whole interval; one that was charging keeps its countdown.
    if (machine.pick_remains-- == machine.pick_max) machine.cool_time = machine.cool_time_max;
  } else {
    // Only a machine with a cost marked as set can be paid for, here SLOT_GOLD. A paid spin leaves
    // the free ones alone.
    if (!machine.is_set.cost) throw Refusal{"This machine only spins for free."};
    account.Spend({.runes = machine.cost.need_count});
  }
  Refresh(machine);
  // Both machines, free or paid, share one counter: gold, potions, the jackpot, then gold again on
  // the fourth spin. The prizes must not be empty, or the remainder divides by zero.
  const MsgRouletteReward& prize = state.prizes[state.next_prize++ % state.prizes.size()];
  account.Give(prize.reward);

  MsgBuildingRouletteResponse reply;
  reply.roulettes = state.machines;
  reply.reward = prize;
  reply.lord = account.lord;
  return reply;
}

const Service kRoulette{List, Spin};

}  // namespace

Roulettes::Roulettes() : icons{"SWORD", "SHIELD", "GEM", "CROWN", "POTION", "SCROLL", "HORSE"} {
  MsgRoulette bronze = MakeMachine("SLOT_BRONZE", "Bronze Cryptex", 4 * kHour, 3);
  bronze.pick_remains = 1;
  MsgRoulette gold = MakeMachine("SLOT_GOLD", "Golden Cryptex", 24 * kHour, 1);
  gold.cost.type_cost = "RUNE";
  gold.cost.need_count = 50;
  gold.is_set.cost = true;
  machines = {bronze, gold};
  for (MsgRoulette& machine : machines) Refresh(machine);

  // Each prize's icon is one of the icons listed above.
  prizes = {MakePrize(MakeReward("GOLD", 5000), "POTION", 2),
            MakePrize(MakeReward("ITEM", 2, "AP_POTION"), "SCROLL", 1),
            MakePrize(MakeReward("RUNE", 300), "CROWN", 3, /*jackpot=*/true)};
}

}  // namespace standins
