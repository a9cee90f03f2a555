// The conquest event: where it stands, a fort in detail, the siege works and a party's retreat.
// The parties' joining, the camp, the reports and the rewards are in ConquestWindows.cpp.

#include "standins/server/services/Conquest.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/ConquestWindows.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

// Keeps the conquest event in the account's Conquest state, which its constructor fills with
// eleven forts from a table and the lords of the Battlefield's two legions. No phase is stored:
// ConquestPhase works it out from the account's clock at each question, and Develop and Retreat
// pass RequireSetup before they touch a fort. They edit the state first and then answer with
// ConquestRecord, which is built anew from forts, parties and clock. Once the battle time has
// passed, FortWinner decides forts by party count, and PartiesComeHome frees the heroes and mails
// the outcome.
constexpr int kMinute = 60;
constexpr int kUnitsPerParty = 150;
constexpr int kDpPerDevelopment = 40;

MsgFortEffect Effect(std::string id, std::string desc) {
  MsgFortEffect effect;
  effect.effect_id = std::move(id);
  effect.name = effect.effect_id;
  effect.desc = std::move(desc);
  return effect;
}

// Slot ids are kept as decimal text, so slot 2 becomes "2". StationParty and Retreat turn their
// numbers into the same text before they compare.
MsgCtfFortMember InSlot(const MsgLegionMember& member, int slot) {
  MsgCtfFortMember manned;
  manned.member = member;
  manned.slot_id = std::to_string(slot);
  return manned;
}

// Derives the shown figures from level and points, so it must run again after any change to
// siege_level, siege_dp or need_siege_dp. A new fort at level 1 with 30 of 100 points gets dp_pct
// 30, a siege value of 100 to 150 and a next one of 200 to 300. A need of zero gives 0 percent
// instead of a division by zero.
void SetSiegeFigures(MsgFort& fort, int max_level) {
  fort.dp_pct = fort.need_siege_dp > 0 ? fort.siege_dp * 100 / fort.need_siege_dp : 0;
  fort.is_siege_max_lv = fort.siege_level >= max_level;
  fort.siege_value_min = fort.siege_level * 100;
  fort.siege_value_max = fort.siege_level * 150;
  fort.next_siege_value_min = (fort.siege_level + 1) * 100;
  fort.next_siege_value_max = (fort.siege_level + 1) * 150;
}

bool MannedBy(const MsgFort& fort, std::string_view lord_id) {
  return std::ranges::any_of(fort.ally_members,
                             [&](const auto& manned) { return manned.member.id == lord_id; });
}

// The pointer to member picks the side, ally_members or enemy_members, so one loop serves both.
int CountMembers(const std::vector<MsgFort>& forts, std::vector<MsgCtfFortMember> MsgFort::* side) {
  int count = 0;
  for (const MsgFort& fort : forts) count += static_cast<int>((fort.*side).size());
  return count;
}

// The medallists of one side, the lords of its forts in the order of their damage.
std::vector<MsgCtfMedaler> Medallists(const std::vector<MsgLegionMember>& lords, bool winners) {
  std::vector<MsgCtfMedaler> medallists;
  int damage = 48000;
  for (const MsgLegionMember& lord : lords) {
    MsgCtfMedaler& medallist = medallists.emplace_back();
    medallist.lord = lord;
    medallist.damage_given = damage;
    // The new entry is already counted in medallists, so three lords get 3, 2 and 1.
    medallist.siege_dev_count = static_cast<int>(lords.size() - medallists.size()) + 1;
    medallist.titles = {medallists.size() == 1 ? "MVP_1" : "JOIN", winners ? "WIN" : "DEFEAT"};
    // Whole-number steps: 48000, 32000, 21333, 14222.
    damage = damage * 2 / 3;
  }
  return medallists;
}

MsgLegionCtfinfoResponse Info(Account& account) {
  MsgLegionCtfinfoResponse reply;
  reply.ctf = ConquestRecord(account);
  return reply;
}

MsgLegionCtffortResponse Fort(Account& account, const MsgLegionCtffortRequest& request) {
  MsgLegionCtffortResponse reply;
  // Copies the fort out of the state, so the fights put in below change the reply alone.
  reply.fort = FindFort(account, request.fort_id);
  // Once the battle is over, the fort's fights are the finished event's.
  if (!FortWinner(account, reply.fort).empty()) {
    // The finished event uses the same ids, F01 to F11, as the constructor here; that match is how
    // a live fort finds its fights.
    if (const auto finished = FinishedFort(account, reply.fort.id)) {
      reply.fort.fort_battle = finished->fort_battle;
    }
  }
  for (const MsgFort& fort : account.State<Conquest>().forts) {
    reply.fort_simple.push_back(FortSimple(account, fort));
  }
  return reply;
}

