// A sign-in provider: the identity that a platform account is made from or linked to. This base
// supports nothing; it also serves the provider types that have no class of their own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform-library/FZResult.h"

class FZThirdParty {
 public:
  // The provider of this type, made at the first request.
  static FZThirdParty& GetThirdParty(const std::string& type);
  static void DestroyAll();

  static void ThirdPartyInit(const std::string& type, const FZCallback& callback);
  // With `force`, a provider that is signed in signs out first, so the player can pick an account.
  static void ThirdPartyLogin(const std::string& type, bool force, const FZCallback& callback);

  virtual ~FZThirdParty() = default;

  virtual std::string GetAccessToken() const { return {}; }
  virtual std::string GetUserID() const { return {}; }
  virtual bool IsInitialized() const { return false; }
  virtual bool IsLoggedIn() const { return false; }
  virtual void Initialize(const FZCallback& callback);
  virtual void Login(const FZCallback& callback);
  virtual void Logout() {}
  virtual void ReportScore(int /*score*/) {}
  virtual void ShowLeaderboard() {}
  virtual void UnlockAchievement(const std::string& /*achievement_id*/) {}
  virtual void ShowAchievements() {}

 private:
  static std::map<std::string, std::unique_ptr<FZThirdParty>> _thirdParties;
};

// Out of reach on this platform.
class FZThirdPartyGameCenter final : public FZThirdParty {};
