// Builds the title's background: the animated one once its files have been downloaded,
// and until then a still picture with smoke.
#pragma once

#include "Common/Util/Singleton.h"

namespace engine {
class Node;
}

class SvIntroBGManager : public Sv::Singleton<SvIntroBGManager> {
 public:
  void CreateBG(engine::Node* node);
  // Plays the animated background's entrance, when the scene layer holds one.
  void Run_Intro();
};
