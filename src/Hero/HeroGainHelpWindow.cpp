#include "Hero/HeroGainHelpWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "menu/MenuBarIcon.h"

namespace {

constexpr char kWiki[] = "wiki";
constexpr TextStyle kBody{.size = 25, .color = palette::kBody, .box = {560, 0}};
// The body's room, from the frame's top-left corner: below the title, above the buttons.
constexpr Point kBodyAt{70, 130};
constexpr int kBodyBottom = 170;  // Above the frame's bottom.

bool IsLocked(std::string_view building) {
  const MsgBuilding* found = GetBuildingModel(building);
  return !found || found->is_locked;
}

// A button that the lord's list lacks counts as locked.
bool IsMenuLocked(MenuIconId icon) {
  const auto& buttons = Game().lord().buttons;
  const auto button = static_cast<int>(icon);
  return button >= std::ssize(buttons) || buttons[button].is_locked;
}

}  // namespace

// The tavern's and the prison's second answers lead to the world map and to the battlefield.
HeroGainHelpWindow::HeroGainHelpWindow(engine::Node* parent, HeroGain gain, std::string key,
                                       int z) {
  Init(parent, window_frames::kDialog, z);
  CreateTitle(XeLocalizedString(key, kWiki));
  _CreateBody(XeLocalizedString(key + "_DESC", kWiki));
  const bool two = gain == HeroGain::Tavern || gain == HeroGain::Prison;
  if (!two) {
    first_ = MakeButton(content(), ButtonSpot(), XeLocalizedString(key + "_ANS", kWiki));
    first_->SetVisible(!IsLocked("TAVERN"));
  } else {
    first_ = MakeButton(content(), ButtonSpot(200), XeLocalizedString(key + "_ANS1", kWiki));
    second_ = MakeButton(content(), ButtonSpot(520), XeLocalizedString(key + "_ANS2", kWiki));
    const bool tavern = gain == HeroGain::Tavern;
    first_->SetVisible(!IsLocked(tavern ? "TAVERN" : "PRISON"));
    second_->SetVisible(!IsMenuLocked(tavern ? MenuIconId::Map : MenuIconId::BattleField));
  }
  // The premium draw is in the shop, which is never locked.
  if (gain == HeroGain::Premium) first_->SetVisible(true);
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
