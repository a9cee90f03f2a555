// What the demo account's mailbox holds, for the tests that look into it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"
#include "standins/server/BattleReports.h"

namespace standins {

class Account;

struct Mailbox {
  explicit Mailbox(Account& account);
  void AddGift(Account& account, MsgReward reward, std::string title, std::string desc,
               int expires_in);
  // A battle that the player's lord fought, in view or away from it (a march's): its report, of
  // the kind given, goes to the top of the list, dated by the game's clock, with the side he
  // fought on, whether he won and what was carried off as the battle has them; its replay is the
  // battle itself, under the link id given or a new one. Returns the report.
  MsgReport& AddBattle(Account& account, MsgBattleReport battle, std::string title,
                       std::string desc, std::string_view kind = "WORLDMAP",
                       std::string link_id = {});
  // A blow at the legion's raid: its report, whose history is the raid's as it stood then (each
  // line's age counted back from the report), good when the blow felled the quarry.
  MsgReport& AddRaid(Account& account, std::vector<MsgRaidHistory> histories, bool fallen,
                     std::string title, std::string desc);
  // A lord's blow at a legion's quarry, fought once with his head hero: its battle is kept under
  // the link id given, or a new one, which the raid's history line names, so that the line
  // replays the very blow it lists. Returns the link id.
  std::string KeepBlow(Account& account, const MsgLegionMember& lord, int64_t damage,
                       const Opponent& quarry, std::string link_id = {});
  // A conquest that the player's parties fought, once it is over: its report links the event
  // as it ended, which the report's window then shows, good when his legion won it.
  MsgReport& AddConquest(Account& account, MsgCtf ended, bool won, std::string title,
                         std::string desc);

  std::vector<MsgNotice> notices;
  std::vector<MsgReport> reports;
  std::vector<MsgDeposit> depos;
  std::vector<MsgExchange> exchanges;
  int exchange_count = 0;
  // The battle kept under the link id, or null.
  const MsgBattleReport* Kept(std::string_view link_id) const;

  std::map<std::string, MsgBattleReport, std::less<>> battles;  // By link id.
  std::map<std::string, std::vector<MsgRaidHistory>> raids;     // By report id.
  std::map<std::string, MsgCtf> conquests;                      // By the event's id.
};

// A stored or shared battle as its replay and its report's details show it: one that this world
// fought is kept, the world boss's is its latest battle, any other is canned.
MsgBattleReport StoredBattle(Account& account, std::string_view link_id);

// The report of a raid on the city that a revenge answers; refuses one that does not call for
// revenge, or no longer does.
MsgReport& ReportToAvenge(Account& account, std::string_view report_id);

// The last raid on the city: the mailbox's report of it and the battle that the report replays;
// null once the report is gone.
struct CityRaid {
  const MsgReport* report = nullptr;
  const MsgBattleReport* battle = nullptr;
};
CityRaid LastRaidOnTheCity(Account& account);

}  // namespace standins
