/*
 * Runs the menu of one building as a small state machine over step_. In Tabs, ProcLogic looks for
 * a tab, the info button or a step to a neighbour; Info lasts as long as the name bar's popup. A
 * chosen tab leads to Chosen, from which ProcDetailWindow opens the window, polls it and returns
 * to Tabs when it is gone. The caller then has to call EndWindow, because opening the window
 * cleared the bar.
 */
#include "City/CityMenu.h"

#include <cstdlib>
#include <utility>

#include "City/CityFrames.h"
#include "City/CityWindowManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "messages/Records.h"

namespace {

constexpr ButtonFrames kLeftArrow{16, 3, 5};
constexpr ButtonFrames kRightArrow{16, 4, 6};
constexpr Frame kFirstSitePlate{4, 0};  // Of the city's language file.
constexpr Frame kLockMarker{48, 0};     // Of the common menu file.

constexpr float kHiddenY = -230;
constexpr float kSlideSeconds = 0.1f;
constexpr int kRebuildAction = 1;

// A swipe keeps clear of the arrows, the menu bar and the tabs.
constexpr Rect kSwipeStartArea{100, 141, kScreenWidth - 199, 569};
// Reaches 20 further out on both sides than the start area, so a swipe may end a little beyond
// where one may begin.
constexpr Rect kSwipeEndArea{80, 141, kScreenWidth - 159, 569};
constexpr int kShortestSwipe = 4;

}  // namespace

CityMenu::CityMenu(engine::Node* parent, CityLayer& map, EFFECT_SOUND_TYPE tab_sound)
    : parent_(parent),
      map_(map),
      tab_sound_(tab_sound),
      layer_(parent->AddChild(engine::MakeRef<engine::Node>(), 1)),
      name_bar_(parent) {}

CityMenu::~CityMenu() = default;

void CityMenu::SetMenuOn(CitySlot slot) {
  slot_ = slot;
  // The slide clears the bar, so the buttons can only be made after it.
  _Slide(kHiddenY, 0);
  CreateCityDevelopButton();
}

void CityMenu::SetMenuOut() { _Slide(0, kHiddenY); }

void CityMenu::_Slide(float from_y, float to_y) {
  ClearBar();
  step_ = Step::Tabs;
  // Also cancels a rebuild still pending from SetCursorMove, which would put tabs into a menu that
  // is leaving.
  layer_->StopAllActions();
  layer_->SetPosition(0, from_y);
  layer_->Run(engine::MoveTo(kSlideSeconds, {0, to_y}));
}

// Skips the touch and the lock check of TouchBtnDevelopIcon; the next ProcDetailWindow opens the
// window.
void CityMenu::SetMoveStep(int tab) {
  chosen_ = GetTabId(slot_, tab);
  step_ = Step::Chosen;
}

void CityMenu::ClearBar() {
  tabs_.clear();
  previous_.reset();
  next_.reset();
  lock_marker_.reset();
  swipe_start_x_.reset();
  name_bar_.EndLogic();
}

void CityMenu::CreateCityDevelopButton() {
  tabs_.clear();
  previous_ = _CreateArrow(kLeftArrow, 40, -1);
  next_ = _CreateArrow(kRightArrow, 680, 1);
  // A locked building gets the marker but neither tabs nor name bar. Its arrows are already made,
  // so the player can still move on.
  if (GetSiteBuilding(slot_).is_locked) {
    lock_marker_ = LayerAddSprite(parent_, GetAniFile(AniFile::MenuCommon), kLockMarker,
                                  ScreenCenter(), {.z = 1});
    return;
  }
  const auto kinds = GetOfferedTabs(slot_);
  const int count = static_cast<int>(kinds.size());
  for (int index = 0; index < count; ++index) {
    tabs_.emplace_back(layer_.get(), slot_, kinds[index], GetTabArea(index, count));
  }
  name_bar_.EntryLogic(slot_);
}

