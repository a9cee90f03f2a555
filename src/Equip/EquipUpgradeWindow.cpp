/*
 * Runs the smithy for one piece, target_, with tabs to reinforce, evolve and refine it.
 * ChoosePanel derives what to show from the tab and the piece, and _CreatePanel rebuilds the whole
 * picture from the members after each change, so handlers change the members first and redraw
 * last. The picker fills chosen_, the main button turns it into a request, and the reply replaces
 * target_ and shows a result. state_ says which dialog is polled; the window's own buttons work
 * only in Idle. Materials come from owned_, which has to be filled before the window opens.
 */
#include "Equip/EquipUpgradeWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipList.h"
#include "Equip/EquipOrder.h"
#include "Equip/EquipRefineWindow.h"
#include "Item/StuffView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{39, 0};
constexpr Frame kPlainPanel{39, 1};
constexpr Frame kRefinePanel{39, 3};
constexpr Frame kReinforceMaxPanel{39, 5};
constexpr Frame kEvolveMaxPanel{39, 6};
constexpr Frame kSlotPanel{39, 7};
constexpr Frame kSuccessPopup{35, 2};
constexpr Frame kFailurePopup{35, 3};
constexpr Frame kFlag{0, 0};
constexpr Frame kCrystalIcon{53, 0};  // Of the menu file.
constexpr ButtonFrames kMaterialsButton{22, 13, 14};
// Rows of the window's file that hold the slot pictures, one for weapons and one for armour. The
// two frames after them are columns in either row.
constexpr int kWeaponSlots = 41;
constexpr int kArmorSlots = 42;
constexpr int kEmptySlot = 0;
constexpr int kResultPlaceholder = 1;
constexpr std::string_view kFlagFile = "Common/flag";

constexpr int kSlotTableMax = 5;
// Material slots by enchant level, from 0 to 5: a piece at +3 takes up to 2, one at +4 up to 4.
// The last entry serves evolution, which takes a single material.
constexpr int kSlotsByLevel[kSlotTableMax + 1] = {1, 1, 2, 2, 4, 1};
constexpr int kChaosSlots = 3;

constexpr Point kDescriptionAt{360, 185};
constexpr Point kTargetHeadingAt{40, 274};
constexpr Point kNameAt{360, 336};
constexpr Point kMaterialHeadingAt{40, 548};
constexpr Point kMaterialsAt{560, 550};
constexpr Point kIconAt{274, 430};
constexpr Point kArrowAt{360, 430};
constexpr Point kNextAt{440, 430};
constexpr Point kCentreIconAt{360, 430};
constexpr Point kFlagAt{70, 200};
constexpr int kSlotY = 660;
constexpr int kChaosSlotY = 690;
// This and the next are offsets from a slot's middle, not places in the frame.
constexpr Point kChanceTextAt{0, 70};
constexpr Point kChanceAt{0, 100};
constexpr Point kPriceCaptionAt{360, 840};
constexpr Point kPriceCoinAt{388, 855};  // The coin's middle; the text ends at 360.
constexpr Point kPriceAt{410, 840};
constexpr int kMainAbove = 65;  // Of the frame's bottom.
constexpr int kMoveButtonSpread = 100;
constexpr Point kMaxTextAt{360, 540};
constexpr Point kRefusedTitleAt{360, 580};
constexpr Point kRefusedReasonAt{360, 670};
constexpr Point kWarningAt{360, 770};
constexpr Point kRefineNameAt{200, 314};
constexpr Point kRefineIconAt{122, 392};
constexpr Point kRefineStatsAt{200, 359};
constexpr int kRefineOptionY = 399;
constexpr int kRefineOptionStep = 58;
constexpr Point kPendingTextAt{360, 685};
constexpr Point kStoneAt{220, 630};
constexpr int kResultTextY = 347;

