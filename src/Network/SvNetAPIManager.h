// Owns every live request object and releases each on the frame after its reply.
// The interface asks it whether a request is pending, and stays busy meanwhile.
#pragma once

#include <vector>

#include "Common/Util/Singleton.h"
#include "Network/NetOptions.h"
#include "engine/core/Ref.h"

class SvNetAPI;

class SvNetAPIManager : public Sv::Singleton<SvNetAPIManager> {
 public:
  // Ignores null.
  void Add(engine::RefPtr<SvNetAPI> request);
  // Whether a request of this kind is listed, answered or not.
  bool IsIn(NetApiType kind) const;
  // Releases the finished requests, and those that were never sent. Called every frame.
  void Update() { _DelNetAPI(); }

 private:
  void _DelNetAPI();

  std::vector<engine::RefPtr<SvNetAPI>> requests_;
};
