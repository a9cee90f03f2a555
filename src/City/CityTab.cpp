/*
 * Draws one tab of a site's menu, and works out where each tab of a row takes taps. The
 * constructor does nearly all of it: it flies a node in to the middle of the tab's cell, hangs the
 * plate on that node, and asks GetTabTask and GetTabLock what belongs under the label. A lock's
 * note wins over a countdown, so a locked tab has no countdown_. After that only ProcLogic needs
 * calling, to keep the countdown moving.
 */
#include "City/CityTab.h"

#include "City/CityFrames.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "engine/actions/Actions.h"

namespace {

using enum CityWindowKind;

constexpr Frame kPlate{12, 0};
constexpr GaugeFrames kCountdown{12, 2, 3};
constexpr Frame kLockMark{7, 0};  // Of the common menu file.

constexpr int kTabsInRow = 3;
// A pitch is wider than a tab by 13 across (220 - 207), and kRowPitch by 20 down (100 - 80). Those
// gaps belong to no tab's area.
constexpr int kPitch = 220;
// The rows of tabs stand this far above the screen's bottom, one or two of them.
constexpr int kOneRowRise = 313;
constexpr int kTwoRowsRise = 348;
constexpr int kRowPitch = 100;
constexpr Size kTabSize{207, 80};

// A tab flies in from above the screen, at half its size.
constexpr int kFlightStartY = -500;
constexpr float kFlightStartScale = 0.5f;
constexpr float kFlightSeconds = 0.1f;

// On the plate, from its middle.
constexpr int kRaisedLabel = -5;
constexpr Point kTokenVenderMarkAt{-79, 19};
constexpr Point kNoteAt{0, 22};
constexpr Size kDefenceNoteFit{150, 36};
constexpr Point kLockMarkAt{-90, 0};
constexpr Point kCountdownAt{-80, -15};
constexpr Point kCountdownDigits{0, 6};
constexpr int kCountdownZ = 1000;

constexpr TextStyle kLabel{.size = 29,
                           .color = palette::kIvory,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {170, 50}};
constexpr TextStyle kNote = kLabel.Sized(21).Colored(palette::kRed);
// Narrower than the usual 170, which leaves room for kLockMark at the plate's left.
constexpr Size kFitBesideLock{140, 50};

struct TutorialTab {
  CitySlot slot;
  CityWindowKind kind;
  TriggerOBJId::Enum id;
};

// The slot is part of the key because Develop appears at several sites, and only the warehouse's
// has an id here.
constexpr TutorialTab kTutorialTabs[] = {
    {CitySlot::Palace, LordInfo, TriggerOBJId::BUILDING_PALACE_LOARD_BTN},
    {CitySlot::Tavern, Search, TriggerOBJId::BUILDING_TAVERN_HIRE_TAB},
    {CitySlot::Tavern, Visitors, TriggerOBJId::BUILDING_TAVERN_VISITOR_TAB},
    {CitySlot::Barracks, Draft, TriggerOBJId::BUILDING_BARRACKS_SUPPLY_TAB},
    {CitySlot::KnightHall, Train, TriggerOBJId::BUILDING_KNIGHT_HALL_GROW_TAB},
    {CitySlot::Warehouse, Develop, TriggerOBJId::BUILDING_WAREHOUSE_DEV_TAB},
    {CitySlot::Defence, Wall, TriggerOBJId::BUILDING_FORT_DEV_TAB},
    {CitySlot::Territory, Farm, TriggerOBJId::BUILDING_GUILD_DEV_TAB},
    {CitySlot::Assembly, Missions, TriggerOBJId::BUILDING_ASSEMBLY_REQ_TAB},
    {CitySlot::Lab, BattleResearch, TriggerOBJId::BUILDING_LAB_BATTLE_RESEARCH_TAB},
    {CitySlot::Prison, Prison, TriggerOBJId::BUILDING_PRION_PRISONER_TAB},
};
static_assert(std::size(kTutorialTabs) == 11);

TriggerOBJId::Enum TutorialId(CitySlot slot, CityWindowKind kind) {
  for (const TutorialTab& tab : kTutorialTabs) {
    if (tab.slot == slot && tab.kind == kind) return tab.id;
  }
  return TriggerOBJId::NONE;
}

// Names the same kinds that GetTabLock can lock, so a kind added there needs adding here. It asks
// only whether a lock is possible: the label keeps its narrower fit once the lock is gone.
bool CanBeLocked(CityWindowKind kind) {
  return kind == Defense || kind == ExpandBag || kind == TradingShop || kind == Elixir;
}

}  // namespace