constexpr Color kAmber = palette::kAmber;
constexpr TextStyle kDescription{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {620, 70}};
constexpr TextStyle kHeading{.size = 25, .color = kAmber};
constexpr TextStyle kName{.size = 25, .color = kAmber, .align = Align::Center, .fit = {640, 36}};
constexpr TextStyle kChanceText{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {140, 56}};
constexpr TextStyle kChance{.size = 21, .color = kAmber, .align = Align::Center};
constexpr TextStyle kPriceCaption{.size = 25, .color = palette::kOrange, .align = Align::Right};
constexpr TextStyle kPrice{.size = 25};
constexpr TextStyle kMaxText{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .fit = {550, 200}};
constexpr TextStyle kRefusedTitle{.size = 31, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kRefusedReason{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {600, 100}};
constexpr TextStyle kWarning{
    .size = 21, .color = palette::kRed, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kRefineName{.size = 25, .color = kAmber, .fit = {470, 40}};
constexpr TextStyle kRefineLine{.size = 21, .color = palette::kBody, .fit = {490, 60}};
constexpr TextStyle kStoneLine{.size = 23};
constexpr CaptionStyle kMaterialsCaption{.size = 32, .color = palette::kBlack, .fit = {180, 44}};

// Indexed by the value of Tab and also the order in which the tabs are added, so both must stay
// the same.
constexpr const char* kTabNames[] = {"REINFORCEMENT", "EVOLUTION", "REFINEMENT"};
constexpr TabStyle kTabs{.pitch = 160};

// Puts one space between words and none in front: "A", "B" and "C" give "A B C".
std::string Spaced(std::initializer_list<std::string> words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

}  // namespace

// The one place that decides which panel a piece gets. Drawing and clicking both ask it again
// through _Panel(), so they agree as long as target_ and tab_ do not change without a redraw.
EquipUpgradeWindow::Panel EquipUpgradeWindow::ChoosePanel(Tab tab, const MsgEquip& target) {
  const bool five = target.enchant_level == kMaxEnchant;
  switch (tab) {
    case Tab::Reinforce:
      // Tested before the level, because a chaos piece may be reinforced beyond kMaxEnchant and so
      // never gets the panel for the maximum.
      if (target.is_chaos) return Panel::ChaosReinforce;
      return five ? Panel::ReinforceMax : Panel::Reinforce;
    case Tab::Evolve:
      // Comes before the grade, so a unique legend piece is told that it cannot evolve, and not
      // that it has reached the top.
      if (target.is_unique || target.is_chaos) return Panel::EvolveRefused;
      // A legend piece gets this panel at every enchant level; the level only matters for the
      // grades below.
      if (target.grade == g_api_constants.EQUIP_GRADE_LEGEND) return Panel::EvolveMax;
      return five ? Panel::Evolve : Panel::EvolveRefused;
    case Tab::Refine:
      return !five || target.is_unique || target.is_chaos ? Panel::RefineRefused : Panel::Refine;
  }
  // Reached only by a value outside the enum, which is possible because the constructors cast a
  // plain int to Tab.
  return Panel::Reinforce;
}

// Levels outside the table use its nearest end: -1 counts as 0, and 7 counts as 5, which gives 1
// slot.
int EquipUpgradeWindow::MaterialSlots(int enchant_level) {
  return kSlotsByLevel[std::clamp(enchant_level, 0, kSlotTableMax)];
}

// For an opener without the list of pieces: it is fetched first, and OnSuccess_List then does the
// rest of the opening.
EquipUpgradeWindow::EquipUpgradeWindow(engine::Node* parent, const MsgEquip& equip, int tab, int z)
    : tab_(static_cast<Tab>(tab)), target_(equip) {
  _Init(parent, z);
  SendNet_List();
}

// With the list at hand the window opens at once, with the same steps in the same order as
// OnSuccess_List; a change to one belongs in both.
EquipUpgradeWindow::EquipUpgradeWindow(engine::Node* parent, const MsgEquip& equip,
                                       const std::vector<MsgEquip>& owned, int tab, int z)
    : tab_(static_cast<Tab>(tab)), target_(equip), owned_(owned) {
  _Init(parent, z);
  _LoadStoneForFirstTab();
  _CreatePanel();
  OpenWindow();
  state_ = State::Opening;
}

// The refinement's stone is loaded as its tab is first shown, and so also when the smithy opens
// on that tab.
void EquipUpgradeWindow::_LoadStoneForFirstTab() {
  // The reply marks the stone as loaded and draws the panel again, so the panel created in the
  // meantime is only a first picture.
  if (tab_ == Tab::Refine && !stone_loaded_) SendNet_StoneInfo();
}

EquipUpgradeWindow::~EquipUpgradeWindow() = default;

void EquipUpgradeWindow::_Init(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("SMITHY", text_table::kSmithy));
  flag_file_ = AniFileData::AniLoad(kFlagFile);
}

// --- The picture ---

void EquipUpgradeWindow::_AddText(std::string_view text, Point at, const TextStyle& style) {
  labels().AddSvLabelTTF(text, BelowFrameTop(at), style);
}

engine::Sprite* EquipUpgradeWindow::_AddFrame(AniFileData* file, Frame frame, Point at,
                                              const SpriteOptions& options) {
  return sprites().AddSprite(content(), file, frame, BelowFrameTop(at), options).GetSprite();
}

// The level is passed apart from the piece, so that the same piece can also be drawn one level
// higher as a preview.
void EquipUpgradeWindow::_AddIcon(const MsgEquip& equip, int level, Point at) {
  auto icon = CreateEquipIcon({.kind = equip.type_equip,
                               .level = level,
                               .grade = equip.grade,
                               .special = equip.is_unique || equip.is_chaos});
  if (icon) sprites().AddSprite(content(), icon, BelowFrameTop(at), {.z = 3});
}

Button EquipUpgradeWindow::_MainButton(const char* caption, std::string_view table) {
  Button button =
      MakeButton(content(), {kScreenCenterX, frame_bottom() - kMainAbove},
                 XeLocalizedString(caption, table), window_frames::kMediumButton, {.size = 28});
  // The picture shown while the button is switched off, which the panels do until their conditions
  // are met.
  button->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  return button;
}

// Throws away all labels, sprites and buttons and builds the current panel anew. A button that the
// new panel does not create stays null. Dialogs are held elsewhere and survive, which lets
// _ShowResult redraw under its popup.
void EquipUpgradeWindow::_CreatePanel() {
  labels().Clear();
  sprites().Clear();
  main_.reset();
  second_.reset();
  materials_.reset();
  _CreateTabs();
  switch (_Panel()) {
    case Panel::Reinforce: _CreateReinforce(); break;
    case Panel::ChaosReinforce: _CreateChaos(); break;
    case Panel::ReinforceMax:
    case Panel::EvolveMax: _CreateMax(); break;
    case Panel::Evolve: _CreateEvolve(); break;
    case Panel::EvolveRefused:
    case Panel::RefineRefused: _CreateRefused(); break;
    case Panel::Refine: _CreateRefine(); break;
  }
}

void EquipUpgradeWindow::_CreateTabs() {
  // Rebuilt with tab_ as the selected one, so the marking also follows when a server reply has
  // changed the tab.
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  for (const char* name : kTabNames) tabs_.Add(XeLocalizedString(name));
}

// The part that the panels with materials share. Besides the texts it creates the button that
// opens the picker, so panels that do not call this have none.
void EquipUpgradeWindow::_CreateCommon(const char* description, std::string_view table) {
  const std::string tab = XeLocalizedString(kTabNames[static_cast<int>(tab_)]);
  _AddText(XeLocalizedString(description, table), kDescriptionAt, kDescription);
  _AddText(tab + " " + XeLocalizedString("TARGET"), kTargetHeadingAt, kHeading);
  _AddText(EquipNameLine(target_), kNameAt, kName);
  _AddText(Spaced({tab, XeLocalizedString("STUFF"), XeLocalizedString("SELECT")}),
           kMaterialHeadingAt, kHeading);
  _AddFrame(window_file(), kSlotPanel, {frame_left(), 0});
  materials_ = MakeButton(content(), BelowFrameTop(kMaterialsAt),
                          XeLocalizedString("STUFF") + " " + XeLocalizedString("SELECT"),
                          kMaterialsButton, kMaterialsCaption);
}

void EquipUpgradeWindow::_CreateTargetIcons(bool with_next) {
  _AddIcon(target_, target_.enchant_level, kIconAt);
  _AddFrame(window_file(), equip_frames::kArrow, kArrowAt);
  // Reinforcement keeps the piece and raises its level by one, so its icon can be drawn ahead: +3
  // shows +4. For evolution a placeholder stands in the same spot, chosen by weapon or armour.
  if (with_next) {
    _AddIcon(target_, target_.enchant_level + 1, kNextAt);
  } else {
    const int row =
        target_.type_equip_slot == g_api_constants.EQUIP_WEAPON ? kWeaponSlots : kArmorSlots;
    _AddFrame(window_file(), {row, kResultPlaceholder}, kNextAt, {.z = 3});
  }
}

void EquipUpgradeWindow::_CreateMaterialIcons(const std::vector<Point>& slots) {
  const int row =
      target_.type_equip_slot == g_api_constants.EQUIP_WEAPON ? kWeaponSlots : kArmorSlots;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    _AddFrame(window_file(), {row, kEmptySlot}, slots[k], {.z = 2});
    // Every slot gets its empty picture first; slots beyond the number of chosen materials stay
    // empty.
    if (k >= chosen_.size()) continue;
    // chosen_ holds item types for rocks and crystals but piece ids for equipment, so the two
    // flags decide how an entry is read.
    if (chosen_rocks_ || !crystals_.empty()) {
      auto icon = CreateItemIcon(chosen_[k]);
      sprites().AddSprite(content(), icon, BelowFrameTop(slots[k]), {.z = 3});
    } else if (const auto piece = std::ranges::find(owned_, chosen_[k], &MsgEquip::equip_id);
               piece != owned_.end()) {
      _AddIcon(*piece, piece->enchant_level, slots[k]);
    }
  }
}

