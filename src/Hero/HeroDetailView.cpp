/*
 * Runs the hero page as a state machine that the owner advances through ProcLogic, with state_
 * naming the one thing being awaited. Idle reads the touches; a touch opens a sub-window and
 * enters its state, or starts one of the SendNet_ flows. When a sub-window is done, _AfterDialog
 * brings the page back to Idle. Equipment has a second level, equip_step_, because one of its
 * windows can lead to another. Leaving goes through Closing to Gone, or straight to Gone when the
 * scene itself goes back.
 */
#include "Hero/HeroDetailView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipInfoWindow.h"
#include "Equip/EquipOrder.h"
#include "Equip/EquipUpgradeWindow.h"
#include "Equip/EquipView.h"
#include "Hero/HeroBigCard.h"
#include "Hero/HeroDetailRules.h"
#include "Hero/HeroNameWindow.h"
#include "Hero/HeroRatingView.h"
#include "Hero/SkillWindow.h"
#include "Hero/UnitInfoView.h"
#include "Hero/UnitUpgradeView.h"
#include "Table/HeroWikiTable.h"
#include "animation/AniFileResourceManager.h"
#include "engine/actions/Actions.h"

namespace {

constexpr char kCardPageFile[] = "Common/Big_Card_Page";
constexpr float kFadeSeconds = 0.2f;
constexpr int kBigCardOffset = 2;

}  // namespace

HeroDetailView::HeroDetailView(engine::Node* parent, HeroModel& hero, int z,
                               const HeroDetailOptions& options)
    : hero_(hero),
      options_(options),
      card_page_(options.card_page ? options.card_page
                                   : AniFileResourceManager::Get()->GetAnifileData(kCardPageFile)) {
  Init(parent, z);
  _CreatePage();
  // Sliding panels move at full size, so the content's scale is set to 1 before they start;
  // without sliding, the window's own opening does the work.
  if (options_.slides) {
    content()->SetScale(1);
    _SlidePanels(true);
    OpenWindow(engine::Delay(kFadeSeconds), kFadeSeconds, kOpaqueDim);
  } else {
    OpenWindow(kOpaqueDim);
  }
}

HeroDetailView::~HeroDetailView() = default;

// ---- Polling ----

int HeroDetailView::ProcLogic() {
  // While a transition runs, the state is not polled, so no button or sub-window answers. A window
  // that has finished closing ends in Gone here, whichever state it was in.
  if (state_ != State::Gone && ProcTransition()) {
    if (IsClosed()) state_ = State::Gone;
  } else {
    _ProcState();
  }
  // Read after the polling above, so with Report the very call that takes the exit touch already
  // returns 1, while AfterFade goes on returning 0 until Gone.
  if (state_ == State::Gone) return options_.exit != HeroDetailExit::SceneBack;
  return state_ == State::Closing && options_.exit == HeroDetailExit::Report;
}

void HeroDetailView::_ProcState() {
  switch (state_) {
    case State::Opening:
      // Idle, and with it all touch input of the page, waits until the shade reports that it is
      // done.
      if (dim_sprite()->SpriteChangeAlphaVisible()) _SetState(State::Idle);
      break;
    case State::Idle: _PollIdle(); break;
    case State::BigCard:
      if (PollDialog(big_card_)) _AfterDialog();
      break;
    case State::TraitChoice: _PollTraitChoice(); break;
    case State::TraitResult:
    case State::RecoveryResult: _PollReward(); break;
    case State::UnitInfo:
      if (PollDialog(unit_info_)) _AfterDialog();
      break;
    case State::UnitUpgrade:
      // PollDialog hands over the finished window, which stays alive in this scope so that
      // changed() can still be asked. The two panels are rebuilt before Idle polls their buttons
      // again.
      if (const auto upgrade = PollDialog(unit_upgrade_)) {
        if (upgrade->changed()) {
          _CreateValuesPanel();
          _CreateUnitPanel();
        }
        _AfterDialog();
      }
      break;
    case State::RecoveryChoice:
    case State::RuneConfirmation:
    case State::BookConfirmation:
    case State::ResetConfirmation:
    case State::Notice: _PollSelection(); break;
    case State::Tooltip:
      if (PollDialog(tooltip_)) _AfterDialog();
      break;
    case State::Equipment: _PollEquipment(); break;
    case State::Rename: _PollRename(); break;
    case State::Rating: _PollRating(); break;
    case State::Closing:
      if (dim_sprite()->SpriteChangeAlphaVisible()) _SetState(State::Gone);
      break;
    // A return rather than a break, so that the countdowns below no longer run once the page is
    // gone.
    case State::Gone: return;
  }
  _ProcCountdowns();
}

