// A loaded animation file: its frames, its sheets as textures, and the sprites made from them.
// A frame sprite is an empty sprite at the frame's origin with one child for each part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/AniDocument.h"
#include "animation/SpriteOptions.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

class AniFileData : public engine::Ref {
 public:
  // Reads `name` + ".any". Null when the file is missing or damaged. Files that several screens
  // share come from GetAniFile or AniFileResourceManager instead.
  static engine::RefPtr<AniFileData> AniLoad(std::string_view name);

  // Loads the sheets of `document`, which lie beside the file `name`.
  AniFileData(std::string_view name, AniDocument document);
  ~AniFileData() override;

  // These three log an error and return null for a frame that the file lacks.

  // The frame with its origin at `at`, not yet attached.
  engine::RefPtr<engine::Sprite> SpriteAdd(Frame frame, Point at = {},
                                           const SpriteOptions& options = {}) const;
  // The frame with its origin at the engine position (0, 0), for the caller to place.
  engine::RefPtr<engine::Sprite> CreateSprite(Frame frame) const;
  // The frame's first part alone, as the fill of a progress bar.
  engine::RefPtr<engine::Sprite> CreateSpriteOne(Frame frame,
                                                 const SpriteOptions& options = {}) const;

  // These replace all children of a frame sprite. A missing frame is logged and changes nothing.

  // The scale goes to the parts; the sprite keeps its own.
  void SpriteChange(engine::Sprite* sprite, Frame frame, const SpriteOptions& options = {}) const;
  // Cuts every part down from its right end.
  void SpriteChangeW(engine::Sprite* sprite, Frame frame, Clip clip,
                     ColorWord color = kAsStored) const;
  // Cuts every part down from its left end.
  void SpriteChangeSize(engine::Sprite* sprite, Frame frame, Clip clip) const;

  // Takes the sheets out of the texture cache, so that the next load reads them from disk again.
  // Sprites keep theirs.
  void UncacheSheets();

  const AniDocument& document() const { return document_; }
  // Null when the file lacks the frame, or a sheet that the frame names.
  const AniFrame* FindFrame(Frame frame) const;

 private:
  void _LoadSheet(const AniSheet& sheet);
  const AniFrame* _FindOrReport(Frame frame) const;
  const AniFrame* _BeginChange(engine::Sprite* sprite, Frame frame) const;
  engine::Texture* _SheetOf(const ANI_SPRITE& part) const;
  void _AddPart(engine::Sprite& sprite, const ANI_SPRITE& part, const SpriteOptions& options) const;

  std::string name_;
  AniDocument document_;
  std::vector<engine::RefPtr<engine::Texture>> sheets_;  // Null where an image did not load.
  bool sheets_cached_ = true;
};

// Part `n` of a frame, or null.
const ANI_SPRITE* GetSpriteBase2(const AniFileData* file, Frame frame, int n);

// The box around a frame's parts, from its origin. All 0 for a frame that is missing or empty.
Rect GetFrameRect(const AniFileData* file, Frame frame);
inline int GetFrameWidth(const AniFileData* f, Frame frame) { return GetFrameRect(f, frame).width; }
inline int GetFrameHeight(const AniFileData* f, Frame frame) {
  return GetFrameRect(f, frame).height;
}
inline int GetFrameLeft(const AniFileData* f, Frame frame) { return GetFrameRect(f, frame).x; }
inline int GetFrameTop(const AniFileData* f, Frame frame) { return GetFrameRect(f, frame).y; }
inline int GetFrameRight(const AniFileData* f, Frame frame) {
  return GetFrameRect(f, frame).right();
}
