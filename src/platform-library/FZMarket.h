// The library's side of an app store. This base is a store that cannot sell;
// it also serves the market types that have no class of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform-library/FZResult.h"

class FZMarket {
 public:
  // The market of the configured type, made at the first call.
  static FZMarket& GetInstance();
  static void DestroyInstance();

  virtual ~FZMarket() = default;

  virtual void Initialize() {}
  virtual std::string GetVersion() { return "0.0.0"; }
  // Open and close the billing connection.
  virtual void Login() {}
  virtual void Logout() {}
  // Consumes a payment that the server has credited.
  virtual void Finish(const std::string& /*payment_id*/) {}
  virtual void Products(const std::vector<std::string>& product_ids, const FZCallback& callback);
  virtual void Purchase(const std::string& product_id, const FZCallback& callback);

  // The store's answers.
  virtual void ProductsComplete(const std::string& /*products*/) {}
  virtual void ProductsFail(const std::string& /*reason*/) {}
  virtual void PurchaseComplete(const std::string& /*receipt*/) {}
  virtual void PurchaseFail(const std::string& /*reason*/) {}
  virtual void PurchaseCancel(const std::string& /*reason*/) {}

  // The public key of the game's store listing.
  const std::string& store_key() const { return store_key_; }
  void set_store_key(std::string key) { store_key_ = std::move(key); }

 private:
  static std::unique_ptr<FZMarket> market;

  std::string store_key_;
};

// Out of reach on this platform.
class FZMarketApple final : public FZMarket {};
