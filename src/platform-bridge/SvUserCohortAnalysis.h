// The analytics SDK, which the app wraps in one Java class: events, purchases and user properties.
// Fire and forget. Screens report through the named events of Analytics.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A text of an event. std::nullopt reaches the SDK as a null string.
using AnalysisText = std::optional<std::string_view>;

class SvUserCohortAnalysis {
 public:
  static constexpr int kCohortVipGrade = 1;
  static constexpr int kCohortServer = 2;

  static void trackEvent(std::string_view category, std::string_view action, AnalysisText label,
                         AnalysisText detail);
  static void trackEvent(std::string_view category, std::string_view action, AnalysisText label,
                         AnalysisText detail, std::int64_t value);
  static void trackPurchase(std::string_view product, std::string_view currency, double price,
                            AnalysisText campaign);
  static void setUserLevel(int level);
  static void setUserCohortVariable(int index, std::string_view value);
};
