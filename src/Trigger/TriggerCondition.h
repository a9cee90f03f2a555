// Evaluates the conditions of an episode's triggers, from the state of the story,
// the clicks that the screens have reported, the lord and the scene on screen.
#pragma once

#include <string_view>

class TriggerSetManager;
struct TriggerChapterData;
struct TriggerConditionInfo;

class TriggerCondition {
 public:
  explicit TriggerCondition(TriggerSetManager& owner) : owner_(owner) {}

  // An id that has no row in the condition table is tested as an action tag.
  bool CheckCondition(std::string_view id) const;
  bool CheckCondition(const TriggerConditionInfo& row) const;

 private:
  const TriggerChapterData* _Chapter(std::string_view name) const;

  bool _Check_IsStartChpater(std::string_view chapter) const;
  bool _Check_IsReadyChpater(std::string_view chapter) const;
  bool _Check_IsEndChpater(std::string_view chapter) const;
  bool _Check_NotSaveTag() const;
  static bool _Check_LordLvAbove(std::string_view level);
  static bool _Check_Scene(std::string_view name);
  static bool _Check_OBJ(int id);
  static bool _Check_EndQuest(std::string_view quest);
  static bool _Check_CoastFieldBoss(std::string_view field);
  static bool _Check_BattleTurn(std::string_view turn);

  TriggerSetManager& owner_;
};
