#include "platform-library/FZJava.h"

#include "engine/jni/Jni.h"
#include "platform-library/FZLog.h"

namespace FZ {
namespace {

namespace jni = engine::jni;

constexpr char kLibraryClass[] = "com/fennowares/fzl/FZLibrary";

jni::Object Library() { return jni::GetStaticObject(kLibraryClass, "getInstance", kLibraryClass); }

bool Checked(bool called, const char* method) {
  if (!called) Warn("JNI FAILED: %s", method);
  return called;
}

// The Java signature follows from the arguments' types.
template <class... Args>
bool CallJavaMethod(const char* method, const Args&... args) {
  return Checked(jni::Call(Library(), method, args...), method);
}

bool CallJavaStringMethod(const char* method, std::string& result) {
  return Checked(jni::GetString(Library(), method, result), method);
}

}  // namespace

bool RequestGoogleLogin() { return CallJavaMethod("beginUserInitiatedSignIn"); }

bool RequestGoogleLogout() { return CallJavaMethod("signOut"); }

bool RequestIABBegin(const std::string& store_key) { return CallJavaMethod("iabBegin", store_key); }

bool RequestIABEnd() { return CallJavaMethod("iabEnd"); }

bool RequestIABProducts(const std::vector<std::string>& product_ids) {
  for (const std::string& id : product_ids) Log("%s", id);
  return CallJavaMethod("iabProducts", product_ids);
}

bool RequestIABPurchase(const std::string& product_id) {
  return CallJavaMethod("iabPurchase", product_id);
}

bool RequestIABConsume(const std::string& payment_id) {
  return CallJavaMethod("iabConsume", payment_id);
}

bool RequestPushRegister(int number, const std::string& text) {
  return CallJavaMethod("registerLocalNotification", number, text);
}

bool RequestPushCancel() { return CallJavaMethod("cancelLocalNotifications"); }

bool RequestAndroidID(std::string& id) { return CallJavaStringMethod("getAndroidID", id); }

bool RequestBundleVersion(std::string& version) {
  return CallJavaStringMethod("getBundleVersion", version);
}

bool RequestLeaderboardScore(const std::string& leaderboard_id, int score) {
  return CallJavaMethod("reportLeaderboard", leaderboard_id, int64_t{score});
}

bool RequestLeaderboardShow(const std::string& leaderboard_id) {
  return CallJavaMethod("showLeaderboard", leaderboard_id);
}

bool RequestAchievementUnlock(const std::string& achievement_id) {
  return CallJavaMethod("unlockAchievement", achievement_id);
}

bool RequestAchievementShow() { return CallJavaMethod("showAchievements"); }

}  // namespace FZ
