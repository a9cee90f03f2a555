#include "platform-library/FZThirdPartyGoogle.h"

#include <utility>

#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "platform-library/FZJava.h"
#include "platform-library/FZJson.h"

FZThirdPartyGoogle& FZThirdPartyGoogle::Get() {
  return static_cast<FZThirdPartyGoogle&>(GetThirdParty(FZ::TYPE_PROVIDER_GOOGLE));
}

void FZThirdPartyGoogle::Initialize(const FZCallback& callback) {
  FZ::Report(callback, std::exchange(initialized_, true) ? FZ::RESULT_FAIL : FZ::RESULT_OK);
}

void FZThirdPartyGoogle::Login(const FZCallback& callback) {
  const FZCallback replaced = std::exchange(callback_, callback);
  if (!FZ::RequestGoogleLogin()) _Answer(FZ::RESULT_FAIL);
  // Unanswered, the operation that it belongs to would keep the library busy for ever.
  FZ::Report(replaced, FZ::RESULT_FAIL);
}

void FZThirdPartyGoogle::LoginComplete(const std::string& json) {
  access_token_ = FZ::JsonText(json, "token");
  user_id_ = FZ::JsonText(json, "user_id");
  _Answer(IsLoggedIn() ? FZ::RESULT_OK : FZ::RESULT_FAIL);
}

void FZThirdPartyGoogle::LoginFail(const std::string& reason) {
  _Answer({FZ::RESULT_FAIL, reason});
}

void FZThirdPartyGoogle::Logout() {
  access_token_.clear();
  user_id_.clear();
  FZ::RequestGoogleLogout();
}

void FZThirdPartyGoogle::ReportScore(int score) {
  FZ::RequestLeaderboardScore(FZData::leaderboard, score);
}

void FZThirdPartyGoogle::ShowLeaderboard() { FZ::RequestLeaderboardShow(FZData::leaderboard); }

void FZThirdPartyGoogle::UnlockAchievement(const std::string& achievement_id) {
  FZ::RequestAchievementUnlock(achievement_id);
}

void FZThirdPartyGoogle::ShowAchievements() { FZ::RequestAchievementShow(); }

void FZThirdPartyGoogle::_Answer(FZResult result) {
  FZ::Report(std::exchange(callback_, {}), std::move(result));
}
