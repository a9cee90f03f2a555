/*
 * Shows the party that camps at a place and lets the player go on or recall it. Whether the place
 * is a dungeon decides the form of the rows, the text of the confirmation and the request that is
 * sent. ProcLogic runs every frame and polls either the window's own buttons or the open
 * confirmation. A recall is sent after a confirmed answer, and its success marks the window as
 * escaped and closes it.
 */
#include "World/CampWindow.h"

#include <algorithm>
#include <ranges>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/LandMessages.h"

namespace {

// Of the common window file.
constexpr Frame kRowFrame{11, 2};
constexpr Frame kTroopIcon{33, 3};
constexpr ButtonFrames kEscapeButton = window_frames::kRetreatButton;
constexpr ButtonFrames kPlayButton = window_frames::kRewardButton;
// Of the menu file.
constexpr Frame kRewardIcon{0, 16};

// Ids beyond the fifth are ignored, both in the fixed rows and in the dungeon's list.
constexpr int kPartySlots = 5;

namespace layout {
// From the frame's top.
constexpr int kRowsTop = 116;
constexpr int kRowX = 40;
constexpr int kRowStep = 124;
constexpr int kBelowSupporter = 70;  // The party's own heroes stand apart from a lent one.
constexpr int kListAbove = 110;
constexpr int kListBelow = 147;
constexpr Point kListRow{10, 10};
constexpr int kEscapeX = 200;
constexpr int kPlayX = 520;
// In a row, from its top-left corner.
using camp_row::kFace;
using camp_row::kLevel;
using camp_row::kName;
using camp_row::kStatus;
constexpr int kLenderGap = 10;
// In the confirmation, from its frame's top.
constexpr Point kDungeonText{68, 140};
constexpr Point kReward{200, 245};
constexpr Point kRewardValue{100, 10};
constexpr Point kDungeonText2{68, 300};
}  // namespace layout

constexpr float kFaceScale = 0.65f;
constexpr CaptionStyle kButtonCaption{.size = 32};
constexpr TextStyle kText{.size = 23, .color = palette::kOrange};
// A lent hero's lender follows the name on its line.
constexpr Size kNameLine = kCampNameLine;
constexpr TextStyle kName = kText.Fitted(kNameLine);
constexpr int kNameBesideLender = 290;
constexpr TextStyle kLender = kText.Colored(palette::kGreen);
constexpr TextStyle kTroops{.size = 23, .color = palette::kBody, .align = Align::Right};
constexpr TextStyle kTroopCount = kTroops.Sized(31);
constexpr TextStyle kEscapeText{.size = 31, .color = palette::kBody, .fit = {580, 100}};
constexpr TextStyle kEscapeText2 = kEscapeText.Fitted({580, 50});
constexpr TextStyle kRewardValue{.size = 25};

struct StatusLook {
  std::string_view status;
  const char* text;
  Color color;
};
const StatusLook* FindStatus(std::string_view status) {
  // Static, because the returned pointer leads into this table. It is filled once, at the first
  // call, from the constants as they stand then.
  static const StatusLook kLooks[] = {
      {g_api_constants.HERO_STATUS_INJURY, "HERO_INJURY", palette::kRed},
      {g_api_constants.HERO_STATUS_AGONY, "HERO_AGONY", palette::kMagenta},
  };
  const auto look = std::ranges::find(kLooks, status, &StatusLook::status);
  // Any other status gives null, and the row then shows no status text.
  return look == std::end(kLooks) ? nullptr : &*look;
}

// Lent heroes are looked up apart from the player's own, so the row's flag has to match the list
// its id came from. The result may be null.
const HeroModel* CampHero(const CampRow& place) {
  return place.supporter ? Game().GetSupporterHero(place.hero_id) : Game().GetHero(place.hero_id);
}

}  // namespace

void AddCampRowTroops(engine::Node* row, const AniFileData* window_file, const HeroModel& hero) {
  SpriteAddSprite(row, window_file, kTroopIcon, camp_row::kTroopIcon);
  // The maximum is drawn first because its width places the count. Both are aligned right, so with
  // a maximum 60 wide the count is put 60 further left and ends where the slash begins.
  const int max_width =
      SpriteAddText(row, StringFormat("/ %d", hero.unit_max), camp_row::kTroopMax, kTroops);
  // One missing soldier is enough for red: 99 of 100 is red, 100 of 100 is not.
  const bool short_of_troops = hero.unit_count < hero.unit_max;
  SpriteAddText(row, StringFormat("%d", hero.unit_count),
                camp_row::kTroopCount - Point(max_width, 0),
                kTroopCount.Colored(short_of_troops ? palette::kRed : palette::kBody));
}

