/*
 * Lets the player pick an unworn weapon or armour for one slot of a hero and put it on. The
 * constructor draws the header and requests the pieces; the reply is split by kind, and
 * _CreateList draws the slot tabs and the sorted rows before the window opens. After that
 * ProcLogic drives a small state machine: idle polling, one or two confirmations, or the sort
 * list. The chosen piece goes to the server, and its reply renews the lists and the hero before
 * the picture is rebuilt. slot_ decides both the marked tab and which list _List() yields.
 */
#include "Equip/EquipView.h"

#include <algorithm>
#include <string>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipList.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{38, 0};
constexpr Frame kStrip{0, 1};     // Of the hero page's file.
constexpr Frame kLockMark{2, 0};  // Likewise.
constexpr Frame kTabMarker{16, 3};
constexpr ButtonFrames kSortButton{22, 2, 3};
// Both frame numbers are the same, so a row that can be clicked has the same plate as one that
// cannot.
constexpr ButtonFrames kRowButton{equip_frames::kRow.row, equip_frames::kRow.frame,
                                  equip_frames::kRow.frame};
constexpr int kWeaponSlotRow = 41;  // The slot pictures: weapons, then armours.
constexpr int kArmorSlotRow = 42;

constexpr Point kHeadingAt{48, 362};
constexpr Point kLevelAt{383, 140};
constexpr Point kLvAt{380, 144};
constexpr Point kCardAt{30, 347};
constexpr float kCardScale = 0.7f;
constexpr Point kStripAt{330, 204};
constexpr int kTabX = 395;
constexpr int kTabStep = 102;
constexpr int kTabY = 260;
// Close to where a third tab would stand: 395 + 2 * 102 = 599.
constexpr int kLockX = 596;
constexpr Point kSortAt{575, 378};
constexpr int kListTop = 414;
constexpr int kListBottom = 36;
constexpr int kRowHeight = 240;
constexpr int kRowShift = -28;
constexpr int kEmptyY = 630;

constexpr TextStyle kHeading{.size = 31};
constexpr TextStyle kLevel{.size = 31, .color = {254, 221, 46}};
// The name follows the level, up to the frame's right edge.
constexpr int kNameRight = 680;
constexpr int kNameHeight = 44;
constexpr TextStyle kLv{.size = 25, .color = {254, 221, 46}, .align = Align::Right};
constexpr TextStyle kEmpty{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {550, 200}};
constexpr CaptionStyle kTabCaption{.size = 21, .offset = {0, -34}, .fit = {80, 30}};
constexpr CaptionStyle kSortCaption{.size = 21, .color = palette::kBlack, .fit = {110, 30}};

const char* SlotKind(int slot) { return slot == kWeaponSlot ? "WEAPON" : "ARMOR"; }

}  // namespace

// Index 0 holds weapons and index 1 armours, each in the order received. Worn pieces and pieces of
// any other slot type end up in neither.
std::array<std::vector<MsgEquip>, 2> EquipView::SplitUnworn(const std::vector<MsgEquip>& equips) {
  std::array<std::vector<MsgEquip>, 2> lists;
  for (const MsgEquip& equip : equips) {
    if (IsWorn(equip)) continue;
    if (equip.type_equip_slot == g_api_constants.EQUIP_WEAPON) lists[0].push_back(equip);
    if (equip.type_equip_slot == g_api_constants.EQUIP_ARMOR) lists[1].push_back(equip);
  }
  return lists;
}

EquipView::EquipView(engine::Node* parent, AniFileData* card_page, HeroModel& hero, int slot, int z)
    : card_page_(card_page), hero_(&hero), slot_(slot) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("EQUIP_VIEW"));
  SetExitTutorialId(TriggerOBJId::HERODETAILVIEW_ITEMINFO_EQUIP_CLOSE_BTN);
  _CreateHeader();
  sort_ = MakeButton(content(), BelowFrameTop(kSortAt), XeLocalizedString(EquipOrderName(order_)),
                     kSortButton, kSortCaption);
  // The tabs and the list do not exist until the reply runs _CreateList, and OpenWindow follows
  // that, so the window opens already filled.
  SendNet_List();
}

