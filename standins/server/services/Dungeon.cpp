// The dungeons: the list with the free special entries, a party sent in for action points, an entry
// bought with runes, a floor's encounters and the way to the next floor or past several, the boss's
// chests chosen, chosen again for runes and taken, and the ranking of those who got furthest.

#include "standins/server/services/Dungeon.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "messages/Constants.h"
#include "messages/LandMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Goblin.h"
#include "standins/server/services/Prison.h"

namespace standins {
namespace {

constexpr int kBossFloorEvery = 3;
constexpr int kSkipFloors = 5;
constexpr int kRetryRunes = 30;

struct DungeonData {
  const char* id;
  const char* name;
  const char* kind;
  int action_points;
  const char* unit;
  int floor;
  int play_limit;
  int deepest_reached;  // By the world's lords.
};

constexpr DungeonData kDungeons[] = {
    {"CAVE", "Cave of Echoes", "NORMAL", 5, "MELEE", 0, 0, 87},
    {"TOWER", "Sunken Tower", "NORMAL", 8, "RANGE", 0, 0, 60},
    {"HEART", "Heart of Cinders", "NORMAL", 900, "", 0, 0, 30},
    {"ABYSS", "Whispering Abyss", "SPECIAL", 10, "MAGIC", 0, 3, 45},
    {"DEN", "Wyrm's Den", "SPECIAL", 12, "", 0, 0, 45},
};

// An encounter of a floor, what it gives, and how its reward popup tells of it.
struct SpawnData {
  const char* location;
  const char* name;
  const char* desc;
  int action_points;
  const char* gain;
  int amount;
  const char* found;
};

constexpr SpawnData kFloorSpawns[] = {
    {"GOLD", "Buried gold", "", 0, "GOLD", 1500, "The party dug up a buried hoard of gold."},
    {"2001", "Bat roost", "Wings stir in the dark above.", 2, "FOOD", 1200,
     "The bats fled, leaving the stores they had nested in."},
    {"2101", "Old bones", "Someone fell here long ago.", 3, "GOLD", 2000,
     "Beside the old bones lay a fallen adventurer's purse."},
};
constexpr SpawnData kGoblin{
    "GOBLIN", "Goblin Peddler", "He grins and rattles his pack.", 0, "MARKET_GOBLIN", 0, ""};

std::vector<MsgSpawn> NewFloor(int floor) {
  std::vector<MsgSpawn> spawns;
  auto add = [&](const SpawnData& data) {
    MsgSpawn& spawn = spawns.emplace_back();
    spawn.position = static_cast<int>(spawns.size()) - 1;
    spawn.type_location = data.location;
    spawn.name = data.name;
    spawn.desc = data.desc;
    spawn.need_action_point = data.action_points;
    spawn.type_spawn_gain = data.gain;
  };
  for (const SpawnData& data : kFloorSpawns) add(data);
  if (floor % kBossFloorEvery == 2) add(kGoblin);
  return spawns;
}

MsgDevan MakeBoss(const MsgDungeon& dungeon);

// What breaking camp brings home grows with the floor that the party has reached; before the
// first floor there is nothing to bring.
std::vector<MsgReward> EscapeRewards(int floor) {
  if (floor <= 0) return {};
  return {MakeReward("GOLD", 1000 * floor), MakeReward("FOOD", 600 * floor)};
}

// Every third floor is a boss's, who waits until its encounters are gone; the way past him costs
// food and troops.
void SetFloor(DungeonHalls& halls, MsgDungeon& dungeon, int floor) {
  dungeon.floor = floor;
  dungeon.is_set.floor = true;
  dungeon.is_boss_floor = floor % kBossFloorEvery == 0;
  dungeon.is_set.is_boss_floor = true;
  dungeon.is_set.boss_position = false;
  dungeon.is_set.boss = dungeon.is_boss_floor;
  dungeon.boss = dungeon.is_boss_floor ? MakeBoss(dungeon) : MsgDevan{};
  dungeon.skip_dest_floor = dungeon.is_boss_floor ? floor + kSkipFloors : 0;
  dungeon.skip_food_amount = 4000;
  dungeon.resource_rewards = EscapeRewards(floor);
  dungeon.skip_unit_factor = 20;
  halls.spawns[dungeon.dungeon_id] = NewFloor(floor);
  dungeon.original_spawn_count = static_cast<int>(halls.spawns[dungeon.dungeon_id].size());
}

// The party goes down to `floor`, at the game's time of day, which the rankings count from.
void Reach(DungeonHalls& halls, MsgDungeon& dungeon, int floor, int64_t now) {
  SetFloor(halls, dungeon, floor);
  halls.reached_at[dungeon.dungeon_id] = now;
}

// Torvald is the demon that the map shows.
MsgDevan MakeBoss(const MsgDungeon& dungeon) {
  return MakeDevan(dungeon.dungeon_id, "BOSS", "Bone Warden", 10 + dungeon.floor, "TORVALD");
}

bool Camped(const Account& account, const std::string& dungeon_id) {
  return std::ranges::any_of(account.parties,
                             [&](const MsgParty& party) { return party.field_id == dungeon_id; });
}

MsgDungeon& CampedDungeon(Account& account, const std::string& dungeon_id) {
  MsgDungeon& dungeon = account.State<DungeonHalls>().Dungeon(dungeon_id);
  if (!Camped(account, dungeon_id)) throw Refusal{"No party is in that dungeon."};
  return dungeon;
}

bool IsSpecial(const MsgDungeon& dungeon) {
  return dungeon.type_dungeon != g_api_constants.DUNGEON_TYPE_NORMAL;
}

MsgLandDungeonResponse List(Account& account) {
  const DungeonHalls& halls = account.State<DungeonHalls>();
  MsgLandDungeonResponse reply;
  reply.dungeons = halls.dungeons;
  reply.special_play_remain = halls.special_remain;
  reply.special_play_max = halls.special_max;
  reply.special_play_updates_in = halls.special_updates_in;
  reply.special_play_turntime = halls.special_turntime;
  reply.special_play_add_need_rune = halls.special_add_runes;
  reply.is_set.special_play_remain = reply.is_set.special_play_max = true;
  return reply;
}

// A special dungeon takes one of the shared free entries, and counts against its own limit.
MsgLandDungeonpartyResponse Party(Account& account, const MsgLandDungeonpartyRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon = halls.Dungeon(request.dungeon_id);
  if (request.hero_ids.empty()) throw Refusal{"A party needs a hero."};
  if (Camped(account, dungeon.dungeon_id)) throw Refusal{"A party is already in that dungeon."};
  const bool special = IsSpecial(dungeon);
  if (special && halls.special_remain < 1) throw Refusal{"No free entry is left today."};
  if (dungeon.is_set.play_limit && dungeon.play_count >= dungeon.play_limit)
    throw Refusal{"That dungeon has been entered as often as it may be today."};
  account.RequireFree(request.hero_ids);
  account.Spend({.action_points = dungeon.need_ap});
  if (special) --halls.special_remain;
  if (dungeon.is_set.play_limit) {
    ++dungeon.play_count;
    dungeon.is_set.play_count = true;
  }
  MsgParty party;
  party.field_id = party.area_name = dungeon.dungeon_id;
  party.hero_ids = request.hero_ids;
  account.Camp(std::move(party));
  MsgLandDungeonpartyResponse reply;
  for (const std::string& id : request.hero_ids) {
    MsgHero& hero = account.Hero(id);
    hero.is_pioneering = true;
    reply.party_heroes.push_back(hero);
  }
  // A party sent in again stands on the floor that an earlier one reached: no floor is new.
  if (dungeon.floor >= 1 && halls.reached_at.contains(dungeon.dungeon_id)) {
    SetFloor(halls, dungeon, dungeon.floor);
  } else {
    Reach(halls, dungeon, std::max(dungeon.floor, 1), account.now);
  }
  reply.parties = account.parties;
  reply.is_set.parties = true;
  reply.lord = account.lord;
  reply.dungeon = dungeon;
  return reply;
}

MsgLandDungeonplayaddResponse PlayAdd(Account& account,
                                      const MsgLandDungeonplayaddRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon = halls.Dungeon(request.dungeon_id);
  if (!IsSpecial(dungeon)) throw Refusal{"Regular dungeons need no bought entry."};
  account.Spend({.runes = halls.special_add_runes});
  ++halls.special_remain;
  MsgLandDungeonplayaddResponse reply;
  reply.lord = account.lord;
  reply.dungeon = dungeon;
  return reply;
}

MsgLandDungeonspawnsResponse Spawns(Account& account, const MsgLandDungeonspawnsRequest& request) {
  MsgDungeon& dungeon = CampedDungeon(account, request.dungeon_id);
  MsgLandDungeonspawnsResponse reply;
  reply.dungeon = dungeon;
  reply.spawns = account.State<DungeonHalls>().spawns[dungeon.dungeon_id];
  reply.prison_info = PrisonInfo(account);
  return reply;
}

// What an item or a currency of the lord stands at, for a gain's before and after.
int Held(Account& account, const MsgReward& reward) {
  if (reward.type_reward == "ITEM") return account.Item(reward.id).count;
  if (reward.type_reward == "GOLD") return account.lord.gold;
  if (reward.type_reward == "FOOD") return account.lord.food;
  if (reward.type_reward == "RUNE") return account.lord.rune;
  return 0;
}

// The goblin's deal, as the player chose it in his window: one of his exchanges, his supplies for
// the party's troops, or a unique piece taken apart for evolution stones.
void MakeGoblinDeal(Account& account, const MsgDungeon& dungeon,
                    const std::vector<std::string>& deal, MsgPioneerGain& gain) {
  GoblinPeddler& goblin = account.State<GoblinPeddler>();
  const std::string& kind = deal.front();
  const std::string choice = deal.size() > 1 ? deal[1] : std::string();
  if (kind == "TRADE") {
    const MsgTrade& trade = Find(goblin.trades, &MsgTrade::trade_id, choice, "exchange");
    const MsgCost& price = trade.need_item;
    const MsgReward& reward = trade.reward_item;
    account.SpendItem(price.cost_id, price.need_count);
    // An item shows as the goblin's ticket; gold, food or runes as themselves.
    const bool item = reward.type_reward == "ITEM";
    gain.type_spawn_gain = item ? "TRADE_GOBLIN" : reward.type_reward;
    gain.ticket_type = item ? reward.id : std::string();
    gain.before_gain = Held(account, reward);
    account.Give(reward);
    gain.after_gain = Held(account, reward);
    gain.gain_amount = reward.value;
    gain.message = fmt::format("The goblin took {} x{} and gave you {} x{}.", price.cost_name,
                               price.need_count, reward.name, reward.value);
  } else if (kind == "SUPPLY") {
    account.Spend({.gold = goblin.supply_cost});
    gain.type_spawn_gain = "SUPPLY_GOBLIN";
    for (const MsgParty& party : account.parties) {
      if (party.field_id != dungeon.dungeon_id) continue;
      for (const std::string& id : party.hero_ids) {
        MsgHero& hero = account.Hero(id);
        hero.unit_count =
            std::min(hero.unit_max, hero.unit_count + hero.unit_max * goblin.supply_percent / 100);
        gain.party_heroes.push_back(hero);
      }
    }
    gain.message = fmt::format("The goblin's supplies brought the party's troops up by {}%.",
                               goblin.supply_percent);
  } else if (kind == "DISMANTLE") {
    auto& pieces = goblin.dismantles;
    const auto piece = std::ranges::find(
        pieces, choice, [](const MsgDismantle& each) { return each.need_item.equip_id; });
    if (piece == pieces.end()) throw Refusal{"The goblin has no such piece to take apart."};
    MsgReward stones = piece->reward_item;
    stones.value = piece->reward_min;
    gain.type_spawn_gain = "DISMANTLE_GOBLIN";
    gain.ticket_type = stones.id;
    gain.before_gain = Held(account, stones);
    account.Give(stones);
    gain.after_gain = Held(account, stones);
    gain.gain_amount = stones.value;
    gain.message = fmt::format("The goblin took {} apart and gave you {} x{}.",
                               piece->need_item.name, account.Item(stones.id).name, stones.value);
    pieces.erase(piece);
  } else {
    throw Refusal{"The goblin knows no such deal."};
  }
}

MsgLandDungeonpioneerResponse Pioneer(Account& account,
                                      const MsgLandDungeonpioneerRequest& request) {
  MsgDungeon& dungeon = CampedDungeon(account, request.dungeon_id);
  std::vector<MsgSpawn>& spawns = account.State<DungeonHalls>().spawns[dungeon.dungeon_id];
  const auto spawn = std::ranges::find(spawns, request.position, &MsgSpawn::position);
  if (spawn == spawns.end()) throw Refusal{"Nothing is left to explore there."};
  const SpawnData* data = &kGoblin;
  for (const SpawnData& each : kFloorSpawns) {
    if (spawn->type_location == each.location) data = &each;
  }
  MsgLandDungeonpioneerResponse reply;
  MsgPioneerGain& gain = reply.gain;
  gain.type_spawn_gain = data->gain;
  if (data == &kGoblin) {
    if (request.param_ids.empty()) throw Refusal{"The goblin waits for a deal."};
    MakeGoblinDeal(account, dungeon, request.param_ids, gain);
  } else {
    account.Spend({.action_points = data->action_points});
    gain.gain_amount = data->amount;
    gain.message = data->found;
    int& stock = std::string_view(data->gain) == "GOLD" ? account.lord.gold : account.lord.food;
    gain.before_gain = stock;
    account.Give(MakeReward(data->gain, data->amount));
    gain.after_gain = stock;
  }
  spawns.erase(spawn);
  if (!request.hero_id.empty()) reply.hero = account.Hero(request.hero_id);
  reply.lord = account.lord;
  return reply;
}

// Down to the next floor, leaving what is not explored behind; a boss bars the way.
MsgLandDungeonproceedResponse Proceed(Account& account,
                                      const MsgLandDungeonproceedRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon = CampedDungeon(account, request.dungeon_id);
  if (dungeon.is_set.boss) throw Refusal{"The floor's boss bars the way."};
  Reach(halls, dungeon, dungeon.floor + 1, account.now);
  MsgLandDungeonproceedResponse reply;
  reply.dungeon = dungeon;
  reply.spawns = halls.spawns[dungeon.dungeon_id];
  return reply;
}

// The party gives up `percent` of its full troops, each hero the share that its own full troops
// make of them, the front heroes' first where the shares leave a rest or a hero has too few; the
// hit points go with the troops. Returns the party's heroes as they are left.
std::vector<MsgHero> PayTroops(Account& account, const std::string& dungeon_id, int percent) {
  const auto party = std::ranges::find(account.parties, dungeon_id, &MsgParty::field_id);
  std::vector<MsgHero*> heroes;
  int full = 0;
  int held = 0;
  for (const std::string& id : party->hero_ids) {
    MsgHero& hero = *heroes.emplace_back(&account.Hero(id));
    full += hero.original_unit_max;
    held += hero.unit_count;
  }
  int owed = (full * percent + 99) / 100;
  if (owed > held) throw Refusal{"The party has too few troops left to pass by."};
  const int total = owed;
  const auto give = [&](MsgHero& hero, int count) {
    const int given = std::min({count, hero.unit_count, owed});
    owed -= given;
    hero.unit_count -= given;
  };
  for (MsgHero* hero : heroes) give(*hero, full > 0 ? total * hero->original_unit_max / full : 0);
  for (MsgHero* hero : heroes) give(*hero, owed);
  std::vector<MsgHero> left;
  for (MsgHero* hero : heroes) {
    if (hero->unit_max > 0) hero->hp_64 = hero->hp_max_64 * hero->unit_count / hero->unit_max;
    left.push_back(*hero);
  }
  return left;
}

MsgLandDungeonskipResponse Skip(Account& account, const MsgLandDungeonskipRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon = CampedDungeon(account, request.dungeon_id);
  if (dungeon.skip_dest_floor == 0) throw Refusal{"This floor cannot be passed by."};
  account.Spend({.food = dungeon.skip_food_amount});
  MsgLandDungeonskipResponse reply;
  reply.party_heroes = PayTroops(account, request.dungeon_id, dungeon.skip_unit_factor);
  Reach(halls, dungeon, dungeon.skip_dest_floor, account.now);
  reply.lord = account.lord;
  reply.dungeon = dungeon;
  reply.spawns = halls.spawns[dungeon.dungeon_id];
  return reply;
}

MsgDungeon& ChestDungeon(Account& account, const std::string& dungeon_id, std::string_view status) {
  MsgDungeon& dungeon = CampedDungeon(account, dungeon_id);
  if (dungeon.status_dungeon != status) throw Refusal{"There is no chest to open here."};
  return dungeon;
}

MsgLandDungeonchoiceResponse Choice(Account& account, const MsgLandDungeonchoiceRequest& request) {
  MsgDungeon& dungeon =
      ChestDungeon(account, request.dungeon_id, g_api_constants.DUNGEON_STATUS_REWARD);
  if (request.reward_index < 0 || request.reward_index >= std::ssize(dungeon.boss_rewards))
    throw Refusal{"There is no such chest."};
  dungeon.reward_index = request.reward_index;
  dungeon.is_set.reward_index = true;
  dungeon.status_dungeon = g_api_constants.DUNGEON_STATUS_RECEIVE;
  MsgLandDungeonchoiceResponse reply;
  reply.dungeon = dungeon;
  return reply;
}

MsgLandDungeonretryResponse Retry(Account& account, const MsgLandDungeonretryRequest& request) {
  MsgDungeon& dungeon =
      ChestDungeon(account, request.dungeon_id, g_api_constants.DUNGEON_STATUS_RECEIVE);
  account.Spend({.runes = dungeon.reward_refresh_rune});
  dungeon.status_dungeon = g_api_constants.DUNGEON_STATUS_REWARD;
  std::ranges::rotate(dungeon.boss_rewards, dungeon.boss_rewards.begin() + 1);
  dungeon.reward_refresh_rune += kRetryRunes;
  MsgLandDungeonretryResponse reply;
  reply.lord = account.lord;
  reply.dungeon = dungeon;
  return reply;
}

// The chosen chest's reward is booked, and the party goes on to the next floor.
MsgLandDungeonreceiveResponse Receive(Account& account,
                                      const MsgLandDungeonreceiveRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon =
      ChestDungeon(account, request.dungeon_id, g_api_constants.DUNGEON_STATUS_RECEIVE);
  account.Give(dungeon.boss_rewards.at(static_cast<size_t>(dungeon.reward_index)));
  dungeon.status_dungeon = g_api_constants.DUNGEON_STATUS_NORMAL;
  dungeon.boss_rewards.clear();
  dungeon.is_set.reward_index = false;
  Reach(halls, dungeon, dungeon.floor + 1, account.now);
  MsgLandDungeonreceiveResponse reply;
  reply.lord = account.lord;
  reply.dungeon = dungeon;
  reply.parties = account.parties;
  reply.is_set.parties = true;
  reply.spawns = halls.spawns[dungeon.dungeon_id];
  reply.prison_info = PrisonInfo(account);
  return reply;
}

// How long ago the player's party reached the floor that it stands on; nothing before it did.
int PlayersTimeSince(Account& account, const std::string& dungeon_id) {
  const auto& reached = account.State<DungeonHalls>().reached_at;
  const auto at = reached.find(dungeon_id);
  return at == reached.end() ? 0 : static_cast<int>(std::max<int64_t>(account.now - at->second, 0));
}

// Those who got furthest: the world's lords by the deepest floor that each has reached, and the
// player by the floor that his party stands on; of those on one floor, the first to reach it.
MsgRankingDungeonResponse Ranking(Account& account, const MsgRankingDungeonRequest& request) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  const MsgDungeon& dungeon = halls.Dungeon(request.dungeon_id);
  const World& world = account.State<World>();
  const int64_t since_opened = std::max<int64_t>(account.now - halls.opened_at, 0);
  std::vector<int64_t> floors = {dungeon.floor};
  std::vector<int64_t> agos = {PlayersTimeSince(account, dungeon.dungeon_id)};
  for (const DungeonHalls::Reached& lord : halls.lords_reached.at(dungeon.dungeon_id)) {
    floors.push_back(lord.floor);
    agos.push_back(lord.ago + since_opened);
  }
  // A deeper floor first, then the longer ago; no time here reaches a year.
  constexpr int64_t kYear = int64_t{365} * 24 * 60 * 60;
  std::vector<int64_t> scores;
  for (size_t i = 0; i < floors.size(); ++i) {
    scores.push_back(floors[i] * kYear + std::min(agos[i], kYear - 1));
  }
  MsgRankingDungeonResponse reply;
  for (const auto [entry, rank] :
       Ladder(scores).Page(request.rank, std::clamp(request.page_size, 1, 10), 0)) {
    MsgDungeonRanker& ranker = reply.rankers.emplace_back();
    MsgLegionMember& member = ranker.legion_member;
    member = entry == 0 ? LordAsMember(account.lord) : world.lords[entry - 1].lord;
    member.rank = rank;
    ranker.last_floor = static_cast<int>(floors[entry]);
    ranker.cleared_ago = static_cast<int>(agos[entry]);
    ranker.is_winner = rank <= 3;
  }
  return reply;
}

const Service kDungeon{List, Party,  PlayAdd, Spawns,  Pioneer, Proceed,
                       Skip, Choice, Retry,   Receive, Ranking};

}  // namespace

