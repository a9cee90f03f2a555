/*
 * Tells the player that a limit is reached and offers to raise it, to go on regardless, or both,
 * depending on the kind and on whether a further step exists. Going on sets goes_on_ and closes
 * the prompt. Choosing to expand closes it too, but ProcLogic then keeps polling the ExpandWindow
 * and reports the end when that one ends.
 */
#include "Item/ExpandSelWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Item/ExpandWindow.h"

namespace {

constexpr Point kTextAt{68, 160};
constexpr Point kSecondTextAt{68, 240};
constexpr int kMaxAbove = 100;  // Of the frame's bottom.

constexpr TextStyle kText{.size = 31, .color = palette::kBody, .fit = {600, 50}};
constexpr TextStyle kSecondText{.size = 25, .color = palette::kBody, .fit = {600, 100}};
constexpr TextStyle kMax{.size = 31, .color = palette::kRed, .align = Align::Center};

}  // namespace

// A lone button stands at 360 and a pair at 200 and 520. HeroesOrGoOn at its maximum gives go_on
// 360 and expand 0; Heroes at its maximum gives two zeros, for which the constructor writes a text
// instead.
ExpandSelWindow::Layout ExpandSelWindow::ButtonLayout(Kind kind, bool at_max) {
  const bool offers_go_on = kind == Kind::HeroesOrGoOn || kind == Kind::BagOrGoOn;
  if (offers_go_on) return at_max ? Layout{.go_on = 360} : Layout{.go_on = 200, .expand = 520};
  return at_max ? Layout{} : Layout{.expand = 360};
}

ExpandSelWindow::ExpandSelWindow(engine::Node* parent, Kind kind, int z) : kind_(kind) {
  Init(parent, window_frames::kDialog, z);
  const bool heroes = ForHeroes(kind);
  CreateTitle(XeLocalizedString(heroes ? "HERO_EXPAND" : "BAG_EXPAND"));
  _CreateText(XeLocalizedString(heroes ? "HERO_EXPAND_DESC" : "BAG_EXPAND_DESC"), kTextAt, kText);
  _CreateText(XeLocalizedString(heroes ? "HERO_EXPAND_DESC2" : "BAG_EXPAND_DESC2"), kSecondTextAt,
              kSecondText);

  const MsgExpandPair* pair = GetExpandPair(heroes ? "HERO_EXPAND" : "BAG_EXPAND");
  // A missing pair is treated like a reached maximum, since there is no step to sell.
  const bool at_max = !pair || pair->current_expand.is_max;
  const Layout layout = ButtonLayout(kind, at_max);
  if (layout.go_on != 0) {
    go_on_ = MakeButton(content(), ButtonSpot(layout.go_on), XeLocalizedString("IGNORE_GO"));
  }
  if (layout.expand != 0) {
    expand_ = MakeButton(content(), ButtonSpot(layout.expand), XeLocalizedString("EXPAND"));
  } else if (layout.go_on == 0) {
    _CreateText(XeLocalizedString("EXPAND_MAX"), {kScreenCenterX, frame().height - kMaxAbove},
                kMax);
  }
  OpenWindow();
}

ExpandSelWindow::~ExpandSelWindow() = default;

int ExpandSelWindow::ProcLogic() {
  if (state_ == State::Expanding) {
    // This prompt has gone; it ends with the window that took its place.
    ProcTransition();
    return PollDialog(expand_window_) ? 1 : 0;
  }
  if (ProcTransition()) return IsClosed();
  _PollButtons();
  return 0;
}

void ExpandSelWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(go_on_)) {
    goes_on_ = true;
    CloseWindow();
  } else if (Clicked(expand_)) {
    const auto kind =
        ForHeroes(kind_) ? ExpandWindow::E_EXPAND_TYPE::Heroes : ExpandWindow::E_EXPAND_TYPE::Bag;
    // It is hung on this prompt's parent, not on the prompt, because the prompt closes on the next
    // line while the new window stays.
    expand_window_ = std::make_unique<ExpandWindow>(parent(), kind, z_order() + 1);
    CloseWindow();
    state_ = State::Expanding;
  }
}
