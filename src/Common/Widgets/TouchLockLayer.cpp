/*
 * Claims each touch offered to it, and offers locks that are put into the director's overlay list
 * under a tag and removed by the same tag.
 */
#include "Common/Widgets/TouchLockLayer.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"

TouchLockLayer* TouchLockLayer::create(int priority) {
  return engine::Create<TouchLockLayer>(priority);
}

TouchLockLayer::TouchLockLayer(int priority) { EnableTouch({.priority = priority}); }

void TouchLockLayer::Lock(int tag) {
  // The lock has the default priority; create() is for a different one.
  engine::Director::Get().AddCustomRenderNodeByTag(engine::MakeRef<TouchLockLayer>(), tag);
}

void TouchLockLayer::Unlock(int tag) {
  // Owners unlock in their destructors, which may run after the director's.
  if (engine::Director::Exists()) engine::Director::Get().DelCustomRenderNodeByTag(tag);
}

void TouchLockLayer::OnEnter() { engine::Log::Debug("TouchLockLayer Touch hold"); }

void TouchLockLayer::OnExit() { engine::Log::Debug("TouchLockLayer Touch release"); }
