// The resource behind each kind of music and effect.
// The names have no extension: a sound is an ".ogg" file or else a ".wav" file.
#pragma once

#include <span>
#include <string_view>

// Indexed by BGM_TYPE and by EFFECT_SOUND_TYPE.
std::span<const std::string_view> MusicNames();
std::span<const std::string_view> EffectNames();
