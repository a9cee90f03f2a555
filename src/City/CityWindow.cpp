/*
 * Gives a building's window its common parts: a frame over a dimmed city with an exit button, the
 * building's record, and a list whose entries can count down. InitWindowBg comes before any
 * drawing, since the label and number arrays are bound to the content there. For the list, SetList
 * comes before CreateTimeBarArr; ProcTimeBarArr is then polled and names each entry whose time
 * ends. place_ supplies the parent, the depth and the tutorial ids throughout.
 */
#include "City/CityWindow.h"

#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TriggerObjects.h"
#include "engine/platform/Log.h"

namespace {

using enum CityWindowKind;

constexpr Frame kDim{0, 0};
constexpr Point kDimAt{0, 100};
// The exit button stands 103 left of the frame's right edge and 70 below its top.
constexpr Point kExitOffset{-103, 70};
constexpr int kBelowMiddle = 60;

constexpr GaugeFrames kEntryBar{2, 15, 16};
constexpr Frame kEntryDigits{2, 0};
constexpr Frame kEntryComplete{2, 22};
constexpr int kEntryMarkRow = 2;  // Of the common menu file.

}  // namespace

// Searches by slot and kind together, as the tavern has two rows. The pairs are those of
// kTutorialTabs in CityTab.cpp, so a change to one table may need the same in the other. A pair
// that is not listed gets a record with the struct's defaults.
BuildingTutorialIds GetBuildingTutorialIds(const CityWindowPlace& place) {
  using namespace TriggerOBJId;
  // The palace's exit button carries the same id as its main_click, and its exit_click is NONE.
  static constexpr BuildingTutorialIds kWindows[] = {
      {.slot = CitySlot::Palace,
       .kind = LordInfo,
       .main_click = BUILDING_PALACE_LOARD_OK_BTN,
       .exit = BUILDING_PALACE_LOARD_OK_BTN,
       .exit_click = NONE},
      {.slot = CitySlot::Tavern,
       .kind = Search,
       .main = BUILDING_TAVERN_HIRE_CMD_BTN,
       .exit = BUILDING_TAVERN_HIRE_CLOSE_BTN},
      {.slot = CitySlot::Tavern, .kind = Visitors, .exit = BUILDING_TAVERN_VISITOR_CLOSE_BTN},
      {.slot = CitySlot::Barracks,
       .kind = Draft,
       .main = BUILDING_BARRACKS_SUPPLY_WIN_CMD_BTN,
       .exit = BUILDING_BARRACKS_SUPPLY_CLOSE_BTN},
      {.slot = CitySlot::KnightHall, .kind = Train, .exit = BUILDING_KNIGHT_HALL_GROW_CLOSE_BTN},
      {.slot = CitySlot::Warehouse,
       .kind = Develop,
       .main = BUILDING_WAREHOUSE_DEV_WIN_CMD_BTN,
       .exit = BUILDING_WAREHOUSE_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Defence,
       .kind = Wall,
       .main = BUILDING_FORT_DEV_WIN_CMD_BTN,
       .exit = BUILDING_FORT_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Territory,
       .kind = Farm,
       .main = BUILDING_GUILD_DEV_WIN_CMD_BTN,
       .exit = BUILDING_GUILD_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Assembly,
       .kind = Missions,
       .main_click = BUILDING_ASSEMBLY_REQ_CMD_BTN,
       .exit = BUILDING_ASSEMBLY_REQ_CLOSE_BTN},
      {.slot = CitySlot::Lab,
       .kind = BattleResearch,
       .exit = BUILDING_LAB_BATTLE_RESEARCH_CLOSE_BTN},
      {.slot = CitySlot::Prison, .kind = Prison, .exit = BUILDING_PRION_PRISONER_CLOSE_BTN},
  };
  for (const BuildingTutorialIds& ids : kWindows) {
    if (ids.slot == place.slot && ids.kind == place.kind) return ids;
  }
  return {};
}

// Takes the type that GetInfoId gives for the slot alone. For a chosen building of a group, pass
// its type to the other constructor.
CityWindow::CityWindow(const CityWindowPlace& place)
    : CityWindow(place, std::string(GetInfoId(place.slot))) {}

// numbers_ has no parent yet; InitWindowBg gives it one.
CityWindow::CityWindow(const CityWindowPlace& place, std::string building_type)
    : place_(place), building_type_(std::move(building_type)), numbers_(nullptr) {}

CityWindow::~CityWindow() = default;

// Looks the building up on each call and keeps no pointer to it. When there is none, it returns a
// blank record that the window owns and reuses: callers need no null check, but what they write
// there does not reach the game data.
MsgBuilding& CityWindow::building() {
  if (MsgBuilding* known = GetBuildingModel(building_type_)) return *known;
  if (!absent_building_) absent_building_ = std::make_unique<MsgBuilding>();
  return *absent_building_;
}

