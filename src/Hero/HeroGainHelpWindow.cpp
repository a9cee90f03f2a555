#include "Hero/HeroGainHelpWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"

namespace {

constexpr char kWiki[] = "wiki";
constexpr int kTavernKind = 0;
constexpr int kPrisonKind = 5;
constexpr TextStyle kBody{.size = 25, .color = palette::kBody, .fit = {560, 380}};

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
  _CreateText(XeLocalizedString(key + "_DESC", kWiki), {70, 120}, kBody);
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
