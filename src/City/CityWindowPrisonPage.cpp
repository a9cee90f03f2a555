// The picture of the prison's window: the strip of cells, the chosen prisoner's panel and its
// buttons.
#include <algorithm>

#include "City/CityFrames.h"
#include "City/CityWindowPrison.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "messages/Constants.h"

namespace {

// A running persuasion is drawn on kRunningFrame alone, any other on kIdlePage with headings, gold
// and time laid over it; CreateSelPrisoner draws exactly one of them.
constexpr Frame kRunningFrame{19, 2};
constexpr Frame kIdlePage{20, 2};
constexpr Frame kCell{7, 0};
constexpr Frame kCellCover{7, 1};
constexpr Frame kSelection{22, 2};
constexpr Frame kAutoMark{106, 5};  // Of the common window file.
constexpr ButtonFrames kHistoryButton{21, 0, 1};
constexpr ButtonFrames kExtensionButton{12, 13, 14};  // Of the common window file.
constexpr ButtonFrames kPlainButton{21, 2, 3};
// Worn by auto_ beside an idle prisoner; in an empty prison auto_ is made with kPlainButton
// instead and shown disabled.
constexpr ButtonFrames kHurryButton{21, 4, 5};
constexpr Frame kDisabledButton{21, 8};

// The strip stands still on the screen, whatever the frame; cells are points of its content.
constexpr Rect kStrip{78, 360, kScreenWidth - 156, 210};
constexpr int kStripZ = 2;
// Cell i starts at 25 + 148 * i in the strip's content, so cell 2 is at 321. The selection mark
// and the time bars use the same pitch from their own starts, 30 and 26, so a change of kCellPitch
// moves all three together.
constexpr int kCellX = 25;
constexpr int kCellPitch = 148;
constexpr int kCellTop = 19;
constexpr int kSelectionX = 30;
constexpr Point kFaceOffset{-4, -6};
constexpr Point kAutoMarkAt{100, 0};
constexpr int kBarX = 26;
constexpr int kBarY = 150;
// Cells are added under their index, which starts at 0, so -1 cannot coincide with one of them.
constexpr int kSelectionTag = -1;

// From the frame's top, across the screen.
constexpr Point kHistoryAt{470, 63};
constexpr Point kExtensionAt{568, 338};
constexpr Point kTitleAt{80, 48};
constexpr Point kNameAt{100, 324};
constexpr Point kConditionHeading{130, 454};
constexpr Point kTimeHeading{420, 454};
constexpr Point kGoldAt{340, 518};
constexpr Point kIdleTimeAt{456, 532};
constexpr Point kPersuaderAt{200, 510};
constexpr Point kWorkAt{360, 450};
constexpr Point kWorkTimeAt{340, 570};
constexpr Point kLoyaltyHeading{110, 378};
constexpr Point kLoyaltyAt{300, 378};
constexpr Point kNoneAt{kScreenCenterX, 510};
constexpr int kButtonsY = 750;
constexpr int kDisabledTextRise = 18;
// Three buttons stand at the centre and 220 to each side of it; the two of a running persuasion
// stand 140 to each side.
constexpr int kWideApart = 220;
constexpr int kNarrowApart = 140;

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
// The prisoner's line ends before the button that holds him longer.
constexpr TextStyle kName{.size = 31, .color = palette::kGold, .fit = {360, 44}};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kLoyalty{.size = 27, .color = palette::kTan};
constexpr TextStyle kNone{.size = 27, .color = palette::kRed, .align = Align::Center};
constexpr Color kButtonText{105, 63, 17};
constexpr CaptionStyle kButtonCaption{.size = 32, .color = kButtonText};
// The speed-up is lettered in violet, the others as the release.
constexpr BuildingFlow::CaptionLooks kActionLooks{.size = 32,
                                                  .normal = kButtonText,
                                                  .in_progress = palette::kViolet,
                                                  .can_complete = kButtonText};

// A persuasion that has run out but still waits to be completed counts as running, so it keeps its
// time bar in the strip and the work page below.
bool IsRunning(std::string_view status) {
  return status == g_api_constants.TASK_STATUS_INPROGRESS ||
         status == g_api_constants.TASK_STATUS_CANCOMPLETE;
}

}  // namespace

