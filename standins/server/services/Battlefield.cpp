// The legion battlefield: the hub's events, both legions' members, reconnaissance of the enemy,
// the fortress, the raid with its rewards, and the rankings of legions, lords and arena players.

#include "standins/server/services/Battlefield.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Champs.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/LegionHome.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

// Keeps the state of the legion war and answers the calls about it. The constructor sets up both
// legions, the fortress and a raid already under way; after that, handlers call Tally to refresh
// medals and places and CatchUpRaid to bring the raid up to the present before they read either. A
// raid attack comes in two steps: StrikeRaid works out the blow, and AfterRaidFight pays for it
// and records it. Rankings are built afresh from the field and the world, with the player's legion
// and the player at index 0, and much of the code relies on that position.
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;
constexpr int kRaidLife = 6 * kHour;
constexpr int kTrophiesToday = 9;
constexpr int kOwnMedalsToday = 4;

// Each entry's place, by its id.
template <typename Entry>
std::map<std::string, int, std::less<>> Places(const std::vector<Entry>& entries,
                                               const std::vector<int64_t>& scores) {
  // Entries and scores must have the same order and length, since the ladder hands back indexes
  // into them. The page starts at first place and is as long as the list, so it spans the whole
  // ladder.
  std::map<std::string, int, std::less<>> places;
  const int count = static_cast<int>(entries.size());
  for (const auto [entry, rank] : Ladder(scores).Page(1, count, 0)) {
    places.emplace(entries[entry].id, rank);
  }
  return places;
}

MsgLegion MakeLegion(std::string id, std::string name, std::string leader, int members) {
  MsgLegion legion;
  legion.id = std::move(id);
  legion.name = std::move(name);
  legion.leader_name = std::move(leader);
  legion.member_count = members;
  legion.member_count_max = 30;
  return legion;
}

MsgLegionMember MakeMember(std::string id, std::string name, const char* card, int level,
                           int medals) {
  MsgLegionMember member;
  member.id = std::move(id);
  member.name = std::move(name);
  member.level = level;
  // The two halves add up to the medals even when the number is odd: 31 gives 15 for raids and 16
  // for PvP. Tally sums these halves, so the legion's total agrees with its members' medals.
  member.medal_raid = medals / 2;
  member.medal_pvp = medals - medals / 2;
  member.medal_remains = medals;
  member.might = level * 700;
  member.medal_champs = 900 + 20 * level;
  member.head_hero.card_id = card;
  member.head_hero.grade = "RARE";
  member.head_hero.level = level;
  return member;
}

// A line of the raid's history, with the lord's level and picture as his legion lists them.
MsgRaidHistory Attack(const MsgLegion& legion, const MsgLegionMember& lord, const char* type,
                      int damage, int morale, int ago, std::string link_id = {}) {
  MsgRaidHistory line;
  line.level = lord.level;
  line.card_id = lord.head_hero.card_id;
  line.name = lord.name;
  line.legion_id = legion.id;
  line.family_name = legion.name;
  line.type_raid_history = type;
  line.damage = damage;
  line.morale = morale;
  line.created_ago = ago;
  // Finding the elite fights no battle, so there is nothing to replay.
  line.link_id = std::move(link_id);
  return line;
}

// The status alone decides, not the hit points: a hero with 0 left still counts as standing until
// he is marked AGONY.
bool Fallen(const MsgHero& hero) { return hero.status_hero == "AGONY"; }

// The player's legion's part of the damage that the raid's history records, in whole percents.
void TallyShare(MsgDevanElite& elite, std::string_view own_legion_id) {
  int64_t own = 0;
  int64_t all = 0;
  for (const MsgRaidHistory& line : elite.histories) {
    all += line.damage;
    if (line.legion_id == own_legion_id) own += line.damage;
  }
  // Adding half the total before dividing rounds to the nearest percent: 33500 of 54000 gives 62.
  // With no damage recorded the share is 50, which also avoids a division by zero.
  elite.mylegion_damage_pct = all == 0 ? 50 : static_cast<int>((own * 100 + all / 2) / all);
}