EquipView::~EquipView() = default;

// The limit is inclusive: a level 20 hero can wear a piece with limit 20, a level 19 hero cannot.
bool EquipView::_CanWear(const MsgEquip& equip) const { return hero_->level >= equip.level_limit; }

// --- The picture ---

void EquipView::_CreateHeader() {
  // Created empty and filled by _CreateHeading, which also runs on a tab change, so the choice of
  // text lives in one place.
  heading_ = _CreateText("", kHeadingAt, kHeading);
  _CreateHeading();
  const int level_width =
      SpriteAddText(content(), std::to_string(hero_->level), BelowFrameTop(kLevelAt), kLevel);
  CreateLabelEx(content(), "Lv", BelowFrameTop(kLvAt), kLv);
  // The name starts where the level's digits end and gets the rest of the line: with digits 30
  // wide it starts at 413 and has 680 - 413 = 267 to fit into.
  const int name_x = kLevelAt.x + level_width;
  CreateSvLabelEx(content(), " " + hero_->name, BelowFrameTop({name_x, kLevelAt.y}),
                  kLevel.Fitted({kNameRight - name_x, kNameHeight}));
  const std::string card = SvPathGetter::Get()->GetCardFileName_Mid(hero_->card_id);
  AniSprite& portrait = sprites().AddSprite(content(), card, BelowFrameTop(kCardAt));
  if (engine::Sprite* sprite = portrait.GetSprite()) {
    sprite->SetAnchor({1, 0});  // Its bottom right, which the mirror turns to the left.
    sprite->SetScaleX(-kCardScale);
    sprite->SetScaleY(kCardScale);
  }
}

void EquipView::_CreateHeading() {
  heading_->SetText(XeLocalizedString(slot_ == kWeaponSlot ? "WEAPON_SEL" : "ARMOR_SEL"));
}

void EquipView::_CreateStrip() {
  // This runs again for each rebuilt list, so the earlier tabs and icons are dropped first.
  tabs_.Clear();
  worn_icons_.Clear();
  const int slots = EquipSlotCount(*hero_);
  // The card page may be null; the strip and the lock mark are then left out, while the tabs are
  // still made.
  if (card_page_) {
    worn_icons_.AddSprite(content(), card_page_, kStrip, BelowFrameTop(kStripAt));
    if (slots == 2) {
      worn_icons_.AddSprite(content(), card_page_, kLockMark, BelowFrameTop({kLockX, kTabY}),
                            {.z = 3, .scale = 0.7f});
    }
  }
  for (int slot = 0; slot < slots; ++slot) {
    const int row = slot == kWeaponSlot ? kWeaponSlotRow : kArmorSlotRow;
    // A slot shows the piece that it holds, or else its name.
    const MsgEquip* worn = EquipInSlot(*hero_, slot);
    auto& tab = tabs_.AddBtn(MakeButton(content(), BelowFrameTop({kTabX + kTabStep * slot, kTabY}),
                                        worn ? std::string() : XeLocalizedString(SlotKind(slot)),
                                        ButtonFrames{row, 0, 0}, kTabCaption),
                             slot);
    if (worn) CreateEquipIcon(tab.GetSprite(), *worn, worn->enchant_level, false, {});
  }
  tab_marker_ = window_file()->CreateSprite(kTabMarker);
  content()->AddChild(tab_marker_, 12);
  tab_marker_->SetPosition(ToEngine(BelowFrameTop({kTabX + kTabStep * slot_, kTabY})));
}

