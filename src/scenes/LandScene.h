// A scene of the world's lands under the main menu bar: the world map, and the dungeons, whose
// floors' fields know their land. It asks for the lands as it starts and polls its view while the
// bar is free, giving the view the word to scroll whenever the bar lets it go.
#pragma once

#include <memory>

#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "menu/MenuBarKind.h"
#include "scenes/GameScene.h"

class MenuBar;

class LandScene : public GameScene {
 public:
  ~LandScene() override;

  // 0 while the lands are asked for.
  int GetMode() const override { return life_.busy() ? 0 : static_cast<int>(mode_); }
  void PlayBGM() override;

 protected:
  explicit LandScene(MenuBarKind bar);

  // Made while the lands are asked for, shown once they have come and polled from then on.
  virtual void _CreateView() = 0;
  virtual void _ShowLands() {}
  // Non-zero once the player has left the view.
  virtual int _ProcView() = 0;
  // The frame after the view has finished: nothing, for a view that changes the scene itself.
  virtual void _Leave() {}
  // False while the view has nothing open to take the word, which is then given again.
  virtual bool _SetScrollEnabled(bool enabled) = 0;

 private:
  // While the lands are asked for, the scene is running and its request life busy.
  enum class Mode { Running = 1, Finished = 10, Left = 11 };

  void Init() final;
  int gameLogic(float dt) final;

  void OnSuccess_LandInfo(const MsgLandIndexResponse& reply);
  void _AllowScrolling(bool allowed);

  MenuBarKind bar_kind_;
  RequestLife life_;
  Mode mode_ = Mode::Running;
  bool scrolling_allowed_ = true;
  std::unique_ptr<MenuBar> bar_;
};