// Makes the parts that outlive a change of prisoner. The existing list is the sign that they are
// made, so a second call does nothing. prisoner_max_ has to be known by then, because the width of
// the strip's content is worked out only here.
void CityWindowPrison::CreatePrisonBase() {
  if (list()) return;
  auto strip = std::make_unique<ScrollViewEx>(content(), kStripZ, ScrollBars{.vertical = false});
  // Ten places give 10 * 148 + 25 + 5 = 1510. With few places the content is still as wide as the
  // strip itself.
  const int width = std::max(prisoner_max_ * kCellPitch + kCellX + 5, kStrip.width);
  strip->SetSize(width, kScreenWidth - kStrip.width, kStrip.height, ScreenHeight() - kStrip.height);
  strip->ScrollViewInitSizeW(kStrip);
  SetList(std::move(strip));

  const int top = frame_top();
  history_ = std::make_unique<CommonBtnText>(content(), CityFile(), kHistoryButton,
                                             Point(kHistoryAt.x, top + kHistoryAt.y),
                                             ButtonOptions{.z = 20});
  history_->SetText(XeLocalizedString("ESCAPE_INFO"), {.size = 31, .color = palette::kBlack});
  extension_ = MakeButton(content(), {kExtensionAt.x, top + kExtensionAt.y},
                          XeLocalizedString("INCARCERATION"), kExtensionButton,
                          {.size = 25, .color = palette::kBlack}, {.z = 20});
  extension_->SetUnVisibleSprite(window_frames::kDisabledMediumButton,
                                 {.size = 25, .color = palette::kBlack});
}

// Fills the strip and then the panel below it. It expects a strip without cells, which is why
// _RebuildCells empties it first.
void CityWindowPrison::CreatePrison() {
  // The larger of the two counts is taken, so prisoners beyond the capacity still get a cell: 3
  // places and 5 prisoners make 5 cells.
  for (int index = 0; index < std::max<int>(prisoner_max_, std::ssize(prisoners_)); ++index) {
    _CreateCell(index);
  }
  auto selection = CityFile()->SpriteAdd(kSelection);
  // A plain pointer that does not keep the sprite alive; it must be set to null whenever the
  // strip's sprites are deleted.
  selection_ = selection.get();
  list()->AddSprite(selection, {kSelectionX, kCellTop}, 10, kSelectionTag);
  selection_->SetVisible(!prisoners_.empty());
  _EnableExtension();
  // An empty prison has to leave here, since CreateSelPrisoner dereferences the chosen prisoner
  // without a check.
  if (prisoners_.empty()) return _CreateEmptyPrison();
  CreateSelPrisoner(true);
}

// A cell of the strip, with its prisoner if it holds one.
void CityWindowPrison::_CreateCell(int index) {
  const auto cell = CityFile()->SpriteAdd(kCell);
  const int x = kCellX + kCellPitch * index;
  list()->AddSprite(cell, {x, kCellTop}, 1, index);
  // Cells past the end of prisoners_ stay bare.
  if (index >= std::ssize(prisoners_)) return;
  const MsgPrisoner& prisoner = prisoners_[index];
  CreateHeroCard_face(cell.get(), &prisoner.hero, kFaceOffset);
  SpriteAddSprite(cell.get(), CityFile(), kCellCover, {});
  if (prisoner.is_auto_persuade) {
    SpriteAddSprite(cell.get(), window_file(), kAutoMark, kAutoMarkAt, {.z = 20});
  }
  // The bar is placed by its own position in the strip, not as a child of the cell: cell 2 has it
  // at 26 + 2 * 148 = 322. That is why the bars need a clearing of their own in _RebuildCells.
  if (IsRunning(prisoner.status_task)) {
    CreateTimeBarArr({kBarX + kCellPitch * index, kBarY}, prisoner.need_time,
                     {g_api_constants.TASK_PERSUADE, prisoner.hero.id}, index);
  }
}