void EquipUpgradeWindow::_CreatePrice(std::string_view caption, int price, int y, Point coin_at) {
  _AddText(caption, {kPriceCaptionAt.x, y}, kPriceCaption);
  _AddFrame(window_file(), equip_frames::kCoin, coin_at);
  _AddText(std::to_string(price), {kPriceAt.x, y}, kPrice);
}

void EquipUpgradeWindow::_CreateReinforce() {
  _AddFrame(window_file(), kPlainPanel, {frame_left(), 0});
  _CreateCommon("EQUIP_UPGRADE_TEXT", {});
  _CreateTargetIcons(true);
  const int slots = MaterialSlots(target_.enchant_level);
  std::vector<Point> places;
  for (int k = 0; k < slots; ++k) {
    // Centres the row on x = 360 with 128 between slots: one slot stands at 360, two at 296 and
    // 424, four at 168, 296, 424 and 552.
    const Point at{424 - 64 * slots + 128 * k, kSlotY};
    places.push_back(at);
    _AddText(XeLocalizedString("SUCCESS_PER"), {at.x + kChanceTextAt.x, at.y + kChanceTextAt.y},
             kChanceText);
    // SlotChance counts from 1, unlike k: the first of four slots asks for (4, 1), the last for
    // (4, 4).
    _AddText(std::to_string(SlotChance(slots, k + 1)) + "%",
             {at.x + kChanceAt.x, at.y + kChanceAt.y}, kChance);
  }
  _CreateMaterialIcons(places);
  _CreatePrice(XeLocalizedString("GOLD_USE"), target_.enchant_gold, kPriceCaptionAt.y,
               kPriceCoinAt);
  main_ = _MainButton("REINFORCEMENT_GO");
  // Off until something is chosen. _AfterPicker redraws the panel, and that is what switches it
  // on.
  main_->SetVisible(!chosen_.empty());
}

