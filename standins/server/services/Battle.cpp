// Battle reports to replay, and what the result window may ask for.

#include "messages/ArenaMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

// Fetches a stored battle by its link id for replay, and charges a fixed number of runes for a
// designation. Replay itself spends nothing; Designate spends first, so its reply holds the lord
// as the charge left him.
constexpr int kDesignateRunes = 10;

MsgReportReplaybattleResponse Replay(Account& account,
                                     const MsgReportReplaybattleRequest& request) {
  MsgReportReplaybattleResponse reply;
  reply.battle_report = StoredBattle(account, request.link_id);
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
