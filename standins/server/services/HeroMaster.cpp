// The hero master book: goals of raising a hero card to a level, in a tree, whose rewards are
// claimed once. A goal is under way while the lord's level allows it and every goal that leads to
// it has been claimed; its progress is the level of the lord's hero of that card.
#include <algorithm>
#include <set>

#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// One goal of the book. The goals link only towards their parents, by id, and a goal may have
// several parents or none.
struct Bead {
  const char* id;
  const char* card_id;  // The master book's card of a hero: its grade mark, then the hero's card.
  int dest_level;
  int lord_level;
  // All of these must be claimed first. BEAD07 waits for both BEAD06 and BEAD02; a goal with an
  // empty list waits only for the lord's level.
  std::vector<const char*> parents;
  int tomes;  // Of experience; the reply carries no lord, so the rewards are things of the storage.
};

// The rows of the master book's table, with what only the server knows.
const std::vector<Bead>& Beads() {
  // Each id must be unique, since claims, seen goals and lookups all go by it. A card may recur
  // with another level: ANSEL is wanted at 8 in BEAD02 and at 10 in BEAD16.
  static const std::vector<Bead> beads = {
      {"BEAD01", "NOR_XANDER", 5, 1, {}, 1},
      {"BEAD02", "NOR_ANSEL", 8, 4, {"BEAD01"}, 2},
      {"BEAD03", "RAR_VAREK", 12, 8, {"BEAD02"}, 3},
      {"BEAD04", "SPE_KAEL", 18, 14, {"BEAD03"}, 4},
      {"BEAD05", "NOR_YARA", 6, 2, {}, 1},
      {"BEAD06", "NOR_BRYN", 9, 5, {"BEAD05"}, 2},
      {"BEAD07", "RAR_WREN", 13, 9, {"BEAD06", "BEAD02"}, 3},
      {"BEAD08", "SPE_LIORA", 19, 15, {"BEAD07"}, 4},
      {"BEAD09", "EPI_GARRICK", 25, 21, {"BEAD08"}, 5},
      {"BEAD10", "NOR_ZORIN", 7, 3, {}, 1},
      {"BEAD11", "NOR_CEDRIC", 10, 6, {"BEAD10"}, 2},
      {"BEAD12", "RAR_PETRA", 14, 10, {"BEAD11", "BEAD06"}, 3},
      {"BEAD13", "SPE_MAGNUS", 20, 16, {"BEAD12"}, 4},
      {"BEAD14", "EPI_HILDE", 26, 22, {"BEAD13"}, 5},
      {"BEAD15", "LEG_CORVIN", 32, 28, {"BEAD14"}, 6},
      {"BEAD16", "NOR_ANSEL", 10, 4, {}, 1},
      {"BEAD17", "NOR_DELIA", 11, 7, {"BEAD16"}, 2},
      {"BEAD18", "RAR_QUILL", 15, 11, {"BEAD17", "BEAD11"}, 3},
      {"BEAD19", "SPE_NERYS", 21, 17, {"BEAD18"}, 4},
      {"BEAD20", "NOR_BRYN", 5, 5, {}, 1},
      {"BEAD21", "NOR_EDWIN", 8, 8, {"BEAD20"}, 2},
      {"BEAD22", "RAR_ROWAN", 12, 12, {"BEAD21", "BEAD17"}, 3},
      {"BEAD23", "SPE_OSRIC", 18, 18, {"BEAD22"}, 4},
      {"BEAD24", "EPI_EAMON", 24, 24, {"BEAD23"}, 5},
      {"BEAD25", "NOR_CEDRIC", 6, 6, {}, 1},
      {"BEAD26", "NOR_FENNA", 9, 9, {"BEAD25"}, 2},
      {"BEAD27", "RAR_SIGRID", 13, 13, {"BEAD26", "BEAD21"}, 3},
      {"BEAD28", "SPE_IVOR", 19, 19, {"BEAD27"}, 4},
      {"BEAD29", "EPI_FREYA", 25, 25, {"BEAD28"}, 5},
      {"BEAD30", "LEG_CORVIN", 31, 31, {"BEAD29"}, 6},
      {"BEAD31", "NOR_DELIA", 9, 7, {}, 1},
      {"BEAD32", "NOR_XANDER", 10, 10, {"BEAD31"}, 2},
      {"BEAD33", "RAR_TORVALD", 14, 14, {"BEAD32", "BEAD26"}, 3},
      {"BEAD34", "SPE_JORUN", 20, 20, {"BEAD33"}, 4},
      {"BEAD35", "NOR_EDWIN", 12, 8, {}, 1},
      {"BEAD36", "NOR_YARA", 11, 11, {"BEAD35"}, 2},
      {"BEAD37", "RAR_UNA", 15, 15, {"BEAD36", "BEAD32"}, 3},
      {"BEAD38", "SPE_KAEL", 21, 21, {"BEAD37"}, 4},
      {"BEAD39", "EPI_HILDE", 27, 27, {"BEAD38"}, 5},
  };
  return beads;
}

