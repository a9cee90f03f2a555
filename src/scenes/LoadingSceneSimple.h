// The usual loading screen. While it preloads it shows a hero of the catalogue and a tip;
// otherwise it is over too soon for more than the file-loading indicator.
#pragma once

#include "messages/Fwd.h"
#include "scenes/LoadingSceneBase.h"

class LoadingSceneSimple : public LoadingSceneBase {
 public:
  LoadingSceneSimple(Target target, float fade_seconds, bool preload);

 private:
  void CreateTipView();
  void CreateLoadingHero(const MsgHeroData& hero);
};