void EquipView::_CreateList() {
  _CreateStrip();
  // Sorted in place before the rows are made, because a row finds its piece by index. Just the
  // current slot's list is sorted; the other kind is sorted when its tab is chosen and its reply
  // arrives.
  SortEquips(_List(), order_);
  // The pointer is cleared with the label, so a later rebuild that finds pieces does not remove it
  // twice.
  if (empty_) {
    empty_->RemoveFromParent();
    empty_ = nullptr;
  }
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kRowHeight,
                                       ScrollListOptions{.speeds = kTightScrollSpeeds});
  list_->SetRows(std::ssize(_List()), [this](const auto& row) { _CreateRow(row); });
  if (_List().empty()) {
    empty_ = CreateSvLabelEx(
        content(), XeLocalizedString(slot_ == kWeaponSlot ? "WEAPON_NO_TEXT" : "ARMOR_NO_TEXT"),
        BelowFrameTop({kScreenCenterX, kEmptyY}), kEmpty);
  }
}

void EquipView::_CreateRow(const ScrollList::Row& row) {
  // Rows read _List() at the moment they are built. After a tab change slot_ already selects the
  // other list while the old ScrollList is still up, so row 7 may be asked for when that list has
  // 3 pieces.
  if (row.index >= std::ssize(_List())) return;
  const MsgEquip& equip = _List()[row.index];
  const Point at{frame().width / 2 + kRowShift, kRowHeight / 2};
  // A piece above the hero's level gets a plain frame instead of a button. It yields no click, and
  // so _Choose has no level check of its own.
  engine::Sprite* plate = _CanWear(equip) ? row.AddButton(window_file(), kRowButton, at).GetSprite()
                                          : row.AddFrame(window_file(), equip_frames::kRow, at);
  CreateEquipList(equip, plate, hero_, -frame().width / 2 + kRowShift, EquipPrice::Shown);
  // _Choose reports the click under the same condition; change the two together.
  if (row.index == 0 && slot_ == kWeaponSlot) {
    RegisterTriggerObject(plate, TriggerOBJId::HERODETAILVIEW_ITEMINFO_EQUIP_FIRSTWEAPON_BTN);
  }
}

// Needs the tabs that _CreateList has just rebuilt, since the animation is attached to the face of
// the current slot's tab.
void EquipView::_ShowPutOn(const MsgEquip& equip) {
  CommonBtnText* tab = tabs_.GetBtn(slot_);
  if (!tab) return;
  engine::Sprite* face = tab->GetSprite();
  auto picture = CreateIconPicture(SvPathGetter::Get()->GetEquipIconFileName(equip.type_equip));
  SpriteAddSprite(face, picture, {}, 2);
  // The delay equals the 0.2 seconds that the icon below takes to shrink from triple to normal
  // size, so this effect starts as the icon lands.
  EffectScaleUpCreate(picture.get(), {.delay = 0.2f, .duration = 0.2f}, 4);
  auto icon = CreateEquipIcon(equip);
  SpriteAddSprite(face, icon, {}, 3);
  SpriteSetScaleTo(icon.get(), 3.0f, 1.0f, {.duration = 0.2f}, true);
}

// --- Input ---

int EquipView::ProcLogic() {
  // During a transition no input is handled. The result becomes nonzero here once the window has
  // closed; in every other case the owner gets 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
    // Both confirmations share one handler, which tells them apart by state_.
    case State::ConfirmingAgain:
      if (const auto question = PollDialog(question_)) _AfterQuestion(*question);
      break;
    case State::Sorting:
      if (const auto list = PollDialog(sort_list_)) _AfterSortList(*list);
      break;
  }
  return 0;
}

// Undoes the touch lock that _Choose and _OpenSortList put on the list, so each way out of a
// dialog has to come through here.
void EquipView::_Idle() {
  state_ = State::Idle;
  if (list_) list_->SetTouchEnabled(true);
}

void EquipView::_PollButtons() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Clicked()) {
    // A tap on the current tab sends no request.
    if (*tab == slot_) return;
    slot_ = *tab;
    _CreateHeading();
    // The pieces are requested anew instead of being taken from the other half of lists_. The
    // heading changes at once, the marker and the rows when the reply comes.
    SendNet_List();
  } else if (sort_->Clicked()) {
    _OpenSortList();
  } else if (const auto click = list_->Poll()) {
    _Choose(click->row);
  }
}

