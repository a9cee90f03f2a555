// The one game account of the development server, and the bookkeeping that services share.
// What only one feature needs goes into a struct of its own, kept here through State<T>().
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "messages/Records.h"
#include "standins/server/Refusal.h"

namespace standins {

struct Cost {
  int gold = 0;
  int food = 0;
  int runes = 0;
  int action_points = 0;
  int morale = 0;
};

// The element whose `key` member equals `value`. Refuses the call when there is none.
template <class List, class Key>
auto& Find(List& list, Key key, std::string_view value, std::string_view what) {
  for (auto& element : list) {
    if (element.*key == value) return element;
  }
  throw Refusal{"There is no " + std::string(what) + " \"" + std::string(value) + "\"."};
}

class Account;

// What a feature does whenever the game's clock has moved, whichever call comes next: a march
// that arrives fights, for one. Made before main(), as the services are.
class ClockWork {
 public:
  explicit ClockWork(void (*run)(Account& account));
  // One that needs to know how far the clock moved.
  explicit ClockWork(void (*run)(Account& account, int seconds));
};

class Account {
 public:
  // Each of these refuses the call when the account has no such thing.
  MsgHero& Hero(std::string_view id);  // Own or lent.
  MsgHero& HeroNamed(std::string_view name);
  MsgBuilding& Building(std::string_view type);
  MsgTask& Task(std::string_view id);
  MsgItem& Item(std::string_view type);

  // Refuses the call when the lord cannot pay.
  void Spend(const Cost& cost);
  void SpendItem(std::string_view type, int count);
  // Books currencies, items and hero cards. Other kinds of reward are only shown.
  void Give(const MsgReward& reward);
  MsgHero& AddHero(std::string_view card_id, int level = 1);

  // A party camped on a field or in a dungeon holds the player's own heroes, locked for any other
  // work, until it comes home; the lent one is his lord's. Refuses a hero camped elsewhere or
  // holding a conquest's fort, which RequireFree checks before a call pays for the camp: camped
  // elsewhere than in the camp at `replaced`.
  MsgParty& Camp(MsgParty party);
  void BreakCamp(std::vector<MsgParty>::iterator camp);
  void RequireFree(const std::vector<std::string>& hero_ids, std::string_view replaced = {});

  // Refuses the call when the hero is already at work.
  MsgTask StartTask(std::string_view type, std::string_view target_id, std::string_view hero_id,
                    int seconds);
  // Removes the task and returns it. One that is not due costs runes if `quick`, else is refused.
  MsgTask FinishTask(std::string_view id, bool quick);

  // "task-1", "hero-2"...
  std::string NewId(std::string_view kind);

  // A feature's own state: any copyable struct, made on first use, from the account if it has
  // such a constructor.
  template <class T>
  T& State() {
    if (!features_.contains(typeid(T))) {
      if constexpr (std::is_constructible_v<T, Account&>) {
        features_[typeid(T)] = T(*this);
      } else {
        features_[typeid(T)] = T();
      }
    }
    return std::any_cast<T&>(features_.at(typeid(T)));
  }
  // The feature's state if it has been made, else null.
  template <class T>
  T* ExistingState() {
    const auto state = features_.find(typeid(T));
    return state == features_.end() ? nullptr : std::any_cast<T>(&state->second);
  }

  // Runs the countdowns, the income and the regeneration, then the features' clock work. The
  // server does it before every call.
  void AdvanceTo(int64_t time);
  // The city's income for that many turns, up to the lord's caps.
  void PayIncome(MsgLord& to, int turns) const;

  int64_t now = 0;       // Unix time, by the game's clock.
  int income_turns = 0;  // Paid since the account was made.
  MsgLord lord;
  MsgCity city;
  MsgSetting setting;
  std::vector<MsgHero> heroes;
  std::vector<MsgHero> supporters;  // Heroes lent by other lords.
  std::vector<MsgBuilding> buildings;
  std::vector<MsgTask> tasks;
  std::vector<MsgParty> parties;
  std::vector<MsgItem> items;
  std::vector<MsgEpisode> episodes;
  std::vector<MsgExpandPair> expand_pairs;
  std::vector<MsgPushSetting> push_settings;

 private:
  void _AdvanceLord(int seconds);
  void _AdvanceTasks(int seconds);

  int last_id_ = 0;
  std::map<std::type_index, std::any> features_;
};

}  // namespace standins
