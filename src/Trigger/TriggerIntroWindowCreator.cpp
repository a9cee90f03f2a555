/*
 * Hands the callback to a new window on the current scene, or calls it directly when there is no
 * scene. A window past its end has dropped its tag and is left to finish.
 */
#include "Trigger/TriggerIntroWindowCreator.h"

#include <utility>

#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerIntroWindow.h"
#include "engine/platform/Log.h"

void TriggerIntroWindowCreator::CreateIntroWindow(std::string episode, std::string intro,
                                                  std::function<void()> on_end) {
  engine::Scene* scene = TriggerScene();
  ENGINE_ASSERT(scene, "pNowScene is NULL!!");
  if (!scene) return on_end();
  scene->RemoveChildByTag(TriggerIntroWindow::kTag);
  scene->AddChild(
      engine::MakeRef<TriggerIntroWindow>(std::move(episode), std::move(intro), std::move(on_end)));
}
