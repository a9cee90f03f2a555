/*
 * Shows a question band with two menu buttons and records the first answer given. Create measures
 * the text, lets the base attach the band, then adds the label and the menu. Both buttons lead to
 * _Answer, which runs the matching function and starts the closing; touches on the band itself are
 * swallowed without effect.
 */
#include "Common/Windows/SvInfoWinYESNO.h"

#include "Common/Widgets/SvLabelTTF.h"
#include "Table/CommonTextTable.h"
#include "engine/platform/Log.h"
#include "engine/ui/Menu.h"

namespace {

constexpr int kZ = 50010;
constexpr int kTouchPriority = -211;
constexpr int kPadding = 200;
constexpr char kButtonImage[] = "Common/tab_normal.png";
constexpr float kButtonX = 150;
constexpr float kCaptionShare = 0.7f;

engine::RefPtr<engine::MenuItem> CreateItem(std::string_view text_key, int font_size, float x,
                                            engine::MenuItem::Callback on_click) {
  auto item = engine::MakeRef<engine::MenuItem>(
      engine::MenuItem::Images{.normal = engine::Sprite::FromFile(kButtonImage)},
      std::move(on_click));
  item->SetPositionX(x);
  // The caption is smaller than the question: at a font size of 40 it is drawn at 28.
  item->AddChild(engine::MakeRef<engine::Label>(CommonText(text_key), kFontRegular,
                                                kCaptionShare * font_size))
      ->SetPosition(item->GetContentSize().width / 2, item->GetContentSize().height / 2);
  return item;
}

}  // namespace

SvInfoWinYESNO* SvInfoWinYESNO::Create(std::string_view text, int font_size, engine::Node* parent) {
  auto* window = engine::Create<SvInfoWinYESNO>();
  window->_Init(text, font_size, parent);
  return window;
}

SvInfoWinYESNO::SvInfoWinYESNO() : SvInfoWindowBase(kZ, kTag) {
  EnableTouch({.priority = kTouchPriority, .swallow = true});
}

void SvInfoWinYESNO::_Init(std::string_view text, int font_size, engine::Node* parent) {
  const auto label =
      SvLabelTTF::create(text, kFontRegular, font_size, {kScreenWidth - kPadding, 0}, Align::Left);
  const int height = static_cast<int>(label->GetContentSize().height) + kPadding;
  Init(parent, height);
  ENGINE_ASSERT(GetParent(), "Parent is NULL");
  window()->AddChild(label, 1)->SetPositionY(40);

  // At one priority the later handler is asked first, so the menu comes before the band.
  auto menu = engine::MakeRef<engine::Menu>();
  menu->SetTouchPriority(kTouchPriority);
  // Measured from the band's centre: text 100 high gives a height of 300, so the menu sits at -80,
  // which is 70 inside the edge at -150.
  menu->SetPosition(0, 70 - height / 2.0f);
  menu->AddChild(CreateItem("CANCLE", font_size, -kButtonX, [this](auto&) { menuCallbackNO(); }));
  menu->AddChild(CreateItem("OK", font_size, kButtonX, [this](auto&) { menuCallbackYES(); }));
  window()->AddChild(menu);
}

void SvInfoWinYESNO::OnEnter() { engine::Log::Debug("SvInfoWinYESNO Touch hold"); }

void SvInfoWinYESNO::OnExit() { engine::Log::Debug("SvInfoWinYESNO Touch release"); }

void SvInfoWinYESNO::_Answer(Answer answer, const std::function<void()>& function) {
  // Taps are dropped until the band has unfolded, and again once an answer is in.
  if (!IsReady() || answer_ != Answer::None) return;
  // The function may drop the band from its parent, and _Close still needs the object afterwards.
  const engine::RefPtr<SvInfoWinYESNO> keep_alive(this);
  // Set before the function runs, so that answer() is already right inside it.
  answer_ = answer;
  if (function) function();
  _Close();
}