DungeonHalls::DungeonHalls(Account& account) : opened_at(account.now) {
  // A lord of the world has gone the deeper in each dungeon the higher his level, by dice of the
  // dungeon's own, the same at every start.
  const World& world = account.State<World>();
  for (const DungeonData& data : kDungeons) {
    std::vector<Reached>& reached = lords_reached[data.id];
    std::mt19937 dice(World::kSeed + static_cast<uint32_t>(&data - kDungeons + 1) * 7919);
    for (const World::Lord& lord : world.lords) {
      constexpr int kTopLevel = 60;
      const int share = 60 + static_cast<int>(dice() % 41);  // Percent of what his level allows.
      const int boss_floors = data.deepest_reached / kBossFloorEvery *
                              std::min(lord.lord.level, kTopLevel) * share / (kTopLevel * 100);
      reached.push_back({std::max(boss_floors, 1) * kBossFloorEvery,
                         static_cast<int64_t>(10 * 60 + dice() % (3 * 24 * 60 * 60))});
    }
  }
  for (const DungeonData& data : kDungeons) {
    MsgDungeon& dungeon = dungeons.emplace_back();
    dungeon.dungeon_id = data.id;
    dungeon.name = data.name;
    dungeon.type_dungeon = data.kind;
    dungeon.need_ap = data.action_points;
    dungeon.is_set.need_ap = true;
    dungeon.type_unit = data.unit;
    dungeon.unit_bonus_factor = 20;
    dungeon.floor = data.floor;
    dungeon.is_set.floor = true;
    dungeon.need_grade = "NORMAL";
    dungeon.status_dungeon = g_api_constants.DUNGEON_STATUS_NORMAL;
    dungeon.resource_rewards = EscapeRewards(data.floor);
    if (data.play_limit > 0) {
      dungeon.play_limit = dungeon.base_play_limit = data.play_limit;
      dungeon.is_set.play_limit = dungeon.is_set.play_count = true;
    }
  }
}

MsgDungeon& DungeonHalls::Dungeon(const std::string& dungeon_id) {
  return Find(dungeons, &MsgDungeon::dungeon_id, dungeon_id, "dungeon");
}

void DungeonHalls::SetFloor(const std::string& dungeon_id, int floor) {
  standins::SetFloor(*this, Dungeon(dungeon_id), floor);
}

void AfterDungeonBossFight(Account& account, const std::string& dungeon_id) {
  DungeonHalls& halls = account.State<DungeonHalls>();
  MsgDungeon& dungeon = halls.Dungeon(dungeon_id);
  dungeon.boss = {};
  dungeon.is_set.boss = false;
  dungeon.status_dungeon = g_api_constants.DUNGEON_STATUS_REWARD;
  dungeon.boss_rewards = {MakeReward("GOLD", 20000), MakeReward("RUNE", 40),
                          MakeReward("FOOD", 15000)};
  dungeon.boss_rewards[0].name = "Gold";
  dungeon.boss_rewards[1].name = "Runes";
  dungeon.boss_rewards[2].name = "Food";
  dungeon.reward_refresh_rune = kRetryRunes;
  dungeon.is_set.reward_index = false;
}

}  // namespace standins
