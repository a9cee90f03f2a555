// The provider for playing without an account anywhere else.
// It signs in at once, and has neither a token nor a user id.
#pragma once

#include "platform-library/FZThirdParty.h"

class FZThirdPartyGuest final : public FZThirdParty {
 public:
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return logged_in_; }

  void Initialize(const FZCallback& callback) override {
    initialized_ = true;
    FZ::Report(callback, FZ::RESULT_OK);
  }
  void Login(const FZCallback& callback) override {
    logged_in_ = true;
    FZ::Report(callback, FZ::RESULT_OK);
  }
  void Logout() override { logged_in_ = false; }

 private:
  bool initialized_ = false;
  bool logged_in_ = false;
};
