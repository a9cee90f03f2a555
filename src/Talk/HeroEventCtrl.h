// Plays the story event that came with a reply, over the running screen:
// its title on black, its dialogue, and then the hero who names the reward.
#pragma once

#include <memory>

#include "Common/Models/EventScenePlayer.h"
#include "animation/AniSprite.h"
#include "engine/text/Label.h"
#include "messages/Records.h"

class CardDialogCtrl;

class HeroEventCtrl : public EventScenePlayer {
 public:
  explicit HeroEventCtrl(MsgScene scene);
  ~HeroEventCtrl() override;

  void Play() override;
  int ProcLogic() override;

 private:
  enum class State { Built, Dimming, Telling, Told, Rewarding, Clearing };

  void EntryEvent();
  void Callback_End();

  MsgScene scene_;
  // Shared with the dialogue, whose end may be reported after the event has gone.
  std::shared_ptr<State> state_ = std::make_shared<State>(State::Built);
  std::unique_ptr<AniSprite> dim_;
  Attached<engine::Label> title_;
  std::unique_ptr<CardDialogCtrl> reward_;
};
