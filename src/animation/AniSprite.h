// A sprite that stays in the scene for as long as its AniSprite lives, and a list of such sprites.
// When the frame or image is missing there is no sprite, and every operation does nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "animation/Attached.h"
#include "animation/SpriteFunctions.h"

struct ImageOptions {
  int z = 0;
  float scale = 1;
  bool centered = false;  // Otherwise `at` is the image's top-left corner.
  Rect cut{};             // The piece of the image to show; all of it when empty.
};

class AniSprite {
 public:
  AniSprite(engine::Node* layer, AniFileData* file, Frame frame, Point at,
            const SpriteOptions& options = {});
  AniSprite(engine::Node* layer, std::string_view image, Point at,
            const ImageOptions& options = {});
  // A ready sprite keeps its anchor. Of the options, z, scale and colour apply.
  AniSprite(engine::Node* layer, engine::RefPtr<engine::Sprite> sprite, Point at,
            const SpriteOptions& options = {});
  ~AniSprite();

  // A frame that belongs to `parent` alone.
  static engine::Sprite* CreateSprite(engine::Node* parent, const AniFileData* file, Frame frame,
                                      Point at, const SpriteOptions& options = {});

  void SpriteChange(Frame frame, const SpriteOptions& options = {});
  void SpriteChange(AniFileData* file, Frame frame, const SpriteOptions& options = {});
  void SpriteChangeW(const AniFileData* file, Frame frame, Clip clip, ColorWord color = kAsStored);
  void SpriteChangeSize(const AniFileData* file, Frame frame, Clip clip);

  void SpriteChangeAlpha(int opacity);
  void SpriteChangeAlphaTo(int opacity, Timing timing);
  // Whether the last fade is over. Never true for a sprite without parts.
  bool SpriteChangeAlphaVisible();
  // Shows or hides the parts; the sprite's own visibility belongs to the fades.
  void setVisible(bool visible);

  void SetPos(Point at, bool centered = false, Coords coords = Coords::Design);
  void SetPosX(int x);
  void SetPosY(int y);
  // The engine position, y up.
  float GetPosX() const;
  float GetPosY() const;

  void SetScale(float scale);
  void SetScaleTo(float from, float to, Timing timing, bool bounce = false);
  // Grows and fades in together.
  void SetScaleToAlpha(float from, float to, Timing timing);

  void AddLabel(engine::RefPtr<engine::Node> label, Point at, ChildZ z = {});
  void AddSprite(engine::RefPtr<engine::Sprite> child, Point at, ChildZ z = {});

  engine::Sprite* GetSprite() const { return sprite_.get(); }

 private:
  AniSprite(engine::Node* layer, engine::RefPtr<engine::Sprite> sprite, int z);

  engine::RefPtr<AniFileData> file_;
  Attached<engine::Sprite> sprite_;
  int target_opacity_ = 0;
};

class AniSpriteArr {
 public:
  AniSprite& AddSprite(engine::Node* layer, AniFileData* file, Frame frame, Point at,
                       const SpriteOptions& options = {});
  AniSprite& AddSprite(engine::Node* layer, AniFileData* file, Frame frame, Point at, Clip clip,
                       int z);
  AniSprite& AddSprite(engine::Node* layer, std::string_view image, Point at,
                       const ImageOptions& options = {});
  AniSprite& AddSprite(engine::Node* layer, engine::RefPtr<engine::Sprite> sprite, Point at,
                       const SpriteOptions& options = {});
  AniSprite& AddObject(std::unique_ptr<AniSprite> sprite);

  AniSprite* GetAniIndex(int index) const;  // Null when out of range.
  void Delete(int index);
  void Clear() { sprites_.clear(); }
  int size() const { return static_cast<int>(sprites_.size()); }

 private:
  std::vector<std::unique_ptr<AniSprite>> sprites_;
};
