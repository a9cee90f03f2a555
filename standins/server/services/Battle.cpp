// Battle reports to replay, and what the result window may ask for.

#include "messages/ArenaMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

constexpr int kDesignateRunes = 10;

MsgReportReplaybattleResponse Replay(Account& account,
                                     const MsgReportReplaybattleRequest& request) {
  MsgReportReplaybattleResponse reply;
  // A battle fought in this world is replayed as it was; the dragon is the one that the legion
  // hunts now.
  if (const MsgBattleReport* fought = account.State<Mailbox>().Kept(request.link_id)) {
    reply.battle_report = *fought;
  } else {
    reply.battle_report = request.link_id == reports::kWorldBoss
                              ? WorldBossReplay(account)
                              : CannedReport(account, request.link_id);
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