void EquipUpgradeWindow::_CreateChaos() {
  _AddFrame(window_file(), kPlainPanel, {frame_left(), 0});
  _CreateCommon("CHAOS_UPGRADE_TEXT", {});
  _CreateTargetIcons(true);
  std::vector<Point> places;
  // Three fixed places at 232, 360 and 488, whatever the piece's level.
  for (int k = 0; k < kChaosSlots; ++k) places.push_back({232 + 128 * k, kChaosSlotY});
  _CreateMaterialIcons(places);
  const MsgSetting& setting = Game().setting();
  // The harsher warning is tested first, so a piece past both limits shows only that one. If the
  // limits were 3 for a loss of levels and 6 for destruction, +4 would show the first and +6 the
  // second. _Main repeats this order for its question.
  if (target_.enchant_level >= setting.chaos_enchant_destroy_level) {
    _AddText(XeLocalizedString("CHAOS_DESTROY_WARN"), kWarningAt, kWarning);
  } else if (target_.enchant_level >= setting.chaos_enchant_down_level) {
    _AddText(XeLocalizedString("CHAOS_DOWN_WARN"), kWarningAt, kWarning);
  }
  _AddText(XeLocalizedString("CHAOS_CRYSTAL_USE"), {335, kPriceCaptionAt.y},
           kPriceCaption.Fitted({280, 40}));
  _AddFrame(menu_file(), kCrystalIcon, {370, 850});
  // The price of this panel is a number of crystals, so it is drawn with the crystal's icon and
  // not through _CreatePrice.
  _AddText(std::to_string(target_.enchant_chaos_crystal), kPriceAt, kPrice);
  main_ = _MainButton("REINFORCEMENT_GO");
  main_->SetVisible(!chosen_.empty());
}

// Serves both maximum panels; the tab tells them apart. For evolution it ends after the text, so
// that panel has no buttons of its own.
void EquipUpgradeWindow::_CreateMax() {
  const bool reinforce = tab_ == Tab::Reinforce;
  _AddFrame(window_file(), reinforce ? kReinforceMaxPanel : kEvolveMaxPanel, {frame_left(), 0});
  if (flag_file_) _AddFrame(flag_file_.get(), kFlag, kFlagAt);
  _AddText(EquipNameLine(target_), kNameAt, kName);
  _AddIcon(target_, target_.enchant_level, kCentreIconAt);
  if (!reinforce) {
    _AddText(XeLocalizedString("EVOLUTION_MAX_TEXT"), kMaxTextAt, kMaxText);
    return;
  }
  _AddText(XeLocalizedString("REINFORCEMENT_MAX_TEXT_N", text_table::kSmithy), kMaxTextAt,
           kMaxText);
  // A legend piece gets neither of the two buttons below; the tabs remain its only way on.
  if (target_.grade == g_api_constants.EQUIP_GRADE_LEGEND) return;
  const int y = frame_bottom() - kMainAbove;
  // Here the main button leads to evolution and the second one to refinement; _Main and _Second
  // rely on this.
  main_ =
      MakeButton(content(), {kScreenCenterX - kMoveButtonSpread, y},
                 XeLocalizedString("EVOLUTION_MOVE"), window_frames::kMediumButton, {.size = 23});
  second_ = MakeButton(content(), {kScreenCenterX + kMoveButtonSpread, y},
                       XeLocalizedString("REFINEMENT_MOVE", text_table::kSmithy),
                       window_frames::kMediumButton, {.size = 23});
}

// The material is either another piece or an evolution rock, and each has its own price, so both
// are listed. The chance is fixed at 100% and there is one slot, which matches what MaterialSlots
// gives at +5.
void EquipUpgradeWindow::_CreateEvolve() {
  _AddFrame(window_file(), kPlainPanel, {frame_left(), 0});
  _CreateCommon("EQUIP_EVOLUTION_TEXT", {});
  _CreateTargetIcons(false);
  const Point slot{360, kSlotY};
  _AddText(XeLocalizedString("SUCCESS_PER"), {slot.x, slot.y + 58}, kChanceText);
  _AddText("100%", {slot.x, slot.y + 88}, kChance);
  _CreateMaterialIcons({slot});
  _AddText(XeLocalizedString("USE_PLUSS5"), {210, 818}, kPriceCaption.Fitted({300, 32}));
  _AddFrame(window_file(), equip_frames::kCoin, {158, 867});
  _AddText(std::to_string(target_.evolution_gold), {180, 852}, kPrice);
  _AddText(XeLocalizedString("USE_EVOLUTION_ROCK"), {510, 818}, kPriceCaption.Fitted({300, 32}));
  _AddFrame(window_file(), equip_frames::kCoin, {458, 867});
  _AddText(std::to_string(target_.evolution_stone_gold), {480, 852}, kPrice);
  main_ = _MainButton("EVOLUTION_GO");
  main_->SetVisible(!chosen_.empty());
}

