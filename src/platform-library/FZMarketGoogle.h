// The Google store, reached through the app's Java side. It has one request out at a time, but
// also gets receipts that nobody waits for: the store repeats a purchase until it is consumed.
#pragma once

#include "platform-library/FZMarket.h"

class FZMarketGoogle final : public FZMarket {
 public:
  std::string GetVersion() override;
  void Login() override;
  void Logout() override;
  void Finish(const std::string& payment_id) override;
  void Products(const std::vector<std::string>& product_ids, const FZCallback& callback) override;
  void Purchase(const std::string& product_id, const FZCallback& callback) override;

  void ProductsComplete(const std::string& products) override;
  void ProductsFail(const std::string& reason) override;
  void PurchaseComplete(const std::string& receipt) override;
  void PurchaseFail(const std::string& reason) override;
  void PurchaseCancel(const std::string& reason) override;

 private:
  enum class Request { None, Products, Purchase };

  // Answers the pending request, if it is of this kind.
  void SendCallback(Request kind, FZResult result);
  FZCallback _TakeCallback(Request kind);

  Request pending_ = Request::None;
  FZCallback callback_;
  std::string pending_product_id_;
};
