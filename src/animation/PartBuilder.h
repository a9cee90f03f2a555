// Turns one part of a frame into a sprite. For AniFileData's use.
// The arithmetic is what the art was laid out against, oddities included.
#pragma once

#include "animation/AniDocument.h"
#include "animation/SpriteOptions.h"
#include "engine/scene/Sprite.h"

// Both return null for a part that would not show. `sheet` is null for a colour box.

// A part of a frame sprite whose origin is the engine position (0, 0).
engine::RefPtr<engine::Sprite> BuildPart(const ANI_SPRITE& part, engine::Texture* sheet,
                                         const SpriteOptions& options);
// A part that can stand without a frame sprite: on whole points, and without the file's tint.
engine::RefPtr<engine::Sprite> BuildStandAlonePart(const ANI_SPRITE& part, engine::Texture* sheet,
                                                   const SpriteOptions& options);
