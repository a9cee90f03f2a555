// Battle reports to replay, and what the result window may ask for.

#include <utility>

#include "messages/ArenaMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr int kDesignateRunes = 10;

// The tutorial's raid is the lord's own battle, and what it pillages is his, once.
struct TutorialRaid {
  bool looted = false;
};

MsgReportReplaybattleResponse Replay(Account& account,
                                     const MsgReportReplaybattleRequest& request) {
  MsgReportReplaybattleResponse reply;
  reply.battle_report = CannedReport(account, request.link_id);
  if (request.link_id == reports::kTutorialRaid &&
      !std::exchange(account.State<TutorialRaid>().looted, true)) {
    for (const MsgBattlePillageInfo& loot : reply.battle_report.battle_pillage_infos) {
      account.Give(MakeReward("GOLD", loot.gold));
      account.Give(MakeReward("FOOD", loot.food));
    }
  }
  return reply;
}

MsgArenaDesignateResponse Designate(Account& account) {
  account.Spend({.runes = kDesignateRunes});
  MsgArenaDesignateResponse reply;
  reply.lord = account.lord;
  return reply;
}

const Service kBattle{Replay, Designate};

}  // namespace
}  // namespace standins
