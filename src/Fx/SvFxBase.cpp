/*
 * Ends an effect by fading its children and then removing it, and passes small requests on to the
 * inner node, the node tree or the sound manager.
 */
#include "Fx/SvFxBase.h"

#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringUtil.h"
#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
}

void SvFxBase::EraseMe() {
  OnCompleteDelay();
  // This fade lasts as long as the children's, so the removal comes when they are done.
  Run(Sequence(engine::FadeTo(kFadeSeconds, 0), engine::RemoveSelf()));
}

// A `linger` below kFadeSeconds cuts the fade short: at 0.15 the effect goes halfway through it.
void SvFxBase::EraseMe(float delay, float linger) {
  // One sequence, so that the two waits add up without a frame between them.
  Run(Sequence(engine::Delay(delay), engine::Call([this] { OnCompleteDelay(); }),
               engine::Delay(linger), engine::RemoveSelf()));
}

void SvFxBase::OnCompleteDelay() {
  for (const auto& child : GetChildren()) RunOnTree(*child, engine::FadeTo(kFadeSeconds, 0));
}

void SvFxBase::SetAnchorPointChild(float x, float y) {
  if (inner_) inner_->SetAnchor({x, y});
}

engine::Node* SvFxBase::GetChildNode(std::string_view name) {
  return FindNodeByTag(this, SARVOTH::StringUtil::ToNum(name));
}

void SvFxBase::SetEffectSoundData(std::string_view sound, float delay) {
  if (auto* sounds = SvSoundManager::Get()) sounds->PlaySound(sound, SOUND_TYPE::Effect, delay);
}
