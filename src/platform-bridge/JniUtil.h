// Calls to the app's activity. Each is synchronous, made on the main thread, and tells whether the
// method was really called: a missing one is no error, the feature just does nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace SARVOTH {

// The activity's instance methods, by the shape of their arguments.
class JniUtil {
 public:
  using Text = std::string_view;

  static bool CallVoidFunction(const char* method);
  static bool CallVoidFunctionS(const char* method, Text text);
  static bool CallVoidFunctionIIIISS(const char* method, int a, int b, int c, int d, Text e,
                                     Text f);
  static bool CallVoidFunctionSSSSSB(const char* method, Text a, Text b, Text c, Text d, Text e,
                                     bool flag);
  static bool CallVoidFunctionSSA(const char* method, Text a, Text b,
                                  std::span<const std::string> texts);
};

}  // namespace SARVOTH

// The activity's static methods.
bool CallJavaMethodI(const char* method, int value);
bool CallJavaMethodSSSD(const char* method, std::string_view a, std::string_view b,
                        std::string_view c, double value);

extern "C" void TrackEventLevel(int level);
extern "C" void TrackEventPurchase(const char* product, const char* currency, double price,
                                   const char* server);
