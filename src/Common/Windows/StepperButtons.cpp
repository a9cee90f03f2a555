/*
 * Turns a click or a continued hold into count steps, and ends a button's touch before its
 * visibility changes, skipping buttons already as asked.
 */
#include "Common/Windows/StepperButtons.h"

#include "engine/core/Director.h"

bool PollStepper(CommonBtnText& button, HoldRepeater& repeater) {
  const bool clicked = button.Clicked();
  if (!button.IsHeld()) repeater.Release();
  return clicked || (button.IsHeld() && repeater.Hold(engine::Director::Get().GetDeltaTime()));
}

void ShowStepper(CommonBtnText& button, bool visible) {
  if (button.IsEnabled() == visible) return;
  button.TouchEnd();
  button.SetVisible(visible);
}
