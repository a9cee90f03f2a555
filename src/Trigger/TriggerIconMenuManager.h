// Shows a mission icon for every chapter that is under way, down the left of the screen.
// Their menu belongs to the scene and goes with it; the next icon asked for makes a new one.
#pragma once

#include <string>

#include "Common/Util/Singleton.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class TriggerIconMenu;
struct TriggerMissionIconInfo;

enum class TRIGGER_ICON_TYPE { InProgress, Complete };

class TriggerIconMenuManager : public Sv::Singleton<TriggerIconMenuManager> {
 public:
  ~TriggerIconMenuManager() override;

  // Replaces the icon of the row's chapter.
  void CreateIcon(const std::string& episode, const TriggerMissionIconInfo& row);
  void EraseIcon(const std::string& episode, const std::string& chapter);
  void ChangeIconType(const std::string& episode, const std::string& chapter,
                      TRIGGER_ICON_TYPE type);
  void ShowIcon(bool shown);
  void ClearIcons();

  // The first free place of the column, in engine coordinates.
  engine::Vec2 GetMenuNextIconPoint() const;

 private:
  // Null when the current scene has no place for icons.
  TriggerIconMenu* _CreateMenu();
  static bool _AutoAttach(TriggerIconMenu* menu);
  void _ShowIcon();

  engine::WeakPtr<TriggerIconMenu> menu_;
  bool shown_ = false;
};