void EquipView::_Choose(int row) {
  // A copy, because OnSuccess_Assign replaces lists_ and still needs this piece afterwards for the
  // analytics and the animation.
  chosen_ = _List()[row];
  list_->SetTouchEnabled(false);
  if (row == 0 && slot_ == kWeaponSlot) {
    ReportTriggerClick(TriggerOBJId::HERODETAILVIEW_ITEMINFO_EQUIP_FIRSTWEAPON_BTN);
  }
  question_ = CreateSelectWindow(XeLocalizedString("EQUIP_DO"), XeLocalizedString("EQUIP_DO_TEXT"),
                                 {.origin = E_SELECTVIEW_WHERE::Equip});
  state_ = State::Confirming;
}

void EquipView::_AfterQuestion(const SelectWindow& question) {
  if (!question.confirmed()) return _Idle();
  // An occupied slot takes two yeses, an empty one takes one. The test of state_ keeps the second
  // yes from raising the question again.
  if (state_ == State::Confirming && EquipInSlot(*hero_, slot_)) {
    question_ = CreateSelectWindow(XeLocalizedString("CONFIRM"),
                                   XeLocalizedString("EQUIP_DO_TEXT_CONFIRM"));
    state_ = State::ConfirmingAgain;
    return;
  }
  SendNet_Assign();
}

void EquipView::_OpenSortList() {
  list_->SetTouchEnabled(false);
  sort_list_ = CreateEquipSortList(order_);
  state_ = State::Sorting;
}

void EquipView::_AfterSortList(const ListWindow& list) {
  _Idle();
  // Must precede the cast, as kCancelled is not an order. Any other selection is used directly as
  // an EquipOrder value, so the rows of the sort list have to follow that enum.
  if (list.selected() == ListWindow::kCancelled) return;
  order_ = static_cast<EquipOrder>(list.selected());
  sort_->SetString(XeLocalizedString(EquipOrderName(order_)));
  // A new order needs no request: the pieces already held are sorted again and redrawn.
  _CreateList();
}

// --- The server ---

void EquipView::SendNet_List() {
  SvNetAPI::Create().hero_equiplist(Await(&EquipView::OnSuccess_List));
}

void EquipView::OnSuccess_List(const MsgHeroEquiplistResponse& reply) {
  lists_ = SplitUnworn(reply.equips);
  _CreateList();
  _Idle();
  OpenWindow();
}

void EquipView::SendNet_Assign() {
  _Idle();  // Where a refusal leaves the window.
  const bool weapon = slot_ == kWeaponSlot;
  // Slot 2 is sent as "2" and the others as "1", so the server needs the equip type too in order
  // to tell a weapon from a first armour.
  SvNetAPI::Create().hero_assignequip(
      {.hero_id = hero_->id,
       .equip_id = chosen_.equip_id,
       .type_equip_slot = weapon ? g_api_constants.EQUIP_WEAPON : g_api_constants.EQUIP_ARMOR,
       .slot_id = slot_ == 2 ? "2" : "1"},
      Await(&EquipView::OnSuccess_Assign));
}

void EquipView::OnSuccess_Assign(const MsgHeroAssignequipResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  AnalysisEquip("EQUIP", chosen_);
  lists_ = SplitUnworn(reply.equips);
  // Comes before _CreateList, which reads the hero's slots to draw the tabs; the new piece would
  // otherwise be missing from its tab.
  if (reply.is_set.hero) Game().ChangeHeroModel(reply.hero);
  _CreateList();
  // Has to follow _CreateList, whose clearing of the tabs would take the animation away with them.
  _ShowPutOn(chosen_);
  _Idle();
  OpenWindow();
  // Set on the server's success and not on sending, so a refused request does not count as a
  // change.
  changed_ = true;
  ReportTriggerClick(TriggerOBJId::HERODETAILVIEW_ITEMINFO_EQUIP_WIN_OK_BTN);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate);
}
