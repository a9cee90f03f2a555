// Coupons, and the transfer codes that move another lord's game to this account.
#include <set>

#include "messages/AuthMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// A lord of another account, whose owner gave out his transfer code.
constexpr std::string_view kTransferName = "Seren";
constexpr std::string_view kTransferCode = "SEREN2468";
constexpr int kTransferLevel = 31;

struct Coupons {
  std::set<std::string> used;
};

struct CouponKind {
  const char* number;
  const char* result;  // While it is unused.
  int runes;
};
constexpr CouponKind kCoupons[] = {
    {"HARVEST2026", "SUCCESS", 100},
    {"WINTER2025", "EXPIRED", 0},
    {"FRIENDS", "MULTIPLE_USE", 0},
};

MsgAuthCouponResponse Coupon(Account& account, const MsgAuthCouponRequest& request) {
  MsgAuthCouponResponse reply;
  reply.type_coupon_result = "INVALID";
  for (const CouponKind& kind : kCoupons) {
    if (request.coupon_number != kind.number) continue;
    auto& used = account.State<Coupons>().used;
    reply.type_coupon_result = used.contains(kind.number) ? "USED" : kind.result;
    if (reply.type_coupon_result == "SUCCESS") {
      used.insert(kind.number);
      account.Give(MakeReward("RUNE", kind.runes));
      account.lord.alert.has_new_deposit = true;
    }
  }
  reply.alert = account.lord.alert;
  return reply;
}

void CheckTransfer(const std::string& name, const std::string& code) {
  if (name != kTransferName || code != kTransferCode) {
    throw Refusal{"No lord has that name and code."};
  }
}

MsgAuthAccountpokeResponse PokeAccount(Account&, const MsgAuthAccountpokeRequest& request) {
  CheckTransfer(request.name, request.code);
  MsgAuthAccountpokeResponse reply;
  reply.user_id = "user-seren";
  reply.level = kTransferLevel;
  return reply;
}

// The demo has one account: the moved lord's game is not copied, only the move is booked.
void LinkAccount(Account& account, const MsgAuthAccountlinkRequest& request) {
  CheckTransfer(request.name, request.code);
  account.setting.account_link_status = "FINISH";
}

const Service kCodes{Coupon, PokeAccount, LinkAccount};

}  // namespace
}  // namespace standins
