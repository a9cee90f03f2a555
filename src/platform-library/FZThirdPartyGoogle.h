// Google's sign-in, leaderboard and achievements, reached through the app's Java side.
// It is signed in while it holds a token.
#pragma once

#include "platform-library/FZThirdParty.h"

class FZThirdPartyGoogle final : public FZThirdParty {
 public:
  static FZThirdPartyGoogle& Get();

  std::string GetAccessToken() const override { return access_token_; }
  std::string GetUserID() const override { return user_id_; }
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return !access_token_.empty(); }
  void Initialize(const FZCallback& callback) override;
  void Login(const FZCallback& callback) override;
  void Logout() override;
  void ReportScore(int score) override;
  void ShowLeaderboard() override;
  void UnlockAchievement(const std::string& achievement_id) override;
  void ShowAchievements() override;

  // The Java side's answers to Login.
  void LoginComplete(const std::string& json);
  void LoginFail(const std::string& reason);

 private:
  void _Answer(FZResult result);

  bool initialized_ = false;
  std::string access_token_;
  FZCallback callback_;
  std::string user_id_;
};
