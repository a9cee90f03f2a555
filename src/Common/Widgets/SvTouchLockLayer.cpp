/*
 * Claims touches through a dispatcher entry, whose began callback answers true, until a delayed
 * action run by the layer itself cancels the entry and removes the layer.
 */
#include "Common/Widgets/SvTouchLockLayer.h"

#include "Common/Widgets/TouchLockLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/input/TouchDispatcher.h"

SvTouchLockLayer* SvTouchLockLayer::Create(float seconds) {
  return engine::Create<SvTouchLockLayer>(seconds);
}

SvTouchLockLayer::SvTouchLockLayer(float seconds)
    : lock_(engine::Director::Get().GetInput().GetTouchDispatcher().Add(
          {.priority = TouchLockLayer::kPriority},
          {.began = [](const engine::Touch&) { return true; }})) {
  Run(Sequence(engine::Delay(seconds), engine::Call([this] { OnComlpeteClose(); })));
}

void SvTouchLockLayer::OnComlpeteClose() {
  // Comes first, as the removal may destroy this layer.
  lock_.Cancel();
  RemoveFromParent();
}
