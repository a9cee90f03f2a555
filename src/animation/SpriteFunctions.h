// Putting sprites on layers and on one another, and tinting, fading and scaling whole frames.
// All of these ignore a null sprite, parent or file. For text, see Common/Widgets/Labels.h.
#pragma once

#include <optional>
#include <string_view>

#include "animation/AniFileData.h"

// The z-order of a child. Without one, the child goes on top of what the parent already holds.
using ChildZ = std::optional<int>;

// A frame with its origin at a point of the canvas.
engine::Sprite* LayerAddSprite(engine::Node* layer, const AniFileData* file, Frame frame, Point at,
                               const SpriteOptions& options = {});
// A ready sprite with its top-left corner at a point of the canvas.
void LayerAddSprite(engine::Node* layer, engine::RefPtr<engine::Sprite> sprite, Point at, int z = 0,
                    int tag = engine::kNoTag);

// These measure `at` from the parent's top-left corner, or from the origin of a frame sprite.
void SpriteAddNode(engine::Node* parent, engine::RefPtr<engine::Node> child, Point at,
                   ChildZ z = {});
void SpriteAddSprite(engine::Node* parent, engine::RefPtr<engine::Sprite> child, Point at,
                     ChildZ z = {}, int tag = engine::kNoTag);
// Builds the frame too. Unless the options give a z-order, it goes on top.
engine::Sprite* SpriteAddSprite(engine::Node* parent, const AniFileData* file, Frame frame,
                                Point at, const SpriteOptions& options = {});
// Removes every sprite child that has the tag.
void SpriteDelSprite(engine::Node* parent, int tag);

// The sprite and every sprite below it.
void SpriteChangeColor(engine::Node* sprite, ColorWord color);
inline void SpriteChangeColor(engine::Node* sprite, engine::Color color) {
  SpriteChangeColor(sprite, ToColorWord(color));
}
void SpriteChangeBlend(engine::Node* sprite);  // To additive.

// In seconds.
struct Timing {
  float delay = 0;
  float duration = 0;
};

// `action`, after a delay if there is one.
engine::Action Delayed(float delay, engine::Action action);

// A frame sprite draws nothing itself, so its opacity is that of its direct children.

// At 0 the sprite is hidden too, and shown otherwise.
void SpriteChangeAlpha(engine::Node* sprite, int opacity);
void SpriteChangeAlphaTo(engine::Node* sprite, int opacity, Timing timing);
// Whether a fade has reached `target`. Hides a sprite that has faded out, shows one that has not.
bool SpriteChangeAlphaVisible(engine::Node* sprite, int target);
int GetSpriteAlpha(const engine::Node* sprite);  // 0 without children.
// The opacity a fade has brought a sprite to: its parts', or its own when it has none.
int GetFadedAlpha(const engine::Node* sprite);
// Full opacity at once, fading out over 0.2 s: how a button answers a tap.
void SpriteFlash(engine::Node* sprite);

void SpriteSetScaleTo(engine::Node* sprite, float from, float to, Timing timing,
                      bool bounce = false);

// The size of the largest child, or of the sprite itself when it has none.
int GetSpriteChildWidth(const engine::Node* sprite);
int GetSpriteChildHeight(const engine::Node* sprite);
