/*
 * Forwards events, purchases and facts about the player to static methods of one Java class,
 * keeping no state and dropping the results.
 */
#include "platform-bridge/SvUserCohortAnalysis.h"

#include "engine/jni/Jni.h"

namespace {

using engine::jni::CallStatic;

constexpr char kAnalyticsClass[] = "org/sarvoth/sdk/Analytics";

// Keeps a missing text apart from an empty one: the first reaches Java as a null string, the
// second as an empty string.
engine::jni::Argument OrNull(AnalysisText text) {
  if (text) return *text;
  return engine::jni::NullString();
}

}  // namespace

void SvUserCohortAnalysis::trackEvent(std::string_view category, std::string_view action,
                                      AnalysisText label, AnalysisText detail) {
  CallStatic(kAnalyticsClass, "trackEvent", category, action, OrNull(label), OrNull(detail));
}

// Calls the same Java name as the form above, so only the fifth argument tells the two apart. A
// value of 0 is still sent, and is not the same as calling the form without one.
void SvUserCohortAnalysis::trackEvent(std::string_view category, std::string_view action,
                                      AnalysisText label, AnalysisText detail, std::int64_t value) {
  CallStatic(kAnalyticsClass, "trackEvent", category, action, OrNull(label), OrNull(detail), value);
}

void SvUserCohortAnalysis::trackPurchase(std::string_view product, std::string_view currency,
                                         double price, AnalysisText campaign) {
  // The campaign alone may be missing, and then goes as null.
  CallStatic(kAnalyticsClass, "trackPurchase", product, currency, price, OrNull(campaign));
}

void SvUserCohortAnalysis::setUserLevel(int level) {
  CallStatic(kAnalyticsClass, "setUserLevel", level);
}

void SvUserCohortAnalysis::setUserCohortVariable(int index, std::string_view value) {
  CallStatic(kAnalyticsClass, "setUserCohortVariable", index, value);
}
