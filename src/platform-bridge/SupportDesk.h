// The customer-support SDK, which the app wraps in one Java class:
// who the player is, and the help pages.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SupportDesk {
 public:
  using Metadata = std::vector<std::pair<std::string, std::string>>;

  static void setUserIdentifier(std::string_view id);
  static void login(std::string_view id, std::string_view name, std::string_view email);
  static void logout();

  // The metadata goes with any question that the player then asks.
  static void showFAQs(const Metadata& custom_metadata);
  static void showSingleFAQ(std::string_view entry_id);
};