// The elite's hit points are shared out among its heroes, so that every window and the battle
// show one figure: the fallen have none, and those who stand share the rest alike.
void ShareWounds(MsgDevanElite& elite) {
  const auto count = std::ssize(elite.heroes);
  const auto standing =
      std::ranges::count_if(elite.heroes, [](const auto& h) { return !Fallen(h); });
  // What is still to be handed out; the last standing hero takes the rest, so that rounding loses
  // no points.
  int64_t left = elite.hp;
  for (int64_t i = 0, nth = 0; i < count; ++i) {
    MsgHero& hero = elite.heroes[static_cast<size_t>(i)];
    // The fallen keep their part of the maximum. The last hero takes the remainder: 100003 among
    // five gives four of 20000 and one of 20003.
    hero.hp_max_64 = hero.original_hp_64 =
        elite.hp_max / count + (i == count - 1 ? elite.hp_max % count : 0);
    // Skipped before the division below, so an elite with no hero standing never divides by zero.
    if (Fallen(hero)) {
      hero.hp_64 = 0;
      continue;
    }
    // With 64000 points and four of five heroes standing, each gets 16000; with 64001 the last of
    // them gets 16001.
    const int64_t share = ++nth == standing ? left : elite.hp / standing;
    hero.hp_64 = std::min(share, hero.hp_max_64);
    left -= hero.hp_64;
  }
}

// The elite as an attack meets it: those of its heroes who still stand, with their shares of its
// hit points.
Opponent RaidQuarry(const MsgDevanElite& elite) {
  // The heroes are copied, so what a battle does to the opponent leaves the elite as it was.
  Opponent quarry{.id = elite.elite_id, .name = elite.name, .level = elite.level};
  for (const MsgHero& hero : elite.heroes) {
    if (!Fallen(hero)) quarry.heroes.push_back(hero);
  }
  return quarry;
}

// Reads the field's legions, members and enemies, so the constructor must have filled those in
// before it calls this.
MsgDevanElite MakeElite(Account& account, const Battlefield& field) {
  const std::string_view player_id = account.lord.id;
  MsgDevanElite elite;
  elite.elite_id = "elite-1";
  elite.name = "Devan Warband";
  elite.level = 30;
  elite.hp = 64000;
  elite.hp_max = 100000;
  elite.expires_in = 4 * kHour;
  elite.life_time = kRaidLife;
  // As many as the raid's window pictures; Hilde has fallen.
  for (const char* card : {"GARRICK", "HILDE", "IVOR", "JORUN", "KAEL"}) {
    MsgHero hero = MakeHero(card, elite.level);
    hero.id = std::string("devan-") + card;
    elite.heroes.push_back(std::move(hero));
  }
  // Must be set before the hit points are shared and before the quarry is drawn, as both go by the
  // status.
  elite.heroes[1].status_hero = "AGONY";
  ShareWounds(elite);
  // Oldest first, each blow a battle fought once.
  Mailbox& mail = account.State<Mailbox>();
  // One quarry serves all the past blows, so their stored battles show the elite with its present
  // hit points.
  const Opponent quarry = RaidQuarry(elite);
  const auto blow = [&](const MsgLegion& legion, const MsgLegionMember& lord, int damage,
                        int morale, int ago) {
    return Attack(legion, lord, "NORMAL", damage, morale, ago,
                  mail.KeepBlow(account, lord, damage, quarry));
  };
  const auto enemy = [&](size_t at) { return field.enemies.at(at).legion_member; };
  elite.histories = {Attack(field.enemy, enemy(0), "DISCOVER", 0, 1, 3 * kHour),
                     blow(field.own, PlayerAmongMembers(field, player_id), 12500, 1, 2 * kHour),
                     blow(field.enemy, enemy(1), 20500, 4, kHour)};
  // One comrade's blow at most; a player without comrades simply has no such line.
  for (const MsgLegionMember& comrade : Comrades(field, player_id, 1)) {
    elite.histories.push_back(blow(field.own, comrade, 21000, 4, 600));
  }
  // Needs the finished history. Here the player's legion has 12500 + 21000 of 54000 damage, so 62
  // percent.
  TallyShare(elite, field.own.id);
  return elite;
}

MsgReward Ranked(const char* title, std::string_view kind, int amount) {
  MsgReward reward = MakeReward(kind, amount);
  reward.title = title;
  return reward;
}

}  // namespace

// The player's legion comes first and is skipped in the world's list, so it appears once. The
// enemy is taken from the field instead of the world, because Tally keeps the medals of the
// field's copy up to date.
std::vector<MsgLegion> RankedLegions(const Battlefield& field, const World& world) {
  std::vector<MsgLegion> legions = {field.own};
  for (const World::Legion& other : world.legions) {
    if (other.legion.id == field.own.id) continue;
    legions.push_back(other.legion.id == field.enemy.id ? field.enemy : other.legion);
  }
  return legions;
}