std::vector<CampRow> CampRows(const std::vector<std::string>& hero_ids) {
  const auto slots = hero_ids | std::views::take(kPartySlots);
  std::vector<CampRow> rows;
  // Lent heroes are gathered first, whatever their slots, and the own ones follow in party order.
  // With A and C owned and B lent, the ids A, B, C become the rows B 0, A 1, C 2. An id found in
  // neither lookup gets no row, and the rest close up.
  for (const std::string& id : slots) {
    if (Game().GetSupporterHero(id)) rows.push_back({.hero_id = id, .supporter = true});
  }
  for (const std::string& id : slots) {
    if (Game().GetHero(id)) rows.push_back({.hero_id = id});
  }
  for (int row = 0; row < std::ssize(rows); ++row) rows[row].row = row;
  return rows;
}

// The dungeon is read again when the confirmation is made, so it has to outlive the window.
CampWindow::CampWindow(std::string place_id, const MsgDungeon* dungeon, engine::Node* parent, int z)
    : place_id_(std::move(place_id)), dungeon_(dungeon) {
  Init(parent, window_frames::kTallDialog, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("CAMP"));
  escape_ = MakeButton(content(), ButtonSpot(layout::kEscapeX), XeLocalizedString("CAMP_ESCAPE"),
                       kEscapeButton, kButtonCaption);
  escape_->SetTutorialId(TriggerOBJId::WORLD_EXPEDITION_RETREAT_BTN);
  if (is_dungeon()) {
    CreateInfoParty_Scroll();
  } else {
    CreateInfoParty();
  }
  play_ = MakeButton(content(), ButtonSpot(layout::kPlayX), XeLocalizedString("PLAY"), kPlayButton,
                     kButtonCaption);
  OpenWindow();
}

CampWindow::~CampWindow() = default;

// ---- The party ----

void CampWindow::CreateInfoParty() {
  const MsgParty* party = GetParty(place_id_);
  // Without a party the window still opens, with its title and buttons but no rows.
  if (!party) return;
  const std::vector<CampRow> places = CampRows(party->hero_ids);
  const bool lent = std::ranges::any_of(places, &CampRow::supporter);
  for (const CampRow& place : places) {
    // Relies on CampRows putting lent heroes first. With one lent hero, the first own hero is row
    // 1 and stands at 116 + 124 + 70 = 310 below the frame's top; with none lent, row 1 stands at
    // 240.
    const int below = lent && !place.supporter ? layout::kBelowSupporter : 0;
    const Point at{layout::kRowX,
                   frame_top() + layout::kRowsTop + place.row * layout::kRowStep + below};
    engine::Sprite* row = SpriteAddSprite(content(), window_file(), kRowFrame, at);
    _CreateRow(row, place);
  }
}

// In a dungeon a hero keeps the slot it has in the party; a lent one leaves its slot empty.
void CampWindow::CreateInfoParty_Scroll() {
  // The ids are copied, since the list's row function reads them whenever it fills a row. Without
  // a party the list has no rows.
  if (const MsgParty* party = GetParty(place_id_)) {
    const auto slots = party->hero_ids | std::views::take(kPartySlots);
    listed_ = {slots.begin(), slots.end()};
  }
  list_ = std::make_unique<ScrollList>(content(), ListArea(layout::kListAbove, layout::kListBelow),
                                       layout::kRowStep);
  list_->SetRows(std::ssize(listed_), [this](const ScrollList::Row& row) {
    const CampRow place{.hero_id = listed_[row.index], .row = row.index};
    // Tested before AddFrame, so an empty slot shows no frame either.
    if (!Game().GetHero(place.hero_id)) return;
    _CreateRow(row.AddFrame(window_file(), kRowFrame, layout::kListRow), place);
  });
  RefreshOwnLists();
}

