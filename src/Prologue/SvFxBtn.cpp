/*
 * Turns one table row into a button: the constructor reads the row's kind and adds a clickable
 * picture and its effects as children. _AddItem handles the click and _AddEffect the placing, and
 * the screen and spot buttons are both built from these two. A spot's effects sit on the button's
 * own centre, while the hint of the screen button is placed against the screen.
 */
#include "Prologue/SvFxBtn.h"

#include <utility>

#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Fx/SvFileCreator.h"
#include "Table/PrologueTable.h"
#include "engine/ui/Menu.h"

namespace {

constexpr char kScreenPicture[] = "Common/prologue/Btn/ScreenBtn.png";
constexpr char kSpotPicture[] = "Common/prologue/Btn/SelectBtn.png";
constexpr char kSparkles[] = "Common/prologue/Btn/BtnFx.plist";
constexpr char kArrow[] = "Common/prologue/icon_arrow.tln";
constexpr char kHint[] = "Common/TouchTheScreen/TouchTheScreen.tln";

constexpr engine::Size kBeyondAnyScreen{5000, 5000};
constexpr float kSparkleScale = 1.5f;
// Shares of the screen's height. The hint keeps to the half that the text leaves free.
constexpr float kHintLow = 0.2f;
constexpr float kHintHigh = 0.75f;

}  // namespace

engine::RefPtr<SvFxBtn> SvFxBtn::Create(const PrologueInfo& row, std::function<void()> on_click) {
  return engine::MakeRef<SvFxBtn>(row, std::move(on_click));
}

SvFxBtn::SvFxBtn(const PrologueInfo& row, std::function<void()> on_click)
    : on_click_(std::move(on_click)) {
  SetPosition(row.button_x, row.button_y);
  if (row.button_kind == "SCREEN") {
    _CreateScreenButton(row);
  } else if (row.button_kind == "RECT") {
    _CreateSpotButton();
  } else if (row.button_kind == "ARROW") {
    _CreateSpotButton();
    _AddEffect(kArrow, GetCenterWin());
  }
}

void SvFxBtn::_CreateScreenButton(const PrologueInfo& row) {
  _AddItem(kScreenPicture)->SetContentSize(kBeyondAnyScreen);
  // On a screen 1280 high, a text_y of -200 puts the hint at 960, and one of zero or more puts it
  // at 256. The button's own position is then taken off, because the effect is its child.
  const float height = (row.text_y < 0 ? kHintHigh : kHintLow) * ScreenHeight();
  _AddEffect(kHint, engine::Vec2(kScreenCenterX, height) - GetPosition());
}

void SvFxBtn::_CreateSpotButton() {
  _AddItem(kSpotPicture);
  _AddEffect(kSparkles, GetCenterWin())->SetScale(kSparkleScale);
}

engine::Node* SvFxBtn::_AddItem(std::string_view picture) {
  const auto item = CreatePictureItem({.normal = picture}, [this] {
    // The callback is moved out before it runs: a second click finds on_click_ empty, and the
    // running callback does not depend on a member of a button that it may remove.
    if (const auto on_click = std::exchange(on_click_, nullptr)) on_click();
  });
  AddChild(engine::MakeRef<engine::Menu>(item));
  return item.get();
}

engine::Node* SvFxBtn::_AddEffect(std::string_view file, engine::Vec2 at) {
  SvFxBase* effect = AddChild(SvFileCreator::CreateFx(file));
  effect->SetPosition(at);
  return effect;
}
