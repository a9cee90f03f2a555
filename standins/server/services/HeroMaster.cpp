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

struct Bead {
  const char* id;
  const char* card_id;  // The master book's card of a hero: its grade mark, then the hero's card.
  int dest_level;
  int lord_level;
  std::vector<const char*> parents;
  int tomes;  // Of experience; the reply carries no lord, so the rewards are things of the storage.
};

// The rows of the master book's table, with what only the server knows.
const std::vector<Bead>& Beads() {
  static const std::vector<Bead> beads = {
      {"BEAD01", "NOR_XANDER", 5, 1, {}, 1},
      {"BEAD02", "NOR_YARA", 10, 3, {"BEAD01"}, 2},
      {"BEAD03", "NOR_ZORIN", 12, 5, {"BEAD02"}, 2},
      {"BEAD04", "RAR_PETRA", 12, 8, {"BEAD01"}, 3},
      {"BEAD05", "RAR_QUILL", 20, 10, {"BEAD04"}, 3},
      {"BEAD06", "RAR_ROWAN", 22, 12, {"BEAD03", "BEAD05"}, 4},
      {"BEAD07", "SPE_IVOR", 30, 15, {"BEAD04"}, 4},
      {"BEAD08", "SPE_JORUN", 32, 18, {"BEAD07"}, 5},
      {"BEAD09", "SPE_KAEL", 34, 21, {"BEAD06"}, 5},
      {"BEAD10", "EPI_DAGNA", 40, 25, {"BEAD07"}, 6},
      {"BEAD11", "EPI_FREYA", 45, 30, {"BEAD08", "BEAD10"}, 8},
      {"BEAD12", "LEG_ALDRIC", 50, 35, {"BEAD09", "BEAD11"}, 10},
  };
  return beads;
}

// The demo has claimed the first goal.
struct MasterBook {
  std::set<std::string> rewarded{"BEAD01"};
  std::set<std::string> seen;  // Goals under way that the list has shown.
};

std::string_view HeroCardOf(const Bead& bead) {
  const std::string_view card = bead.card_id;
  return card.substr(card.find('_') + 1);
}

const MsgHero* HeroOf(const Account& account, const Bead& bead) {
  const auto hero = std::ranges::find(account.heroes, HeroCardOf(bead), &MsgHero::card_id);
  return hero == account.heroes.end() ? nullptr : &*hero;
}

int CurrentLevel(const Account& account, const Bead& bead) {
  const MsgHero* hero = HeroOf(account, bead);
  return hero ? hero->level : 0;
}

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
  reply.proceeds = Proceeds(account, book);
  for (const MsgProceedingHeroMaster& proceed : reply.proceeds) book.seen.insert(proceed.master_id);
  account.lord.alert.has_new_hero_master_wiki = false;
  account.lord.alert.has_completed_master_wiki = false;
  return reply;
}

MsgHeroMastersingleResponse Single(Account& account, const MsgHeroMastersingleRequest& request) {
  const MasterBook& book = account.State<MasterBook>();
  const Bead& bead = BeadOf(request.master_id);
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
  if (!IsOpen(account, book, bead) || CurrentLevel(account, bead) < bead.dest_level) {
    throw Refusal{"The goal has not been reached yet."};
  }
  book.rewarded.insert(bead.id);
  MsgHeroMasterrewardResponse reply;
  reply.rewards = RewardsOf(bead);
  for (const MsgReward& reward : reply.rewards) account.Give(reward);
  reply.rewarded_master_ids.assign(book.rewarded.begin(), book.rewarded.end());
  reply.proceeds = Proceeds(account, book);
  UpdateAlert(account, reply.proceeds);
  reply.alert = account.lord.alert;
  return reply;
}

const Service kHeroMaster{List, Single, Reward};

}  // namespace
}  // namespace standins
