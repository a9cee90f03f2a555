/*
 * Shows a message band sized to its text and removes it on a touch or a timeout. Create builds it
 * and attaches it through the base's Init, and OnUpdate counts its age.
 */
#include "Common/Windows/SvInfoWinText.h"

#include "Common/Widgets/SvLabelTTF.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kZ = 50003;
constexpr int kLabelZ = 50011;
constexpr int kTouchPriority = -210;
constexpr int kPadding = 100;
constexpr float kLifeSeconds = 4;

}  // namespace

SvInfoWinText* SvInfoWinText::Create(std::string_view text, int font_size, engine::Node* parent) {
  auto* window = engine::Create<SvInfoWinText>();
  window->_Init(text, font_size, parent);
  return window;
}

SvInfoWinText::SvInfoWinText() : SvInfoWindowBase(kZ, kTag) {
  EnableTouch({.priority = kTouchPriority, .swallow = true});
  engine::Log::Debug("SvInfoWinText Touch hold");
}

SvInfoWinText::~SvInfoWinText() { engine::Log::Debug("SvInfoWinText Touch release"); }

void SvInfoWinText::_Init(std::string_view text, int font_size, engine::Node* parent) {
  const auto label =
      SvLabelTTF::create(text, kFontRegular, font_size, {kScreenWidth - kPadding, 0});
  // The label wraps at the screen's width less 100 and sets the height: text 80 high gives a band
  // of 180.
  Init(parent, static_cast<int>(label->GetContentSize().height) + kPadding);
  window()->AddChild(label, kLabelZ);
}

bool SvInfoWinText::OnTouchBegan(const engine::Touch&) {
  _Close();
  return true;
}

void SvInfoWinText::OnUpdate(float dt) {
  SvInfoWindowBase::OnUpdate(dt);
  elapsed_ += dt;
  // The timeout goes straight to the exit step, without the fade that _Close plays.
  if (elapsed_ > kLifeSeconds) OnExitAniComplete();
}
