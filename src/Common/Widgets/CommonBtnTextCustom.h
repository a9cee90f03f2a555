// A button for windows that get the engine's touch events instead of polling, as the tutorial's do.
// It reports a click only once its flash has faded.
#pragma once

#include <string_view>

#include "Common/Widgets/CommonBtnText.h"

class CommonBtnTextCustom {
 public:
  CommonBtnTextCustom(engine::Node* parent, const AniFileData* file, ButtonFrames frames, Point at,
                      Size label_box = {}, const ButtonOptions& options = {});

  // `location` is a touch in engine coordinates.
  bool TouchProc(engine::Vec2 location);
  bool Proc();

  // The style counts only the first time; the caption is fitted into the label box.
  void SetText(std::string_view text, CaptionStyle style = {});

  engine::Sprite* GetSprite() const { return normal_.get(); }

 private:
  Attached<engine::Sprite> normal_;
  Attached<engine::Sprite> pressed_;
  engine::RefPtr<SvLabelTTF> label_;
  Size label_box_;
  Rect touch_;
  EFFECT_SOUND_TYPE sound_;
  bool latched_ = false;
};
