/*
 * Fades the window layer in and out and builds the text that sizes it. SetText replaces the label,
 * measures it and stretches the layer to fit, while two action managers and a timer run the
 * motions. They move only when Update is called, and the completion hooks are called from there.
 * Init has to come before OpenWin and CloseWin, which otherwise do nothing.
 */
#include "Common/Windows/SvTextWindowBase.h"

#include <algorithm>

#include "Fx/NodeTree.h"
#include "Fx/TimedActions.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kWidthShare = 0.8f;
constexpr float kLeastHeight = 200;
constexpr float kSideMargins = 40;
constexpr float kTopAndBottomMargins = 80;
constexpr float kTextSize = 25;
constexpr float kFadeSeconds = 0.15f;
constexpr float kTextDelay = 0.1f;
constexpr float kRenderSeconds = 0.2f;

}  // namespace

SvTextWindowBase::SvTextWindowBase() : width_(kWidthShare * kScreenWidth) {}

void SvTextWindowBase::Init() {
  if (window_layer_) return;
  window_layer_ = AddChild(engine::MakeRef<engine::Layer>());
  window_layer_->SetAnchor({0.5f, 0});
}

void SvTextWindowBase::Update(float dt) {
  const engine::RefPtr<SvTextWindowBase> keep_alive(this);  // A hook may remove the box.
  window_actions_.Update(dt);
  text_actions_.Update(dt);
  render_timer_.Update(dt);
}

void SvTextWindowBase::OpenWin() {
  ENGINE_ASSERT(window_layer_, "m_pTextWin is NULL!");
  if (!window_layer_) return;
  window_actions_.Now<Action_FadeInOut>(window_layer_, true, kFadeSeconds);
  window_actions_.SetOnComplete([this] { OnCompleteOpenWin(); });
}

void SvTextWindowBase::CloseWin() {
  ENGINE_ASSERT(window_layer_, "m_pTextWin is NULL!");
  if (!window_layer_) return;
  window_actions_.Now<Action_Scale>(window_layer_, kFadeSeconds, 0.95f);
  // The shrinking acts on the window layer alone, the fade on the whole box.
  window_actions_.Now<Action_FadeInOut>(this, false, kFadeSeconds);
  window_actions_.SetOnComplete([this] { OnCompleteCloseWin(); });
}

void SvTextWindowBase::SetText(std::string_view text) {
  _DeleteText();
  _CreateText();
  _InsertText(text);
  SetOpacityOfTree(*text_, 0);
  RunOnTree(*text_, engine::Sequence(engine::Delay(kTextDelay), engine::FadeIn(kFadeSeconds)));
}

void SvTextWindowBase::_CreateText() {
  // The label wraps inside the side margins. It starts from the last height_, 1000 at first, until
  // _InsertText measures the text.
  if (!text_) text_ = AddChild(engine::MakeRef<LabelEx>(width_ - kSideMargins, height_));
}

void SvTextWindowBase::_InsertText(std::string_view text) {
  text_->Push_ParsingMode({.text = std::string(text), .size = kTextSize, .color = palette::kBody});
  text_->Make();
  // A text 220 high gives 300 and a layer scale of 1.5; one 60 high gives 140, raised to 200, so
  // the scale never falls below 1.
  height_ = std::max(text_->text_height() + kTopAndBottomMargins, kLeastHeight);
  if (window_layer_) window_layer_->SetScaleY(height_ / kLeastHeight);
  text_->SetPosition(text_->GetPosition().x - width_ / 2, text_->text_height() / 2 - 7);
}

void SvTextWindowBase::OpenText() {
  // IsFinishTextRender follows this fixed 0.2 seconds, not the length of the text.
  render_timer_.Off();
  render_timer_.Start(kRenderSeconds, {});
}

void SvTextWindowBase::CloseText() {
  ENGINE_ASSERT(text_, "m_pText is NULL!");
  if (!text_) return;
  text_actions_.Now<Action_Scale>(text_.get(), kFadeSeconds, 0.5f);
  text_actions_.Now<Action_FadeInOut>(text_.get(), false, kFadeSeconds);
}
