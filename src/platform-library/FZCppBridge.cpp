// The natives of the platform library's Java side. Any thread may call them, so each only copies
// its text and queues its work for the main thread.

#include "engine/jni/Jni.h"
#include "platform-bridge/SvExternCallBackFunctionBinder.h"
#include "platform-library/FZCore.h"
#include "platform-library/FZData.h"
#include "platform-library/FZLog.h"
#include "platform-library/FZMarket.h"
#include "platform-library/FZThirdPartyGoogle.h"

namespace {

using Binder = SvExternCallBackFunctionBinder;

// The jstring and env belong to this call and this thread, so the text is turned into a C++ string
// before it is queued.
void Queue(JNIEnv* env, jstring text, const char* log_line, Binder::PlatformWork work) {
  FZ::Log("%s", log_line);
  Binder::CallFunction(&Binder::Call_Platform, work, engine::jni::ToString(env, text));
}

// The push service may be quicker than FZCore::Initialize; its token then waits for the login.
void TakePushToken(const std::string& token) {
  // FZData::Load leaves pushToken alone, so a token that arrived first is still there after
  // Initialize. Dispose clears it, through Unload.
  FZData::pushToken = token;
  FZCore::SendPushToken();
}

// The member function is a template argument, so each use yields a plain function that Queue can
// take without any captured state.
template <auto answer>
void ToGoogle(const std::string& text) {
  // Checked when the work runs, not when it is queued: an answer whose turn comes after Dispose,
  // or before Initialize, is dropped.
  if (FZCore::IsInitialized()) (FZThirdPartyGoogle::Get().*answer)(text);
}

template <auto answer>
void ToMarket(const std::string& text) {
  // The check and the call share one turn of the main thread, where Dispose runs too, so it cannot
  // slip in between them.
  if (FZCore::IsInitialized()) (FZMarket::GetInstance().*answer)(text);
}

}  // namespace

extern "C" {

// The JVM finds these by symbol, built from package, class and method, so a rename on either side
// must be made on both.
JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onGcmRegister(JNIEnv* env, jclass,
                                                                         jstring token) {
  // Queue logs only the fixed line, not the token.
  Queue(env, token, "Java_com_fennowares_fzl_FZCppBridge_onGcmRegister", TakePushToken);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onSignInComplete(JNIEnv* env, jclass,
                                                                            jstring json) {
  Queue(env, json, "Signin Success", ToGoogle<&FZThirdPartyGoogle::LoginComplete>);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onSignInFail(JNIEnv* env, jclass,
                                                                        jstring reason) {
  Queue(env, reason, "Signin Failed", ToGoogle<&FZThirdPartyGoogle::LoginFail>);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onProductsComplete(JNIEnv* env, jclass,
                                                                              jstring products) {
  Queue(env, products, "Products Success", ToMarket<&FZMarket::ProductsComplete>);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onProductsFail(JNIEnv* env, jclass,
                                                                          jstring reason) {
  Queue(env, reason, "Products Failed", ToMarket<&FZMarket::ProductsFail>);
}

// FZCore::Purchase stays busy until the market runs its callback; this native and the two after it
// bring the market the outcome.
JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onPurchaseComplete(JNIEnv* env, jclass,
                                                                              jstring receipt) {
  Queue(env, receipt, "Purchase Success", ToMarket<&FZMarket::PurchaseComplete>);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onPurchaseFail(JNIEnv* env, jclass,
                                                                          jstring reason) {
  Queue(env, reason, "Purchase Failed", ToMarket<&FZMarket::PurchaseFail>);
}

JNIEXPORT void JNICALL Java_com_fennowares_fzl_FZCppBridge_onPurchaseCancel(JNIEnv* env, jclass,
                                                                            jstring reason) {
  Queue(env, reason, "Purchase Cancelled", ToMarket<&FZMarket::PurchaseCancel>);
}

}  // extern "C"
