#include "Hero/HeroGainHelpWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"

namespace {

constexpr char kWiki[] = "wiki";
constexpr int kTavernKind = 0;
constexpr int kPrisonKind = 5;
constexpr TextStyle kBody{.size = 25, .color = palette::kBody, .box = {560, 0}};
// The body's room, from the frame's top-left corner: below the title, above the buttons.
constexpr Point kBodyAt{70, 130};
constexpr int kBodyBottom = 170;  // Above the frame's bottom.

bool IsLocked(std::string_view building) {
  const MsgBuilding* found = GetBuildingModel(building);
  return !found || found->is_locked;
}

bool IsMenuLocked(int button) {
  const auto& buttons = Game().lord().buttons;
  return button >= std::ssize(buttons) || buttons[button].is_locked;
}

}  // namespace

HeroGainHelpWindow::HeroGainHelpWindow(engine::Node* parent, int kind, std::string key, int z) {
  Init(parent, window_frames::kDialog, z);
  CreateTitle(XeLocalizedString(key, kWiki));
  _CreateBody(XeLocalizedString(key + "_DESC", kWiki));
  const bool two = kind == kTavernKind || kind == kPrisonKind;
  if (!two) {
    first_ = MakeButton(content(), ButtonSpot(), XeLocalizedString(key + "_ANS", kWiki));
    first_->SetVisible(!IsLocked("TAVERN"));
  } else {
    first_ = MakeButton(content(), ButtonSpot(200), XeLocalizedString(key + "_ANS1", kWiki));
    second_ = MakeButton(content(), ButtonSpot(520), XeLocalizedString(key + "_ANS2", kWiki));
    first_->SetVisible(!IsLocked(kind == kTavernKind ? "TAVERN" : "PRISON"));
    second_->SetVisible(!IsMenuLocked(kind));
  }
  // The premium draw is in the shop, which is never locked.
  if (kind == 4) first_->SetVisible(true);
  OpenWindow();
}

HeroGainHelpWindow::~HeroGainHelpWindow() = default;

// A long text scrolls in its room; a short one has a view just as tall as it is.
void HeroGainHelpWindow::_CreateBody(std::string_view text) {
  const auto label = _CreateSvLabelEx(text, kBody);
  const int height = label ? static_cast<int>(label->GetContentSize().height) : 0;
  const int room = frame().height - kBodyAt.y - kBodyBottom;
  body_ = std::make_unique<ScrollViewEx>(content(), 2);
  body_->SetView({InFrame(kBodyAt), Size(kBody.box.width, std::min(height, room))}, height);
  const auto holder = engine::MakeRef<engine::Sprite>();
  body_->AddSprite(holder, {0, 0}, 1, 0);
  SpriteAddText(holder.get(), text, {0, 0}, kBody);
}

int HeroGainHelpWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) {
    answer_ = 0;
    return 0;
  }
  if (Clicked(first_)) answer_ = 1;
  if (Clicked(second_)) answer_ = 2;
  if (answer_ > 0) CloseWindow();
  return 0;
}