void EquipUpgradeWindow::_CreateRefused() {
  const bool evolve = tab_ == Tab::Evolve;
  const std::string_view smithy = text_table::kSmithy;
  _AddFrame(window_file(), kRefinePanel, {frame_left(), 0});
  _AddText(evolve ? XeLocalizedString("EQUIP_EVOLUTION_TEXT")
                  : XeLocalizedString("EQUIP_REFINEMENT_TEXT", smithy),
           kDescriptionAt, kDescription);
  _AddText(XeLocalizedString(kTabNames[static_cast<int>(tab_)]) + " " + XeLocalizedString("TARGET"),
           kTargetHeadingAt, kHeading);
  _AddText(EquipNameLine(target_), kNameAt, kName);
  _AddIcon(target_, target_.enchant_level, kCentreIconAt);
  _AddText(XeLocalizedString(evolve ? "EVOLUTION_NO" : "REFINEMENT_NO", smithy), kRefusedTitleAt,
           kRefusedTitle);
  // The reasons are tried in a fixed order, chaos before unique. What is left for the last case is
  // a piece that only lacks the enchant level.
  std::string reason;
  if (target_.is_chaos) {
    reason = XeLocalizedString(evolve ? "EVOLUTION_CHAOS_TEXT" : "REFINEMENT_CHAOS_TEXT");
  } else if (target_.is_unique) {
    reason = evolve ? XeLocalizedString("EVOLUTION_UNIQUE_TEXT")
                    : XeLocalizedString("REFINEMENT_UNIQUE_TEXT", smithy);
  } else {
    reason = evolve ? XeLocalizedString("EVOLUTION_NO_TEXT")
                    : XeLocalizedString("REFINEMENT_NO_TEXT", smithy);
  }
  _AddText(reason, kRefusedReasonAt, kRefusedReason);
  // The button is created only to be shown switched off; _Main ignores these panels as well.
  main_ = evolve ? _MainButton("EVOLUTION_GO") : _MainButton("REFINEMENT_GO", smithy);
  main_->SetVisible(false);
}

void EquipUpgradeWindow::_CreateRefine() {
  const std::string_view smithy = text_table::kSmithy;
  _AddFrame(window_file(), kRefinePanel, {frame_left(), 0});
  _AddText(XeLocalizedString("EQUIP_REFINEMENT_TEXT", smithy), kDescriptionAt, kDescription);
  _AddText(EquipNameLine(target_), kRefineNameAt, kRefineName);
  _AddIcon(target_, target_.enchant_level, kRefineIconAt);
  _AddText(EquipStatLine(target_), kRefineStatsAt, kRefineLine);
  for (int i = 0; const std::string& option : target_.option_desces) {
    // The step is added after use, so the options stand at 399, 457, 515 and so on.
    _AddText(option, {kRefineNameAt.x, kRefineOptionY + kRefineOptionStep * i++}, kRefineLine);
  }
  // An earlier refinement still waits for its choice. Only the button to that choice is offered
  // then, and the costs are left out because nothing new is bought.
  if (target_.has_refine_result) {
    _AddText(XeLocalizedString("EQUIP_REFINEMENT_RET_TEXT", smithy), kPendingTextAt,
             kMaxText.Fitted({560, 100}));
    second_ = _MainButton("RET_SEL");
    return;
  }
  auto icon = CreateItemIcon(stone_.type);
  sprites().AddSprite(content(), icon, BelowFrameTop(kStoneAt), {.z = 3});
  const int x = kStoneAt.x + 70;
  // Having exactly the amount is enough: with 10 needed, 10 is green and 9 is red. The count comes
  // from the last stone reply, the gold from the lord as the game knows him now.
  const bool stones = stone_.count >= target_.refine_need_stone;
  const bool gold = Game().lord().gold >= target_.refine_need_gold;
  const auto enough = [](bool ok) { return ok ? palette::kGreen : palette::kRed; };
  _AddText(stone_.name, {x, kStoneAt.y - 40}, kStoneLine);
  _AddText(XeLocalizedString("NEED") + " " + std::to_string(target_.refine_need_stone),
           {x, kStoneAt.y - 10}, kStoneLine);
  _AddText(XeLocalizedString("HAVE") + " " + std::to_string(stone_.count),
           {x + 180, kStoneAt.y - 10}, kStoneLine.Colored(enough(stones)));
  _AddText(XeLocalizedString("USE_GOLD") + " " + std::to_string(target_.refine_need_gold),
           {x, kStoneAt.y + 20}, kStoneLine.Colored(enough(gold)));
  main_ = _MainButton("REFINEMENT_GO", smithy);
  // Both have to be enough; the colours above show which one is short.
  main_->SetVisible(stones && gold);
}