// Turns action points into siege points for a fort that the player mans. The refusals stand before
// Spend, so a player who may not build pays nothing.
MsgLegionDevsiegeResponse Develop(Account& account, const MsgLegionDevsiegeRequest& request) {
  RequireSetup(account);
  Conquest& conquest = account.State<Conquest>();
  MsgFort& fort = FindFort(account, request.fort_id);
  if (!MannedBy(fort, account.lord.id)) throw Refusal{"You have no party in this fort."};
  if (fort.is_siege_max_lv) throw Refusal{"The siege works are complete."};
  account.Spend({.action_points = conquest.ap_cost_for_siege});

  fort.siege_dp += kDpPerDevelopment;
  // Surplus points carry over and each level needs 50 more than the last. From 30 of 100, two
  // developments make 110: the fort reaches level 2 with 10 of 150, and dp_pct becomes 6. The
  // level test ends the loop at the maximum, where leftover points simply stay.
  while (fort.siege_dp >= fort.need_siege_dp && fort.siege_level < conquest.siege_max_level) {
    fort.siege_dp -= fort.need_siege_dp;
    ++fort.siege_level;
    fort.need_siege_dp += 50;
  }
  SetSiegeFigures(fort, conquest.siege_max_level);
  // Each party the player has in this fort is credited, so two parties there both gain one.
  for (MsgCtfParty& party : conquest.parties) {
    if (party.fort_id == fort.id) ++party.dev_siege_count;
  }

  MsgLegionDevsiegeResponse reply;
  reply.ctf = ConquestRecord(account);
  reply.lord = account.lord;
  reply.fort = fort;
  reply.dp_added = kDpPerDevelopment;
  return reply;
}

// Undoes StationParty: the slot is freed, the heroes are unlocked and the party is dropped. The
// morale paid for sending it is not returned.
MsgLegionRetreatctfpartyResponse Retreat(Account& account,
                                         const MsgLegionRetreatctfpartyRequest& request) {
  RequireSetup(account);
  Conquest& conquest = account.State<Conquest>();
  MsgFort& fort = FindFort(account, request.fort_id);
  const std::string slot = std::to_string(request.slot_id);
  // The lord is compared as well as the slot, so a player cannot pull a comrade's party out.
  const auto manned = std::ranges::find_if(fort.ally_members, [&](const auto& one) {
    return one.slot_id == slot && one.member.id == account.lord.id;
  });
  if (manned == fort.ally_members.end()) throw Refusal{"You have no party in that slot."};
  fort.ally_members.erase(manned);

  MsgLegionRetreatctfpartyResponse reply;
  const auto party = std::ranges::find_if(conquest.parties, [&](const MsgCtfParty& one) {
    return one.fort_id == fort.id && one.fort_slot_id == slot;
  });
  if (party != conquest.parties.end()) {
    // The party holds copies of its heroes from the time it was stationed. The flags must be
    // cleared on the account's own heroes, and those current records go into the reply.
    for (const MsgHero& stationed : party->heroes) {
      MsgHero& hero = account.Hero(stationed.id);
      hero.is_locked = hero.is_ctf_party = false;
      reply.party_heroes.push_back(hero);
    }
    // Comes after the loop because erasing ends the life of the party whose heroes it reads.
    conquest.parties.erase(party);
  }
  reply.ctf = ConquestRecord(account);
  reply.fort = fort;
  reply.lord = account.lord;
  return reply;
}

}  // namespace

