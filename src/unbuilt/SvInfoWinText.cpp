/*
 * Creates a window without text that closes itself through a scheduled callback, so code waiting
 * on its exit function still continues.
 */
#include "Common/Windows/SvInfoWinText.h"

#include "engine/core/Director.h"
#include "unbuilt/Unbuilt.h"

SvInfoWinText* SvInfoWinText::Create(std::string, int, engine::Node*) {
  ReportUnbuilt("SvInfoWinText");
  auto* window = engine::Create<SvInfoWinText>();
  engine::Director::Get().AddCustomRenderNode(window);
  // The callback reads exit_function_ when it runs, not now, so the caller can still set it on the
  // returned window.
  window->ScheduleOnce(
      [window] {
        window->RemoveFromParent();
        if (window->exit_function_) window->exit_function_();
      },
      0);
  return window;
}