// The dim lies just under the content, at the place's z, so that the menu bar's top stays above.
void CityWindow::InitWindowBg(Frame frame, FramePlace where, bool exit_button) {
  const Rect art = GetFrameRect(CityFile(), frame);
  // With a screen 960 high and art 600 high, a frame that is not AsDrawn gets its top at (960 -
  // 600) / 2 + 60 = 240. If the art has it at y 100, frame_offset_ becomes 140; for AsDrawn it is
  // 0.
  const int top =
      where == FramePlace::AsDrawn ? art.y : (ScreenHeight() - art.height) / 2 + kBelowMiddle;
  frame_offset_ = top - art.y;
  Init(place_.parent, frame, place_.z - 1,
       {.file = CityFile(),
        .exit_button = exit_button,
        .top = top,
        .dim = {.file = CityFile(), .frame = kDim, .at = kDimAt, .opacity = kOpaqueDim},
        .exit_offset = kExitOffset,
        .back_key_leaves = true});
  // Both arrays take content(), so they are made after Init, and whatever they held before is
  // replaced.
  fixed_labels_ = XeLabelArr(content());
  numbers_ = AniNumberArr(content());
  SetExitTutorialId(GetBuildingTutorialIds(place_).exit);
}

void CityWindow::_OnExitTouched(ExitWay way) {
  // Leaving by the back key is no tap on the exit button, so no click is reported for it.
  if (way != ExitWay::BackKey) ReportTriggerClick(GetBuildingTutorialIds(place_).exit_click);
}

// Drops the changing parts and leaves the fixed ones to ClearFixRes. Neither of the two touches
// the list or its countdowns.
void CityWindow::ClearScreen() {
  sprites().Clear();
  labels().Clear();
  numbers_.Clear();
}

void CityWindow::ClearFixRes() {
  fixed_sprites_.Clear();
  fixed_labels_.Clear();
  gauge_.reset();
}

// ---- A list and the countdowns of its entries ----

void CityWindow::SetList(std::unique_ptr<ScrollViewEx> list) {
  // Entry bars and marks hang in the scroll view of the list they were made on. They are cleared
  // by ClearTimeBarArr, not here.
  list_ = std::move(list);
  RefreshOwnLists();
}

void CityWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}

// `entry` is the caller's own number, kept beside the bar and handed back by ProcTimeBarArr.
// `total` comes from the caller too, while the time left is read from the game data. Without a
// list the call does nothing.
void CityWindow::CreateTimeBarArr(Point at, int total, const TabTask& task, int entry) {
  if (!list_) return;
  auto bar =
      std::make_unique<TimeBar>(list_->GetScrollview(), CityFile(), kEntryBar,
                                list_->ContentPoint(at), GaugeOptions{.coords = Coords::Engine});
  bar->SetCompleteSpr(CityFile(), kEntryComplete, 28);
  bar->SetTime({CityFile(), kEntryDigits},
               {total, Game().GetTaskRemainTime(task.type, task.target)},
               {bar->GetPosX(), bar->GetPosY() + 29});
  entry_bars_.push_back({entry, std::move(bar)});
}

// Reports at most one ended entry for each call, in the order the bars were made. If entries 2 and
// 5 end together, this call returns 2 and the next one 5, so the caller has to go on polling after
// an answer. A call that returns an entry skips the later bars and does not draw the marks.
std::optional<int> CityWindow::ProcTimeBarArr() {
  for (const auto& [entry, bar] : entry_bars_) {
    if (!bar->Proc()) continue;
    // Stopped so that the next call gets past this bar to the later ones.
    bar->Stop();
    entry_marks_.AddAni(GetAniFile(AniFile::MenuCommon), list_->GetScrollview(), kEntryMarkRow,
                        {bar->GetPosX(), bar->GetPosY() - 50}, 10);
    return entry;
  }
  entry_marks_.Draw();
  return std::nullopt;
}

void CityWindow::ClearTimeBarArr() {
  engine::Log::Debug("m_pTimebarArr->count()%d", entry_bars_.size());
  entry_bars_.clear();
  // The marks go with the bars, since each was placed by the position of its bar.
  entry_marks_.Clear();
}

// Null when the type names no known building, so the caller has to check. Otherwise the caller
// owns the new window, which stands one above this one's content.
std::unique_ptr<CityInfoWindow> CityWindow::CreateInfoWindow(std::string_view building_type) {
  const MsgBuilding* described = GetBuildingModel(building_type);
  if (!described) return nullptr;
  return std::make_unique<CityInfoWindow>(place_.parent, *described, place_.z + 1);
}