// Starts the set-up at the moment the state is made and seeds the forts. The members' default
// values are in place before this body runs, so siege_max_level can be used in it.
Conquest::Conquest(Account& account) : setup_started(account.now) {
  const Battlefield& field = account.State<Battlefield>();
  const std::vector<MsgLegionMember>& allies = field.members;
  std::vector<MsgLegionMember> enemies;
  for (const MsgOppLegionMember& enemy : field.enemies) enemies.push_back(enemy.legion_member);

  const struct {
    const char* name;
    const char* effect;
    const char* desc;
    int allies;   // Lords of the player's legion in it, the player not among them.
    int enemies;  // And of the other.
    int holder;   // 0 none, 1 the player's legion, 2 the other.
    bool open;
  } kForts[] = {
      {"Redwall", "MELEE", "Melee units strike 10% harder", 1, 1, 1, true},
      {"Ashford", "RANGE", "Archers shoot 10% farther", 0, 2, 0, true},
      {"Greymoor", "MAGE", "Mages cast 10% faster", 0, 0, 2, true},
      {"Stonegate", "SIEGEWEAPON", "Siege weapons hit 15% harder", 2, 0, 0, true},
      {"Highkeep", "MELEE", "Melee units strike 10% harder", 1, 3, 0, true},
      {"Thornby", "RANGE", "Archers shoot 10% farther", 0, 0, 0, true},
      {"Duskhold", "MAGE", "Mages cast 10% faster", 1, 0, 1, true},
      {"Emberly", "RANGE", "Archers shoot 10% farther", 0, 1, 2, true},
      {"Oakhaven", "MELEE", "Melee units strike 10% harder", 0, 0, 0, true},
      {"Ironmere", "MAGE", "Mages cast 10% faster", 0, 0, 0, false},
      {"Wolfcrag", "SIEGEWEAPON", "Siege weapons hit 15% harder", 0, 0, 0, false},
  };
  size_t next_ally = 1;  // The player is the first of his legion's members.
  size_t next_enemy = 0;
  for (size_t i = 0; i < std::size(kForts); ++i) {
    const auto& made = kForts[i];
    MsgFort& fort = forts.emplace_back();
    // Pads to two digits: index 8 gives F09, index 9 gives F10.
    fort.id = (i < 9 ? "F0" : "F") + std::to_string(i + 1);
    fort.name = made.name;
    fort.desc = made.desc;
    fort.is_open = made.open;
    fort.effects = {Effect(made.effect, made.desc)};
    // The holder at the start is stored as the fort's winner. It is shown until the result and
    // then settles a tie; with holder 0 the id stays empty.
    if (made.holder == 1) fort.fort_battle.winner_legion_id = field.own.id;
    if (made.holder == 2) fort.fort_battle.winner_legion_id = field.enemy.id;
    // With the player alone in his legion the loop is skipped, which also avoids a remainder by
    // zero below.
    for (int slot = 0; slot < made.allies && allies.size() > 1; ++slot) {
      fort.ally_members.push_back(InSlot(allies[next_ally], slot));
      // Goes round the comrades and never back to index 0, the player. With four members the order
      // is 1, 2, 3, 1.
      next_ally = next_ally % (allies.size() - 1) + 1;
    }
    for (int slot = 0; slot < made.enemies && !enemies.empty(); ++slot) {
      fort.enemy_members.push_back(InSlot(enemies[next_enemy], slot));
      next_enemy = (next_enemy + 1) % enemies.size();
    }
    fort.siege_level = 1;
    fort.siege_dp = 30;
    fort.need_siege_dp = 100;
    fort.enemy_siege_level = 1 + static_cast<int>(i % 3);
    SetSiegeFigures(fort, siege_max_level);
  }
  consolation = {MakeReward("GOLD", 5000)};
}

// Adds the settings' minutes up to three end points in seconds and finds the first one not yet
// reached. With lengths of 10, 5 and 20 minutes they are 600, 900 and 2100, so 700 seconds in is
// STANDBY with 200 left. An end point belongs to the next phase, and a phase of length zero is
// skipped.
ConquestClock ConquestPhase(Account& account) {
  const Conquest& conquest = account.State<Conquest>();
  const MsgSetting& setting = account.setting;
  const int64_t passed = account.now - conquest.setup_started;
  const int64_t setup_end = int64_t{setting.ctf_army_set_time} * kMinute;
  const int64_t standby_end = setup_end + int64_t{setting.ctf_battle_wait_time} * kMinute;
  const int64_t battle_end = standby_end + int64_t{setting.ctf_battle_progress_time} * kMinute;
  const auto left = [&](int64_t end) { return static_cast<int>(end - passed); };
  if (passed < setup_end) return {"SETUP", left(setup_end)};
  if (passed < standby_end) return {"STANDBY", left(standby_end)};
  if (passed < battle_end) return {"BATTLE", left(battle_end)};
  // Claiming the reward is what moves RESULT on to WAITING; time plays no part in it.
  return {conquest.reward_taken ? "WAITING" : "RESULT", 0};
}

