// The world map: the lands and their fields, a party camped on a field, the encounters that it
// explores, the gauge that they fill, and the field's boss once the gauge is full. Each round of a
// field starts with a fresh set of encounters.

#include "standins/server/services/WorldMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/HeroLists.h"
#include "standins/server/services/Prison.h"

namespace standins {
namespace {

// The handlers work on the account's WorldLands in place and answer with copies, so a reply shows
// the field as it stood when it was filled in. SetParty puts a camp on a field, and Spawns,
// Pioneer, Proceed and Refresh refuse the call through RequireParty without one. Pioneer uses up
// encounters and fills the gauge; Proceed then brings out the boss or deals a new round, and
// NextRound empties the gauge once the boss has fallen. The fixed tables supply the starting state
// and the gains, and play never changes them.
constexpr int kPioneerMax = 100;
// NewRound reads this many rows from the start of kSpawns, which has six, so a higher number needs
// more rows or it reads past the table's end.
constexpr int kSpawnsPerRound = 6;
constexpr int kRefreshCost = 1200;
constexpr int kInvaderSeconds = 30 * 60;  // Until the raiders move on by themselves.

struct FieldData {
  const char* id;
  const char* name;
  // Where the gauge stands for a new account: Tidewater Flats begins at 40 of 100, so 60 more
  // points fill it.
  int pioneer_point;
  bool locked;
  const char* reward_kind;
  int reward;
};

struct LandData {
  const char* id;
  const char* name;
  bool locked;
  std::vector<FieldData> fields;
};

// Built on the first call and kept until the program ends. The WorldLands constructor copies it
// into each account, so a change made in play stays with that account.
const std::vector<LandData>& Lands() {
  static const std::vector<LandData> lands{
      {"COAST",
       "Coast",
       false,
       {{"COAST_1", "Tidewater Flats", 40, false, "GOLD", 12000},
        {"COAST_2", "Saltmarsh Reach", 0, false, "FOOD", 9000},
        {"COAST_3", "Wreckers' Cove", 0, true, "RUNE", 30},
        {"COAST_4", "Lighthouse Point", 0, true, "GOLD", 20000}}},
      {"PLAIN",
       "Plain",
       false,
       {{"PLAIN_1", "Goldengrass", 0, false, "FOOD", 15000},
        {"PLAIN_2", "Millers' Crossing", 0, true, "GOLD", 18000}}},
      {"DESERT", "Desert", true, {}},
      {"FOREST", "Forest", true, {}},
      {"MOUNTAIN", "Mountain", true, {}},
  };
  return lands;
}

// An ordinary encounter, a treasure, what each gives, and how its reward popup tells of it. With
// what is added about the hero chosen, a report keeps to the three lines that the popup has room
// for between its icon and its lower edge.
struct SpawnData {
  // Also the key by which DataOf finds the row again, so no two rows may share it.
  const char* location;
  const char* name;
  const char* desc;
  int action_points;
  const char* gain;
  int amount;
  int pioneer_points;
  const char* found;
  bool wakes_invader = false;  // Raiders follow its gold back, and camp on the field.
};

constexpr SpawnData kSpawns[] = {
    {"SILVER", "Silver cache", "", 0, "GOLD", 800, 10,
     "The party found a cache of old silver, and changed it for gold."},
    {"1901", "Wolf den", "A pack of wolves has its lair here.", 3, "UNIT", 30, 15,
     "The party drove off the wolves, and the hunters who tracked them came along."},
    {"GOLD", "Buried gold", "", 0, "GOLD", 2500, 10, "The party dug up a buried hoard of gold."},
    {"1903", "Nomad camp", "Travellers trade their tales.", 2, "FOOD", 1500, 15,
     "The nomads shared their stores with the party."},
    {"1905", "Old oak", "Something glints among the roots.", 2, "GOLD", 1200, 15,
     "The party found gold among the old oak's roots.", true},
    {"2101", "Bone field", "The dead keep their secrets.", 4, "STAT_POW", 1, 20,
     "Among the bones lay an old warrior's training notes."},
};

// The most power bonus that a hero of the growth policy can hold.
int MostPowerBonus(const MsgSetting& setting, const MsgHero& hero) {
  const auto& policies = setting.growth_policies;
  const auto policy =
      std::ranges::find(policies, hero.type_growth_policy, &MsgGrowthPolicy::type_growing);
  // A hero whose policy the settings do not list has a limit of 0, and so learns nothing in
  // Pioneer.
  return policy == policies.end() ? 0 : policy->max_bonus_stat.power;
}

// The amount, the points and the found text are not copied into the spawn; Pioneer gets them back
// from the table through DataOf.
MsgSpawn MakeSpawn(const SpawnData& data, int position) {
  MsgSpawn spawn;
  spawn.position = position;
  spawn.type_location = data.location;
  spawn.name = data.name;
  spawn.desc = data.desc;
  spawn.need_action_point = data.action_points;
  spawn.type_spawn_gain = data.gain;
  return spawn;
}

// The first row with the spawn's location wins. A location that is not in the table, as an edited
// spawn may have, counts as the first row, the silver cache.
const SpawnData& DataOf(const MsgSpawn& spawn) {
  for (const SpawnData& data : kSpawns) {
    if (spawn.type_location == data.location) return data;
  }
  return kSpawns[0];
}

// Deals the table's rows in order, so every round holds the same encounters, at positions 0 to 5.
std::vector<MsgSpawn> NewRound() {
  std::vector<MsgSpawn> spawns;
  for (int i = 0; i < kSpawnsPerRound; ++i) spawns.push_back(MakeSpawn(kSpawns[i], i));
  return spawns;
}

// Torvald is the demon that the map shows.
MsgDevan MakeBoss(const MsgField& field) {
  return MakeDevan(field.field_id, "BOSS", "Drowned King", 12 + field.round, "TORVALD");
}

// The number after the name rises with the field's round: 9 in the first and 10 in the second,
// against 13 and 14 for the boss.
MsgDevan MakeInvader(const MsgField& field) {
  MsgDevan invader =
      MakeDevan(field.field_id, "DEVAN", "Grave Robbers", 8 + field.round, "GARRICK");
  // The same span as the task that WakeInvader starts, so the stay shown and the task's end agree.
  invader.expires_in = kInvaderSeconds;
  return invader;
}

MsgLandIndexResponse Index(Account& account) {
  const WorldLands& world = account.State<WorldLands>();
  MsgLandIndexResponse reply;
  reply.lord = account.lord;
  for (const Land& land : world.lands) reply.area_simples.push_back(land.area);
  reply.is_dungeon_locked = world.dungeon_locked;
  reply.is_set.is_dungeon_locked = true;
  return reply;
}

MsgLandAreaResponse Area(Account& account, const MsgLandAreaRequest& request) {
  std::vector<Land>& lands = account.State<WorldLands>().lands;
  const auto found = std::ranges::find_if(
      lands, [&](const Land& each) { return each.area.area_id == request.area_id; });
  if (found == lands.end()) throw Refusal{"There is no land \"" + request.area_id + "\"."};
  const Land& land = *found;
  if (land.area.is_locked) throw Refusal{"That land is still closed."};
  MsgLandAreaResponse reply;
  reply.fields = land.fields;
  reply.lord = account.lord;
  return reply;
}

std::vector<MsgHero> HeroesOf(Account& account, const MsgParty& party) {
  std::vector<MsgHero> heroes;
  for (const std::string& id : party.hero_ids) heroes.push_back(account.Hero(id));
  return heroes;
}

MsgLandSetpartyResponse SetParty(Account& account, const MsgLandSetpartyRequest& request) {
  MsgField& field = account.State<WorldLands>().Field(request.field_id);
  if (field.is_locked) throw Refusal{"That field is still closed."};
  if (request.hero_ids.empty()) throw Refusal{"A party needs a hero."};
  // A hero lent by another lord camps with the party, and stays on loan until the
  // party goes home.
  std::optional<MsgHero> lent;
  if (!request.support_lord_id.empty()) lent = LentHero(account, request.support_lord_id);
  // Stands before the old camp is broken up, so that a refusal here leaves the parties as they
  // were.
  account.RequireFree(request.hero_ids, field.field_id);
  MsgLandSetpartyResponse reply;
  const auto camped = std::ranges::find(account.parties, field.field_id, &MsgParty::field_id);
  if (camped != account.parties.end()) {
    // A copy, because the camp is broken up on the next line while its hero ids are still needed
    // for the reply.
    const MsgParty previous = *camped;
    account.BreakCamp(camped);
    reply.previous_heroes = HeroesOf(account, previous);
  }
  MsgParty camp;
  camp.field_id = field.field_id;
  // The roster writes a party's name as it stands and the hero's page looks it up: the field's own
  // name reads the same in both, and the texts hold it under itself.
  camp.area_name = field.name;
  camp.hero_ids = request.hero_ids;
  MsgParty& party = account.Camp(std::move(camp));
  reply.new_heroes = HeroesOf(account, party);
  if (lent) {
    // An earlier loan of the same hero goes first, so the supporters hold him once, as he was lent
    // this time.
    std::erase_if(account.supporters, [&](const MsgHero& one) { return one.id == lent->id; });
    account.supporters.push_back(*lent);
    // The id joins the party only after HeroesOf has gathered new_heroes, so the hero enters that
    // list once, by the line below.
    party.hero_ids.push_back(lent->id);
    reply.new_heroes.push_back(*lent);
  }
  // Copied last, so that the party in the reply already has the lent hero in it.
  reply.parties = account.parties;
  reply.lord = account.lord;
  return reply;
}

void RequireParty(const Account& account, const std::string& field_id) {
  const bool camped = std::ranges::any_of(
      account.parties, [&](const MsgParty& party) { return party.field_id == field_id; });
  if (!camped) throw Refusal{"No party is camped on that field."};
}

MsgLandSpawnsResponse Spawns(Account& account, const MsgLandSpawnsRequest& request) {
  WorldLands& world = account.State<WorldLands>();
  RequireParty(account, request.field_id);
  MsgLandSpawnsResponse reply;
  reply.field = world.Field(request.field_id);
  reply.spawns = world.Spawns(request.field_id);
  reply.prison_info = PrisonInfo(account);
  return reply;
}

MsgLandPioneerResponse Pioneer(Account& account, const MsgLandPioneerRequest& request) {
  WorldLands& world = account.State<WorldLands>();
  RequireParty(account, request.field_id);
  MsgField& field = world.Field(request.field_id);
  std::vector<MsgSpawn>& spawns = world.Spawns(request.field_id);
  // Searched for by position, not used as an index: once position 2 is explored, position 3 stands
  // at index 2.
  const auto spawn = std::ranges::find(spawns, request.position, &MsgSpawn::position);
  if (spawn == spawns.end()) throw Refusal{"Nothing is left to explore there."};
  // Refers to the fixed table and not to the spawn, so it stays valid when the spawn is erased
  // below.
  const SpawnData& data = DataOf(*spawn);
  account.Spend({.action_points = data.action_points});

  MsgLandPioneerResponse reply;
  MsgPioneerGain& gain = reply.gain;
  gain.type_spawn_gain = data.gain;
  gain.gain_amount = data.amount;
  gain.message = data.found;
  const int before = field.pioneer_point;
  // The gauge stops at its maximum, and the reply tells only what was really added. Tidewater
  // Flats at 90 gains 20 from the bone field: the gauge goes to 100, and added_pioneer_point is
  // 10.
  field.pioneer_point =
      std::min(field.pioneer_point + data.pioneer_points, field.pioneer_point_max);
  gain.added_pioneer_point = field.pioneer_point - before;
  gain.pioneer_point_percent = field.pioneer_point * 100 / field.pioneer_point_max;
  if (gain.type_spawn_gain == "GOLD" || gain.type_spawn_gain == "FOOD") {
    // A reference to the lord's own stock, so that reading it again after Give yields the new
    // total; a copy would still hold the old one.
    int& stock = gain.type_spawn_gain == "GOLD" ? account.lord.gold : account.lord.food;
    gain.before_gain = stock;
    MsgReward reward;
    reward.type_reward = gain.type_spawn_gain;
    reward.value = data.amount;
    account.Give(reward);
    gain.after_gain = stock;
  } else if (gain.type_spawn_gain == "UNIT" && !request.hero_id.empty()) {
    // The troops join the hero chosen, as far as his ranks have room.
    MsgHero& hero = account.Hero(request.hero_id);
    gain.before_gain = hero.unit_count;
    // With 980 of 1000 troops, 30 more fill the ranks to 1000, and the message tells of the 20 who
    // joined.
    hero.unit_count = std::min(hero.unit_count + data.amount, hero.unit_max);
    gain.after_gain = hero.unit_count;
    const int joined = gain.after_gain - gain.before_gain;
    gain.message += joined > 0 ? fmt::format(" {} troops joined {}.", joined, hero.name)
                               : fmt::format(" {}'s ranks are full: no troops joined.", hero.name);
  } else if (gain.type_spawn_gain == "STAT_POW" && !request.hero_id.empty()) {
    // The hero chosen learns from them, as far as his growth allows.
    MsgHero& hero = account.Hero(request.hero_id);
    gain.before_gain = hero.pow_bonus;
    // The room left under the limit, at most the amount found. A bonus already above the limit
    // gives a negative room, which the clamp lifts to 0 so that no power is taken away.
    const int raised =
        std::clamp(MostPowerBonus(account.setting, hero) - hero.pow_bonus, 0, data.amount);
    hero.pow_bonus += raised;
    // The hero's power counts the bonus in, so both rise by the same step.
    hero.pow += raised;
    gain.after_gain = hero.pow_bonus;
    gain.message += raised > 0 ? fmt::format(" {}'s power rose by {}.", hero.name, raised)
                               : fmt::format(" {} can learn no more power.", hero.name);
  }
  // Raiders already on the field stay as they are: waking new ones would overwrite them and start
  // a second task for the same field.
  if (data.wakes_invader && !field.is_set.devan_invader) {
    reply.invader_task = WakeInvader(account, field);
    reply.is_set.invader_task = true;
    reply.devan_invader = field.devan_invader;
    reply.is_set.devan_invader = true;
    gain.message +=
        fmt::format(" {} followed its gleam, and now camp on the field.", field.devan_invader.name);
  }
  // Ends the use of this iterator, and makes a second call for the same position a refusal.
  spawns.erase(spawn);
  field.spawn_count = static_cast<int>(spawns.size());
  field.is_set.spawn_count = true;
  // Copied after the gain, so the reply shows the hero with his new troops or power.
  if (!request.hero_id.empty()) reply.hero = account.Hero(request.hero_id);
  reply.lord = account.lord;
  return reply;
}

// With a full gauge the boss comes out; without, a new round of encounters.
MsgLandFieldproceedResponse Proceed(Account& account, const MsgLandFieldproceedRequest& request) {
  WorldLands& world = account.State<WorldLands>();
  RequireParty(account, request.field_id);
  MsgField& field = world.Field(request.field_id);
  std::vector<MsgSpawn>& spawns = world.Spawns(request.field_id);
  // Refused only while the gauge is short and encounters are left. A whole round gives 85 points,
  // so a field that starts at 0 needs a second round, while Tidewater Flats, from 40, can fill in
  // its first.
  if (field.pioneer_point < field.pioneer_point_max && !spawns.empty())
    throw Refusal{"There is still more to explore."};
  if (field.pioneer_point >= field.pioneer_point_max) {
    // An empty name means that no boss is out. Asking again with a full gauge keeps the one who
    // stands there instead of replacing him.
    if (field.field_boss.name.empty()) field.field_boss = MakeBoss(field);
  } else {
    // Writes through the reference into the account's own list. The gauge keeps its points from
    // the round before.
    spawns = NewRound();
    field.spawn_count = static_cast<int>(spawns.size());
  }
  MsgLandFieldproceedResponse reply;
  reply.field = field;
  reply.spawns = spawns;
  return reply;
}

MsgLandRefreshResponse Refresh(Account& account, const MsgLandRefreshRequest& request) {
  WorldLands& world = account.State<WorldLands>();
  RequireParty(account, request.field_id);
  MsgField& field = world.Field(request.field_id);
  // Free refreshes are used up first, and food is asked for only when none is left. Either way the
  // gauge keeps its points.
  if (account.lord.free_land_refresh_count > 0) {
    --account.lord.free_land_refresh_count;
  } else {
    // Comes before the new round is dealt, so that a refusal to pay leaves the old encounters in
    // place.
    account.Spend({.food = field.refresh_cost});
  }
  std::vector<MsgSpawn>& spawns = world.Spawns(request.field_id);
  spawns = NewRound();
  field.spawn_count = static_cast<int>(spawns.size());
  MsgLandRefreshResponse reply;
  reply.field = field;
  reply.spawns = spawns;
  reply.lord_simple = account.lord;
  return reply;
}

// The handlers are local to this namespace, so this list is their only way out: a new one must be
// named here to be reached.
const Service kWorldMap{Index, Area, SetParty, Spawns, Pioneer, Proceed, Refresh};

}  // namespace

WorldLands::WorldLands(Account& /*account*/) {
  for (const LandData& data : Lands()) {
    // This reference, like the field's below, holds only until the next emplace_back on the same
    // vector, which may move its elements; each is used within its own pass.
    Land& land = lands.emplace_back();
    land.area.area_id = data.id;
    land.area.name = data.name;
    land.area.is_locked = data.locked;
    for (const FieldData& field_data : data.fields) {
      MsgField& field = land.fields.emplace_back();
      field.field_id = field_data.id;
      field.name = field_data.name;
      field.pioneer_point = field_data.pioneer_point;
      field.is_set.pioneer_point = true;
      field.pioneer_point_max = kPioneerMax;
      field.is_locked = field_data.locked;
      field.round = 1;
      field.type_clear_reward = field_data.reward_kind;
      field.clear_reward_amount = field_data.reward;
      field.refresh_cost = kRefreshCost;
      field.original_spawn_count = kSpawnsPerRound;
      // A closed field gets no encounters and no count of them, so whatever opens it later must
      // deal its first round.
      if (field.is_locked) continue;
      spawns[field.field_id] = NewRound();
      field.spawn_count = kSpawnsPerRound;
    }
  }
}

// Overwrites any raiders already on the field, so a caller who wants to keep them checks the flag
// first, as Pioneer does. The task carries the field's id, which ties its end to the field.
MsgTask WakeInvader(Account& account, MsgField& field) {
  field.devan_invader = MakeInvader(field);
  field.is_set.devan_invader = true;
  return account.StartTask("INVADER", field.field_id, "", kInvaderSeconds);
}

// The pointer leads into the account's own lists: changes through it last, and it is good only
// until a land or field is added or removed.
MsgField* WorldLands::FindField(const std::string& field_id) {
  for (Land& land : lands) {
    for (MsgField& field : land.fields) {
      if (field.field_id == field_id) return &field;
    }
  }
  return nullptr;
}

MsgField& WorldLands::Field(const std::string& field_id) {
  if (MsgField* field = FindField(field_id)) return *field;
  throw Refusal{"There is no field \"" + field_id + "\"."};
}

// The round rises first, and the next boss and raiders are made from it. Raiders still camped on
// the field are left alone.
void WorldLands::NextRound(MsgField& field) {
  ++field.round;
  field.pioneer_point = 0;
  // Clears the name too, which lets Proceed bring out the next boss once the gauge is full again.
  field.field_boss = {};
  std::vector<MsgSpawn>& round = spawns[field.field_id] = NewRound();
  field.spawn_count = static_cast<int>(round.size());
}

std::vector<MsgSpawn>& WorldLands::Spawns(const std::string& field_id) {
  // Called for its refusal alone: without it, the lookup below would quietly add an empty list for
  // an unknown id.
  Field(field_id);
  return spawns[field_id];
}

}  // namespace standins
