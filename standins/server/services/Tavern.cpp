// The tavern's hero search: the options that its level opens, the search itself and the heroes it
// brings back.

#include <algorithm>

#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Runs the hero search as a timed task whose status goes from NORMAL to INPROGRESS, then to
// CANCOMPLETE and back to NORMAL. Search checks the request, takes the gold, starts the task and
// keeps the choice in the account's Tavern state. Info reports that state after bringing its
// status up to date with the countdown. FinishSearch closes the task, hands out the heroes and
// resets the state, which opens the way for the next search.
constexpr int kMultipleSearchLevel = 3;

struct Option {
  const char* id;
  const char* name;
  int tavern_level;
  int seconds;
  int gold;
  const char* grades[4];  // Regular from and to, then a great success from and to.
};

constexpr Option kOptions[] = {
    {"1", "Taproom", 1, 10 * 60, 2000, {"NORMAL", "RARE", "RARE", "SPECIAL"}},
    {"2", "Guild Hall", 3, 30 * 60, 8000, {"RARE", "SPECIAL", "SPECIAL", "EPIC"}},
    {"3", "Royal Court", 8, 60 * 60, 30000, {"SPECIAL", "EPIC", "EPIC", "LEGEND"}},
};

struct Tavern {
  MsgSearch search;
  int pick_count = 0;

  // Turns the table into the offers that the player sees. Search later reads price, time and level
  // from these offers, not from the table.
  Tavern() {
    search.status_task = "NORMAL";
    search.multiple_tavern_lv = kMultipleSearchLevel;
    for (const Option& option : kOptions) {
      MsgSearchOption& offer = search.search_options.emplace_back();
      offer.option_id = option.id;
      offer.name = option.name;
      offer.tavern_lv = option.tavern_level;
      offer.need_time = option.seconds;
      offer.need_gold = option.gold;
      offer.grade_min_regular = option.grades[0];
      offer.grade_max_regular = option.grades[1];
      offer.grade_min_advanced = option.grades[2];
      offer.grade_max_advanced = option.grades[3];
    }
    // The first option's price, 2000, stands here until a search puts its own price in its place.
    search.need_gold = kOptions[0].gold;
  }
};

// Returns null when no search task exists. The pointer aims into account.tasks, so use it before
// tasks are added or removed.
const MsgTask* RunningSearch(Account& account) {
  const auto task = std::ranges::find(account.tasks, "SEARCH", &MsgTask::type_task);
  return task == account.tasks.end() ? nullptr : &*task;
}

// The search as it stands now, which its countdown may have ended.
const MsgSearch& Current(Account& account) {
  // The status is worked out on reading: no code here runs at the moment the countdown ends.
  // Without a search task the stored status stays as it is.
  MsgSearch& search = account.State<Tavern>().search;
  if (const MsgTask* task = RunningSearch(account)) {
    search.status_task = task->due_to > 0 ? "INPROGRESS" : "CANCOMPLETE";
  }
  return search;
}

MsgBuildingTavernResponse Info(Account& account) {
  MsgBuildingTavernResponse reply;
  reply.search = Current(account);
  return reply;
}

