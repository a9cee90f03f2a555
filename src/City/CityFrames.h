// The frames of the city's common file that several of its widgets draw,
// and the two files that all of them draw from.
#pragma once

#include "Common/Widgets/GaugeFrames.h"
#include "Common/Widgets/Palette.h"
#include "animation/CommonAniFiles.h"
#include "animation/Frame.h"

inline AniFileData* CityFile() { return GetAniFile(AniFile::CityCommon); }
inline AniFileData* CityLanguageFile() { return GetAniFile(AniFile::CityLanguage); }

namespace city_frames {
inline constexpr GaugeFrames kDevelopmentGauge{16, 1, 2};
inline constexpr ButtonFrames kInfoButton{9, 0, 1};
inline constexpr Frame kTokenVenderMark{32, 3};
}  // namespace city_frames

namespace palette {
inline constexpr Color kIvory{245, 235, 215};
// The caption of a building's button while its work is under way, which a speed-up hurries.
inline constexpr Color kViolet{49, 21, 91};
}  // namespace palette
