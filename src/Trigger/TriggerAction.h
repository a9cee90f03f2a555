// Runs the actions of one trigger. Each reports to the episode's progress controller: most at once,
// while dialogues, windows and server requests keep the trigger waiting until they are over.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Trigger/TriggerActionProgressCallbackOBJ.h"

class TriggerSetManager;
struct TriggerActionInfo;

class TriggerAction {
 public:
  TriggerAction(TriggerSetManager& owner, std::string trigger_id)
      : owner_(owner), trigger_id_(std::move(trigger_id)) {}

  // False stops the trigger's row. An id that has no row in the action table counts as done.
  bool RunAction(std::string_view id);
  bool RunAction(const TriggerActionInfo& row);

  static void RunUnSelectAction();
  void _ImmediatelyComplete() { _Begin().Complete(); }

 private:
  PendingAction _Begin();
  bool _RunAtOnce(const TriggerActionInfo& row);

  void _Talk(const std::string& line);
  void _EndChapter(const std::string& chapter);
  bool _StartIntro(const std::string& intro);
  void _Unlock(std::string_view object);

  TriggerSetManager& owner_;
  std::string trigger_id_;
};