// The demo has claimed the first two goals.
struct MasterBook {
  std::set<std::string> rewarded{"BEAD01", "BEAD02"};
  // Only List() adds to this set; Proceeds() reads it to decide what is new.
  std::set<std::string> seen;  // Goals under way that the list has shown.
};

// Drops the grade mark: "NOR_XANDER" becomes "XANDER". Without an underscore find() gives npos,
// npos + 1 wraps to 0, and the whole id is kept. The view points into the table's literal, so it
// outlives the call.
std::string_view HeroCardOf(const Bead& bead) {
  const std::string_view card = bead.card_id;
  return card.substr(card.find('_') + 1);
}

// Gives the first hero of that card in the account's order, or null if the lord has none. The
// pointer leads into account.heroes and must not be kept across a change to that list.
const MsgHero* HeroOf(const Account& account, const Bead& bead) {
  const auto hero = std::ranges::find(account.heroes, HeroCardOf(bead), &MsgHero::card_id);
  return hero == account.heroes.end() ? nullptr : &*hero;
}

// A card that the lord does not own counts as level 0, which is below the target of every goal in
// the table.
int CurrentLevel(const Account& account, const Bead& bead) {
  const MsgHero* hero = HeroOf(account, bead);
  return hero ? hero->level : 0;
}

// all_of is true for an empty list, so a goal without parents opens on the lord's level alone.
// BEAD03 has its parent claimed in the demo and opens at lord level 8. A claimed goal can still
// count as open, so callers check for the claim themselves.
bool IsOpen(const Account& account, const MasterBook& book, const Bead& bead) {
  return account.lord.level >= bead.lord_level &&
         std::ranges::all_of(bead.parents,
                             [&](const char* id) { return book.rewarded.contains(id); });
}

std::vector<MsgReward> RewardsOf(const Bead& bead) {
  return {MakeReward("ITEM", bead.tomes, "EXP_TOME"), MakeReward("ITEM", 1, "AP_POTION")};
}

const Bead& BeadOf(const std::string& id) {
  return Find(Beads(), &Bead::id, id, "master book goal");
}

// Lists the goals that are open and not yet claimed, in table order. It marks nothing as seen, so
// it can be called again without losing the new marks.
std::vector<MsgProceedingHeroMaster> Proceeds(Account& account, MasterBook& book) {
  std::vector<MsgProceedingHeroMaster> proceeds;
  for (const Bead& bead : Beads()) {
    if (book.rewarded.contains(bead.id) || !IsOpen(account, book, bead)) continue;
    MsgProceedingHeroMaster& proceed = proceeds.emplace_back();
    proceed.master_id = bead.id;
    proceed.dest_level = bead.dest_level;
    proceed.curr_level = CurrentLevel(account, bead);
    proceed.is_new = !book.seen.contains(bead.id);
  }
  return proceeds;
}

