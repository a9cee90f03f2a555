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
  // Appends the servers that `text` describes: a JSON list, one address, or the web address of
  // either. A download blocks the caller, for some seconds at most.
  void AddMulti(const std::string& text);
  void ResetURLs() { servers_.clear(); }

  std::vector<MsgAddressInfo>& servers() { return servers_; }
  // Both are null beyond the end of the list.
  const MsgAddressInfo* GetMulti(size_t index) const;
  const char* GetAddress(size_t index) const;

  // Empty for an address that is not listed.
  std::string NameOf(std::string_view address) const {
    const auto* server = FindBy(servers_, &MsgAddressInfo::address_str, address);
    return server ? server->name : std::string();
  }

 private:
  static bool parse_address_infos(MsgAddressInfos& list, const std::string& text);

  std::vector<MsgAddressInfo> servers_;
};
