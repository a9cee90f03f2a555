// The chaos cubes: their list, an opening, and the latest winners; and the catalogue records that
// a prize's details show.

#include "standins/server/services/ChaosCube.h"

#include <algorithm>
#include <utility>

#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Shop.h"

namespace standins {
namespace {

// Answers requests about the chaos cubes and about the records behind their prizes. The cubes and
// winners live in the account's ChaosCubes state, which Info, Open and History reach through
// AgedCubes, so that the times are brought up to date before being read. An opening takes its
// price first, then draws the prizes, gives them to the account and copies the changed lord and
// cubes into the reply. HeroData and EquipData stand apart and touch no account state.
constexpr int kHour = 3600;

MsgReward Equipment(std::string id, std::string name, std::string grade) {
  MsgReward reward;
  reward.id = std::move(id);
  reward.type_reward = "EQUIP";
  reward.name = reward.title = std::move(name);
  reward.grade = std::move(grade);
  reward.value = 1;
  return reward;
}

// Sets no VIP openings, tickets or discount; the ChaosCubes constructor adds these to the cubes
// that have them.
MsgChaosCube MakeCube(std::string id, int cost, std::vector<MsgReward> prizes) {
  MsgChaosCube cube;
  cube.id = std::move(id);
  cube.ultimate_rewards = std::move(prizes);
  cube.expires_in = 30 * kHour;
  cube.cube_remains = 120;
  cube.usual_cost = cost;
  cube.ticket.type = "PREMIUM_TICKET";
  cube.transfer_max = 3;
  cube.cube_max = 10;
  // The names are read from the cube because `prizes` has been moved from by now.
  for (const MsgReward& prize : cube.ultimate_rewards) {
    cube.ultimate_reward_names.push_back(prize.name);
  }
  cube.normal_reward_names = {"Gold Pouch", "Food Crate", "Vigour Potion", "Tome of Deeds",
                              "Rallying Horn"};
  return cube;
}

// The cubes' times run on with the game's clock.
ChaosCubes& AgedCubes(Account& account) {
  // The first call finds aged_at at 0 and just starts the clock. Later calls apply the seconds
  // since the previous one: 60 seconds on, a cube goes from 108000 to 107940 and a winner from 600
  // to 660. An expired cube stays at 0.
  ChaosCubes& state = account.State<ChaosCubes>();
  const int64_t passed = state.aged_at == 0 ? 0 : account.now - state.aged_at;
  for (MsgChaosCube& cube : state.cubes) {
    cube.expires_in = static_cast<int32_t>(std::max<int64_t>(cube.expires_in - passed, 0));
  }
  for (MsgChaosCubeWinner& winner : state.winners) {
    winner.rewarded_ago += static_cast<int32_t>(passed);
  }
  // Without this the same seconds would be counted again on the next call.
  state.aged_at = account.now;
  return state;
}

MsgItemChaoscubeinfoResponse Info(Account& account) {
  MsgItemChaoscubeinfoResponse reply;
  reply.chaos_cubes = AgedCubes(account).cubes;
  return reply;
}

// Free openings go first, then tickets, then crystals, even when a discount was asked for. The
// gold cube starts with two VIP openings and one ticket, so its fourth opening is the first to
// cost 100 crystals.
void PayForOpening(Account& account, MsgChaosCube& cube, bool discount) {
  if (cube.vip_count > 0) {
    --cube.vip_count;
  } else if (cube.ticket.count > 0) {
    --cube.ticket.count;
  } else {
    int& crystals = account.State<Shop>().chaos_crystals;
    const int price = discount ? cube.discount_cost : cube.usual_cost;
    // Thrown before anything is changed, so a refused opening leaves the crystals, the cube's
    // remaining count and a pending ultimate_next as they were.
    if (crystals < price) throw Refusal{"Not enough chaos crystals."};
    crystals -= price;
  }
  --cube.cube_remains;
}

MsgItemChaoscubeResponse Open(Account& account, const MsgItemChaoscubeRequest& request) {
  ChaosCubes& state = AgedCubes(account);
  MsgChaosCube& cube = Find(state.cubes, &MsgChaosCube::id, request.cube_id, "chaos cube");
  MsgItemChaoscubeResponse reply;
  // The flag is tested second, so an opening at the usual price leaves it set for the next
  // discounted one. This branch takes no payment and gives no reward.
  if (request.is_discount && std::exchange(state.discount_ends, false)) {
    cube.is_discount = false;
    reply.type_result = "NOT_DISCOUNT";
  } else if (cube.expires_in <= 0) {
    reply.type_result = "TIMEOUT";
  } else {
    // Both sides must agree on the discount: a discounted request for a cube that has none pays
    // the usual cost. The payment precedes the draw because it may throw.
    PayForOpening(account, cube, request.is_discount && cube.is_discount);
    const bool ultimate = std::exchange(state.ultimate_next, false);
    reply.type_result = ultimate ? "ULTIMATE" : "NORMAL";
    // The grand prize is the first of the cube's ultimate rewards, so their order in the
    // constructor matters: bronze yields the 500 RUNE, not the blade.
    reply.rewards =
        ultimate ? std::vector{cube.ultimate_rewards.front()}
                 : std::vector{MakeReward("GOLD", 20000), MakeReward("ITEM", 2, "AP_POTION")};
    for (const MsgReward& reward : reply.rewards) account.Give(reward);
  }
  // Copied last, so that the reply shows the lord and the cube's counts as the opening left them.
  reply.lord = account.lord;
  reply.chaos_cubes = state.cubes;
  return reply;
}

MsgItemChaoscubehistoryResponse History(Account& account,
                                        const MsgItemChaoscubehistoryRequest& request) {
  ChaosCubes& state = AgedCubes(account);
  Find(state.cubes, &MsgChaosCube::id, request.cube_id, "chaos cube");
  MsgItemChaoscubehistoryResponse reply;
  reply.winners = state.winners;
  // The lords are filled in on the reply's copy, looked up afresh by id at each request; the
  // stored winners keep their bare ids.
  for (MsgChaosCubeWinner& winner : reply.winners) {
    winner.member = account.State<World>().LordOf(winner.member.id).lord;
  }
  return reply;
}

MsgHeroDataResponse HeroData(Account&, const MsgHeroDataRequest& request) {
  MsgHeroDataResponse reply;
  reply.hero_data = Find(HeroCards(), &MsgHeroData::card_id, request.card_id, "hero card");
  return reply;
}

// The requested type is echoed, and the rest is the same blade for every request.
MsgHeroEquipdataResponse EquipData(Account&, const MsgHeroEquipdataRequest& request) {
  MsgHeroEquipdataResponse reply;
  reply.equip_data.type_equip = request.type_equip;
  reply.equip_data.name = "Chaos Blade";
  reply.equip_data.grade = "LEGEND";
  reply.equip_data.type_equip_slot = "WEAPON";
  reply.equip_data.min_stat.power = 40;
  reply.equip_data.option_desces = {"Power +40", "Drinks the light"};
  return reply;
}

// The handlers are local to this file, so this list is the one way for the server to reach them.
const Service kChaosCube{Info, Open, History, HeroData, EquipData};

}  // namespace

ChaosCubes::ChaosCubes() {
  MsgChaosCube bronze =
      MakeCube("CUBE_BRONZE", 30,
               {MakeReward("RUNE", 500), Equipment("SWORD_LEG", "Chaos Blade", "LEGEND")});
  bronze.is_discount = true;
  bronze.discount_cost = 20;
  bronze.discount_order = 2;
  MsgChaosCube silver =
      MakeCube("CUBE_SILVER", 60,
               {MakeReward("CARD", 1, "CORVIN"), Equipment("SWORD_LEG", "Chaos Blade", "LEGEND"),
                MakeReward("RUNE", 1000)});
  silver.ticket.count = 2;
  MsgChaosCube gold = MakeCube("CUBE_GOLD", 100, {MakeReward("CARD", 1, "BRENNA")});
  gold.vip_count = 2;
  gold.ticket.count = 1;
  cubes = {bronze, silver, gold};

  // Of each winner only the id is kept: the rest is his books'.
  constexpr const char* kWinners[] = {"lord-isolde",  "lord-brannoc", "lord-garrick", "lord-isolde",
                                      "lord-wulfric", "lord-maren",   "lord-morcant", "lord-baldur",
                                      "lord-cadoc",   "lord-garrick"};
  for (int i = 0; i < std::ssize(kWinners); ++i) {
    MsgChaosCubeWinner& winner = winners.emplace_back();
    winner.member.id = kWinners[i];
    winner.rewards = {MakeReward("RUNE", 500)};
    // The list runs from newest to oldest: the first winner is 10 minutes old, the tenth 100
    // minutes.
    winner.rewarded_ago = 600 * (i + 1);
  }
}

}  // namespace standins
