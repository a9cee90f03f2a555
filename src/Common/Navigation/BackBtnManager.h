// The device's back key, polled like touches are: a press stays visible to every poller
// for one logic frame of the running scene, or until one of them takes it.
#pragma once

#include "Common/Util/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
class BackBtnLayer;

class BackBtnManager : public Sv::Singleton<BackBtnManager> {
 public:
  // From now on the key is heard on `node`, for as long as that is running.
  void Regist(engine::Node* node);
  // Does nothing once another node has been registered, since scenes overlap as they change.
  void UnRegist(const engine::Node* node);

  bool IsClicked() const;
  void ResetBtnState();

 private:
  engine::WeakPtr<BackBtnLayer> layer_;
};

bool IsBackKeyPressed();
