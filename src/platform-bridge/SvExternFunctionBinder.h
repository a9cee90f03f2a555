// Milestones of the game that a platform may want to hear of.
// This platform wants none.
#pragma once

#include "Common/Util/Singleton.h"

class SvExternFunctionBinder : public Sv::Singleton<SvExternFunctionBinder> {
 public:
  void OnCompleteLordLv2() {}
};