// --- Input ---

int EquipUpgradeWindow::ProcLogic() {
  // While the window opens or closes no state is handled, so the gold check in Opening runs only
  // after the zoom has ended.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Opening: _CheckGold(); break;
    case State::Idle: _PollButtons(); break;
    case State::Picking:
      if (const auto picker = PollDialog(picker_)) _AfterPicker(*picker);
      break;
    case State::Confirming:
      if (const auto question = PollDialog(question_)) _AfterQuestion(*question);
      break;
    case State::Refining:
      if (const auto refine = PollDialog(refine_)) _AfterRefine(*refine);
      break;
    case State::ShowingResult:
      if (PollDialog(result_)) _AfterResult();
      break;
  }
  return 0;
}

// Once open: a reinforcement that the lord cannot pay for says so first.
void EquipUpgradeWindow::_CheckGold() {
  // Set before the early return, so that the check is made once and not on every poll.
  state_ = State::Idle;
  if (_Panel() != Panel::Reinforce || Game().lord().gold >= target_.enchant_gold) return;
  CreateWarningWindow(XeLocalizedString("NO_GOLD"));
}

void EquipUpgradeWindow::_PollButtons() {
  // The rest is one chain, so a poll acts on one button at most, with the tabs tried first.
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    _ChangeTab(static_cast<Tab>(*tab));
  } else if (Clicked(materials_)) {
    _OpenPicker();
  } else if (Clicked(main_)) {
    _Main();
  } else if (Clicked(second_)) {
    _Second();
  }
}

void EquipUpgradeWindow::_ChangeTab(Tab tab) {
  // A choice belongs to the panel it was made for: ids picked for reinforcement must not be sent
  // as evolution materials.
  chosen_.clear();
  crystals_.clear();
  // The switch waits for the reply, which sets tab_ and redraws. Until then the old tab stays
  // current. Later visits take the direct way below.
  if (tab == Tab::Refine && !stone_loaded_) return SendNet_StoneInfo();
  tab_ = tab;
  _CreatePanel();
}

void EquipUpgradeWindow::_OpenPicker() {
  if (_Panel() == Panel::ChaosReinforce) {
    picker_ =
        std::make_unique<StuffView>(parent(), StuffCrystals{.maximum = kChaosSlots}, z_order() + 1);
  } else {
    const bool evolve = tab_ == Tab::Evolve;
    picker_ =
        std::make_unique<StuffView>(parent(),
                                    StuffMaterials{.target = &target_,
                                                   .owned = &owned_,
                                                   .maximum = MaterialSlots(target_.enchant_level),
                                                   .evolution = evolve},
                                    z_order() + 1);
  }
  state_ = State::Picking;
}

void EquipUpgradeWindow::_AfterPicker(const StuffView& picker) {
  state_ = State::Idle;
  // An empty choice means that nothing was picked; the materials chosen before then stay as they
  // were.
  if (picker.choice().empty()) return;
  chosen_ = picker.choice();
  chosen_rocks_ = picker.is_rock();
  // Filled only for a chaos piece and emptied otherwise, because _CreateMaterialIcons takes a
  // non-empty list as the sign that chosen_ names items.
  crystals_ = _Panel() == Panel::ChaosReinforce ? picker.GetSelectItems() : std::vector<MsgItem>{};
  _CreatePanel();
}

void EquipUpgradeWindow::_Main() {
  switch (_Panel()) {
    case Panel::ReinforceMax: return _ChangeTab(Tab::Evolve);
    case Panel::Reinforce: {
      // Asks first when one of the chosen materials has itself been reinforced, since it will be
      // used up. A +0 and a +2 piece together raise the question; two +0 pieces are sent at once.
      const bool reinforced = std::ranges::any_of(owned_, [&](const MsgEquip& piece) {
        return piece.enchant_level > 0 && std::ranges::count(chosen_, piece.equip_id) > 0;
      });
      if (reinforced) return _Ask("EQUIP_WARNING_TEXT", {}, Pending::Reinforce);
      return SendNet_Enchant();
    }
    case Panel::ChaosReinforce: {
      const MsgSetting& setting = Game().setting();
      // Same limits and same order as the warnings on the panel. Below both there is nothing to
      // lose but the crystals, so the request goes out without a question.
      if (target_.enchant_level >= setting.chaos_enchant_destroy_level) {
        return _Ask("CHAOS_DESTROY_WARN", {}, Pending::ChaosReinforce);
      }
      if (target_.enchant_level >= setting.chaos_enchant_down_level) {
        return _Ask("CHAOS_DOWN_WARN", {}, Pending::ChaosReinforce);
      }
      return SendNet_EnchantChaos();
    }
    case Panel::Evolve: return SendNet_Evolute();
    // The question has to come before the refinement window opens, because that window sends its
    // request from its constructor.
    case Panel::Refine: return _Ask("REFINE_WARNING_TEXT", text_table::kSmithy, Pending::Refine);
    case Panel::EvolveMax:
    case Panel::EvolveRefused:
    case Panel::RefineRefused: return;
  }
}