// The reference points into the state, so a caller's edits last. It stays valid because forts are
// added in the constructor only.
MsgFort& FindFort(Account& account, std::string_view id) {
  return Find(account.State<Conquest>().forts, &MsgFort::id, id, "fort");
}

void RequireSetup(Account& account) {
  if (ConquestPhase(account).phase != "SETUP") throw Refusal{"The armies are no longer set up."};
}

std::string FortWinner(Account& account, const MsgFort& fort) {
  const ConquestClock clock = ConquestPhase(account);
  if (clock.phase != "RESULT" && clock.phase != "WAITING") return {};
  const Battlefield& field = account.State<Battlefield>();
  // At the start's manning, Ashford with 0 against 2 goes to the enemy, Redwall with 1 against 1
  // stays with its holder, and Oakhaven, empty and unheld, yields an empty id.
  if (fort.ally_members.size() > fort.enemy_members.size()) return field.own.id;
  if (fort.enemy_members.size() > fort.ally_members.size()) return field.enemy.id;
  return fort.fort_battle.winner_legion_id;
}

MsgFortSimple FortSimple(Account& account, const MsgFort& fort) {
  MsgFortSimple simple;
  simple.id = fort.id;
  simple.name = fort.name;
  simple.desc = fort.desc;
  simple.ally_party_count = static_cast<int>(fort.ally_members.size());
  simple.enemy_party_count = static_cast<int>(fort.enemy_members.size());
  simple.siege_level = fort.siege_level;
  simple.enemy_siege_level = fort.enemy_siege_level;
  simple.effects = fort.effects;
  simple.has_my_party = MannedBy(fort, account.lord.id);
  const std::string winner = FortWinner(account, fort);
  // Before the result FortWinner is empty, so the holder from the start is shown instead.
  simple.winner_legion_id = winner.empty() ? fort.fort_battle.winner_legion_id : winner;
  simple.is_open = fort.is_open;
  return simple;
}

// Builds a fresh snapshot on each call and changes nothing in the conquest, so handlers must call
// it after their edits. Winner, rewards and medallists are filled in only once the battle is over.
MsgCtf ConquestRecord(Account& account) {
  Conquest& conquest = account.State<Conquest>();
  const Battlefield& field = account.State<Battlefield>();
  const ConquestClock clock = ConquestPhase(account);
  MsgCtf ctf;
  ctf.id = conquest.id;
  ctf.battle_phase = clock.phase;
  ctf.phase_ends_in = clock.ends_in;
  ctf.desc = "Hold the most forts when the battle ends.";
  ctf.field_type = "FIELD";
  ctf.ally_unit_count = CountMembers(conquest.forts, &MsgFort::ally_members) * kUnitsPerParty;
  ctf.enemy_unit_count = CountMembers(conquest.forts, &MsgFort::enemy_members) * kUnitsPerParty;
  ctf.my_party_count = static_cast<int>(conquest.parties.size());
  ctf.my_party_count_max = account.setting.ctf_party_limit;
  ctf.is_set.my_party_count = ctf.is_set.my_party_count_max = true;
  ctf.morale_cost = conquest.morale_cost;
  ctf.ap_cost_for_siege = conquest.ap_cost_for_siege;
  ctf.legions = {field.own, field.enemy};
  ctf.my_parties = conquest.parties;
  int own_forts = 0;
  int enemy_forts = 0;
  for (const MsgFort& fort : conquest.forts) {
    MsgFortSimple simple = FortSimple(account, fort);
    own_forts += simple.winner_legion_id == field.own.id;
    enemy_forts += simple.winner_legion_id == field.enemy.id;
    ctf.fort_simples.push_back(std::move(simple));
  }
  if (clock.phase == "RESULT" || clock.phase == "WAITING") {
    // Equal counts go to the player's legion. With the seeded lords alone it loses 3 forts to 4; a
    // party of the player's in empty Thornby makes it 4 to 4 and wins.
    const bool won = own_forts >= enemy_forts;
    ctf.winner_legion_id = won ? field.own.id : field.enemy.id;
    ctf.rewards = won ? FinishedConquest(account, conquest.id).rewards : conquest.consolation;
    std::vector<MsgLegionMember> enemies;
    for (const MsgOppLegionMember& enemy : field.enemies) enemies.push_back(enemy.legion_member);
    ctf.winner_medalers = Medallists(won ? field.members : enemies, true);
    ctf.loser_medalers = Medallists(won ? enemies : field.members, false);
  }
  return ctf;
}

