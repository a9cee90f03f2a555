// What the arena's entry holds between the match scene and its join window: the heroes to choose
// from, the roster's bounds and the entries left, as an index or a cancel reply brings them.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

struct ChampsJoinData {
  std::vector<std::string> last_hero_ids;
  int roster_min = 0;
  int roster_max = 0;
  int daily = 0;
  int remaining = 0;  // Left today and bought, together.
  int chance_runes = 0;
  std::vector<MsgHero> heroes;

  template <typename Reply>
  static ChampsJoinData Of(const Reply& reply) {
    return {.last_hero_ids = reply.last_hero_ids,
            .roster_min = reply.roster_count_min,
            .roster_max = reply.roster_count_max,
            .daily = reply.daily_join_chance,
            .remaining = reply.remain_join_chance + reply.additional_join_chance,
            .chance_runes = reply.additional_join_need_rune,
            .heroes = reply.heroes};
  }
};
