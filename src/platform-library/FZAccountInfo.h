// The platform account as the last reply described it:
// its user id, its linked providers and social networks, and what it has agreed to.
#pragma once

#include <map>
#include <string>

#include "platform-library/api/Fwd.h"

struct FZAccountInfo {
  void Load(const FZ::API::MsgAccountInfo& info);
  bool IsLinked(const std::string& provider) const { return accounts.contains(provider); }
  // The user's id at the provider; empty when it is not linked.
  std::string GetUserID(const std::string& provider) const;

  std::map<std::string, std::string> accounts;  // Provider type to the user's id there.
  std::map<std::string, std::string> socials;
  std::string userID;
  bool termsAgreed = false;
  bool adAgreed = false;
};
