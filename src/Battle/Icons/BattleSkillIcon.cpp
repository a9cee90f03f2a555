/*
 * Lays a border, the picture and a glow over one another. Each new count of turns then decides
 * afresh whether the glow pulses.
 */
#include "Battle/Icons/BattleSkillIcon.h"

#include "Battle/BattleArt.h"
#include "Battle/Icons/IconLayout.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kBorder{17, 0};
constexpr Frame kGlow{17, 1};
constexpr int kBlinksBelowTurns = 2;
constexpr float kBlinkSeconds = 0.5f;

engine::Node* AddTrim(engine::Node& icon, Frame frame) {
  engine::Node* trim = AddBattleFrame(icon, frame, {10, 15});
  trim->SetScale(1.5f);
  return trim;
}

}  // namespace

BattleSkillIcon::BattleSkillIcon(std::string_view picture) {
  AddTrim(*this, kBorder);
  AddChild(SvFileCreator::CreateFx(picture));
  glow_ = AddTrim(*this, kGlow);
  SetOpacityRecursive(glow_, 0);
}

void BattleSkillIcon::SetTurnCount(int turns) {
  number_ = AddTurnCount(*this, turns);
  // RunOnTree gives each node its own blink, so each has to be stopped, or a second call would
  // leave two running at once.
  ForEachInTree(*glow_, [](Node& node) { node.StopAllActions(); });
  SetOpacityRecursive(glow_, 0);
  // At 2 turns the glow stays dark, at 1 or 0 it pulses.
  if (turns >= kBlinksBelowTurns) return;
  RunOnTree(*glow_,
            RepeatForever(Sequence(engine::FadeIn(kBlinkSeconds), engine::FadeOut(kBlinkSeconds))));
}
