// Plays a row of an animation file, and a list of such players. Time is counted in ticks:
// the owner calls AniDraw once per frame, and a frame of delay d stays for d + 1 calls.
#pragma once

#include <memory>
#include <vector>

#include "animation/AniFileData.h"
#include "animation/Attached.h"

class AniCtrl {
 public:
  // Shows nothing until it is started.
  explicit AniCtrl(AniFileData* file);
  ~AniCtrl();

  // Starts the row at a point of the canvas. A later start reuses the sprite and moves it.
  void AniNoInit(engine::Node* layer, int row, Point at, int z = 0);
  // Starts the row under a sprite, in that sprite's engine coordinates. A later start stays put.
  void AniNoInitOnSprite(engine::Node* parent, int row, engine::Vec2 position, int z = 0);
  // Starts on the given frame. A later start stays put.
  void FrameNoInit(engine::Node* layer, Frame frame, Point at, int z = 0);

  // One tick without drawing. True when the picture has to be rebuilt.
  bool AniProc(bool reverse = false);
  // One tick, unless the sprite is hidden. The scale goes to the parts.
  void AniDraw(float scale = 1, bool force = false);
  // Moves the sprite, then one tick. The scale goes to the sprite.
  void AniDraw(Point at, const SpriteOptions& options = {});
  // Moves, scales and turns the sprite and rebuilds its frame, without a tick.
  void AniDrawUpdate(Point at, const SpriteOptions& options = {});

  // Fades in from 0 or out from 255, by `step` each tick.
  void SpriteChangeAlphaTo(bool fade_in, int step);
  // Jumps to the row's last frame.
  void AniNoEndSet();
  // False once a row that does not loop has played to its end.
  bool IsAniPlay() const { return !ended_; }

  void SetPos(Point at);
  void SetPosX(int x);
  void SetPosY(int y);
  void setVisible(bool visible);

  Frame frame() const { return frame_; }
  const ANI_SPRITE* GetSpriteBase(int n) const { return GetSpriteBase2(file_.get(), frame_, n); }
  engine::Sprite* GetBaseSprite() const { return sprite_.get(); }

 private:
  // Returns whether the sprite is a new one.
  bool _Start(engine::Node* parent, Frame frame, Point at, int z);
  const AniRow* _Row() const;
  void _StepFrame(const AniRow& row, bool reverse);
  void _StepFade();
  void _Rebuild(const SpriteOptions& options);

  engine::RefPtr<AniFileData> file_;
  Attached<engine::Sprite> sprite_;
  Frame frame_;
  int ticks_ = 0;  // Spent on the current frame.
  bool started_ = false;
  bool ended_ = false;
  ColorWord color_ = kAsStored;
  int opacity_ = 255;
  int fade_step_ = 0;  // Negative while fading out, 0 without a fade.
};

class AniCtrlArr {
 public:
  AniCtrl& AddAni(AniFileData* file, engine::Node* layer, int row, Point at, int z = 0);
  AniCtrl& AddObject(std::unique_ptr<AniCtrl> player);
  void Draw();
  void Clear() { players_.clear(); }

 private:
  std::vector<std::unique_ptr<AniCtrl>> players_;
};
