#include "SlotMachine/SwallowingLayer.h"

#include "animation/GameCtrl.h"

SwallowingLayer::SwallowingLayer() { EnableTouch({.priority = kTouchPriority, .swallow = true}); }

bool SwallowingLayer::OnTouchBegan(const engine::Touch& touch) {
  GameCtrl::sharedCtrl().SetTouchBegan({&touch, 1});
  return true;
}

void SwallowingLayer::OnTouchMoved(const engine::Touch& touch) {
  GameCtrl::sharedCtrl().SetTouchMoved({&touch, 1});
}

void SwallowingLayer::OnTouchEnded(const engine::Touch& touch) {
  GameCtrl::sharedCtrl().SetTouchEnded({&touch, 1});
}

void SwallowingLayer::OnTouchCancelled(const engine::Touch& touch) {
  GameCtrl::sharedCtrl().SetTouchCancelled({&touch, 1});
}