// Draws the strip and the panel anew after the list has changed. Bars, cells and panel are all
// taken away before CreatePrison, or the new ones would be added on top of the old.
void CityWindowPrison::_RebuildCells() {
  ClearTimeBarArr();
  list()->DelSprite();
  // The mark went with the strip's other sprites, so the pointer is dropped until CreatePrison
  // makes a new one.
  selection_ = nullptr;
  ClearPrison();
  CreatePrison();
}

// Shows the same three buttons as for an idle prisoner, in the same places, but all of them
// disabled, with a line that says there is nobody. flow_ is not used here, as there is no
// persuasion to follow.
void CityWindowPrison::_CreateEmptyPrison() {
  CreatePrison_Title();
  const int y = frame_top() + kButtonsY;
  const auto disabled = [&](int x, std::string_view key) {
    Button button =
        std::make_unique<CommonBtnText>(content(), CityFile(), kPlainButton, Point(x, y));
    button->SetText(XeLocalizedString(key), kButtonCaption);
    // The disabled look is given before the button is switched off below.
    button->SetUnVisibleSprite(kDisabledButton, kButtonCaption);
    button->SetVisible(false);
    return button;
  };
  release_ = disabled(kScreenCenterX - kWideApart, "RELEASE");
  action_ = disabled(kScreenCenterX + kWideApart, "PERSUASION");
  auto_ = disabled(kScreenCenterX, "PRISON_CONTINUE");
  labels().AddLabel(XeLocalizedString("PRISONER_NONE"), BelowFrameTop(kNoneAt), kNone);
}

// Draws the panel of the chosen prisoner; the list must not be empty. _FollowSelected comes first
// because the time bar and the action button below are made through flow_, which has to be on this
// prisoner by then. With move_selection false the mark in the strip stays where it is.
void CityWindowPrison::CreateSelPrisoner(bool move_selection) {
  _FollowSelected();
  const MsgPrisoner& prisoner = *_Selected();
  const int top = frame_top();
  CreatePrison_Title();
  CreatePrisonHeroCard();
  if (!IsRunning(prisoner.status_task)) {
    _AddSprite(kIdlePage);
    labels().AddLabel(XeLocalizedString("CONDITION"),
                      {kConditionHeading.x, top + kConditionHeading.y}, kHeading);
    labels().AddLabel(XeLocalizedString("NEED_TIME"), {kTimeHeading.x, top + kTimeHeading.y},
                      kHeading);
    CreateCondition(prisoner.need_gold, Game().lord().gold, {kGoldAt.x, top + kGoldAt.y});
    flow_->CreateTimeBar(prisoner.status_task, prisoner.need_time,
                         {kIdleTimeAt.x, top + kIdleTimeAt.y});
  } else {
    // The running frame has the page of the work in it.
    CreateHeroInfo(prisoner.persuading_hero_id, _AddSprite(kRunningFrame),
                   {kPersuaderAt.x, top + kPersuaderAt.y}, 0.7f);
    // The key for work in progress tells a repeated persuasion from a single one; the key for
    // finished work is the same for both.
    CreateWorkInfo(prisoner.status_task, {kWorkAt.x, top + kWorkAt.y},
                   prisoner.is_auto_persuade ? "PRISON_CONTINUE_ING" : "PERSUASION_ING",
                   "PERSUASION_END");
    flow_->CreateTimeBar(prisoner.status_task, prisoner.need_time,
                         {kWorkTimeAt.x, top + kWorkTimeAt.y});
  }
  labels().AddLabel(XeLocalizedString("LOYALTY"), {kLoyaltyHeading.x, top + kLoyaltyHeading.y},
                    kHeading);
  labels().AddLabel(StringFormat("%d/100", prisoner.royal), {kLoyaltyAt.x, top + kLoyaltyAt.y},
                    kLoyalty);
  // Selecting cell 2 puts the mark at 148 * 2 + 30 = 326. Only x changes, since the cells share
  // one row.
  if (move_selection && selection_) {
    selection_->SetPositionX(static_cast<float>(kCellPitch * selected_ + kSelectionX));
  }
  CreatePrison_Btn();
}