std::vector<int64_t> Trophies(const std::vector<MsgLegion>& legions) {
  std::vector<int64_t> trophies;
  // Keeps the legions' order, so that an index in the ladder is also an index into the legions.
  for (const MsgLegion& legion : legions) trophies.push_back(legion.medal_count);
  return trophies;
}

namespace {

// Visits the lords of the rankings in their order, as RankedLords lists them.
template <typename Visit>
void ForEachRankedLord(const Battlefield& field, const World& world, const MsgLegionMember& player,
                       Visit&& visit) {
  // The player is passed in separately and left out of the members below, so he is listed once and
  // at index 0.
  visit(player);
  for (const MsgLegionMember& member : field.members) {
    if (member.id != player.id) visit(member);
  }
  for (const MsgOppLegionMember& enemy : field.enemies) visit(enemy.legion_member);
  for (const World::Lord& other : world.lords) {
    // A lord of the legion that the player has joined is listed once, as its members are.
    if (other.lord.legion_id != field.own.id) visit(other.lord);
  }
}

}  // namespace

// The arena medals come as an argument because MsgLord does not supply them to LordAsMember.
// Callers that rank by ordinary medals pass 0.
std::vector<MsgLegionMember> RankedLords(const Battlefield& field, const World& world,
                                         const MsgLord& lord, int arena_medals) {
  MsgLegionMember player = LordAsMember(lord);
  player.medal_champs = arena_medals;
  std::vector<MsgLegionMember> lords;
  ForEachRankedLord(field, world, player,
                    [&](const MsgLegionMember& ranked) { lords.push_back(ranked); });
  return lords;
}

// The order matters: both legions and their lords come first, then the elite whose history names
// them, then the raid's end taken from the elite, and the tally last, over everything.
Battlefield::Battlefield(Account& account) : started(account.now) {
  own = MakeLegion("legion-1", "Iron Oath", account.lord.name, 4);
  own.might = 96400;
  own.boss_point = 1800;
  own.boss_point_max = 3000;
  own.emblem1 = 1;
  own.emblem2 = 2;
  own.emblem3 = 3;
  own.vice_leader_ids = {"lord-aldwyn"};
  own.regular_member_ids = {"lord-aldwyn", "lord-mira"};
  members = {LordAsMember(account.lord), MakeMember("lord-aldwyn", "Aldwyn", "CORVIN", 27, 31),
             MakeMember("lord-mira", "Mira", "FREYA", 19, 12),
             MakeMember("lord-tobin", "Tobin", "EAMON", 12, 4)};
  members[0].is_leader = true;

  // A copy of the world's entry; changes made here do not reach the world, and RankedLegions puts
  // this copy in its place.
  enemy = account.State<World>().LegionOf("legion-2").legion;
  enemy.might = 121800;
  enemy.emblem2 = 3;
  enemy.emblem3 = 1;
  const struct {
    const char* id;
    const char* name;
    const char* card;
    int level;
    int medals;
    int need_morale;
  } kEnemies[] = {{"lord-skarn", "Skarn", "MAGNUS", 29, 40, 2},
                  {"lord-vesna", "Vesna", "NERYS", 25, 22, 1},
                  {"lord-orm", "Orm", "OSRIC", 21, 17, 1},
                  {"lord-kyra", "Kyra", "PETRA", 16, 9, 1},
                  {"lord-pip", "Pip", "QUILL", 8, 3, 0}};
  for (const auto& lord : kEnemies) {
    MsgOppLegionMember& target = enemies.emplace_back();
    target.legion_member = MakeMember(lord.id, lord.name, lord.card, lord.level, lord.medals);
    target.legion_member.legion_id = enemy.id;
    target.legion_member.family_name = enemy.name;
    // Scouting costs more against stronger lords: 5800 gold for level 29, 1600 for level 8.
    target.recon_cost = 200 * lord.level;
    target.need_morale = lord.need_morale;
  }
  enemies[0].legion_member.is_leader = true;
  enemies[3].legion_member.is_peace_mode = true;
  enemies[3].legion_member.peace_expires_in = 2 * kHour;
  // Done for the player's entry as well, whatever legion his lord record names; Tally later
  // preserves these two fields.
  for (MsgLegionMember& member : members) {
    member.legion_id = own.id;
    member.family_name = own.name;
  }

  fortress.expires_in = 3 * kHour;
  fortress.life_time = kRaidLife;
  fortress.hp = 30000;
  fortress.hp_max = 50000;
  fortress.need_morale = 2;
  fortress.recover_pct = 5;

  elite = MakeElite(account, *this);
  // The end is kept as a moment, not a remaining time, so RaidInfo can work out what is left at
  // any call.
  raid_ends = account.now + elite.expires_in;
  history_dated = account.now;
  rewards = {Ranked("First place", "RUNE", 50), Ranked("Last hit", "GOLD", 20000)};
  basic_rewards = {MakeReward("GOLD", 12000), MakeReward("FOOD", 8000)};
  Tally(account);
}

