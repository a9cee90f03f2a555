// The battle's animation file, and short ways to put its frames and texts on a node.
// Unlike the windows, the battle is laid out in the engine's coordinates, with y up.
#pragma once

#include <string_view>

#include "Common/Widgets/TextStyle.h"
#include "animation/Frame.h"
#include "engine/scene/Sprite.h"

class AniFileData;
class SvLabelTTF;

inline constexpr std::string_view kBattleAniFile = "Common/battle";
inline constexpr engine::Size kBattleCardSize{274, 405};

// From the cache. Null when the file cannot be read.
AniFileData* GetBattleAniFile();
engine::Size GetWinSize();

// Never null: a frame that is missing is an empty sprite.
engine::Sprite* AddBattleFrame(engine::Node& parent, Frame frame, engine::Vec2 at = {}, int z = 0);
// A transparent shade around `center`, twice the size of the screen, for the caller to fade in.
engine::Sprite* AddBattleDim(engine::Node& parent, engine::Vec2 center, int z);
// Centred on `at`, unless the caller gives it another anchor.
SvLabelTTF* AddBattleLabel(engine::Node& parent, std::string_view text, engine::Vec2 at,
                           const TextStyle& style);

// Scale a frame sprite of the battle's file, or a node that has a size, to cover `size`.
void StretchFrame(engine::Sprite& sprite, Frame frame, engine::Size size);
void StretchNode(engine::Node& node, engine::Size size);

// The node, which may be null, and everything below it.
void SetOpacityRecursive(engine::Node* node, float opacity);
// Where the node's anchor lies on the canvas.
engine::Vec2 GetWorldPosition(const engine::Node& node);
