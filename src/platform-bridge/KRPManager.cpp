/*
 * Asks the activity to show the promotion, and logs that whether or not the method was called.
 */
#include "platform-bridge/KRPManager.h"

#include "engine/platform/Log.h"
#include "platform-bridge/JniUtil.h"

void KRPManager::LaunchPromotion() {
  SARVOTH::JniUtil::CallVoidFunction("KRPLaunchPromotion");
  engine::Log::Debug("KRPLaunchPromotion");
}