// Recomputes medals, places and changes of place for both legions and the player. It can be
// repeated freely, since the sums start afresh each time and the day's earlier places are replaced
// only when the day changes.
void Battlefield::Tally(Account& account) {
  const MsgLord& lord = account.lord;
  own.member_count = static_cast<int>(members.size());
  // The sum starts with the medals that belong to no listed member.
  own.medal_count = unlisted_medals;
  for (MsgLegionMember& member : members) {
    if (member.id == lord.id) {
      // The player's entry is rebuilt from his lord record, which may have changed since the last
      // tally. Legion, leadership and last login belong to the entry itself and are carried over,
      // or the rebuild would lose them.
      MsgLegionMember player = LordAsMember(lord);
      player.legion_id = member.legion_id;
      player.family_name = member.family_name;
      player.is_leader = member.is_leader;
      player.last_login_ago = member.last_login_ago;
      member = player;
    }
    own.medal_count += member.medal_raid + member.medal_pvp;
  }
  // Without listed enemies there is nothing to add up, so the legion keeps the count it already
  // had.
  if (!enemies.empty()) enemy.medal_count = 0;
  for (const MsgOppLegionMember& target : enemies) {
    enemy.medal_count += target.legion_member.medal_raid + target.legion_member.medal_pvp;
  }
  const World& world = account.State<World>();
  const std::vector<MsgLegion> legions = RankedLegions(*this, world);
  std::vector<int64_t> trophies = Trophies(legions);
  const Ladder legion_ladder(trophies);
  // Entry 0 is the player's own legion, as RankedLegions puts it first.
  own.rank = legion_ladder.RankOf(0);
  size_t enemy_entry = 0;
  for (size_t entry = 0; entry < legions.size(); ++entry) {
    if (legions[entry].id == enemy.id) enemy_entry = entry;
  }
  enemy.rank = legion_ladder.RankOf(enemy_entry);
  // Arena medals are passed as 0 because this ranking reads only the ordinary ones.
  const std::vector<MsgLegionMember> lords = RankedLords(*this, world, lord, 0);
  std::vector<int64_t> medals;
  for (const MsgLegionMember& ranked : lords) medals.push_back(ranked.medal_remains);
  account.lord.rank = Ladder(medals).RankOf(0);

  // Days are whole multiples of 24 hours on the account's clock. The first tally of a new day
  // fixes the places that later ones are compared with.
  if (const int64_t today = account.now / kDay; today != dawn.day) {
    if (dawn.day < 0) {
      // What the day had brought before the player came: his legion's trophies and his own medals
      // won from the enemy's.
      trophies[0] -= kTrophiesToday;
      // Moves the day's trophies back to the enemy: own 100 and enemy 91 now count as 91 and 100
      // at dawn, so between these two alone the player's legion has climbed one place.
      trophies[enemy_entry] += kTrophiesToday;
      medals[0] -= kOwnMedalsToday;
    }
    dawn = {.day = today, .legions = Places(legions, trophies), .lords = Places(lords, medals)};
  }
  own.rank_delta = RankChange(dawn.legions, own.id, own.rank);
  enemy.rank_delta = RankChange(dawn.legions, enemy.id, enemy.rank);
  account.lord.rank_delta = RankChange(dawn.lords, lord.id, account.lord.rank);
  // The player's entry was copied from the lord before his new place was known, so the place is
  // written into it again here.
  for (MsgLegionMember& member : members) {
    if (member.id != lord.id) continue;
    member.rank = account.lord.rank;
    member.rank_delta = account.lord.rank_delta;
  }
}