void EquipUpgradeWindow::_Second() {
  // On this tab the button exists only while a result is waiting, and so needs no question. The
  // other panel that has one is the maximum of reinforcement, where it changes the tab.
  if (tab_ == Tab::Refine) return _OpenRefine();
  _ChangeTab(Tab::Refine);
}

// Keeps what to do after a yes in pending_, as the answer arrives in a later poll. Asking again
// overwrites it, so one question is open at a time.
void EquipUpgradeWindow::_Ask(const char* text, std::string_view table, Pending pending) {
  question_ = CreateSelectWindow(XeLocalizedString("WARNING"), XeLocalizedString(text, table));
  pending_ = pending;
  state_ = State::Confirming;
}

void EquipUpgradeWindow::_AfterQuestion(const SelectWindow& question) {
  state_ = State::Idle;
  if (!question.confirmed()) return;
  // Taken out and reset in one step, so an action that was confirmed runs once. After a no the
  // value stays, but nothing reads it before the next _Ask has set it anew.
  switch (std::exchange(pending_, Pending::None)) {
    case Pending::Reinforce: return SendNet_Enchant();
    case Pending::ChaosReinforce: return SendNet_EnchantChaos();
    case Pending::Refine: return _OpenRefine();
    case Pending::None: return;
  }
}

void EquipUpgradeWindow::_OpenRefine() {
  // Creating the window already starts the refinement on the server. The same call serves for a
  // new refinement and for one whose result still waits.
  refine_ = std::make_unique<EquipRefineWindow>(parent(), target_, z_order() + 1);
  state_ = State::Refining;
}

void EquipUpgradeWindow::_AfterRefine(const EquipRefineWindow& refine) {
  state_ = State::Idle;
  // Without a final piece from the server the smithy keeps its own and redraws nothing.
  if (!refine.updated()) return;
  target_ = refine.equip();
  changed_ = true;
  // Asked again although it was loaded before: the refinement has used stones, and the reply also
  // redraws the panel with the new piece.
  SendNet_StoneInfo();
}

void EquipUpgradeWindow::_AfterResult() {
  // The piece no longer exists, so there is no panel to return to.
  if (destroyed_) return CloseWindow();
  state_ = State::Idle;
  _CreatePanel();
}

// --- Results ---

void EquipUpgradeWindow::_ShowResult(bool success, const std::string& text,
                                     const MsgEquip* icon_of) {
  changed_ = true;
  result_ =
      std::make_unique<BonusWindow>(BonusPicture{.file = window_file(),
                                                 .frame = success ? kSuccessPopup : kFailurePopup,
                                                 .text_y = kResultTextY,
                                                 .fit = success ? Size{600, 90} : Size{600, 100}},
                                    text);
  if (icon_of)
    result_->AddSprite(CreateEquipIcon(*icon_of), {kScreenCenterX, ScreenHeight() / 2 + 10});
  state_ = State::ShowingResult;
  // After a destruction target_ still holds the lost piece, so the old picture is left alone until
  // the window closes.
  if (!destroyed_) _CreatePanel();
}

// Has to run while chosen_ still names what was sent. Rocks are items and never in owned_, so for
// them only the choice is cleared.
void EquipUpgradeWindow::_RemoveMaterials() {
  if (!chosen_rocks_) {
    std::erase_if(owned_, [&](const MsgEquip& piece) {
      return std::ranges::count(chosen_, piece.equip_id) > 0;
    });
  }
  chosen_.clear();
  chosen_rocks_ = false;
}

// A piece that nobody wears comes back without a hero, which must not become a blank hero.
void EquipUpgradeWindow::_ApplyHero(bool present, const MsgHero& hero) {
  if (present) Game().ChangeHeroModel(hero);
}

// --- The server ---

void EquipUpgradeWindow::SendNet_List() {
  SvNetAPI::Create().hero_equiplist(Await(&EquipUpgradeWindow::OnSuccess_List));
}

void EquipUpgradeWindow::OnSuccess_List(const MsgHeroEquiplistResponse& reply) {
  owned_.clear();
  // Keeps only pieces of the target's slot type, so a weapon is offered weapons as materials.
  std::ranges::copy_if(reply.equips, std::back_inserter(owned_), [&](const MsgEquip& piece) {
    return piece.type_equip_slot == target_.type_equip_slot;
  });
  _LoadStoneForFirstTab();
  _CreatePanel();
  OpenWindow();
  state_ = State::Opening;
}

void EquipUpgradeWindow::SendNet_StoneInfo() {
  SvNetAPI::Create().hero_refineequipinfo(Await(&EquipUpgradeWindow::OnSuccess_StoneInfo));
}

void EquipUpgradeWindow::OnSuccess_StoneInfo(const MsgHeroRefineequipinfoResponse& reply) {
  // Ends on the refinement tab whatever was shown before. That suits the three occasions for the
  // request: opening on the tab, changing to it, and coming back from a refinement.
  stone_ = reply.refine_stone;
  stone_loaded_ = true;
  tab_ = Tab::Refine;
  _CreatePanel();
}

