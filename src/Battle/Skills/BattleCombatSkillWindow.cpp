/*
 * Stages a full-screen announcement as timed actions: two panels enter from the right over a dim
 * laid on the host layer, the second half a second after the first. A count of panels still moving
 * lets the last arrival start the exit, so the reading time begins only when both stand in place.
 * The exit moves the whole window left, then clears the dim, calls the completion callback and
 * removes the window.
 */
#include "Battle/Skills/BattleCombatSkillWindow.h"

#include "Battle/BattleArt.h"
#include "Battle/Skills/BattleCombatSkillDescWindow.h"
#include "Battle/Skills/BattleCombatSkillTextWindow.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

using engine::Call;
using engine::Delay;
using engine::MakeRef;

namespace {
constexpr int kDimZ = 11;
constexpr int kWindowZ = 13;
constexpr float kDimSeconds = 0.3f;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kReadingSeconds = 1;
constexpr float kSlideOutSeconds = 0.3f;
}  // namespace

// A missing manager or layer trips the assertion, and where assertions do not stop the program the
// caller gets null and has to check it.
BattleCombatSkillWindow* BattleCombatSkillWindow::Create(std::string_view hero_id,
                                                         const SkillData& skill) {
  const auto* skills = BattleSkillManager::Get();
  Node* host = skills ? skills->main_layer() : nullptr;
  ENGINE_ASSERT(host, "정보창을 생성 할 수 없습니다.");
  if (!host) return nullptr;
  return host->AddChild(MakeRef<BattleCombatSkillWindow>(*host, hero_id, skill), kWindowZ);
}

BattleCombatSkillWindow::BattleCombatSkillWindow(Node& host, std::string_view hero_id,
                                                 const SkillData& skill) {
  const engine::Size window = GetWinSize();
  SetPosition(0.5f * window.width, 0.4f * window.height);
  dim_ = AddBattleDim(host, window.Center(), kDimZ);
  RunOnTree(*dim_, engine::FadeIn(kDimSeconds));
  _SlideIn(MakeRef<BattleCombatSkillDescWindow>(hero_id), 75, 0);
  _SlideIn(MakeRef<BattleCombatSkillTextWindow>(skill), -210, 0.5f);
}

// The count goes up here and not when the delayed move begins. Both constructor calls have
// therefore counted, making 2, before the first panel lands at 0.2 s; the second lands at 0.7 s
// and brings the count to 0.
void BattleCombatSkillWindow::_SlideIn(engine::RefPtr<Node> panel, float y, float delay) {
  ++panels_on_their_way_;
  // The start is one screen width right of the window's centre, and the move ends at x 0, so only
  // x changes.
  AddChild(panel)->SetPosition(GetWinSize().width, y);
  panel->Run(Sequence(Delay(delay), engine::MoveTo(kSlideInSeconds, {0, y}), Call([this] {
                        if (--panels_on_their_way_ == 0) _Leave();
                      })));
}

void BattleCombatSkillWindow::_Leave() {
  const auto brighten = [this] { RunOnTree(*dim_, engine::FadeOut(kDimSeconds)); };
  const auto report = [this] {
    if (on_complete_) on_complete_();
  };
  // From the last arrival this takes 1 + 0.3 + 0.3 = 1.6 s to the report. The report comes before
  // the removal because the callback is a member of this window.
  Run(Sequence(Delay(kReadingSeconds), engine::MoveBy(kSlideOutSeconds, {-GetWinSize().width, 0}),
               Call(brighten), Delay(kDimSeconds), Call(report), engine::RemoveSelf()));
}