// Counts the tabs in the index's own row, so that a short last row is centred by itself. With 5
// tabs, index 4 falls in row 1 with in_row 2: left is the screen's centre - 220 + 220, the centre
// itself, and the top is the screen's height - 348 + 100. The index must be below `count`, or
// in_row can fall to zero.
Rect GetTabArea(int index, int count) {
  const int row = index / kTabsInRow;
  const int in_row = std::min(count - row * kTabsInRow, kTabsInRow);
  const int left = kScreenCenterX - in_row * kPitch / 2 + index % kTabsInRow * kPitch;
  const int first_top = ScreenHeight() - (count > kTabsInRow ? kTwoRowsRise : kOneRowRise);
  return {{left, first_top + kRowPitch * row}, kTabSize};
}

CityTab::CityTab(engine::Node* parent, CitySlot slot, CityWindowKind kind, Rect area)
    : kind_(kind),
      area_(area),
      tutorial_id_(TutorialId(slot, kind)),
      layer_(parent->AddChild(engine::MakeRef<engine::Node>())) {
  layer_->SetPosition(kScreenCenterX, kFlightStartY);
  layer_->SetScale(kFlightStartScale);
  // The middle of the 220-wide cell, not of the 207-wide tap area. Three plates thus stand at the
  // screen's centre - 220, at the centre and at + 220.
  const Point place(area.x + kPitch / 2, area.center().y);
  layer_->Run(engine::Together(engine::MoveTo(kFlightSeconds, ToEngine(place)),
                               engine::ScaleTo(kFlightSeconds, 1)));

  engine::Sprite* plate = SpriteAddSprite(layer_.get(), CityFile(), kPlate, {});
  RegisterTriggerObject(plate, tutorial_id_);

  const auto task = GetTabTask(slot, kind);
  const auto lock = GetTabLock(kind);
  // A kind with a task raises its label even while no such task runs, because its bar is drawn all
  // the same.
  const bool raised = task || lock || kind == Defense || kind == TokenVender;
  SpriteAddSvLabeTTF(plate, GetTabLabel(kind), {0, raised ? kRaisedLabel : 0},
                     CanBeLocked(kind) ? kLabel.Fitted(kFitBesideLock) : kLabel);
  // Elixir is the one kind that can have both a lock and a task, so the order decides there: while
  // locked it shows the note and no bar.
  if (lock) {
    _CreateLockNote(plate, lock->note);
  } else if (task) {
    CreateStatusBar_Timer(*task);
  }
  if (kind == TokenVender) {
    SpriteAddSprite(plate, CityFile(), city_frames::kTokenVenderMark, kTokenVenderMarkAt);
  }
}

void CityTab::_CreateLockNote(engine::Sprite* plate, const std::string& note) const {
  SpriteAddSvLabeTTF(plate, note, kNoteAt,
                     kNote.Fitted(kind_ == Defense ? kDefenceNoteFit : kFitBesideLock));
  SpriteAddSprite(plate, GetAniFile(AniFile::MenuCommon), kLockMark, kLockMarkAt);
}

void CityTab::CreateStatusBar_Timer(const TabTask& task) {
  countdown_ = std::make_unique<TimeBar>(layer_.get(), CityFile(), kCountdown, kCountdownAt,
                                         GaugeOptions{.z = kCountdownZ, .coords = Coords::Engine});
  const auto soonest = Game().GetSoonestTask(task.type, task.target);
  // With no such task running the bar stays, but no time is set on it.
  if (soonest.count == 0) return;
  countdown_->SetTimePos(StandardTimeDigits(),
                         {.total = soonest.total, .remaining = soonest.remaining},
                         kCountdownDigits);
}

void CityTab::ProcLogic() {
  // Proc's answer is dropped: a tab does not mark the end of a task, as CityTaskBar does.
  if (countdown_) countdown_->Proc();
}
