// The column of mission icons, in the order of their episodes and chapters.
// A tap on one asks for that chapter's window.
#pragma once

#include <map>
#include <string>

#include "Trigger/TriggerIconButton.h"
#include "engine/scene/Layer.h"

class TriggerIconMenu : public engine::Layer {
 public:
  TriggerIconMenu();

  void AddButton(const std::string& episode, const TriggerMissionIconInfo& row);
  void EraseButton(const std::string& episode, const std::string& chapter);
  void ChageButtonType(const std::string& episode, const std::string& chapter,
                       TRIGGER_ICON_TYPE type);

  void SetStartPoint(engine::Vec2 point);
  // Hidden icons stand off the left edge of the screen.
  void ShowIcon(bool shown);
  engine::Vec2 GetNextIconPos() const;

 private:
  void _Arrange();
  static void _UpdateGameSceneUI();
  static void OnClickedCallBack(const std::string& episode, const std::string& chapter);

  engine::Vec2 start_point_;
  std::map<std::string, TriggerIconButton*> buttons_;  // Children, by episode + chapter.
};