int RankChange(const std::map<std::string, int, std::less<>>& earlier, std::string_view id,
               int rank) {
  const auto then = earlier.find(id);
  // Positive means a climb: from place 5 to place 3 gives 2. A newcomer without an earlier place,
  // or a rank of 0, counts as no change.
  return then == earlier.end() || rank == 0 ? 0 : then->second - rank;
}

// Must run before the raid's state or history is read or changed, because nothing else moves the
// raid along with time.
void Battlefield::CatchUpRaid(int64_t now) {
  for (MsgRaidHistory& line : elite.histories) {
    // Adds just the time since the last call and then moves the mark: calls after 60 and 90
    // seconds add 60 and then 30.
    line.created_ago += static_cast<int32_t>(now - history_dated);
  }
  history_dated = now;
  // Only a raid still in battle can run out; one already won keeps its result and its reward.
  if (status_raid != "BATTLE" || now < raid_ends) return;
  status_raid = "FLEE";
  type_raid_result = "LOSE";
}

const MsgLegionMember& PlayerAmongMembers(const Battlefield& field, std::string_view player_id) {
  return Find(field.members, &MsgLegionMember::id, player_id, "member");
}

// Lists the members in order without the player, and gives fewer than asked for when the legion is
// too small.
std::vector<MsgLegionMember> Comrades(const Battlefield& field, std::string_view player_id,
                                      size_t count) {
  std::vector<MsgLegionMember> comrades;
  for (const MsgLegionMember& member : field.members) {
    if (comrades.size() == count) break;
    if (member.id != player_id) comrades.push_back(member);
  }
  return comrades;
}

// Leaves the arena medals and the last login unset; RankedLords fills in the former, and Tally
// carries over the latter.
MsgLegionMember LordAsMember(const MsgLord& lord) {
  MsgLegionMember member;
  member.id = lord.id;
  member.name = lord.name;
  member.legion_id = lord.legion_id;
  member.family_name = lord.family_name;
  member.is_leader = lord.is_leader;
  member.level = lord.level;
  member.might = lord.might;
  member.rank = lord.rank;
  member.rank_delta = lord.rank_delta;
  member.medal_raid = lord.medal_raid;
  member.medal_pvp = lord.medal_pvp;
  member.medal_remains = lord.medal_remains;
  member.is_peace_mode = lord.is_peace_mode;
  member.peace_expires_in = lord.peace_expires_in;
  member.season_frame = lord.season_frame;
  member.head_hero.id = lord.head_hero_id;
  member.head_hero.card_id = lord.card_id;
  member.head_hero.grade = "RARE";
  member.head_hero.level = lord.level;
  return member;
}

std::vector<MsgLegionMember> PlacedLords(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  // Comes first so that the lord's record and the day's earlier places are current when the list
  // is built.
  field.Tally(account);
  std::vector<MsgLegionMember> lords = RankedLords(field, account.State<World>(), account.lord, 0);
  std::vector<int64_t> medals;
  for (const MsgLegionMember& lord : lords) medals.push_back(lord.medal_remains);
  const Ladder ladder(medals);
  for (size_t entry = 0; entry < lords.size(); ++entry) {
    MsgLegionMember& lord = lords[entry];
    lord.rank = ladder.RankOf(entry);
    lord.rank_delta = RankChange(field.dawn.lords, lord.id, lord.rank);
  }
  return lords;
}

std::optional<MsgLegionMember> FindRankedLord(Account& account, std::string_view id) {
  std::vector<MsgLegionMember> lords = PlacedLords(account);
  const auto found = std::ranges::find(lords, id, &MsgLegionMember::id);
  if (found == lords.end()) return std::nullopt;
  // The list is local and about to go, so the lord is moved out of it instead of copied.
  return std::move(*found);
}

// For callers that need the lord to exist: where FindRankedLord returns nothing, this one refuses.
MsgLegionMember RankedLord(Account& account, std::string_view id) {
  std::optional<MsgLegionMember> lord = FindRankedLord(account, id);
  if (!lord) throw Refusal{"There is no lord \"" + std::string(id) + "\"."};
  return *std::move(lord);
}

// The player's place for a given number of arena medals, which need not be the number he holds
// now. No tally is needed, as the tally does not touch the others' arena medals.
int ArenaPlace(Account& account, int arena_medals) {
  const std::vector<MsgLegionMember> lords =
      RankedLords(account.State<Battlefield>(), account.State<World>(), account.lord, arena_medals);
  std::vector<int64_t> medals;
  for (const MsgLegionMember& lord : lords) medals.push_back(lord.medal_champs);
  return Ladder(medals).RankOf(0);
}

