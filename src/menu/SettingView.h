// The settings: sound, notifications, language, the account and its codes.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class SettingView {
 public:
  SettingView(engine::Node* parent, int z);

  int ProcLogic();
};