void CampWindow::_CreateRow(engine::Node* row, const CampRow& place) {
  const HeroModel* hero = CampHero(place);
  if (!hero) return;
  CreateHeroCard_face(row, hero, layout::kFace, {.scale = kFaceScale});
  if (const StatusLook* status = FindStatus(hero->status_hero)) {
    SpriteAddText(row, XeLocalizedString(status->text), layout::kStatus,
                  kText.Colored(status->color));
  }
  // The drawn width of the name decides where the lender begins. A name 200 wide puts it at 210
  // and leaves it the line's width less 210; the narrower limit on a lent hero's name keeps room
  // for it.
  const int name_width = SpriteAddSvLabeTTF(
      row, hero->name, layout::kName,
      place.supporter ? kName.Fitted({kNameBesideLender, kNameLine.height}) : kName);
  if (place.supporter) {
    const int after = name_width + layout::kLenderGap;
    SpriteAddSvLabeTTF(row, StringFormat("(%s)", hero->lord_name), layout::kName + Point(after, 0),
                       kLender.Fitted({kNameLine.width - after, kNameLine.height}));
  }
  SpriteAddText(row, StringFormat("Lv.%d /%d", hero->level, hero->level_max), layout::kLevel,
                kText);
  AddCampRowTroops(row, window_file(), *hero);
}

void CampWindow::_PauseOwnLists(bool paused) {
  // The list exists in a dungeon's window alone.
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Input ----

int CampWindow::ProcLogic() {
  // While the window opens or closes, no input is read. The result turns from 0 to 1 once it is
  // closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Confirming: _PollConfirmation(); break;
  }
  return 0;
}

void CampWindow::_PollIdle() {
  if (TouchExit()) return;
  if (list_) list_->Poll();
  if (escape_->Clicked()) {
    _CreateConfirmation();
  } else if (play_->Clicked()) {
    // Going on sends no request: the window closes without passing through _Escaped.
    CloseWindow();
  }
}

void CampWindow::_CreateConfirmation() {
  const DialogOptions options{.origin = E_SELECTVIEW_WHERE::Retreat};
  if (!is_dungeon()) {
    confirmation_ = CreateSelectWindow(XeLocalizedString("CAMP_ESCAPE"), {}, options);
    confirmation_->SetContents(XeLocalizedString("CAMP_ESCAPE_MSG"), {}, Align::Center, {});
  } else {
    confirmation_ = CreateSelectWindow(XeLocalizedString("CAMP_ESCAPE"), {}, options);
    confirmation_->AddLabel2(XeLocalizedString("DUNGEON_ESCAPE_MSG"), layout::kDungeonText,
                             kEscapeText);
    // A floor without a resource reward has nothing to lose by leaving, and shows no reward line.
    if (!dungeon_->resource_rewards.empty()) {
      // The spot counts from the frame's top, so the frame's y is added here. The number is a
      // child of the icon, and its own spot counts from there.
      engine::Sprite* icon =
          LayerAddSprite(confirmation_->content(), GetAniFile(AniFile::MenuCommon), kRewardIcon,
                         layout::kReward + Point(0, confirmation_->frame().y), {.z = 2});
      // Shows the first resource reward, even if the floor has several.
      SpriteAddText(icon, SZ_NumberChangeCommain(dungeon_->resource_rewards.front().value),
                    layout::kRewardValue, kRewardValue);
    }
    confirmation_->AddLabel2(XeLocalizedString("DUNGEON_ESCAPE_MSG2"), layout::kDungeonText2,
                             kEscapeText2);
  }
  state_ = State::Confirming;
}

void CampWindow::_PollConfirmation() {
  const auto answer = PollDialog(confirmation_);
  if (!answer) return;
  // Back to Idle before the request goes out, so the buttons work again if the recall is refused.
  state_ = State::Idle;
  if (answer->confirmed()) NetInit_Escape();
}

// ---- The recall ----

// A refused or failed recall leaves the party where it is, and the window open.
void CampWindow::NetInit_Escape() {
  // The two recalls have replies of different types, hence a handler for each; both end in
  // _Escaped.
  if (is_dungeon()) {
    SvNetAPI::Create().land_dungeonrecall({.dungeon_id = place_id_},
                                          Await(&CampWindow::OnSuccess_EscapeDungeon));
  } else {
    SvNetAPI::Create().land_recall({.field_id = place_id_}, Await(&CampWindow::OnSuccess_Escape));
  }
}

void CampWindow::OnSuccess_Escape(const MsgLandRecallResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  // Reported after the server has agreed, not at the tap, and for a field's recall but not a
  // dungeon's.
  ReportTriggerClick(TriggerOBJId::WORLD_RETREAT_WARNING_WIN_OK_BTN);
  _Escaped();
}

void CampWindow::OnSuccess_EscapeDungeon(const MsgLandDungeonrecallResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _Escaped();
}

void CampWindow::_Escaped() {
  // Set before closing, so that whoever sees the window closed can already tell a recall from
  // going on.
  escaped_ = true;
  CloseWindow();
}
