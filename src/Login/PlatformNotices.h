// What the player is told when the account platform does not simply let the game start:
// maintenance, a new version, or an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform-library/FZResult.h"

// With its period, in local time, when the answer has both ends of it.
std::string MaintenanceText(const FZResult& result);

struct UpdateOffer {
  bool forced = false;
  std::string text;
  std::string download_address;  // May be empty.
};

// Nothing when the answer does not say whether the update is forced.
std::optional<UpdateOffer> ReadUpdateOffer(const FZResult& result);

std::string PlatformErrorText(std::string_view reason = {});
