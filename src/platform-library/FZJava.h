// The platform library's requests to the app's FZLibrary class. Each says whether the call was
// made; the answers, where there are any, come back through the natives of FZCppBridge.cpp.
#pragma once

#include <string>
#include <vector>

namespace FZ {

bool RequestGoogleLogin();
bool RequestGoogleLogout();

bool RequestIABBegin(const std::string& store_key);
bool RequestIABEnd();
bool RequestIABProducts(const std::vector<std::string>& product_ids);
bool RequestIABPurchase(const std::string& product_id);
bool RequestIABConsume(const std::string& payment_id);

bool RequestPushRegister(int number, const std::string& text);
bool RequestPushCancel();

// These two leave the text alone when Java answers null.
bool RequestAndroidID(std::string& id);
bool RequestBundleVersion(std::string& version);

bool RequestLeaderboardScore(const std::string& leaderboard_id, int score);
bool RequestLeaderboardShow(const std::string& leaderboard_id);
bool RequestAchievementUnlock(const std::string& achievement_id);
bool RequestAchievementShow();

}  // namespace FZ