// Checks heroes, slot and membership before the first change, so a refusal leaves fort and parties
// as they were. The returned reference holds only until conquest.parties next grows or shrinks.
MsgCtfParty& StationParty(Account& account, MsgFort& fort, int slot,
                          const std::vector<std::string>& hero_ids,
                          const std::vector<int>& party_slot_ids) {
  Conquest& conquest = account.State<Conquest>();
  const Battlefield& field = account.State<Battlefield>();
  const std::string slot_id = std::to_string(slot);
  RequireUnstationed(account, hero_ids);
  const auto taken = [&](const auto& manned) { return manned.slot_id == slot_id; };
  if (slot < 0 || slot > 3 || std::ranges::any_of(fort.ally_members, taken)) {
    throw Refusal{"That slot is taken."};
  }
  MsgLegionMember me = Find(field.members, &MsgLegionMember::id, account.lord.id, "member");
  // The slot takes its copy of the member first, because the record is moved into the party a few
  // lines on.
  fort.ally_members.push_back(InSlot(me, slot));
  MsgCtfParty& party = conquest.parties.emplace_back();
  party.legion_id = field.own.id;
  party.lord = std::move(me);
  party.fort_id = fort.id;
  party.fort_slot_id = slot_id;
  party.party_slot_ids = party_slot_ids;
  // The party goes with the conquest's tactics that the lord holds boosters of.
  for (const MsgTacticBooster& held : account.lord.tactics) {
    // A tactic needs a booster in stock and a place among the settings' tactics. The last test
    // lists it once even if the lord holds two boosters of that type.
    const auto& offered = account.setting.ctf_tactics;
    if (held.amount > 0 &&
        std::ranges::find(offered, held.type_tactic, &MsgTactic::type_tactic) != offered.end() &&
        std::ranges::find(party.tactic_ids, held.type_tactic) == party.tactic_ids.end()) {
      party.tactic_ids.push_back(held.type_tactic);
    }
  }
  for (const std::string& id : hero_ids) {
    MsgHero& hero = account.Hero(id);
    // Set before the copy is made, so the party's heroes carry the flags too.
    hero.is_locked = hero.is_ctf_party = true;
    party.heroes.push_back(hero);
  }
  return party;
}

// Asks about forts first, so a stationed hero is refused by name before RequireFree looks at the
// whole list.
void RequireUnstationed(Account& account, const std::vector<std::string>& hero_ids) {
  for (const std::string& id : hero_ids) {
    const MsgHero& hero = account.Hero(id);
    if (hero.is_ctf_party) throw Refusal{hero.name + " holds a fort already."};
  }
  account.RequireFree(hero_ids);
}

namespace {

const Service kConquest{Info, Fort, Develop, Retreat};

// Once the battle is over the parties come home, whether the map is looked at or not: their
// heroes are free for any other work at the next call.
void PartiesComeHome(Account& account) {
  // Looks without creating: a player who never opened the event must not have one started by the
  // clock.
  Conquest* conquest = account.ExistingState<Conquest>();
  if (!conquest || conquest->parties_home) return;
  const std::string phase = ConquestPhase(account).phase;
  if (phase != "RESULT" && phase != "WAITING") return;
  for (const MsgCtfParty& party : conquest->parties) {
    for (const MsgHero& stationed : party.heroes) {
      MsgHero& hero = account.Hero(stationed.id);
      hero.is_locked = hero.is_ctf_party = false;
    }
  }
  // Makes the homecoming happen once. Without it each later call would unlock these heroes again,
  // even when other work has locked them since, and send another mail. The parties themselves stay
  // in the list for the record.
  conquest->parties_home = true;
  // The player fought: the mail tells him how the event ended, as its record has it.
  if (conquest->parties.empty()) return;
  MsgCtf ended = ConquestRecord(account);
  const Battlefield& field = account.State<Battlefield>();
  const bool won = ended.winner_legion_id == field.own.id;
  // Counted before the record is moved into the mail.
  const auto held =
      std::ranges::count(ended.fort_simples, field.own.id, &MsgFortSimple::winner_legion_id);
  account.State<Mailbox>().AddConquest(
      account, std::move(ended), won,
      won ? "Your legion won the conquest" : "Your legion lost the conquest",
      fmt::format("{} held {} of the forts when the battle ended.", field.own.name, held));
}
const ClockWork kHomecoming{PartiesComeHome};

}  // namespace

}  // namespace standins
