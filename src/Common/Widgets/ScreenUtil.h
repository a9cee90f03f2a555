// Small things that many screens need:
// the middle of the screen, a hit test, a gauge's fill and a gameplay tip.
#pragma once

#include <cstdint>
#include <string>

#include "animation/AniFileData.h"

// In the engine's coordinates.
engine::Vec2 GetCenterWin();

inline bool TouchHit(Point touch, Rect area) { return area.Contains(touch); }

// The frame, cut to the share of its width that `value` has of `maximum`. Not yet attached.
engine::RefPtr<engine::Sprite> CreateGauge(const AniFileData* file, Frame frame, std::int64_t value,
                                           std::int64_t maximum);
// That width. Without a maximum the gauge is empty.
int GaugeWidth(int full_width, std::int64_t value, std::int64_t maximum);

// One of the tips, at random.
std::string GetGameTip();