// Points into the field's own list, so the result holds only while that list is unchanged; null
// when no enemy has the id.
const MsgOppLegionMember* FindEnemyLord(Account& account, std::string_view id) {
  for (const MsgOppLegionMember& target : account.State<Battlefield>().enemies) {
    if (target.legion_member.id == id) return &target;
  }
  return nullptr;
}

// The guards hold the fortress's hit points between them, the front ones hurt first.
std::vector<MsgHero> FortressGuards(const MsgLegionFortress& fortress) {
  std::vector<MsgHero> guards;
  for (const char* card : {"SIGRID", "TORVALD", "UNA"}) {
    MsgHero& hero = guards.emplace_back(MakeHero(card, 28));
    hero.id = std::string("fort-") + card;
  }
  const auto count = std::ssize(guards);
  // Wounds are dealt from the front, each guard taking as many as he can bear. With 30000 of 50000
  // left, the first of 16666 loses everything, the second keeps 13332 and the last, who has the
  // remainder, keeps his full 16668.
  int64_t wounds = fortress.hp_max - fortress.hp;
  for (int64_t i = 0; i < count; ++i) {
    MsgHero& hero = guards[static_cast<size_t>(i)];
    hero.hp_max_64 = hero.original_hp_64 =
        fortress.hp_max / count + (i == count - 1 ? fortress.hp_max % count : 0);
    const int64_t wound = std::clamp<int64_t>(wounds, 0, hero.hp_max_64);
    hero.hp_64 = hero.hp_max_64 - wound;
    wounds -= wound;
  }
  return guards;
}

// Prepares an attack without charging for it or hurting the elite; AfterRaidFight does both once
// the battle is fought. A normal blow is 24210 and an all-out one 36315, but neither exceeds the
// hit points left, so the recorded damage cannot either.
RaidStrike StrikeRaid(Account& account, bool all_out) {
  constexpr int64_t kBlow = 24'210;
  constexpr int kNormalMorale = 1;
  constexpr int kAllOutMorale = 4;
  constexpr int kAllOutFactor = 150;
  Battlefield& field = account.State<Battlefield>();
  // Lets an overdue raid end first, so that the check below refuses an attack that comes too late.
  field.CatchUpRaid(account.now);
  if (field.status_raid != "BATTLE") throw Refusal{"The raid is over."};
  const MsgDevanElite& elite = field.elite;
  RaidStrike strike{
      .opponent = RaidQuarry(elite),
      .blow = std::min<int64_t>(all_out ? kBlow * kAllOutFactor / 100 : kBlow, elite.hp),
      .morale = all_out ? kAllOutMorale : kNormalMorale,
      .hp_max = elite.hp_max};
  return strike;
}

// Morale is paid before the raid is touched, so if Spend throws, no damage is recorded.
void AfterRaidFight(Account& account, int64_t damage, int morale, std::string link_id) {
  account.Spend({.morale = morale});
  Battlefield& field = account.State<Battlefield>();
  // Ages the older lines before the new one joins at age 0; otherwise the next call would add to
  // it time that passed before it was struck.
  field.CatchUpRaid(account.now);
  MsgDevanElite& elite = field.elite;
  elite.hp = static_cast<int>(std::max<int64_t>(elite.hp - damage, 0));
  // The heroes' hit points must follow the elite's new total, or the next quarry would still have
  // the old shares.
  ShareWounds(elite);
  elite.histories.push_back(Attack(field.own, LordAsMember(account.lord), "NORMAL",
                                   static_cast<int>(damage), morale, 0, std::move(link_id)));
  TallyShare(elite, field.own.id);
  ++field.hit_count;
  // The final blow opens the reward, which stays until RaidReward collects it.
  if (elite.hp == 0) {
    field.status_raid = "REWARD";
    field.type_raid_result = "WIN";
  }
}

