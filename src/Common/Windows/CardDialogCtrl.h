// A band across the screen on which a hero, shown by its card, says a line.
// Its owner polls EntryEnd, and drops it once the closing has had time to run.
#pragma once

#include <string_view>

#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"
#include "messages/Fwd.h"

class CardDialogCtrl {
 public:
  struct Gains {
    int exp = 0;  // In hundredths.
    int level_max = 0;
  };

  // A null hero shows no card. The second form waits for a touch; the others go by themselves.
  CardDialogCtrl(const MsgHero* hero, std::string_view speech);
  CardDialogCtrl(const MsgHero* hero, std::string_view title, std::string_view text,
                 std::string_view speech);
  CardDialogCtrl(const MsgHero& hero, std::string_view title, std::string_view speech, Gains gains);

  // True on the frame that it starts closing.
  bool EntryEnd();

 private:
  enum class State { Opening, Ready, AwaitingTouch, Closing };

  CardDialogCtrl(Frame panel, State once_open);

  void _AddTitle(std::string_view title);
  void _AddLine(std::string_view text, int y);
  void _AddSpeech(const MsgHero* hero, std::string_view speech, int lowered_by);

  State state_ = State::Opening;
  int panel_height_;
  AniSprite dim_;
  Attached<engine::Layer> layer_;
  engine::Sprite* panel_;
};
