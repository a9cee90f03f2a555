// A light polled button for map objects and hot spots: at most a highlight that shows while it is
// pressed. A touch that travels is a drag of the map and no click.
#pragma once

#include "Common/Sound/SoundTypes.h"
#include "animation/AniFileData.h"
#include "animation/Attached.h"
#include "animation/GameCtrl.h"

struct HotSpotOptions {
  int z = 0;
  TOUCH_TYPE kind = TOUCH_TYPE::Pressed;  // What TouchProc waits for.
  EFFECT_SOUND_TYPE sound = EFFECT_SOUND_TYPE::Click;
  float scale = 1;
};

class CommonBtn {
 public:
  // `at` is the top-left corner.
  CommonBtn(engine::Node* parent, const AniFileData* file, Frame highlight, Point at,
            const HotSpotOptions& options = {});
  CommonBtn(engine::Node* parent, Rect area, const HotSpotOptions& options = {});

  // The whole click in one call.
  bool Clicked() { return TouchCheck() && Proc(); }

  // These latch a click on the frame it is released, and Proc reports it once.
  bool TouchCheck(bool* consumed = nullptr);
  // On content scrolled by `offset` and a further `dy`; not tested above `visible_top`.
  bool TouchCheck(Point offset, int visible_top, int dy);
  // On a map scrolled by `offset`, with the corner, or the centre, at `at`.
  bool TouchCheck(Point offset, Point at, float scale);
  bool TouchCheckCenter(Point offset, Point at, float scale);
  // Latches as soon as the touch is of the button's kind.
  bool TouchProc();
  bool ForceTouch();
  bool Proc();
  void TouchEnd();

  void SetTouchPos(Point corner);
  void SetTouchPos(Rect area, TOUCH_TYPE kind);

  // An empty node for the tutorial to point at. It follows SetTouchPos(corner).
  engine::Node* marker() const { return marker_.get(); }
  engine::Sprite* GetSprite() const { return highlight_.get(); }
  Rect touch_rect() const { return touch_; }
  bool IsHeld() const { return touch_state_ == TouchState::Inside; }
  bool IsHeldInside() const;  // And the finger has not slid off.
  int held_frames() const { return held_frames_; }

 private:
  enum class TouchState { Idle, Outside, Inside };

  bool _Test(Point corner, float scale, bool* consumed);
  void _Hold(Point touch, bool inside, bool* consumed);

  HotSpotOptions options_;
  Attached<engine::Node> marker_;
  Attached<engine::Sprite> highlight_;
  Rect touch_;
  TouchState touch_state_ = TouchState::Idle;
  Point press_point_;
  Point last_point_;
  int held_frames_ = 0;
  bool latched_ = false;
};
