/*
 * Opens, reuses and steps the dialogue window through a lookup that first removes a finished one,
 * so that such a window is neither stepped nor given another line.
 */
#include "Talk/TalkPlayer.h"

#include "Talk/TalkWin.h"
#include "Trigger/SvTriggerManager.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kWindowZ = 10000;

TalkWin* FindWindow(int tag) {
  const engine::Scene* scene = TriggerScene();
  return scene ? scene->GetChildByTag<TalkWin>(tag) : nullptr;
}

}  // namespace

bool IsEventTalking(int tag) { return FindWindow(tag) != nullptr; }

void TalkPlayer::AddTalk(const std::string& line, std::function<void()> on_end) {
  engine::Scene* scene = TriggerScene();
  ENGINE_ASSERT(scene, "pParentSecne is NULL!!");
  if (!scene) return on_end ? on_end() : void();

  TalkWin* window = _OpenWindow();
  if (!window) window = scene->AddChild(engine::MakeRef<TalkWin>(position_), kWindowZ, tag_);
  // In a window that is still open, the replaced callback runs only after the new line is up.
  window->CreateTalk(table_, line);
  window->SetCompleteFunctionCallBack(std::move(on_end));
}

void TalkPlayer::Update(float dt) {
  // The reference keeps the window alive while its end callback starts another dialogue, which
  // removes the finished window in mid-step.
  if (const engine::RefPtr<TalkWin> window = _OpenWindow()) window->RunStep(dt);
}

TalkWin* TalkPlayer::_OpenWindow() const {
  TalkWin* window = FindWindow(tag_);
  if (!window || !window->IsFinished()) return window;
  window->RemoveFromParent();
  return nullptr;
}
