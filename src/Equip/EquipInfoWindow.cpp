/*
 * Draws a hero's equipment slots as selectable rows and runs what the player does with the chosen
 * one. slot_ ties it together: _Select sets it, equip() looks up its piece, and the buttons act on
 * that piece. Changing a piece or going to the smithy closes the window with a result for the
 * owner, while a sale or a release keeps it open and rebuilds the rows from the hero. The owner
 * has to poll ProcLogic, which moves the dialogs along, and must keep the HeroModel alive as long
 * as the window.
 */
#include "Equip/EquipInfoWindow.h"

#include <string>

#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipAdminWindow.h"
#include "Equip/EquipList.h"
#include "Equip/EquipOrder.h"
#include "Hero/HeroDetailView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kThreeSlotFrame{40, 1};
constexpr Frame kTwoSlotFrame{40, 0};
constexpr ButtonFrames kRowButton{equip_frames::kRow.row, equip_frames::kRow.frame,
                                  equip_frames::kRow.frame};

constexpr int kLabelX = 60;
constexpr int kSlotLabelY[] = {134, 396, 666};
constexpr int kRowX = 360;
constexpr int kRowY = 270;
constexpr int kMarkerY = kRowY;  // Round the row, as the marker's frame is drawn on its middle.
constexpr int kSlotStep = 270;
constexpr int kListShift = -35;  // Past half the frame's width.
constexpr Point kNoEquipAt{0, -20};
constexpr int kEquipX = 170;
constexpr int kAdminX = 360;
constexpr int kSellX = 550;
constexpr Point kSellWarningAt{68, 250};

constexpr TextStyle kSlotLabel{.size = 25, .color = palette::kBody};
constexpr TextStyle kNoEquip{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {580, 80}};
constexpr TextStyle kSellWarning{.size = 25, .color = palette::kRed, .fit = {520, 250}};
constexpr CaptionStyle kCaption{.size = 31, .fit = {150, 44}};

}  // namespace

EquipInfoWindow::EquipInfoWindow(engine::Node* parent, HeroModel& hero, int usable_slots, int slot,
                                 E_VIEW_BTN_TYPE buttons, int z)
    : hero_(&hero), slots_(usable_slots), slot_(slot) {
  Init(parent, usable_slots == 3 ? kThreeSlotFrame : kTwoSlotFrame, z);
  CreateTitle(XeLocalizedString("EQUIP_INFO"));
  SetExitTutorialId(TriggerOBJId::HERODETAILVIEW_ITEMINFO_CLOSE_BTN);
  // Buttons before rows: _CreateRows ends in _Select, which sets whether admin_ and sell_ are
  // visible and would pass over them if they were not made yet.
  _CreateButtons(buttons);
  _CreateRows();
  OpenWindow();
}

EquipInfoWindow::~EquipInfoWindow() = default;

// Looked up anew on each call, so after a sale or a release it follows the hero and may turn null.
const MsgEquip* EquipInfoWindow::equip() const { return EquipInSlot(*hero_, slot_); }

// --- The picture ---

void EquipInfoWindow::_CreateRows() {
  // This runs again after a sale or a release, so the old rows and labels go first; otherwise new
  // ones would pile up on them.
  rows_.Clear();
  labels().Clear();
  _CreateText(XeLocalizedString("WEAPON"), {kLabelX, kSlotLabelY[0]}, kSlotLabel);
  // Slot 0 is the weapon and the rest are armour. kSlotLabelY has three entries, so slots_ must
  // not exceed 3.
  for (int slot = 1; slot < slots_; ++slot) {
    _CreateText(XeLocalizedString("ARMOR"), {kLabelX, kSlotLabelY[slot]}, kSlotLabel);
  }
  const int shift = -frame().width / 2 + kListShift;
  for (int slot = 0; slot < slots_; ++slot) {
    auto& row = rows_.AddBtn(
        std::make_unique<CommonBtnText>(content(), window_file(), kRowButton,
                                        BelowFrameTop({kRowX, kRowY + kSlotStep * slot})),
        slot);
    if (const MsgEquip* piece = EquipInSlot(*hero_, slot)) {
      CreateEquipList(*piece, row.GetSprite(), nullptr, shift, EquipPrice::Shown);
    } else {
      SpriteAddSvLabeTTF(row.GetSprite(), XeLocalizedString("EQUIP_NO_TEXT"), kNoEquipAt, kNoEquip);
    }
    if (slot == kWeaponSlot) row.SetTutorialId(TriggerOBJId::HERODETAILVIEW_ITEMINFO_WEAPON_TAB);
  }
  marker_ = window_file()->CreateSprite(equip_frames::kMarker);
  content()->AddChild(marker_, 2);
  // Chooses the same slot again to place the marker and refresh the buttons: if its piece has just
  // been sold, admin_ and sell_ go off.
  _Select(slot_);
}

