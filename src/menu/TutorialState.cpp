/*
 * Reads two trigger singletons, either of which may be null: a null one gives a fixed point for
 * the icons, or no tutorial playing.
 */
#include "menu/TutorialState.h"

#include "Talk/TalkPlayer.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerIconMenuManager.h"

Point NextTutorialIconPoint() {
  const TriggerIconMenuManager* icons = TriggerIconMenuManager::Get();
  return icons ? ToDesign(icons->GetMenuNextIconPoint()) : Point(50, ScreenHeight() / 5);
}

bool IsTutorialPlaying() {
  const SvTriggerManager* triggers = SvTriggerManager::Get();
  return triggers && (IsEventTalking(kTriggerTalkTag) || !triggers->IsAllEnd());
}
