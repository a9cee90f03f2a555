// The conquest as the player's own windows ask for it: his parties, a party in a fort's slot and
// the sending of a new one; and its end: the record, a fort's fights and the claim of the rewards.

#include "standins/server/services/ConquestWindows.h"

#include <algorithm>
#include <array>

#include "messages/LegionMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Refusal.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Conquest.h"

namespace standins {
namespace {

// Answers the player's windows on the conquest from two sources. MyParties, FortParty and SetParty
// work on the live Conquest state, and SetParty leaves the stationing itself to StationParty.
// FinishedConquest and FinishedFort instead build an ended event from the fixed table below and
// the Battlefield's legions, and store nothing. ReportFort shows such a fort, while the live event
// borrows its fights and its winners' rewards from them.
struct DemoFort {
  const char* id;
  const char* name;
  int holder;  // 0 the player's legion, 1 the other, -1 nobody.
  bool open;
  bool mine;
};
// The ids must match those the Conquest constructor gives its forts, since the live event looks
// its fights up here by id. The player's legion holds five forts, the other four and two are
// unheld, which agrees with the win that FinishedConquest records.
constexpr std::array<DemoFort, 11> kForts{{
    {"F01", "Greywatch", 0, true, true},
    {"F02", "Thornkeep", 0, true, false},
    {"F03", "Saltmarsh", 1, true, false},
    {"F04", "Redford", 0, true, false},
    {"F05", "Hollowmere", 1, true, true},
    {"F06", "Stonegate", 0, true, false},
    {"F07", "Duskwall", -1, true, false},
    {"F08", "Ravenhold", 1, true, false},
    {"F09", "Frostpeak", 0, true, false},
    {"F10", "Emberfall", 1, true, false},
    {"F11", "Old Tower", -1, false, false},
}};

// The title names what the reward was earned for, such as WIN or JOIN; the id is needed just for
// kinds that have one, such as an ITEM.
MsgReward Titled(std::string_view title, std::string_view kind, int amount,
                 std::string_view id = {}) {
  MsgReward reward = MakeReward(kind, amount, id);
  reward.title = title;
  return reward;
}

MsgCtfMedaler Medaler(const MsgLegionMember& lord, std::vector<std::string> titles, int damage,
                      int siege) {
  MsgCtfMedaler medaler;
  medaler.lord = lord;
  medaler.titles = std::move(titles);
  medaler.damage_given = damage;
  medaler.siege_dev_count = siege;
  return medaler;
}

// Carries over the few fields that a member and a lord share; the rest of the lord keeps its
// defaults.
MsgLord LordOf(const MsgLegionMember& member) {
  MsgLord lord;
  lord.id = member.id;
  lord.name = member.name;
  lord.legion_id = member.legion_id;
  lord.level = member.level;
  lord.season_frame = member.season_frame;
  return lord;
}

// Fights over a fort, in the order they were fought: the player's side wins the odd ones.
std::vector<MsgCtfBattle> Fights(Account& account, const DemoFort& fort) {
  const Battlefield& field = account.State<Battlefield>();
  std::vector<MsgCtfBattle> fights;
  // A fort that nobody holds was never fought over and has an empty list.
  if (fort.holder < 0) return fights;
  const std::array<std::string_view, 3> links{reports::kField, reports::kSiege,
                                              reports::kCatapults};
  for (int i = 0; i < 3; ++i) {
    // In a fort of the player's the count starts at the first member, elsewhere at the second. The
    // remainder wraps round a short member list.
    const MsgLegionMember& ours = field.members[(i + (fort.mine ? 0 : 1)) % field.members.size()];
    const MsgLegionMember& theirs = field.enemies[i % field.enemies.size()].legion_member;
    // The fort's holder wins the first and third fight and loses the second, whichever side he is
    // on. For a fort of the other legion, the player's side therefore wins only the middle one.
    const bool we_win = (i % 2 == 0) == (fort.holder == 0);
    MsgCtfBattle& fight = fights.emplace_back();
    fight.win_lord = LordOf(we_win ? ours : theirs);
    fight.lose_lord = LordOf(we_win ? theirs : ours);
    fight.win_head_hero = (we_win ? ours : theirs).head_hero;
    fight.lose_head_hero = (we_win ? theirs : ours).head_hero;
    fight.winner_unit_max = 500;
    // Gives 120, 250 and 380 units left of 500.
    fight.winner_unit_count = 120 + 130 * i;
    fight.link_id = links[i];
    fight.killing_spree = i + 1;
  }
  // A defender who never came: the fort fell without a fight.
  MsgCtfBattle& walkover = fights.emplace_back();
  // Kept in a local because holder may refer to its first entry until the walkover is filled in.
  const std::vector<MsgLegionMember> comrades = Comrades(field, account.lord.id, 1);
  // The holder is the second enemy lord, or a comrade of the player's, or the player himself when
  // he has no comrade. The enemy list must have at least two lords. The walkover's loser is left
  // blank.
  const MsgLegionMember& holder = fort.holder != 0   ? field.enemies[1].legion_member
                                  : comrades.empty() ? PlayerAmongMembers(field, account.lord.id)
                                                     : comrades.front();
  walkover.win_lord = LordOf(holder);
  walkover.win_head_hero = holder.head_hero;
  return fights;
}

MsgReportCtffortResponse ReportFort(Account& account, const MsgReportCtffortRequest& request) {
  MsgReportCtffortResponse reply;
  // Looks in the finished event, not among the live forts, so the report does not depend on the
  // current phase.
  std::optional<MsgFort> fort = FinishedFort(account, request.fort_id);
  if (!fort) throw Refusal{"There is no such fort."};
  reply.fort = std::move(*fort);
  reply.is_valid = true;
  return reply;
}

MsgLegionCtfrewardResponse ClaimReward(Account& account) {
  Conquest& conquest = account.State<Conquest>();
  if (conquest.reward_taken) throw Refusal{"The conquest's rewards have been claimed already."};
  // Bars a second claim and also turns the phase from RESULT to WAITING, as ConquestPhase reads
  // this flag.
  conquest.reward_taken = true;
  MsgLegionCtfrewardResponse reply;
  reply.rewards = FinishedConquest(account, conquest.id).rewards;
  for (const MsgReward& reward : reply.rewards) account.Give(reward);
  reply.lord = account.lord;
  return reply;
}

// The parties are still listed after the battle, since their homecoming frees the heroes but
// leaves the list alone.
MsgLegionCtfmypartyResponse MyParties(Account& account) {
  MsgLegionCtfmypartyResponse reply;
  reply.my_parties = account.State<Conquest>().parties;
  return reply;
}

// A party in a fort's slot, of either side, with the fort's slots as they stand now.
MsgLegionCtffortpartyResponse FortParty(Account& account,
                                        const MsgLegionCtffortpartyRequest& request) {
  Conquest& conquest = account.State<Conquest>();
  const MsgFort& fort = FindFort(account, request.fort_id);
  // Any id other than the player's legion selects the enemy side.
  const bool ours = request.legion_id == account.State<Battlefield>().own.id;
  const auto& side = ours ? fort.ally_members : fort.enemy_members;
  const auto manned = std::ranges::find(side, request.slot_id, &MsgCtfFortMember::slot_id);
  if (manned == side.end()) throw Refusal{"Nobody holds that slot."};
  MsgLegionCtffortpartyResponse reply;
  // The lord is checked too, because both sides number their slots alike: an enemy in slot 1 must
  // not be answered with the player's own party from slot 1 of that fort.
  const auto own = std::ranges::find_if(conquest.parties, [&](const MsgCtfParty& party) {
    return party.fort_id == fort.id && party.fort_slot_id == request.slot_id &&
           manned->member.id == account.lord.id;
  });
  if (own != conquest.parties.end()) {
    reply.target_party = *own;
  } else {
    // No party is stored for other lords, so one is made up for the reply: three heroes at the
    // lord's level. The lord's id in front of the card keeps their ids apart from those of other
    // lords.
    MsgCtfParty& party = reply.target_party;
    party.legion_id = request.legion_id;
    party.lord = manned->member;
    party.fort_id = fort.id;
    party.fort_slot_id = request.slot_id;
    party.dev_siege_count = 1;
    for (const char* card : {"GARRICK", "NERYS", "KAEL"}) {
      MsgHero hero = MakeHero(card, manned->member.level);
      hero.id = manned->member.id + "-" + card;
      party.heroes.push_back(std::move(hero));
    }
    party.party_slot_ids = {0, 1, 3};
  }
  reply.ally_members = fort.ally_members;
  reply.enemy_members = fort.enemy_members;
  reply.fort_simples = ConquestRecord(account).fort_simples;
  return reply;
}

MsgLegionSetctfpartyResponse SetParty(Account& account,
                                      const MsgLegionSetctfpartyRequest& request) {
  RequireSetup(account);
  Conquest& conquest = account.State<Conquest>();
  if (request.hero_ids.empty()) throw Refusal{"A party needs a hero."};
  // With a limit of 3, the third party still goes out while two are listed, and the fourth is
  // refused.
  if (static_cast<int>(conquest.parties.size()) >= account.setting.ctf_party_limit) {
    throw Refusal{"All your parties are out."};
  }
  // StationParty checks this again, but here it comes before the morale is spent, so heroes who
  // are already stationed cost nothing.
  RequireUnstationed(account, request.hero_ids);
  account.Spend({.morale = conquest.morale_cost});
  MsgFort& fort = FindFort(account, request.fort_id);
  // The reference stays good to the end because nothing below adds or removes a party.
  MsgCtfParty& party =
      StationParty(account, fort, request.slot_id, request.hero_ids, request.party_slot_ids);
  MsgLegionSetctfpartyResponse reply;
  reply.party_heroes = party.heroes;
  reply.fort = fort;
  reply.ctf = ConquestRecord(account);
  reply.lord = account.lord;
  return reply;
}

const Service kConquestWindows{ReportFort, ClaimReward, MyParties, FortParty, SetParty};

}  // namespace

MsgCtf FinishedConquest(Account& account, std::string id) {
  const Battlefield& field = account.State<Battlefield>();
  MsgCtf ctf;
  ctf.id = std::move(id);
  ctf.battle_phase = "RESULT";
  // The order matters: a fort's holder, 0 or 1, is used as an index into this list.
  ctf.legions = {field.own, field.enemy};
  ctf.winner_legion_id = field.own.id;
  for (const DemoFort& demo : kForts) {
    MsgFortSimple& fort = ctf.fort_simples.emplace_back();
    fort.id = demo.id;
    fort.name = demo.name;
    fort.is_open = demo.open;
    fort.has_my_party = demo.mine;
    if (demo.holder >= 0) fort.winner_legion_id = ctf.legions[demo.holder].id;
    // The holder shows two parties against one; an unheld fort shows one on each side.
    fort.ally_party_count = demo.holder == 0 ? 2 : 1;
    fort.enemy_party_count = demo.holder == 1 ? 2 : 1;
  }
  ctf.ally_unit_count = 2480;
  ctf.enemy_unit_count = 1620;
  ctf.rewards = {Titled("WIN", "GOLD", 30000), Titled("WIN", "RUNE", 40),
                 Titled("FORT", "FOOD", 12000), Titled("MVP_1", "ITEM", 2, "AP_POTION"),
                 Titled("JOIN", "GOLD", 5000)};
  // Belongs to the gold for the win, so that reward must stay first in the list.
  ctf.rewards[0].value_bonus = 6000;
  // The player's comrades and the player, as the member list has them.
  const std::vector<MsgLegionMember> comrades = Comrades(field, account.lord.id, 2);
  // The player may have no comrades, or just one, so both comrade medals depend on the list's
  // length. The player's own medal is given in any case and stands between them.
  if (!comrades.empty())
    ctf.winner_medalers.push_back(Medaler(comrades[0], {"2", "MVP_1"}, 184200, 3));
  ctf.winner_medalers.push_back(
      Medaler(PlayerAmongMembers(field, account.lord.id), {"MVP_SIEGE"}, 96500, 7));
  if (comrades.size() > 1) ctf.winner_medalers.push_back(Medaler(comrades[1], {}, 41800, 1));
  ctf.loser_medalers = {Medaler(field.enemies[0].legion_member, {"3", "MVP_2"}, 152700, 2),
                        Medaler(field.enemies[1].legion_member, {}, 38900, 0)};
  return ctf;
}

// Builds the fort anew on each call, so the caller owns the result and may move from it. An unheld
// fort comes back with siege levels 2 and 3, no winner and no fights; an unknown id gives null.
std::optional<MsgFort> FinishedFort(Account& account, std::string_view fort_id) {
  const Battlefield& field = account.State<Battlefield>();
  for (const DemoFort& demo : kForts) {
    if (fort_id != demo.id) continue;
    MsgFort fort;
    fort.id = demo.id;
    fort.name = demo.name;
    fort.is_open = demo.open;
    fort.siege_level = demo.holder == 0 ? 4 : 2;
    fort.enemy_siege_level = demo.holder == 1 ? 4 : 3;
    fort.fort_battle.legions = {field.own, field.enemy};
    if (demo.holder >= 0) {
      fort.fort_battle.winner_legion_id = demo.holder == 0 ? field.own.id : field.enemy.id;
    }
    fort.fort_battle.battles = Fights(account, demo);
    return fort;
  }
  return std::nullopt;
}

}  // namespace standins
