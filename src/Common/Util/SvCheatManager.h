// The entry for developer commands. The chat hands it every message the player writes;
// the released game knows no commands.
#pragma once

#include <string_view>

#include "Common/Util/Singleton.h"

class SvCheatManager : public Sv::Singleton<SvCheatManager> {
 public:
  void Command(std::string_view /*chat_text*/) {}
  void OnSuccess() {}
};
