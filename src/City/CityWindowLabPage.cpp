// The picture of the laboratory's window: its tabs, the strip of researches and the chosen one.
#include "City/CityFrames.h"
#include "City/CityWindowLab.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Fx/ShineEffects.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kFrame{19, 6};
constexpr Frame kWorkPage{20, 1};
constexpr Frame kNeedsPage{20, 3};
constexpr Frame kCellFrame{2, 14};
constexpr Frame kBadge{2, 21};
constexpr Frame kTopBadge{2, 23};
constexpr int kDigitRow = 2;
constexpr Frame kIdleMarker{22, 3};
constexpr Frame kBusyMarker{22, 4};
constexpr ButtonFrames kCurrentTab{21, 0, 1};
constexpr ButtonFrames kOtherTab{21, 13, 14};
constexpr Frame kDisabledButton{21, 8};

// The strip, measured from the frame's top; its cells are points of its content.
constexpr int kStripTop = 175;
constexpr int kStripHeight = 205;
constexpr int kStripLeft = 77;
constexpr int kCellX = 36;
// The touch layout in CityWindowLab.cpp uses the same pitch; if only one changed, taps would drift
// away from the cells drawn.
constexpr int kCellPitch = 160;
constexpr int kCellTop = 22;
constexpr Point kIconInCell{60, 60};  // Its middle.
constexpr Point kBadgeInCell{84, 84};
constexpr Point kDigitInBadge{11, 8};
// The marker begins 3 points left of its cell and 4 above it.
constexpr int kMarkerX = 33;
constexpr int kMarkerTop = 18;
constexpr int kBarY = 148;
// Cells are tagged with their index from 0 up, so -1 cannot meet one of them, and the marker can
// be removed alone.
constexpr int kMarkerTag = -1;

// From the frame's top, across the screen.
constexpr TabStyle kTabs{.first = {240, 139},
                         .pitch = 225,
                         .current = kCurrentTab,
                         .other = kOtherTab,
                         .file = AniFile::CityCommon,
                         .other_color = palette::kBlack,
                         .caption_fit = {}};
constexpr Point kTitleAt{90, 48};
constexpr Point kNameAt{88, 389};
constexpr Point kEffectAt{90, 453};
constexpr int kEffectTextY = 447;
constexpr Point kHeroAt{200, 575};
constexpr Point kWorkAt{360, 519};
constexpr Point kRunningTimeAt{340, 635};
constexpr Point kTopLevelAt{360, 575};
constexpr Point kIdleTimeAt{456, 566};
constexpr Point kConditionHeading{130, 510};
constexpr Point kTimeHeading{420, 510};
constexpr Point kLevelLine{130, 550};
constexpr int kNeedsX = 340;
constexpr int kLevelY = 553;
constexpr int kGoldY = 606;
constexpr int kFoodY = 661;
constexpr Point kEmptyAt{360, 540};
constexpr Point kButtonAt{360, 820};
constexpr int kDisabledTextRise = 18;

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kName{.size = 31, .color = palette::kGold, .fit = {550, 44}};
constexpr TextStyle kEffectHeading{.size = 21, .color = palette::kGold};
constexpr TextStyle kEffect{.size = 19, .color = palette::kTan, .fit = {470, 40}};
constexpr TextStyle kTopLevel{.size = 27, .color = palette::kGold, .align = Align::Center};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kLevelText{.size = 25, .color = palette::kTan, .fit = {190, 36}};
constexpr TextStyle kEmpty{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kDisabledCaption{
    .size = 31, .color = palette::kCharcoal, .align = Align::Center, .fit = {176, 80}};

// A research whose countdown has ended but which is not yet collected still counts as running: it
// keeps its hero, its bar and the busy marker.
bool IsRunning(std::string_view status) {
  return status == g_api_constants.TASK_STATUS_INPROGRESS ||
         status == g_api_constants.TASK_STATUS_CANCOMPLETE;
}

}  // namespace

void CityWindowLab::SetSort() {
  shown_ = ResearchesOnTab(researches_, tab_, _LabLevel());
  // The new list may be shorter than the old: index 5 among 3 entries becomes 2. For an empty list
  // the upper bound of -1 is raised to 0, and _Selected returns null.
  selected_ = std::clamp(selected_, 0, std::max<int>(std::ssize(shown_) - 1, 0));
}

void CityWindowLab::CreateLabBase() {
  auto strip = std::make_unique<ScrollViewEx>(content(), 1, ScrollBars{.vertical = false});
  SetList(std::move(strip));
  // The title is drawn only once, so it goes to the fixed labels; labels() is filled again with
  // each chosen research.
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      BelowFrameTop(kTitleAt), kTitle);
  CreateTabBtn();
}

void CityWindowLab::CreateTabBtn() {
  // The tabs must be added in the order of LabTab, because the current one is passed as its number
  // and _ShowTab casts the tapped index back.
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  tabs_.Add(XeLocalizedString("LAB_POSSIBLE"));
  tabs_.Add(XeLocalizedString("ALL"));
}