namespace {

MsgLegionIndexResponse Index(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  MsgLegionIndexResponse reply;
  reply.legion_pair.legion = field.own;
  reply.legion_pair.opp_legion = field.enemy;
  // With no enemy lords listed, the hub shows an empty legion; only the reply is changed, not the
  // field.
  if (field.enemies.empty()) reply.legion_pair.opp_legion.member_count = 0;
  const ConquestClock conquest = ConquestPhase(account);
  reply.ctf_phase = conquest.phase;
  // The legion's conquests before this one, and this one once it has ended, as its record has it.
  reply.ctf_win_count = 3;
  reply.ctf_lose_count = 1;
  // An empty winner means that the conquest is undecided and counts for neither side. A win turns
  // 3 and 1 into 4 and 1, a loss into 3 and 2.
  if (const std::string winner = ConquestRecord(account).winner_legion_id; !winner.empty()) {
    ++(winner == field.own.id ? reply.ctf_win_count : reply.ctf_lose_count);
  }
  reply.ctf_starts_in = conquest.ends_in;
  reply.has_ctf_reward = conquest.phase == "RESULT";
  // The boss's hit points are those of its parts.
  const MsgWorldBoss boss = WorldBossNow(account);
  // When the boss sleeps or its time is up, these fields keep their defaults.
  if (account.State<WorldBossLair>().awake && boss.expires_in > 0) {
    reply.world_boss_expires_in = boss.expires_in;
    reply.world_boss_life_time = boss.life_time;
    for (const MsgWorldBossPart& part : boss.parts) {
      // A part is measured by its first hero, so one without heroes has nothing to add.
      if (part.heroes.empty()) continue;
      reply.world_boss_hp += std::max<int64_t>(part.heroes.front().hp_64, 0);
      reply.world_boss_hp_max += part.heroes.front().hp_max_64;
    }
  }
  const MsgArena arena = ArenaRecord(account);
  reply.arena_fight_available_in = arena.fight_available_in;
  reply.arena_fight_count_left = arena.fight_count;
  reply.arena_resets_in = ArenaSeasonLeft(account);
  const ChampsMatch& champs = account.State<ChampsMatch>();
  reply.champs_win_count = champs.wins;
  reply.champs_lose_count = champs.losses;
  return reply;
}

MsgLegionMylegionmemberResponse OwnMembers(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  MsgLegionMylegionmemberResponse reply;
  reply.members = field.members;
  return reply;
}

// How long the fortress stands yet; 0 once it has fallen.
int FortressLeft(Account& account) {
  // The stored time is what was left when the battlefield began and is never lowered, so the time
  // passed since then is subtracted: 10800 seconds become 7200 after an hour.
  const Battlefield& field = account.State<Battlefield>();
  return static_cast<int>(
      std::max<int64_t>(field.fortress.expires_in - (account.now - field.started), 0));
}

MsgLegionOpplegionmemberResponse EnemyMembers(Account& account) {
  const Battlefield& field = account.State<Battlefield>();
  MsgLegionOpplegionmemberResponse reply;
  // The countdowns below work on this copy. Lowering the stored values would subtract the same
  // elapsed time again at the next call.
  reply.members = field.enemies;
  const int64_t elapsed = account.now - field.started;
  for (MsgOppLegionMember& target : reply.members) {
    MsgLegionMember& lord = target.legion_member;
    if (!lord.is_peace_mode) continue;
    lord.peace_expires_in = static_cast<int>(std::max<int64_t>(lord.peace_expires_in - elapsed, 0));
    // Peace ends with its countdown: two hours of it show as 5400 seconds after 30 minutes, and
    // after two hours the lord is open again.
    lord.is_peace_mode = lord.peace_expires_in > 0;
  }
  // A fallen fortress is left out, and its flag stays unset.
  if (const int left = FortressLeft(account); left > 0) {
    reply.fortress = field.fortress;
    reply.fortress.expires_in = left;
    reply.is_set.fortress = true;
  }
  return reply;
}

MsgLegionReconResponse Recon(Account& account, const MsgLegionReconRequest& request) {
  const Battlefield& field = account.State<Battlefield>();
  const auto target = std::ranges::find(field.enemies, request.target_id,
                                        [](const auto& enemy) { return enemy.legion_member.id; });
  if (target == field.enemies.end()) throw Refusal{"That lord is not in the enemy legion."};
  // Charged only once the target is known to exist.
  account.Spend({.gold = target->recon_cost});
  MsgLegionReconResponse reply;
  reply.lord_simple = account.lord;
  reply.is_set.lord_simple = true;
  // The findings depend on the level alone: a lord of level 29 shows 29350 gold and 20420 food.
  // They are reported here, not added to the account.
  reply.gold = 1000 * target->legion_member.level + 350;
  reply.food = 700 * target->legion_member.level + 120;
  return reply;
}

MsgLegionFortressResponse Fortress(Account& account) {
  // Uses the same clock as EnemyMembers, so the guards can be seen just as long as the fortress is
  // listed.
  if (FortressLeft(account) == 0) throw Refusal{"The fortress has fallen."};
  MsgLegionFortressResponse reply;
  reply.lord = account.lord;
  reply.heroes = FortressGuards(account.State<Battlefield>().fortress);
  return reply;
}

MsgLegionRaidinfoResponse RaidInfo(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  field.CatchUpRaid(account.now);
  MsgLegionRaidinfoResponse reply;
  reply.status_raid = field.status_raid;
  reply.legion = field.own;
  reply.opp_legion = field.enemy;
  reply.hit_count = field.hit_count;
  // The same percentage that StrikeRaid applies to an all-out blow; the two must change together.
  reply.all_out_factor = 150;
  reply.type_raid_result = field.type_raid_result;
  if (field.status_raid == "BATTLE") {
    reply.active_elite = field.elite;
    // Above zero here, since CatchUpRaid has just ended any raid whose time was up.
    reply.active_elite.expires_in = static_cast<int>(field.raid_ends - account.now);
  } else if (field.status_raid != "NONE") {
    reply.reward_elite = field.elite;
    reply.reward_elite.expires_in = 0;
    reply.rewards = field.rewards;
    reply.basic_rewards = field.basic_rewards;
  }
  reply.lord_simple = account.lord;
  reply.is_set.lord_simple = true;
  return reply;
}

MsgLegionRaidrewardResponse RaidReward(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  // A raid that ran out unnoticed becomes FLEE here, and its reward can then be collected at once.
  field.CatchUpRaid(account.now);
  if (field.status_raid != "REWARD" && field.status_raid != "FLEE") {
    throw Refusal{"There is no raid reward to collect."};
  }
  // The basic rewards are paid whether the raid was won or the elite fled; the titled ones are
  // only shown by RaidInfo.
  for (const MsgReward& reward : field.basic_rewards) account.Give(reward);
  // Closes the reward, so a second call is refused.
  field.status_raid = "NONE";
  MsgLegionRaidrewardResponse reply;
  reply.status_raid = field.status_raid;
  reply.lord = account.lord;
  reply.is_set.lord = true;
  return reply;
}

MsgRankingLegionResponse LegionRanking(Account& account, const MsgRankingLegionRequest& request) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  const std::vector<MsgLegion> legions = RankedLegions(field, account.State<World>());
  MsgRankingLegionResponse reply;
  for (const auto [entry, rank] :
       Ladder(Trophies(legions)).Page(request.rank, request.page_size, 0)) {
    // Works on a copy in the reply, so the page's places do not alter the field's legions.
    MsgLegion& legion = reply.legions.emplace_back(legions[entry]);
    legion.rank = rank;
    legion.rank_delta = RankChange(field.dawn.legions, legion.id, rank);
  }
  return reply;
}

