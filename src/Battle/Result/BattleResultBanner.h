// The banners of victory and of defeat, with their sounds and particles.
// Each plays on `layer`, for a window whose top is at `top`, and returns how long its entry takes.
#pragma once

#include "animation/AniFileData.h"

float PlayWinBanner(engine::Node& layer, const AniFileData* file, int top, bool with_caption);
float PlayLoseBanner(engine::Node& layer, const AniFileData* file, int top);
