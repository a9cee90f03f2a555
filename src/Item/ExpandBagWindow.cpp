/*
 * Draws four bag slots and runs the dialogs a click on one leads to. ProcLogic waits out the
 * window's transition, then serves the current state: an idle window reads its buttons, and _Touch
 * opens either the bag picker or the list of unlock conditions. Each dialog is polled until it
 * ends and hands control back to Idle. The item and bag lists are references to the owner's
 * vectors, so a changed bag is written straight into them, the slots are redrawn, and changed()
 * reports it afterwards.
 */
#include "Item/ExpandBagWindow.h"

#include <string>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "Item/StuffView.h"

namespace {

constexpr Frame kWindowFrame{13, 11};
constexpr ButtonFrames kSlotButton{76, 3, 4};
constexpr Frame kLock{76, 5};

constexpr int kSlotStep = 140;
constexpr int kSlotY = 200;
constexpr Point kDescAt{70, 390};
constexpr Point kSpaceAt{48, 110};  // Under a bag's icon.
constexpr Point kUnlockDescAt{68, 150};
constexpr int kConditionX = 68;
constexpr int kConditionY = 250;
constexpr int kConditionStep = 40;
constexpr int kCountX = 560;

constexpr TextStyle kDesc{.size = 25, .color = palette::kBody, .box = {600, 0}};
constexpr TextStyle kSpace{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kUnlockDesc{.size = 25, .fit = {580, 90}};
constexpr TextStyle kCondition{.size = 25, .color = palette::kBody, .fit = {480, 40}};
constexpr TextStyle kCount{.size = 25, .color = palette::kBody};

}  // namespace

ExpandBagWindow::ExpandBagWindow(engine::Node* parent, std::vector<MsgItem>& items,
                                 std::vector<MsgEquipBag>& bags,
                                 const std::vector<MsgBagUnlock>& unlocks, int z)
    : items_(items), bags_(bags), unlocks_(unlocks) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("EXPAND_BAG"));
  _CreateText(XeLocalizedString("EXPAND_BAG_DESC"), kDescAt, kDesc);
  ok_ = MakeOkButton(content(), ButtonSpot());
  _CreateSlots();
  OpenWindow();
}

ExpandBagWindow::~ExpandBagWindow() = default;

void ExpandBagWindow::_CreateSlots() {
  // Also runs after a pick, so the old buttons must go before the new ones are added under the
  // same slot numbers.
  slots_.Clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    auto& button = slots_.AddBtn(
        std::make_unique<CommonBtnText>(content(), window_file(), kSlotButton,
                                        BelowFrameTop({kSlotStep * (slot + 1), kSlotY})),
        slot);
    // A slot past the end of the list keeps a bare button that still answers clicks: with two
    // bags, slots 2 and 3 stop here and _Touch sends them to _ShowUnlock.
    if (slot >= std::ssize(bags_)) continue;
    const MsgEquipBag& bag = bags_[slot];
    engine::Sprite* face = button.GetSprite();
    if (!bag.item_type.empty()) {
      auto icon = CreateItemIcon(bag.item_type);
      SpriteAddSprite(face, icon, {});
      SpriteAddText(icon.get(), "+" + std::to_string(bag.space_count) + XeLocalizedString("SPACE"),
                    kSpaceAt, kSpace);
    }
    if (!bag.is_open) SpriteAddSprite(face, window_file(), kLock, {});
  }
}

int ExpandBagWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Picking:
      if (const auto picker = PollDialog(picker_)) {
        state_ = State::Idle;
        if (!picker->changed()) break;
        // This assignment may move or replace the elements that the picker's bag pointer was taken
        // from, so it waits until the picker has ended.
        bags_ = picker->bags();
        changed_ = true;
        _CreateSlots();
      }
      break;
    case State::ShowingUnlock:
      if (PollDialog(unlock_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void ExpandBagWindow::_PollButtons() {
  if (TouchExit()) return;
  if (ok_->Clicked()) {
    CloseWindow();
  } else if (const auto slot = slots_.Clicked()) {
    _Touch(*slot);
  }
}

void ExpandBagWindow::_Touch(int slot) {
  // The size test must come first, as it guards the index into bags_.
  if (slot >= std::ssize(bags_) || !bags_[slot].is_open) return _ShowUnlock();
  picker_ = std::make_unique<StuffView>(parent(), StuffBag{.items = &items_, .bag = &bags_[slot]},
                                        z_order() + 1);
  state_ = State::Picking;
}

void ExpandBagWindow::_ShowUnlock() {
  unlock_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("UNLOCK_BAG"), .left = XeLocalizedString("OK")});
  unlock_->AddLabel(XeLocalizedString("UNLOCK_BAG_DESC"), kUnlockDescAt, kUnlockDesc);
  int y = kConditionY;
  for (const MsgBagUnlock& unlock : unlocks_) {
    unlock_->AddLabel(unlock.desc, {kConditionX, y}, kCondition);
    // Reaching the target exactly counts as met: 10 of 10 is drawn in the body colour, 9 of 10 in
    // red.
    const bool met = unlock.current_count >= unlock.dest_count;
    // The count is drawn apart from its target so that it alone can turn red; the returned width
    // tells where the rest of the text starts.
    const int width = SpriteAddText(unlock_->content(), std::to_string(unlock.current_count),
                                    {kCountX, unlock_->frame().y + y},
                                    kCount.Colored(met ? palette::kBody : palette::kRed));
    SpriteAddText(unlock_->content(), " / " + std::to_string(unlock.dest_count),
                  {kCountX + width, unlock_->frame().y + y}, kCount);
    y += kConditionStep;
  }
  state_ = State::ShowingUnlock;
}