// The lords of the rankings, the player first, by their medals or by their arena medals.
template <typename Reply, typename Request>
Reply LordRanking(Account& account, const Request& request) {
  // The reply type chooses the score, so one body serves both rankings.
  constexpr bool kChamps = std::is_same_v<Reply, MsgRankingChampsResponse>;
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  // The player's current arena medals are passed for both rankings, though only the arena one
  // reads them.
  const std::vector<MsgLegionMember> lords =
      RankedLords(field, account.State<World>(), account.lord, account.State<ChampsMatch>().medals);
  std::vector<int64_t> scores;
  for (const MsgLegionMember& lord : lords) {
    scores.push_back(kChamps ? lord.medal_champs : lord.medal_remains);
  }
  Reply reply;
  for (const auto [entry, rank] : Ladder(scores).Page(request.rank, request.page_size, 0)) {
    MsgLegionMember& lord = reply.members.emplace_back(lords[entry]);
    lord.rank = rank;
    // The day's earlier places are those by medals.
    lord.rank_delta = kChamps ? 0 : RankChange(field.dawn.lords, lord.id, rank);
  }
  return reply;
}

// LordRanking is listed with its types written out, because the reply type appears in no argument
// and cannot be deduced.
const Service kBattlefield{
    Index,
    OwnMembers,
    EnemyMembers,
    Recon,
    Fortress,
    RaidInfo,
    RaidReward,
    LegionRanking,
    LordRanking<MsgRankingLordResponse, MsgRankingLordRequest>,
    LordRanking<MsgRankingChampsResponse, MsgRankingChampsRequest>,
};

}  // namespace
}  // namespace standins
