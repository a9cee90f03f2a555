/*
 * Leads the player through up to two prompts, one for full hero slots and one for a full bag, each
 * offering to expand or to go on. The constructor picks the first prompt that applies, or finishes
 * at once. ProcLogic then follows state_: Input reads the buttons, Expanding waits for the
 * ExpandWindow, Switching changes the prompt while the window is hidden, and Closing waits for its
 * end. go_ahead_ is set only in _Finish, so a window left by its exit gives no go-ahead.
 */
#include "World/ExpandCheckWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Item/ExpandWindow.h"

namespace {

constexpr int kTitleBelowTop = 38;
constexpr Point kTextAt{68, 160};
constexpr Point kSecondTextAt{68, 240};
constexpr int kIgnoreX = 200;
constexpr int kExpandX = 520;

constexpr TextStyle kText{.size = 31, .color = palette::kBody, .fit = {600, 60}};
constexpr TextStyle kSecondText{.size = 25, .color = palette::kBody, .fit = {600, 120}};

struct PromptTexts {
  const char* title;
  const char* text;
  const char* second_text;
  const char* expand_pair;
};
constexpr PromptTexts kHeroPrompt{"HERO_EXPAND", "HERO_EXPAND_DESC", "HERO_EXPAND_DESC2",
                                  "HERO_EXPAND"};
constexpr PromptTexts kBagPrompt{"BAG_EXPAND", "BAG_EXPAND_DESC", "BAG_EXPAND_DESC2", "BAG_EXPAND"};

const PromptTexts& Texts(bool heroes) { return heroes ? kHeroPrompt : kBagPrompt; }

}  // namespace

// Reads the current counts at each call, so the answer can change after an expansion: 50 heroes in
// 50 slots are full, and in 55 slots they are not.
bool ExpandCheckWindow::CheckExpand(bool heroes) {
  const LordModel& lord = Game().lord();
  if (heroes) return lord.heroes_count_max == std::ssize(Game().heroes());
  return lord.equip_count_max == lord.equip_count;
}

ExpandCheckWindow::ExpandCheckWindow(engine::Node* parent, EXPAND_TYPE kind, int z) : kind_(kind) {
  // HeroesThenBag passes both of these tests. The heroes come first, and the bag is looked at here
  // only if the hero slots have room.
  const bool check_heroes = kind != EXPAND_TYPE::Bag;
  const bool check_bag = kind != EXPAND_TYPE::Heroes;
  if (check_heroes && CheckExpand(true)) {
    CreateExpand(true);
  } else if (check_bag && CheckExpand(false)) {
    CreateExpand(false);
  } else {
    _Finish(true);
    return;
  }
  Init(parent, window_frames::kDialog, z, {.outside_taps = false});
  // Has to be true before the second CreateExpand, which draws nothing without it. _Finish reads
  // it too, to tell whether there is a window to close.
  opened_ = true;
  // Nearer the frame's top than a window's usual title.
  if (SvLabelTTF* title = CreateTitle(XeLocalizedString(Texts(heroes_prompt_).title)))
    title->SetPosition(ToEngine(BelowFrameTop({kScreenCenterX, kTitleBelowTop})));
  CreateExpand(heroes_prompt_);
  OpenWindow();
}

ExpandCheckWindow::~ExpandCheckWindow() = default;

// Before Init it only chooses the prompt; after, it draws it.
void ExpandCheckWindow::CreateExpand(bool heroes) {
  heroes_prompt_ = heroes;
  if (!opened_) return;
  const PromptTexts& texts = Texts(heroes);
  title()->SetText(XeLocalizedString(texts.title));
  _CreateText(XeLocalizedString(texts.text), kTextAt, kText);
  _CreateText(XeLocalizedString(texts.second_text), kSecondTextAt, kSecondText);
  CreateBtn();
}

// A room that can grow no more leaves only the way on.
void ExpandCheckWindow::CreateBtn() {
  const MsgExpandPair* pair = GetExpandPair(Texts(heroes_prompt_).expand_pair);
  // Without a pair the room counts as one that can still grow, and both buttons are shown.
  const bool at_max = pair && pair->current_expand.is_max;
  ignore_ = MakeButton(content(), ButtonSpot(at_max ? kScreenCenterX : kIgnoreX),
                       XeLocalizedString("IGNORE_GO"));
  if (!at_max) expand_ = MakeButton(content(), ButtonSpot(kExpandX), XeLocalizedString("EXPAND"));
}

void ExpandCheckWindow::Clear() {
  labels().Clear();
  expand_.reset();
  ignore_.reset();
}

int ExpandCheckWindow::ProcLogic() {
  if (state_ == State::Finished) return 1;
  if (state_ == State::Closing) {
    ProcTransition();
    return IsClosed();
  }
  // Only Input stops for a transition. In Expanding and Switching the hiding moves on while the
  // switch below still runs. The exit leaves state_ at Input, so its closing is reported from
  // here.
  if (ProcTransition() && state_ == State::Input) return IsClosed();
  switch (state_) {
    case State::Input: _PollInput(); break;
    case State::Expanding:
      if (PollDialog(expand_window_)) _OnExpanded();
      break;
    case State::Switching:
      // Once the old prompt has zoomed away, the new one comes in its place.
      if (!content()->IsVisible()) {
        // The old texts and buttons go first, or the new prompt would be drawn over them. The
        // title is kept and only given new words.
        Clear();
        CreateExpand(heroes_prompt_);
        ShowWindow();
        state_ = State::Input;
      }
      break;
    case State::Closing:
    case State::Finished: break;
  }
  return 0;
}

void ExpandCheckWindow::_PollInput() {
  if (TouchExit()) return;
  if (Clicked(expand_)) {
    const auto kind =
        heroes_prompt_ ? ExpandWindow::E_EXPAND_TYPE::Heroes : ExpandWindow::E_EXPAND_TYPE::Bag;
    expand_window_ = std::make_unique<ExpandWindow>(parent(), kind, z_order() + 1);
    HideWindow();
    state_ = State::Expanding;
  } else if (Clicked(ignore_)) {
    // With slots and bag both full under HeroesThenBag, going on from the hero prompt leads to the
    // bag prompt, and going on from that one finishes.
    const bool bag_next =
        heroes_prompt_ && kind_ == EXPAND_TYPE::HeroesThenBag && CheckExpand(false);
    if (bag_next) return _SwitchTo(false);
    _Finish(true);
  }
}

void ExpandCheckWindow::_OnExpanded() {
  // The counts are read again: a room that is still full brings the same prompt back.
  if (CheckExpand(heroes_prompt_)) return _SwitchTo(heroes_prompt_);
  const bool bag_next = heroes_prompt_ && kind_ == EXPAND_TYPE::HeroesThenBag && CheckExpand(false);
  if (bag_next) return _SwitchTo(false);
  _Finish(true);
}

void ExpandCheckWindow::_SwitchTo(bool heroes) {
  heroes_prompt_ = heroes;
  // After an expansion the window was already hidden by _PollInput, so it is not hidden a second
  // time.
  if (content()->IsVisible()) HideWindow();
  state_ = State::Switching;
}

// A window that was never shown has nothing to close.
void ExpandCheckWindow::_Finish(bool go_ahead) {
  go_ahead_ = go_ahead;
  if (!opened_) {
    state_ = State::Finished;
    return;
  }
  CloseWindow();
  state_ = State::Closing;
}