// Sets both flags from the list it is given, and clears them when nothing matches. A hero exactly
// at the target level already completes a goal.
void UpdateAlert(Account& account, const std::vector<MsgProceedingHeroMaster>& proceeds) {
  MsgAlert& alert = account.lord.alert;
  alert.has_new_hero_master_wiki = std::ranges::any_of(proceeds, &MsgProceedingHeroMaster::is_new);
  alert.has_completed_master_wiki = std::ranges::any_of(
      proceeds, [](const MsgProceedingHeroMaster& p) { return p.curr_level >= p.dest_level; });
}

MsgHeroMasterlistResponse List(Account& account) {
  MasterBook& book = account.State<MasterBook>();
  MsgHeroMasterlistResponse reply;
  reply.rewarded_master_ids.assign(book.rewarded.begin(), book.rewarded.end());
  // Must run before the next line: once the ids are in the seen set, no goal would be reported as
  // new.
  reply.proceeds = Proceeds(account, book);
  for (const MsgProceedingHeroMaster& proceed : reply.proceeds) book.seen.insert(proceed.master_id);
  // The lord is now looking at the list, so both notices are dropped, even if a completed goal is
  // still unclaimed. Reward() works them out again.
  account.lord.alert.has_new_hero_master_wiki = false;
  account.lord.alert.has_completed_master_wiki = false;
  return reply;
}

// Describes a goal whether it is open, closed or claimed; the flags in the reply tell which.
MsgHeroMastersingleResponse Single(Account& account, const MsgHeroMastersingleRequest& request) {
  const MasterBook& book = account.State<MasterBook>();
  const Bead& bead = BeadOf(request.master_id);
  // The catalogue is searched by the hero's card without its grade mark, while the reply's card_id
  // below keeps the mark.
  const MsgHeroData& card = Find(HeroCards(), &MsgHeroData::card_id, HeroCardOf(bead), "hero card");
  MsgHeroMastersingleResponse reply;
  reply.master_id = bead.id;
  reply.card_id = bead.card_id;
  reply.dest_level = bead.dest_level;
  reply.current_level = CurrentLevel(account, bead);
  reply.is_open = IsOpen(account, book, bead);
  reply.is_rewarded = book.rewarded.contains(bead.id);
  reply.rewards = RewardsOf(bead);
  reply.lord_level_limit = bead.lord_level;
  reply.title = "Master of " + card.name;
  reply.desc = "Raise " + card.name + " to level " + std::to_string(bead.dest_level) +
               " to earn the master's reward.";
  reply.hero_name = card.name;
  reply.hero_nick = card.nick;
  return reply;
}

MsgHeroMasterrewardResponse Reward(Account& account, const MsgHeroMasterrewardRequest& request) {
  MasterBook& book = account.State<MasterBook>();
  const Bead& bead = BeadOf(request.master_id);
  if (book.rewarded.contains(bead.id)) throw Refusal{"This reward was already claimed."};
  // A high enough hero is not sufficient: the goal must also be open, so parents are claimed
  // before their children.
  if (!IsOpen(account, book, bead) || CurrentLevel(account, bead) < bead.dest_level) {
    throw Refusal{"The goal has not been reached yet."};
  }
  // Must come before Proceeds(), so that this goal leaves the list and the goals waiting for it
  // can enter. Claiming BEAD03 at lord level 14 brings in BEAD04, marked as new unless the list
  // has shown it.
  book.rewarded.insert(bead.id);
  MsgHeroMasterrewardResponse reply;
  reply.rewards = RewardsOf(bead);
  for (const MsgReward& reward : reply.rewards) account.Give(reward);
  reply.rewarded_master_ids.assign(book.rewarded.begin(), book.rewarded.end());
  reply.proceeds = Proceeds(account, book);
  // The flags are refreshed from the new list before the alert is copied into the reply.
  UpdateAlert(account, reply.proceeds);
  reply.alert = account.lord.alert;
  return reply;
}

const Service kHeroMaster{List, Single, Reward};

}  // namespace
}  // namespace standins