// The building's kind completes the text key, so kind 5 would read CITY_TAB_5; the prisoners held
// and the capacity follow, as in "3/10".
void CityWindowPrison::CreatePrison_Title() {
  const std::string text = StringFormat(
      "%s %d/%d", XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      std::ssize(prisoners_), prisoner_max_);
  labels().AddLabel(text, BelowFrameTop(kTitleAt), kTitle);
}

void CityWindowPrison::CreatePrisonHeroCard() {
  const MsgHero& hero = _Selected()->hero;
  labels().AddSvLabelTTF(StringFormat("%s %s Lv%d", hero.nick, hero.name, hero.level),
                         BelowFrameTop(kNameAt), kName);
}

// Chooses the buttons by status: three for an idle prisoner, release and the flow's button for a
// running or finished persuasion, and none for any other status.
void CityWindowPrison::CreatePrison_Btn() {
  const auto& api = g_api_constants;
  const MsgPrisoner& prisoner = *_Selected();
  const std::string& status = prisoner.status_task;
  const int y = frame_top() + kButtonsY;
  const auto button = [&](int x, ButtonFrames frames, std::string_view key, Color color) {
    Button made = std::make_unique<CommonBtnText>(content(), CityFile(), frames, Point(x, y));
    made->SetText(XeLocalizedString(key), {.size = 32, .color = color});
    made->SetUnVisibleSprite(kDisabledButton, {.size = 32, .color = color});
    return made;
  };
  if (status == api.TASK_STATUS_NORMAL) {
    release_ = button(kScreenCenterX - kWideApart, kPlainButton, "RELEASE", kButtonText);
    action_ = button(kScreenCenterX + kWideApart, kPlainButton, "PERSUASION", kButtonText);
    auto_ = button(kScreenCenterX, kHurryButton, "PRISON_CONTINUE", kButtonText);
    return;
  }
  if (!IsRunning(status)) return;
  release_ = button(kScreenCenterX - kNarrowApart, kPlainButton, "RELEASE", kButtonText);
  // Release stays in view but disabled until the persuasion has been completed.
  release_->SetVisible(false);
  const Point at(kScreenCenterX + kNarrowApart, y);
  // A repeated persuasion cannot be hurried, so its speed-up button is disabled. Once it can be
  // completed the status differs, and the branch below makes the usual button to finish it.
  if (status == api.TASK_STATUS_INPROGRESS && prisoner.is_auto_persuade) {
    flow_->CreateDisabledButton(at, "DEVELOP_JUMP", kDisabledTextRise, {176, 80});
  } else {
    flow_->CreateBtnInfo(status, at,
                         {.normal = "PERSUASION",
                          .in_progress = "DEVELOP_JUMP",
                          .can_complete = "PERSUASION_END",
                          .other = "PERSUASION"},
                         kActionLooks);
  }
}

// Takes away what depends on the chosen prisoner. history_ and extension_ are left, as
// CreatePrisonBase makes them only once. flow_ may still be empty, for instance when no prisoner
// has been chosen yet.
void CityWindowPrison::ClearPrison() {
  release_.reset();
  action_.reset();
  auto_.reset();
  if (flow_) flow_->Clear();
  ClearScreen();
}

// Nobody is left to hold longer.
void CityWindowPrison::_EnableExtension() {
  // extension_ is empty until CreatePrisonBase has run.
  if (extension_) extension_->SetVisible(!prisoners_.empty());
}
