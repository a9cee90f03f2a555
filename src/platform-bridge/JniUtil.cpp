/*
 * Turns calls of a few fixed shapes into Java calls by method name. The JniUtil members go to the
 * activity object, which CallActivity() gets from a static method of its class; the free functions
 * call static methods of that class directly. The result of the Java call is handed back, except
 * by the two TrackEvent functions, which drop it.
 */
#include "platform-bridge/JniUtil.h"

#include "engine/jni/Jni.h"

namespace {

constexpr char kActivityClass[] = "com/orlemo/PXSARVOTH/Sarvoth";

template <typename... Args>
bool CallActivity(const char* method, const Args&... args) {
  // The activity is asked for anew on each call, because Android may replace it and a kept
  // reference would then point to the old one.
  return engine::jni::Call(engine::jni::GetStaticObject(kActivityClass, "getJavaActivity"), method,
                           args...);
}

}  // namespace

namespace SARVOTH {

bool JniUtil::CallVoidFunction(const char* method) { return CallActivity(method); }

bool JniUtil::CallVoidFunctionS(const char* method, Text text) {
  return CallActivity(method, text);
}

bool JniUtil::CallVoidFunctionIIIISS(const char* method, int a, int b, int c, int d, Text e,
                                     Text f) {
  return CallActivity(method, a, b, c, d, e, f);
}

bool JniUtil::CallVoidFunctionSSSSSB(const char* method, Text a, Text b, Text c, Text d, Text e,
                                     bool flag) {
  return CallActivity(method, a, b, c, d, e, flag);
}

bool JniUtil::CallVoidFunctionSSA(const char* method, Text a, Text b,
                                  std::span<const std::string> texts) {
  return CallActivity(method, a, b, texts);
}

}  // namespace SARVOTH

bool CallJavaMethodI(const char* method, int value) {
  return engine::jni::CallStatic(kActivityClass, method, value);
}

bool CallJavaMethodSSSD(const char* method, std::string_view a, std::string_view b,
                        std::string_view c, double value) {
  return engine::jni::CallStatic(kActivityClass, method, a, b, c, value);
}

void TrackEventLevel(int level) { CallJavaMethodI("TrackEventLevel", level); }

void TrackEventPurchase(const char* product, const char* currency, double price,
                        const char* server) {
  // The order changes here: the server is the last parameter, but goes to Java as the third text,
  // ahead of the price.
  CallJavaMethodSSSD("TrackEventPurchase", product, currency, server, price);
}
