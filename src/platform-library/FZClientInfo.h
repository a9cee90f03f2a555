// Named texts that the platform server hands to the client before it signs in,
// such as the game servers' addresses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform-library/api/Fwd.h"

class FZClientInfo {
 public:
  void Load(const std::vector<FZ::API::MsgClientInfo>& entries);
  // Empty for a name that is not there.
  const std::string& operator[](const std::string& name) { return bodies_[name]; }

 private:
  std::map<std::string, std::string> bodies_;
};
