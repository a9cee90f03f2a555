// The payment platform: checks a receipt of the desktop's store and credits each payment once, by
// telling the game of it; the game pays it out at the next delivery.

#include <rapidjson/document.h>

#include "platform-library/api/PaymentMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/Shop.h"

namespace standins {
namespace {

namespace API = FZ::API;

std::string TextMember(const std::string& json, const char* name) {
  rapidjson::Document document;
  if (document.Parse(json.c_str()).HasParseError() || !document.IsObject()) return {};
  const auto member = document.FindMember(name);
  return member != document.MemberEnd() && member->value.IsString() ? member->value.GetString()
                                                                    : "";
}

API::MsgPaymentPurchaseResponse Purchase(Backend& backend,
                                         const API::MsgPaymentPurchaseRequest& request) {
  backend.platform.Authenticate(request.access_token);
  const std::string record = TextMember(request.receipt, "data");
  API::MsgPayment payment;
  payment.tx_id = TextMember(record, "purchaseToken");
  payment.product_id = TextMember(record, "productId");

  API::MsgPaymentPurchaseResponse reply;
  if (payment.tx_id.empty() || payment.product_id != request.product_id) {
    reply.status = "INVALID";
    return reply;
  }
  const bool is_new = backend.platform.credited_payments.insert(payment.tx_id).second;
  if (is_new) BookPayment(backend.account, payment.product_id);
  reply.status = is_new ? "SUCCESS" : "REGISTED";
  reply.payments = {payment};
  return reply;
}

const Service kPlatformPayment(Api::Platform, {Purchase});

}  // namespace
}  // namespace standins