MsgHeroSearchResponse Search(Account& account, const MsgHeroSearchRequest& request) {
  Tavern& tavern = account.State<Tavern>();
  MsgSearch& search = tavern.search;
  // CANCOMPLETE is refused too: a search that is over must be collected through FinishSearch
  // before another can start.
  if (search.status_task != "NORMAL") throw Refusal{"A search is under way already."};
  const MsgSearchOption& option =
      Find(search.search_options, &MsgSearchOption::option_id, request.option_id, "search");
  if (account.Building("TAVERN").level < option.tavern_lv) {
    throw Refusal{"The tavern is not grand enough for that search."};
  }
  // The cast keeps the subtraction signed. With more heroes than the limit, room becomes negative
  // and every count is refused, instead of wrapping round to a huge number.
  const int room = account.lord.heroes_count_max - static_cast<int>(account.heroes.size());
  if (request.pick_count < 1 || request.pick_count > room) {
    throw Refusal{"There is no room for so many heroes."};
  }
  // The price is per hero, the time is not: three heroes from the Guild Hall cost 3 * 8000 = 24000
  // gold but still take 1800 seconds.
  account.Spend({.gold = option.need_gold * request.pick_count});

  MsgHeroSearchResponse reply;
  reply.task = account.StartTask("SEARCH", "TAVERN", request.hero_id, option.need_time);
  search.status_task = "INPROGRESS";
  search.hero_id = request.hero_id;
  search.task_option_id = option.option_id;
  search.need_gold = option.need_gold;
  // Kept for FinishSearch, which learns only from here how many heroes to hand out.
  tavern.pick_count = request.pick_count;
  reply.search = search;
  reply.hero = account.Hero(request.hero_id);
  reply.lord_simple = account.lord;
  return reply;
}

constexpr int kDuplicateFrom = 10;
constexpr int kDuplicateExp = 250;

// A second card of a hero already held: it goes into that hero, and raises its level cap or, when
// `exp` is given, its experience.
MsgPickResult Duplicate(Account& account, const std::string& hero_id, int exp) {
  // A reference to the held hero, so the gain below changes the account. The second card gets an
  // id of its own for the reply but is not added to the account here.
  MsgHero& owned = account.Hero(hero_id);
  MsgPickResult duplicate;
  duplicate.picked_hero = MakeHero(owned.card_id, 1);
  duplicate.picked_hero.id = account.NewId("hero");
  if (exp > 0) {
    AddExperience(owned, exp);
    duplicate.add_exp = exp;
  } else {
    owned.level_max += kLevelCapRise;
  }
  // Copied after the change, so that the reply shows the hero with its new cap or experience.
  duplicate.merged_hero = owned;
  return duplicate;
}

MsgTaskSearchResponse FinishSearch(Account& account, const MsgTaskSearchRequest& request) {
  Tavern& tavern = account.State<Tavern>();
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  const std::vector<MsgHeroData>& cards = HeroCards();

  MsgTaskSearchResponse reply;
  // At least 1, so that pick_results is not empty when front() is called below.
  const int count = std::max(1, tavern.pick_count);
  // A search for ten or more ends with second cards of the first two heroes found: the first
  // raises its hero's level cap, the second brings experience.
  const int fresh = count >= kDuplicateFrom ? count - 2 : count;
  // The card follows from the number of heroes held, not from chance, so equal accounts get equal
  // heroes. With 12 heroes and, say, 20 cards the index is (12 * 7 + 3) % 20 = 7.
  for (int i = 0; i < fresh; ++i) {
    const MsgHeroData& card = cards[(account.heroes.size() * 7 + 3) % cards.size()];
    reply.pick_results.emplace_back().picked_hero = account.AddHero(card.card_id);
  }
  // Here count is at least 10 and fresh at least 8, so results 0 and 1 exist. A search for 10
  // gives 8 new heroes and 2 second cards; one for 9 gives 9 new heroes.
  if (fresh < count) {
    reply.pick_results.push_back(Duplicate(account, reply.pick_results[0].picked_hero.id, 0));
    reply.pick_results.push_back(
        Duplicate(account, reply.pick_results[1].picked_hero.id, kDuplicateExp));
  }
  reply.pick_result = reply.pick_results.front();
  // The reset comes before tavern_info is copied, so that the reply already shows a tavern ready
  // for a new search.
  tavern.search.status_task = "NORMAL";
  tavern.search.hero_id.clear();
  tavern.search.task_option_id.clear();
  tavern.pick_count = 0;
  reply.task_hero = account.Hero(task.hero_id);
  reply.lord_simple = account.lord;
  reply.tavern_info = tavern.search;
  return reply;
}

const Service kTavern{Info, Search, FinishSearch};

}  // namespace
}  // namespace standins