void EquipInfoWindow::_CreateButtons(E_VIEW_BTN_TYPE buttons) {
  // A read-only window has just the OK button; equip_, admin_ and sell_ stay null, which _Select
  // and _PollButtons have to allow for.
  if (buttons == VIEW_BTN_READONLY) {
    ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kMediumButton,
                     kCaption);
    return;
  }
  const auto make = [this](int x, const char* caption) {
    return MakeButton(content(), ButtonSpot(x), XeLocalizedString(caption),
                      window_frames::kMediumButton, kCaption);
  };
  equip_ = make(kEquipX, "EQUIP_DO");
  equip_->SetTutorialId(TriggerOBJId::HERODETAILVIEW_ITEMINFO_OK_BTN);
  admin_ = make(kAdminX, "ADMIN");
  sell_ = make(kSellX, "SELL");
  // These two need a disabled picture because _Select turns them off on an empty slot. equip_
  // stays on there, as an empty slot can still be filled.
  for (CommonBtnText* button : {admin_.get(), sell_.get()}) {
    button->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  }
}

void EquipInfoWindow::_Select(int slot) {
  slot_ = slot;
  // The marker moves by the same step as the rows: slot 2 puts it at 270 + 270 * 2 = 810.
  marker_->SetPosition(ToEngine(BelowFrameTop({kRowX, kMarkerY + kSlotStep * slot})));
  SpriteSetScaleTo(marker_.get(), 0.9f, 1.0f, {.duration = 0.1f});
  const bool filled = equip() != nullptr;
  if (admin_) admin_->SetVisible(filled);
  if (sell_) sell_->SetVisible(filled);
}

// --- Input ---

int EquipInfoWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
      if (const auto question = PollDialog(question_)) {
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Sell();
      }
      break;
    case State::Managing:
      // PollDialog gives the finished window back, so its result can still be read here before it
      // is destroyed.
      if (const auto admin = PollDialog(admin_window_)) _AfterAdmin(admin->result());
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void EquipInfoWindow::_PollButtons() {
  if (TouchExit()) return;
  // One chain, so a single poll acts on one button at most, and a touch on the exit comes before
  // them all.
  if (const auto row = rows_.Clicked()) {
    _Select(*row);
  } else if (Clicked(ok_)) {
    CloseWindow();
  } else if (Clicked(equip_)) {
    result_ = Result::Change;
    CloseWindow();
  } else if (Clicked(admin_)) {
    _OpenAdmin();
  } else if (Clicked(sell_)) {
    _AskToSell();
  }
}

void EquipInfoWindow::_AskToSell() {
  // Needs a filled slot, which holds because _Select turns sell_ off on an empty one. The copy is
  // needed because the request and the bonus window use the id and price later, when the hero may
  // no longer have the piece.
  sold_ = *equip();
  const std::string text = XeLocalizedString("SELL_ALL") + std::to_string(sold_.sell_price) +
                           XeLocalizedString("WAS_GOLD") + "\n";
  question_ = CreateSelectWindow(XeLocalizedString("WARNING"), text);
  question_->AddLabel(XeLocalizedString("SELL_WARNING_TEXT"), kSellWarningAt, kSellWarning);
  state_ = State::Confirming;
}

void EquipInfoWindow::_OpenAdmin() {
  // The hero passed is not null, so the window opens with the layout for a worn piece. Like a
  // sale, it needs a filled slot.
  admin_window_ = std::make_unique<EquipAdminWindow>(content(), hero_, *equip(), z_order() + 1);
  state_ = State::Managing;
}

// An answer of None leaves result_ alone, so an earlier Sold still reaches the owner. Smithy
// closes this window too, while TakenOff keeps it open with the slot redrawn.
void EquipInfoWindow::_AfterAdmin(Result answer) {
  state_ = State::Idle;
  if (answer == Result::Smithy) {
    result_ = answer;
    CloseWindow();
  } else if (answer == Result::TakenOff) {
    result_ = answer;
    _CreateRows();
  }
}

// --- The server ---

void EquipInfoWindow::SendNet_Sell() {
  SvNetAPI::Create().hero_sellequip({.equip_ids = {sold_.equip_id}},
                                    Await(&EquipInfoWindow::OnSuccess_Sell));
}

void EquipInfoWindow::OnSuccess_Sell(const MsgHeroSellequipResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // The heroes are updated before _CreateRows, which reads the slots from the model and would
  // otherwise draw the sold piece again.
  for (const MsgHero& hero : reply.heroes) SvPacketAdapter::ChangeHeroModel(hero);
  _CreateRows();
  result_ = Result::Sold;
  bonus_ = std::make_unique<BonusWindow>(
      RewardLook{.kind = g_api_constants.REWARD_GOLD, .count = sold_.sell_price},
      BonusWindow::Sparkle::No);
  state_ = State::ShowingReward;
}
