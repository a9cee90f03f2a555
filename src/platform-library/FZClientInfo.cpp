/*
 * Replaces all the named texts at each load; a repeated name keeps its last body.
 */
#include "platform-library/FZClientInfo.h"

#include "platform-library/api/Records.h"

void FZClientInfo::Load(const std::vector<FZ::API::MsgClientInfo>& entries) {
  bodies_.clear();
  for (const auto& entry : entries) bodies_[entry.name] = entry.body;
}