// The strip is laid out anew for the entries of the tab.
void CityWindowLab::CreateLab() {
  const Rect view(kStripLeft, frame_top() + kStripTop, kScreenWidth - 154, kStripHeight);
  // The content is as wide as its cells plus 40 points, so 5 entries give 840, but never narrower
  // than the view.
  list()->SetSize(std::max<int>(kCellPitch * std::ssize(shown_) + 40, view.width),
                  kScreenWidth - view.width, view.height, ScreenHeight() - view.height);
  list()->ScrollViewInitSizeW(view);
  for (int index = 0; index < std::ssize(shown_); ++index) _CreateCell(index);
  // CreateSelLab needs a chosen record, so an empty tab has to turn off here.
  if (shown_.empty()) return _CreateEmptyLab();
  CreateSelLab(selected_);
}

void CityWindowLab::_CreateCell(int index) {
  const MsgResearch& research = shown_[index];
  const auto cell = engine::MakeRef<engine::Sprite>();
  const int x = kCellX + kCellPitch * index;
  // The index is the cell's tag, and its x counts from the start of the strip's content, not from
  // the screen.
  list()->AddSprite(cell, {x, kCellTop}, 1, index);
  const std::string icon = SvPathGetter::Get()->GetImageName("LabIcon", research._id);
  // Each call loads a sprite of its own, because a top-level cell holds the icon twice. A picture
  // that fails to load is left out and the cell does without it.
  const auto add_icon = [&] {
    auto picture = engine::Sprite::FromFile(icon);
    if (picture) SpriteAddSprite(cell.get(), picture, kIconInCell);
    return picture;
  };
  add_icon();
  // The frame is added after the plain icon; at the top level a second icon follows it and carries
  // the shine.
  SpriteAddSprite(cell.get(), CityFile(), kCellFrame, {});
  if (research.level >= kTopResearchLevel) {
    if (const auto glow = add_icon()) EffectShineRepeatCreate(glow.get());
    SpriteAddSprite(cell.get(), CityFile(), kTopBadge, kBadgeInCell);
  } else {
    engine::Sprite* badge = SpriteAddSprite(cell.get(), CityFile(), kBadge, kBadgeInCell);
    // The digit is a child of the badge, so its place counts from there. Level 2 takes frame 3 of
    // the digit row.
    SpriteAddSprite(badge, CityFile(), {kDigitRow, research.level + 1}, kDigitInBadge);
  }
  if (IsRunning(research.status_task)) {
    // ProcTimeBarArr hands this index back when the countdown ends, and ProcLogic looks the
    // research up in shown_ by it. The bars must therefore be rebuilt whenever the list's order
    // changes.
    CreateTimeBarArr({x, kBarY}, research.need_time, {_TaskType(), research._id}, index);
  }
}

void CityWindowLab::_PlaceMarker() {
  // The pointer serves only to tell whether a marker stands in the strip; removal goes by the tag.
  if (marker_) list()->DelSprite(kMarkerTag);
  marker_ = nullptr;
  // An empty tab loses its old marker and gets no new one.
  if (!_Selected()) return;
  const bool idle = !IsRunning(_Selected()->status_task);
  auto marker = CityFile()->SpriteAdd(idle ? kIdleMarker : kBusyMarker);
  marker_ = marker.get();
  // The cell at index 2 has its marker at x = 160 * 2 + 33 = 353. The depth of 10 sets it above
  // the cells, which have 1.
  list()->AddSprite(marker, {kCellPitch * selected_ + kMarkerX, kMarkerTop}, 10, kMarkerTag);
}

void CityWindowLab::_CreateEmptyLab() {
  _PlaceMarker();
  labels().AddLabel(XeLocalizedString("NO_LAB_TEXT"), BelowFrameTop(kEmptyAt), kEmpty);
  // The button is a mere picture with a caption, drawn without flow_, which is still null if no
  // research has been chosen yet.
  const Point at = BelowFrameTop(kButtonAt);
  sprites().AddSprite(content(), CityFile(), kDisabledButton, at, {.z = 1});
  // The caption is placed 18 + 80 / 2 = 58 points higher than the button, at 762 below the frame's
  // top.
  labels().AddSvLabelTTF(XeLocalizedString("RESEARCH_PLAY"),
                         at - Point(0, kDisabledTextRise + kDisabledCaption.fit.height / 2),
                         kDisabledCaption.Aligned(Align::Center).Fitted({176, 40}));
}

void CityWindowLab::CreateSelLab(int index) {
  // The index must be valid in shown_, and it is stored first because _Selected and the methods
  // below read it. Callers that replace a page clear it beforehand.
  selected_ = index;
  const MsgResearch& research = *_Selected();
  // The flow must follow the new research before the content and the button are made, since both
  // draw through flow_.
  BuildingFlow::Follow(flow_, *this,
                       {.task_type = std::string(_TaskType()),
                        .task_target = research._id,
                        .task_id = Game().GetTaskId_Hero(research.hero_id),
                        .on_completed = [this](const CityNetCtrl& done) {
                          // The record is looked up when the research completes: a captured
                          // reference would dangle once SetSort has replaced shown_. The result is
                          // written to a copy and stored in researches_ only.
                          MsgResearch finished = *_Selected();
                          done.SetResearch(finished);
                          _TakeResearch(finished);
                        }});
  CreateLab_Title();
  CreateLab_Content();
  CreateLab_Btn();
  _PlaceMarker();
}

