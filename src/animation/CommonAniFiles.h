// The animation files that every screen shares, from the cache.
// The city's file is its night variant once the controller has chosen the night.
#pragma once

#include "animation/Frame.h"

class AniFileData;

inline constexpr int kCommonAniFiles = static_cast<int>(AniFile::WorldLanguage) + 1;

// Loads the file on first use. Null when it cannot be read, or `file` is no common file.
AniFileData* GetAniFile(AniFile file);
void DelAniFile(AniFile file);
