// One-off light effects on sprites: bursts, pulsing glows and a flash over the whole screen.
// All are additive, and all ignore a null sprite, parent or file.
#pragma once

#include <functional>

#include "animation/SpriteFunctions.h"
#include "engine/scene/Sprite.h"

// Adds the frame at a point of the canvas. After the delay it bursts: grows fourfold and fades.
engine::Sprite* EffectShineCreate(engine::Node* layer, const AniFileData* file, Frame frame,
                                  Point at, float delay = 0, int z = 0);
// The same burst on a ready sprite, or on each of its children when it has any.
void EffectScaleUpCreate(engine::Node* sprite, Timing timing, float scale);

// Pulses for ever between `opacity` and nothing.
void EffectShineRepeatCreate(engine::Node* sprite, int opacity = 255);
// Lays the frame over `parent`, and pulses it.
engine::Sprite* EffectShineRepeatCreate(engine::Node* parent, const AniFileData* file, Frame frame);
// Pulses for ever between `opacity` and full.
void EffectShineRepeatCreate2(engine::Node* sprite, int opacity);

// The flash stays in `target`, invisible; `on_end` is handed it and may remove it.
engine::Sprite* EffectScreenShineCreate(engine::Node* target, int z, engine::Color color,
                                        float duration,
                                        std::function<void(engine::Node&)> on_end = {});
