// The ban-and-pick match of the demo lord against a scripted opponent, who is found a few seconds
// into the search, bans at once, picks his first turn after a short thought and lets the clock run
// out on his second. Tests edit it through Account::State<ChampsMatch>().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct ChampsMatch {
  enum class Phase { None, Searching, Ready, Ban, Pick, Done };

  static constexpr int kPlaces = 5;
  static constexpr int kBans = 2;
  // A roster keeps a hero for every place after the other side's bans.
  static constexpr int kRosterMin = kPlaces + kBans;
  static constexpr int kRosterMax = kRosterMin;
  static constexpr int kDailyChances = 5;
  static constexpr int kChanceRunes = 50;
  static constexpr int kFoundAfter = 6;  // Seconds of search.
  static constexpr int kReadyFor = 3;
  static constexpr int kTurnSeconds = 20;
  static constexpr int kGrace = 30;  // After a turn's end, before the server decides for a player.
  static constexpr int kOpponentThinks = 4;
  static constexpr int kMedalsAWin = 25;

  bool opponent_comes = true;  // Or the search never ends.
  int remain_chances = kDailyChances;
  int bought_chances = 0;
  std::vector<std::string> last_roster;
  int wins = 5;
  int losses = 2;
  int medals = 1000;

  Phase phase = Phase::None;
  int64_t since = 0;      // The phase's or the turn's start.
  int turn = 0;           // Of the pick order.
  bool banned = false;    // By the lord.
  bool told_end = false;  // The end of the match has been sent.
  std::vector<std::string> roster;
  std::vector<MsgHero> opp_roster;
  std::vector<std::string> lord_bans;  // Of the opponent's heroes.
  std::vector<std::string> opp_bans;   // Of the lord's.
  std::vector<std::string> hero_ids;   // Placed by the lord, with their slots.
  std::vector<int> slot_ids;
  std::vector<std::string> opp_hero_ids;
  std::vector<int> opp_slot_ids;
  std::string link_id;

  std::vector<MsgChampsReplayInfo> replays;
};

}  // namespace standins
