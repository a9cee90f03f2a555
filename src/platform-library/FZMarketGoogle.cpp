#include "platform-library/FZMarketGoogle.h"

#include <utility>

#include "platform-library/FZCore.h"
#include "platform-library/FZJava.h"
#include "platform-library/FZJson.h"

std::string FZMarketGoogle::GetVersion() {
  std::string version;
  FZ::RequestBundleVersion(version);
  return version;
}

void FZMarketGoogle::Login() { FZ::RequestIABBegin(store_key()); }

void FZMarketGoogle::Logout() { FZ::RequestIABEnd(); }

void FZMarketGoogle::Finish(const std::string& payment_id) { FZ::RequestIABConsume(payment_id); }

void FZMarketGoogle::Products(const std::vector<std::string>& product_ids,
                              const FZCallback& callback) {
  pending_ = Request::Products;
  callback_ = callback;
  if (!FZ::RequestIABProducts(product_ids)) SendCallback(Request::Products, FZ::RESULT_FAIL);
}

void FZMarketGoogle::Purchase(const std::string& product_id, const FZCallback& callback) {
  pending_ = Request::Purchase;
  callback_ = callback;
  pending_product_id_ = product_id;
  if (!FZ::RequestIABPurchase(product_id)) SendCallback(Request::Purchase, FZ::RESULT_FAIL);
}

void FZMarketGoogle::ProductsComplete(const std::string& products) {
  SendCallback(Request::Products, {FZ::RESULT_OK, "", products});
}

void FZMarketGoogle::ProductsFail(const std::string& reason) {
  SendCallback(Request::Products, {FZ::RESULT_FAIL, reason});
}

void FZMarketGoogle::PurchaseComplete(const std::string& receipt) {
  const std::string product_id = FZ::JsonText(FZ::JsonText(receipt, "data"), "productId");
  // The callback goes with its receipt now, so that the verdict on an older purchase cannot answer
  // a newer one. A receipt too damaged to name its product is taken for the pending one.
  const bool is_awaited = product_id.empty() || product_id == pending_product_id_;
  FZCore::SendReceipt(product_id, receipt,
                      is_awaited ? _TakeCallback(Request::Purchase) : FZCallback());
}

void FZMarketGoogle::PurchaseFail(const std::string& reason) {
  SendCallback(Request::Purchase, {FZ::RESULT_FAIL, reason});
}

void FZMarketGoogle::PurchaseCancel(const std::string& reason) {
  SendCallback(Request::Purchase, {FZ::RESULT_CANCELLED, reason});
}

void FZMarketGoogle::SendCallback(Request kind, FZResult result) {
  FZ::Report(_TakeCallback(kind), std::move(result));
}

FZCallback FZMarketGoogle::_TakeCallback(Request kind) {
  if (pending_ != kind) return {};
  pending_ = Request::None;
  return std::exchange(callback_, {});
}