void EquipUpgradeWindow::SendNet_Enchant() {
  SvNetAPI::Create().hero_enchantequip(
      {.equip_id = target_.equip_id, .ingredient_equip_ids = chosen_},
      Await(&EquipUpgradeWindow::OnSuccess_Enchant));
}

void EquipUpgradeWindow::OnSuccess_Enchant(const MsgHeroEnchantequipResponse& reply) {
  const int gold = target_.enchant_gold;  // The price paid, from before the reply.
  // Done on failure too: the materials are gone either way, and only the piece itself survives.
  _RemoveMaterials();
  _ApplyHero(reply.is_set.hero, reply.hero);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // Replaced before the text is built, so the popup names the piece as it is now. No test for a
  // missing piece is made here, unlike in the chaos reply.
  target_ = reply.target_equip;
  const std::string text = EquipNameLine(target_) + "\n" +
                           Spaced({XeLocalizedString("REINFORCEMENT"),
                                   XeLocalizedString(reply.is_succeed ? "SUCCESS" : "FAIL")});
  if (reply.is_succeed) AnalysisEquip("UPGRADE", target_);
  AnalysisUseRes("EQUIP_ENCHANT", gold, 0, 0);
  _ShowResult(reply.is_succeed, text, reply.is_succeed ? &target_ : nullptr);
}

// Sends the type of each crystal in crystals_, the items that the picker handed over with the
// choice.
void EquipUpgradeWindow::SendNet_EnchantChaos() {
  std::vector<std::string> crystals;
  for (const MsgItem& crystal : crystals_) crystals.push_back(crystal.type);
  SvNetAPI::Create().hero_enchantchaosequip(
      {.equip_id = target_.equip_id, .ingredient_item_ids = crystals},
      Await(&EquipUpgradeWindow::OnSuccess_EnchantChaos));
}

void EquipUpgradeWindow::OnSuccess_EnchantChaos(const MsgHeroEnchantchaosequipResponse& reply) {
  // A copy, because the texts below need the old name and level after target_ has been replaced.
  const MsgEquip before = target_;
  crystals_.clear();
  chosen_.clear();
  _ApplyHero(reply.is_set.hero, reply.hero);
  const std::string reinforcement = XeLocalizedString("REINFORCEMENT");
  // A reply without the piece means that it was destroyed. target_ is not touched, and the flag
  // makes _AfterResult close the window.
  if (!reply.is_set.target_equip) {
    destroyed_ = true;
    const std::string text =
        StringFormat("%s %s(%s)", before.prefix, before.name, XeLocalizedString(before.grade)) +
        " " + Spaced({reinforcement, XeLocalizedString("FAIL")}) + "\n" +
        XeLocalizedString("EQUIP_BROKEN");
    return _ShowResult(false, text, nullptr);
  }
  target_ = reply.target_equip;
  if (reply.is_succeed) {
    AnalysisEquip("UPGRADE", target_);
    return _ShowResult(
        true, EquipNameLine(target_) + "\n" + Spaced({reinforcement, XeLocalizedString("SUCCESS")}),
        &target_);
  }
  // The piece survived a failure. A drop from +7 to +5 gives the text the numbers 2 and 5; a piece
  // that is back at 0 gets a text of its own.
  const int level = target_.enchant_level;
  const std::string loss =
      level > 0 ? StringFormat(XeLocalizedString("EQUIP_DOWN"), before.enchant_level - level, level)
                : XeLocalizedString("EQUIP_INIT");
  _ShowResult(false,
              EquipNameLine(target_) + " " + Spaced({reinforcement, XeLocalizedString("FAIL")}) +
                  "\n" + loss,
              nullptr);
}

void EquipUpgradeWindow::SendNet_Evolute() {
  // chosen_rocks_ decides which of the two lists receives chosen_; the other stays empty, so the
  // server can tell a rock from a piece.
  MsgHeroEvoluteequipRequest request;
  request.equip_id = target_.equip_id;
  (chosen_rocks_ ? request.ingredient_item_ids : request.ingredient_equip_ids) = chosen_;
  SvNetAPI::Create().hero_evoluteequip(request, Await(&EquipUpgradeWindow::OnSuccess_Evolute));
}

void EquipUpgradeWindow::OnSuccess_Evolute(const MsgHeroEvoluteequipResponse& reply) {
  const int gold = target_.evolution_gold;
  _RemoveMaterials();
  _ApplyHero(reply.is_set.hero, reply.hero);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // Comes before the texts and the record, so that they carry the evolved piece. This reply has no
  // branch for failure, in line with the 100% on the panel.
  target_ = reply.target_equip;
  AnalysisEquip("EVOLUTION", target_);
  AnalysisUseRes("EQUIP_EVOLUTION", gold, 0, 0);
  _ShowResult(true,
              EquipNameLine(target_) + "\n" +
                  Spaced({XeLocalizedString("EVOLUTION"), XeLocalizedString("SUCCESS")}),
              &target_);
}