void HeroDetailView::_SetState(State state) {
  // Stored before the refresh, because _PauseOwnLists goes by state_ to decide whether the page
  // may scroll.
  state_ = state;
  RefreshOwnLists();
}

// The page scrolls only while nothing stands over it and nothing is awaited.
void HeroDetailView::_PauseOwnLists(bool paused) {
  if (scroll_) scroll_->SetTouchEnabled(!paused && state_ == State::Idle);
}

void HeroDetailView::_AfterDialog() { _SetState(State::Idle); }

void HeroDetailView::_PollIdle() {
  // Each step returns once it has used the touch, so one touch never starts two things. The card
  // comes last and gets only what the exit, the rename button and the scrolled buttons left.
  if (TouchExit() && ProcExit()) return _Leave();
  // The stones are counted first, so no rename window opens at this point.
  if (rename_ && rename_->Clicked()) return SendNet_ItemCheck(E_CHECKITEM::RenameStones);
  if (_PollScrolledButtons()) return;
  if (card_->Clicked(scroll_->Band())) _OpenBigCard();
}

// The first button to take the touch wins; the protection answers on the press.
bool HeroDetailView::_PollScrolledButtons() {
  const ScrollBand band = scroll_->Band();
  // The index is the Action value itself, so reordering that enum also changes which of two
  // overlapping buttons wins.
  for (int index = 0; index < kActions; ++index) {
    const Button& button = buttons_[index];
    const auto action = static_cast<Action>(index);
    // An action that the page does not offer has an empty entry in buttons_, so the pointer is
    // tested before it is used.
    const bool clicked = button && (action == Action::Protect ? button->TouchCheckScrollPush(band)
                                                              : button->Clicked(band));
    if (!clicked) continue;
    _RunAction(action);
    return true;
  }
  return false;
}

void HeroDetailView::_OpenBigCard() {
  if (!options_.in_color) return;
  big_card_ = std::make_unique<HeroBigCard>(content(), hero_, z_order() + kBigCardOffset,
                                            options_.in_color);
  _SetState(State::BigCard);
}

void HeroDetailView::_RunAction(Action action) {
  switch (action) {
    case Action::Rating: {
      if (options_.card_page) return _Leave();  // Back to the rating page that opened this one.
      const HeroWikiInfo* entry = HeroWikiTable::Get()->GetHeroWikiInfo(hero_.card_id);
      // A hero without a wiki entry has no rating page to open, and the tap just leaves the page
      // in Idle.
      if (!entry) return _AfterDialog();
      rating_ = std::make_unique<HeroRatingView>(parent(), VIEW_BTN_READONLY, entry, z_order() + 1,
                                                 true, card_page_.get());
      return _SetState(State::Rating);
    }
    case Action::Card: return _OpenBigCard();
    case Action::Equipment:
      ReportTriggerClick(TriggerOBJId::HERODETAILVIEW_WEAPON_BTN);
      // The whole strip is a single button, so the slot comes from where the finger was lifted: an
      // x of 150 opens slot 1.
      return _OpenEquipInfo(EquipSlotAt(buttons_[static_cast<int>(action)]->release_point().x));
    case Action::UnitUpgrade:
      unit_upgrade_ = std::make_unique<UnitUpgradeView>(hero_, parent(), z_order() + 2);
      return _SetState(State::UnitUpgrade);
    case Action::Recovery: return SendNet_RecoverInfo();
    case Action::Protect: return SendNet_Protect();
    case Action::UnitInfo:
      ReportTriggerClick(TriggerOBJId::HERODETAILVIEW_ARMY_BTN);
      unit_info_ = std::make_unique<UnitInfoView>(UnitInfoView::Mode::HeroKind, &hero_, parent(),
                                                  z_order() + 2);
      return _SetState(State::UnitInfo);
    case Action::TraitReset: return SendNet_ResetInfo();
    case Action::AttackHelp:
    case Action::StatsHelp: {
      const bool attack = action == Action::AttackHelp;
      ReportTriggerClick(attack ? TriggerOBJId::HERODETAILVIEW_ATK_BTN
                                : TriggerOBJId::HERODETAILVIEW_POW_BTN);
      tooltip_ = std::make_unique<ToolTip>(
          attack ? ToolTip::Kind::AttackAndHealth : ToolTip::Kind::HeroStats, parent(),
          z_order() + 2, card_page_.get());
      return _SetState(State::Tooltip);
    }
    case Action::Trait0:
    case Action::Trait1:
    case Action::Trait2:
    case Action::Trait3:
      // Relies on the four trait actions being consecutive: Trait2 is 12 and Trait0 is 10, which
      // gives slot 2.
      return _TouchTraitSlot(static_cast<int>(action) - static_cast<int>(Action::Trait0));
  }
}

