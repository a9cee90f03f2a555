// Finds the icon of an army unit, by its kind or by the kind's name.
// Screens usually want CreateUnitIcon of Icons.h, which adds the tier badge.
#pragma once

#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "engine/scene/Sprite.h"

inline constexpr char kUnitIconFile[] = "Common/Icons_Unit";

class SvImageFinder {
 public:
  static constexpr float kBattleScale = 0.6f;

  SvImageFinder() = delete;

  // The icon's frame in row 0 of the file; 0 for anything that is no kind.
  static int _GetUnitIcon_KindId(UnitIconKind::Enum kind);
  static int GetUnitIcon_Number(std::string_view name);

  // Not yet attached.
  static engine::RefPtr<engine::Sprite> GetUnitIcon_Normal(UnitIconKind::Enum kind);
  static engine::RefPtr<engine::Sprite> GetUnitIcon_Normal(std::string_view name);
  static engine::RefPtr<engine::Sprite> GetUnitIcon_Battle(UnitIconKind::Enum kind);
  static engine::RefPtr<engine::Sprite> GetUnitIcon_Battle(std::string_view name);

 private:
  static engine::RefPtr<engine::Sprite> _GetUnitIcon(UnitIconKind::Enum kind, float scale);
};
