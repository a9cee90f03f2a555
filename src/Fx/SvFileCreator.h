// Turns the name of an effect file into the player for its extension.
// The caller always gets an effect: a file that is missing shows as the "not found" picture.
#pragma once

#include <string>
#include <string_view>

#include "Fx/SvFxBase.h"
#include "animation/DesignSpace.h"

// How a battle effect is played.
struct FxOption {
  engine::Vec2 point{};
  float duration = 0;   // Seconds. The factory replaces 0 or less with the effect's own.
  float hold_time = 0;  // Seconds for which an effect that waits on its target stays.
};

class SvFileCreator {
 public:
  enum class FileType { Png, Jpg, Timeline, Tga, Particles, Skeleton, Unknown };

  static FileType GetFileType(std::string_view name);
  static std::string GetToUpperExtention(std::string_view name);
  static std::string GetTolowerExtention(std::string_view name);

  // Autoreleased, and not yet attached; a timeline has been started. `name` is a resource name,
  // and is found whatever the case of its extension.
  static SvFxBase* CreateFx(std::string_view name, FxOption* option = nullptr);
  static SvFxBase* CreateFx(std::string_view name, std::string_view sound, float sound_delay,
                            FxOption* option = nullptr);

 private:
  static SvFxBase* CreateFxLowerExt(std::string_view name, FxOption* option);
};

// The effect "UI_FX/" + `name`, centred on `at`, for the caller to attach.
SvFxBase* CreateParticle(std::string_view name, Point at, Coords coords = Coords::Design);