// ---- Equipment ----

void HeroDetailView::_OpenEquipInfo(int slot) {
  // With an armor slot count of 1 the third slot is still closed, and a tap on it gets a notice
  // instead of the window. The same test below tells the window to show 2 slots rather than 3.
  if (slot == 2 && hero_.slot_count_armor == 1) {
    return _ShowNotice(XeLocalizedString("WARNING"), XeLocalizedString("LV100_LIMIT"));
  }
  // Kept in a member because the steps after the info window still need to know the slot when that
  // window is gone.
  equip_slot_ = slot;
  equip_step_ = EquipStep::Info;
  equip_info_ = std::make_unique<EquipInfoWindow>(
      parent(), hero_, hero_.slot_count_armor == 1 ? 2 : 3, slot, options_.buttons, z_order() + 2);
  _SetState(State::Equipment);
}

// A return keeps the page in Equipment, either because the current window is still open or because
// a next one has just been opened. Leaving the switch ends the whole flow and goes back to Idle.
void HeroDetailView::_PollEquipment() {
  bool changed = false;
  switch (equip_step_) {
    case EquipStep::Info: {
      const auto info = PollDialog(equip_info_);
      if (!info) return;
      switch (info->result()) {
        case EquipInfoWindow::Result::Sold:
        case EquipInfoWindow::Result::TakenOff: changed = true; break;
        case EquipInfoWindow::Result::Change:
          equip_step_ = EquipStep::View;
          equip_view_ = std::make_unique<EquipView>(parent(), card_page_.get(), hero_, equip_slot_,
                                                    z_order() + 2);
          return;
        case EquipInfoWindow::Result::Smithy:
          // Looked up only now, after the info window has ended; if the slot holds nothing, the
          // flow ends with no change.
          if (const MsgEquip* equip = EquipInSlot(hero_, equip_slot_)) {
            equip_step_ = EquipStep::Upgrade;
            equip_upgrade_ =
                std::make_unique<EquipUpgradeWindow>(parent(), *equip, 0, z_order() + 2);
            return;
          }
          break;
        case EquipInfoWindow::Result::None: break;
      }
      break;
    }
    case EquipStep::View: {
      const auto view = PollDialog(equip_view_);
      if (!view) return;
      changed = view->changed();
      break;
    }
    case EquipStep::Upgrade: {
      const auto upgrade = PollDialog(equip_upgrade_);
      if (!upgrade) return;
      changed = upgrade->changed();
      break;
    }
  }
  if (changed) {
    // Only ever raised here, never cleared, so a later visit that changes nothing does not hide an
    // earlier change from the owner.
    changed_ = true;
    _RebuildHeroPanels();
  }
  _AfterDialog();
}

// ---- The rating page ----

void HeroDetailView::_PollRating() {
  if (!PollDialog(rating_)) return;
  // Ends the card's touch before Idle polls the card again.
  card_->TouchEnd();
  _AfterDialog();
}

// ---- Leaving ----

void HeroDetailView::_CheckClickExtBtn() {
  if (options_.exit != HeroDetailExit::SceneBack)
    ReportTriggerClick(TriggerOBJId::HERODETAILVIEW_CLOSE_BTN);
}

void HeroDetailView::_Leave() {
  // Going back to the scene before needs no animation, so Closing is skipped. ProcLogic then keeps
  // returning 0 for this exit.
  if (options_.exit == HeroDetailExit::SceneBack) {
    Scenes().SceneBack();
    return _SetState(State::Gone);
  }
  // Closing needs something to finish it: here the shade's 0.2 second fade, which _ProcState
  // watches, and otherwise CloseWindow, whose end ProcLogic sees through IsClosed.
  if (options_.slides) {
    _SlidePanels(false);
    dim_sprite()->SpriteChangeAlphaTo(0, {.duration = kFadeSeconds});
  } else {
    CloseWindow();
  }
  _SetState(State::Closing);
}