void CityWindowLab::CreateLab_Title() {
  const MsgResearch& research = *_Selected();
  const int top = frame_top();
  const std::string title = ResearchTitle(research);
  // The whole title with its level is the key of the lookup, and without a translation the title
  // itself is shown.
  labels().AddSvLabelTTF(FindLocalizedString(title).value_or(title), {kNameAt.x, top + kNameAt.y},
                         kName);
  // The heading's width depends on the language, so the description starts 10 points after it: a
  // width of 80 puts it at x = 180.
  const int width = labels().AddLabel(XeLocalizedString("EFFECT"), {kEffectAt.x, top + kEffectAt.y},
                                      kEffectHeading);
  labels().AddSvLabelTTF(research.desc, {kEffectAt.x + width + 10, top + kEffectTextY}, kEffect);
}

void CityWindowLab::CreateLab_Content() {
  const MsgResearch& research = *_Selected();
  const int top = frame_top();
  // The page pictures must move with the window: if the frame's own rectangle starts at y = 60 and
  // the window's top is at 100, they are lowered by 40.
  const int drop = top - GetFrameRect(CityFile(), kFrame).y;
  // The running state is tested before the level, so work in progress is shown whatever the level.
  if (IsRunning(research.status_task)) {
    const bool battle = place().kind == CityWindowKind::BattleResearch;
    CreateHeroInfo(research.hero_id, _AddSprite(kWorkPage, {0, drop}), {kHeroAt.x, top + kHeroAt.y},
                   0.7f);
    CreateWorkInfo(research.status_task, {kWorkAt.x, top + kWorkAt.y},
                   battle ? "TASK_RESEARCH_BATTLE" : "TASK_RESEARCH_PRODUCTION", "COMPLETE_END");
    flow_->CreateTimeBar(research.status_task, research.need_time,
                         {kRunningTimeAt.x, top + kRunningTimeAt.y});
    return;
  }
  // At the top level there is no next step, so needs and time are left out.
  if (research.level >= kTopResearchLevel) {
    labels().AddLabel(XeLocalizedString("LAB_MAX"), {kTopLevelAt.x, top + kTopLevelAt.y},
                      kTopLevel);
    return;
  }
  _AddSprite(kNeedsPage, {0, drop});
  // The flow draws the time here as well, but at the place that belongs to the needs page.
  flow_->CreateTimeBar(research.status_task, research.need_time,
                       {kIdleTimeAt.x, top + kIdleTimeAt.y});
  labels().AddSvLabelTTF(XeLocalizedString("CONDITION"),
                         {kConditionHeading.x, top + kConditionHeading.y},
                         kHeading.Fitted({220, 40}));
  labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {kTimeHeading.x, top + kTimeHeading.y},
                         kHeading.Fitted({190, 40}));
  labels().AddSvLabelTTF(
      StringFormat("%s %s", GetSiteName(place().slot), XeLocalizedString("LEVEL")),
      {kLevelLine.x, top + kLevelLine.y}, kLevelText);
  // The lord is read anew at each drawing, so the comparison shows the purse as it was when the
  // page was made.
  const MsgLord& lord = Game().lord();
  CreateCondition(research.need_level, _LabLevel(), {kNeedsX, top + kLevelY});
  CreateCondition(research.need_gold, lord.gold, {kNeedsX, top + kGoldY});
  CreateCondition(research.need_food, lord.food, {kNeedsX, top + kFoodY});
}

void CityWindowLab::CreateLab_Btn() {
  const MsgResearch& research = *_Selected();
  const Point at = BelowFrameTop(kButtonAt);
  const MsgLord& lord = Game().lord();
  // The same level, gold and food are tested as the conditions show. A running research passes
  // even with an empty purse, so its button stays usable.
  if (LacksRequirements(research, _LabLevel(), lord.gold, lord.food)) {
    return flow_->CreateDisabledButton(at, "RESEARCH_PLAY", kDisabledTextRise, {176, 80});
  }
  flow_->CreateBtnInfo(research.status_task, at,
                       {.normal = "RESEARCH_PLAY",
                        .in_progress = "DEVELOP_JUMP",
                        .can_complete = "RESEARCH_END",
                        .other = "RESEARCH_PLAY"});
}

void CityWindowLab::ClearLab() {
  // No flow exists before the first choice. The strip with its cells and bars remains, which lets
  // _Select change the page without a new strip.
  if (flow_) flow_->Clear();
  ClearScreen();
}

void CityWindowLab::ClearScrollView() {
  // The bars carry indices into the old list, so they go together with the cells.
  ClearTimeBarArr();
  list()->DelSprite();
  // The marker went with the other sprites; a pointer left here would make _PlaceMarker delete it
  // a second time.
  marker_ = nullptr;
  ClearLab();
}
