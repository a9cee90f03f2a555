// The game servers that the player may sign in to,
// as the account platform listed them at the last sign-in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/FindBy.h"
#include "Common/Util/Singleton.h"
#include "messages/Records.h"

class SvURLHolder : public Sv::Singleton<SvURLHolder> {
 public:
  std::vector<MsgAddressInfo>& servers() { return servers_; }

  // Empty for an address that is not listed.
  std::string NameOf(std::string_view address) const {
    const auto* server = FindBy(servers_, &MsgAddressInfo::address_str, address);
    return server ? server->name : std::string();
  }

 private:
  std::vector<MsgAddressInfo> servers_;
};
