// The picture book's collections: the cards of each that the lord has registered, and the reward
// of a complete collection, claimed once.
#include <algorithm>
#include <set>

#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// One fixed row of the picture book. What the lord has done with it is kept apart, in PictureBook.
struct Collection {
  const char* id;
  const char* title;
  std::vector<const char*> cards;  // As the hero wiki table files them.
  int gold;
  int runes;
};

// Built on the first call and kept for the life of the program, so the reference that Reward()
// holds to one row stays valid.
const std::vector<Collection>& Collections() {
  static const std::vector<Collection> collections = {
      {"PICTORIAL_NORMAL",
       "Common Folk",
       {"FENNA", "EDWIN", "DELIA", "CEDRIC", "BRYN", "ANSEL", "ZORIN", "YARA", "XANDER"},
       5000,
       10},
      {"PICTORIAL_RARE",
       "Sworn Blades",
       {"WREN", "VAREK", "UNA", "TORVALD", "SIGRID", "ROWAN", "QUILL", "PETRA"},
       8000,
       20},
      {"PICTORIAL_SPECIAL",
       "Captains of the Realm",
       {"OSRIC", "NERYS", "MAGNUS", "LIORA", "JORUN", "IVOR"},
       12000,
       30},
      {"PICTORIAL_EPIC", "Heroes of Song", {"GARRICK", "FREYA", "EAMON", "DAGNA"}, 20000, 50},
      {"PICTORIAL_LEGEND", "Legends", {"ALDRIC", "BRENNA"}, 30000, 100},
      {"PICTORIAL_OUTLAW1", "The Shadow", {"KAEL"}, 10000, 20},
      {"PICTORIAL_OUTLAW2", "The Pale Lady", {"HILDE"}, 15000, 30},
      {"PICTORIAL_OUTLAW3", "The Silent", {"CORVIN"}, 25000, 50},
  };
  return collections;
}

// What the demo lord has registered, and claimed.
struct PictureBook {
  // Registration is stored by exception: a card that is missing from this set counts as
  // registered, so a card newly added to a collection starts out registered.
  std::set<std::string> unregistered{"FENNA", "EDWIN", "OSRIC", "BRENNA", "CORVIN"};
  std::set<std::string> rewarded{"PICTORIAL_EPIC"};
};

std::vector<MsgReward> RewardsOf(const Collection& collection) {
  return {MakeReward("GOLD", collection.gold), MakeReward("RUNE", collection.runes)};
}

// The progress is worked out afresh from the book on each call and stored nowhere, so it cannot
// fall out of step with the set of unregistered cards.
MsgHeroWiki WikiOf(const PictureBook& book, const Collection& collection) {
  MsgHeroWiki wiki;
  wiki.wiki_id = collection.id;
  wiki.title = collection.title;
  wiki.desc = std::string("Every hero of ") + collection.title;
  for (const char* card : collection.cards) {
    if (!book.unregistered.contains(card)) wiki.card_ids.emplace_back(card);
  }
  const int total = static_cast<int>(collection.cards.size());
  // Multiplying first keeps the integer division from dropping to 0. Common Folk lacks FENNA and
  // EDWIN, so 7 * 100 / 9 = 77. Rounding goes down, so 100 is reached only when no card is
  // missing.
  wiki.progress_pct = total == 0 ? 0 : static_cast<int>(wiki.card_ids.size()) * 100 / total;
  // A collection can stand at 0, as The Silent does without CORVIN; the mark tells such a 0 from a
  // field left unset.
  wiki.is_set.progress_pct = true;
  wiki.is_rewarded = book.rewarded.contains(collection.id);
  // The text comes from the same rewards that Reward() gives, so the promise and the gift agree.
  for (const MsgReward& reward : RewardsOf(collection)) {
    wiki.reward_desces.push_back(reward.name + " " + std::to_string(reward.value));
  }
  return wiki;
}

std::vector<MsgHeroWiki> WikisOf(const PictureBook& book) {
  std::vector<MsgHeroWiki> wikis;
  for (const Collection& collection : Collections()) wikis.push_back(WikiOf(book, collection));
  return wikis;
}

MsgHeroWikilistResponse List(Account& account) {
  MsgHeroWikilistResponse reply;
  reply.collect_wikies = WikisOf(account.State<PictureBook>());
  return reply;
}

MsgHeroWikirewardResponse Reward(Account& account, const MsgHeroWikirewardRequest& request) {
  PictureBook& book = account.State<PictureBook>();
  const Collection& collection =
      Find(Collections(), &Collection::id, request.wiki_id, "collection");
  // PICTORIAL_EPIC is refused from the start, because the demo lord has already claimed it.
  if (book.rewarded.contains(collection.id)) throw Refusal{"This collection was rewarded."};
  if (WikiOf(book, collection).progress_pct < 100) {
    throw Refusal{"The collection is not complete."};
  }
  // Recorded before the wikis are built, so the reply already shows this collection as rewarded.
  book.rewarded.insert(collection.id);
  MsgHeroWikirewardResponse reply;
  reply.rewards = RewardsOf(collection);
  for (const MsgReward& reward : reply.rewards) account.Give(reward);
  // Copied after the rewards were given, so that the reply reflects them.
  reply.lord = account.lord;
  reply.collect_wikies = WikisOf(book);
  return reply;
}

const Service kHeroCollections{List, Reward};

}  // namespace
}  // namespace standins