Button CityMenu::_CreateArrow(ButtonFrames frames, int x, int step) const {
  auto arrow = std::make_unique<CommonBtnText>(
      parent_, CityFile(), frames, Point(x, ScreenHeight() / 2 - 100), ButtonOptions{.z = 1});
  // The arrow shows the plate of the site it leads to. The plate is shifted inwards: by 24 on the
  // left arrow, whose step is -1, and by -24 on the right one.
  SpriteAddSprite(arrow->GetSprite(), CityLanguageFile(),
                  kFirstSitePlate + static_cast<int>(GetCityId(slot_, step)), {-24 * step, 62});
  return arrow;
}

CityMenu::Choice CityMenu::ProcLogic() {
  for (CityTab& tab : tabs_) tab.ProcLogic();
  if (step_ == Step::Info) {
    ProcCityInfo();
  } else if (step_ != Step::Tabs) {
    // While a tab is chosen or its window is open, ProcDetailWindow is in charge.
    return Choice::None;
  } else if (TouchBtnDevelopIcon()) {
    step_ = Step::Chosen;
    return Choice::Tab;
  } else if (name_bar_.TouchInfoLogic()) {
    step_ = Step::Info;
  } else if (const int step = TouchCityDrag()) {
    SetCursorMove(GetCityId(slot_, step));
    return Choice::Neighbour;
  }
  return Choice::None;
}

bool CityMenu::TouchBtnDevelopIcon() {
  for (const CityTab& tab : tabs_) {
    if (!PolledTouch().TouchHit(tab.area(), TOUCH_TYPE::Pressed)) continue;
    // A locked tab only brings up its warning; chosen_ and the step stay as they are.
    if (const auto lock = GetTabLock(tab.kind())) {
      CreateWarningMsgWindow(XeLocalizedString(lock->warning_key));
      return false;
    }
    PlayEffectSound(tab_sound_);
    chosen_ = tab.kind();
    ReportTriggerClick(tab.tutorial_id());
    return true;
  }
  return false;
}

int CityMenu::TouchCityDrag() {
  if (Clicked(previous_)) return -1;
  if (Clicked(next_)) return 1;
  return _TouchSwipe();
}

int CityMenu::_TouchSwipe() {
  const Point touch = PolledTouch().TouchPos();
  if (PolledTouch().TouchOn()) {
    // The start is noted once per touch, at the first point inside the start area, and kept until
    // release.
    if (!swipe_start_x_ && kSwipeStartArea.Contains(touch)) swipe_start_x_ = touch.x;
    return 0;
  }
  // Taking the start out on release makes each swipe count once.
  const auto start_x = std::exchange(swipe_start_x_, std::nullopt);
  if (!start_x || !kSwipeEndArea.Contains(touch)) return 0;
  if (std::abs(*start_x - touch.x) < kShortestSwipe) return 0;
  // Dragging to the right brings the previous site: from x 300 to 400 gives -1, from 300 to 200
  // gives 1. From 300 to 303 is too short and gives 0.
  return *start_x < touch.x ? -1 : 1;
}

void CityMenu::SetCursorMove(CitySlot slot) {
  slot_ = slot;
  ClearBar();
  // Of several quick steps only the last rebuilds the bar, and it reads slot_ when it runs. The
  // delay equals the time the name bar takes to shrink.
  layer_->StopAction(kRebuildAction);
  layer_->Run(Delayed(kSlideSeconds, engine::Call([this] { CreateCityDevelopButton(); })),
              kRebuildAction);
}

void CityMenu::ProcCityInfo() {
  if (!name_bar_.ProcInfoLogic()) return;
  step_ = Step::Tabs;
  // A swipe begun before the popup opened must not be finished after it.
  swipe_start_x_.reset();
}

bool CityMenu::ProcDetailWindow() {
  if (step_ == Step::Chosen) {
    CreateDetailMenu();
    return false;
  }
  if (step_ != Step::Window) return false;
  PollDialog(window_);
  // PollDialog empties window_ once the dialog has ended, so true is returned exactly once per
  // window.
  if (window_) return false;
  step_ = Step::Tabs;
  return true;
}

void CityMenu::CreateDetailMenu() {
  if (!window_) window_ = std::make_unique<CityWindowManager>(parent_, map_, slot_, chosen_);
  ClearBar();
  step_ = Step::Window;
}

void CityMenu::EndWindow() {
  // Still set only if the caller ends the window before ProcDetailWindow has seen it close.
  if (window_) window_->EndLogic();
  CreateCityDevelopButton();
}
