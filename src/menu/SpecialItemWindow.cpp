/*
 * Builds a window around one featured package and reports whether the player chose to visit the
 * shop. The constructor fills the window, marks today as shown and opens it, at once or after a
 * delay. ProcLogic then runs each frame and takes touches only once the window has opened.
 */
#include "menu/SpecialItemWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Pictures.h"
#include "Fx/ShineEffects.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "menu/TutorialState.h"

namespace {

constexpr Frame kWindow{99, 0};
constexpr Frame kGlow{99, 1};
constexpr Frame kOverlay{99, 2};
constexpr int kDimmestGlow = 128;
constexpr float kOpeningDelay = 2;
constexpr int kItemStep = 32;

constexpr TextStyle kName{.size = 31,
                          .color = palette::kOrange,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {530, 40}};
constexpr TextStyle kItemName{.color = palette::kBody, .fit = {400, 30}};
constexpr TextStyle kItemCount = kItemName.Aligned(Align::Right).Fitted({150, 30});

// Packages sold for money come first.
const MsgPackItem* FeaturedPackage() {
  const ServerConfig& config = Game().config;
  if (!config.cash_banners.empty()) return &config.cash_banners.front();
  return config.package_banners.empty() ? nullptr : &config.package_banners.front();
}

void RememberToday() {
  const std::tm today = engine::Clock::LocalTime();
  SvClientUserDataManager::Get()->Change([&](SvClientUserData& data) {
    data.special_item_month = today.tm_mon;
    data.special_item_day = today.tm_mday;
  });
}

}  // namespace

// Compares with the month and day that RememberToday stored, so a window built today makes this
// false until the date changes.
bool SpecialItemWindow::IsDue() {
  const std::tm today = engine::Clock::LocalTime();
  const SvClientUserData& data = SvClientUserDataManager::Get()->data();
  return FeaturedPackage() &&
         (data.special_item_month != today.tm_mon || data.special_item_day != today.tm_mday);
}

SpecialItemWindow::SpecialItemWindow(engine::Node* parent, bool delayed, int z) {
  Init(parent, kWindow, z, {.exit_button = false});
  CreateBtnExit({-50, 60}, /*alternate=*/true);
  if (const MsgPackItem* package = FeaturedPackage()) CreateSpecialItem(*package);
  // Marked when the window is built, not when it opens, so leaving during the delay still counts
  // as today's showing.
  RememberToday();
  if (!delayed) {
    _OpenWIndow();
  } else {
    // The delay runs as an action on the window's own content, which ties the callback to that
    // node.
    content()->Run(Delayed(kOpeningDelay, engine::Call([this] { _OpenWIndow(); })));
  }
}

void SpecialItemWindow::_OpenWIndow() {
  opened_ = true;
  OpenWindow();
}

void SpecialItemWindow::CreateSpecialItem(const MsgPackItem& package) {
  const auto middle = [this](int y) { return BelowFrameTop({kScreenCenterX, y}); };
  SvLabelTTF* heading = CreateTitle(XeLocalizedString("SPECIAL_ITEM_TITLE"));
  heading->SetPosition(ToEngine(middle(30)));
  heading->FitRect({250, 40});
  heading->SetColor(palette::kBlack);

  EffectShineRepeatCreate2(LayerAddSprite(content(), window_file(), kGlow, middle(380)),
                           kDimmestGlow);
  AddPicture(*content(), "PickShop/BIG_" + package.type + ".png", ToEngine(middle(255)));
  // Placed at the window's corner less the corner of the window frame's own rectangle. If that
  // were (10, 20), the overlay would start 10 to the left and 20 higher.
  LayerAddSprite(content(), window_file(), kOverlay,
                 frame().corner() - GetFrameRect(window_file(), kWindow).corner());
  CreateSvLabelEx(content(), package.name, middle(146), kName);
  _CreateContents(package);
  shop_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - 60},
                     XeLocalizedString("SHOP_CHAR_02"));
}

// One row for each item, 32 apart: the first is 420 below the frame's top, the second 452, the
// third 484.
void SpecialItemWindow::_CreateContents(const MsgPackItem& package) {
  int y = frame_top() + 420;
  for (const MsgReward& item : package.items) {
    CreateSvLabelEx(content(), item.name, {frame_left() + 50, y}, kItemName);
    CreateSvLabelEx(content(), "x " + std::to_string(item.value), {frame_left() + 600, y},
                    kItemCount);
    y += kItemStep;
  }
}

// Gives nonzero once the window has closed. The content is hidden while the tutorial plays. The
// exit is tested before the shop button, so one touch can't do both.
int SpecialItemWindow::ProcLogic() {
  content()->SetVisible(!IsTutorialPlaying());
  if (ProcTransition()) return IsClosed();
  if (opened_ && !TouchExit() && Clicked(shop_)) {
    go_to_shop_ = true;
    CloseWindow();
  }
  return 0;
}
