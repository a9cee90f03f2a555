/*
 * Shows one party for one slot of a conquest fort, either to be chosen from the player's heroes or
 * to be looked at. The constructor sends a request; its reply fills candidates_ and places_,
 * builds the picture and opens the window, so the buttons and labels exist only after that.
 * Whoever changes places_ then calls _ShowSlots, which redraws the cards and the totals together.
 * ProcLogic is polled by the owner and lets state_ decide whether the window's own buttons, the
 * detail page or a dialog gets the input. Replies that change the conquest are written into fort_
 * and ctf_ before the window closes.
 */
#include "Conquest/ConquestHeroSelView.h"

#include <algorithm>

#include "Battle/TacticRow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Conquest/ConquestPartyRules.h"
#include "Hero/PartyFace.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr int kWindowRow = 68;  // Its frame is the view's number.
constexpr Frame kCursor{34, 1};
constexpr int kCursorZ = 10;  // Under the places' cards, whose edges it frames.
constexpr Frame kTacticMarker{16, 6};

// From the frame's top-left corner: the middle of each place's card. A place is touched in a box
// whose corner stands 54 left of and above it.
constexpr Point kSlots[kPartySlots] = {{223, 210}, {475, 210}, {97, 260}, {349, 260}, {601, 260}};
// The same columns as kSlots with the rows turned over: places 0 and 1 stand 50 below the other
// three instead of 50 above them. Drawing, cursor and touch must all pick the same table for a
// view type.
constexpr Point kEnemySlots[kPartySlots] = {
    {223, 294}, {475, 294}, {97, 244}, {349, 244}, {601, 244}};
// This and kCursorAt are offsets from the middle of a place's card, not from the frame's corner.
constexpr Point kSlotNumber{-8, -76};
constexpr Point kCursorAt{6, 5};
constexpr Point kHeader{40, 100};
constexpr Point kSiegeCount{660, 100};
constexpr Point kTotals{40, 318};
constexpr int kStripRunOn = 500;  // The strip scrolls on this far past its last card.
constexpr int kTotalsPitch = 320;
constexpr int kSortY = 385;
// Used as they are, without the frame's corner added, while the height is counted from
// frame_top().
constexpr int kSortButtonsX[] = {170, 340, 530};
constexpr int kStripTop = 417;
constexpr int kStripLeft = 50;
constexpr int kStripInset = 100;   // Narrower than the frame by so much.
constexpr int kStripHeight = 175;  // Its scroll bar runs along its foot, above the hero's name.
constexpr int kCardBoxDrop = 30;
constexpr Point kInfoCorner{20, 600};
// Higher than kInfoCorner by 200, since a party that is only viewed has no sort buttons above its
// panel.
constexpr Point kViewInfoCorner{20, 400};
constexpr int kPairOffset = 160;  // Of OK and the withdrawal, either side of the middle.
// The tactics on offer, and what the chosen one is and costs.
constexpr int kTacticsMiddleY = 726;
constexpr Point kTacticName{40, 792};
constexpr Point kTacticEffect{40, 836};
constexpr Point kTacticDesc{40, 872};
constexpr Point kRuneIcon{548, 776};
constexpr Point kTacticPrice{594, 792};
constexpr Point kBuyAt{572, 885};
// A party's own tactics, in a row.
constexpr Point kHeldTactics{40, 502};
// A held tactic's name starts 104 into its cell and is fitted to 110, so it ends at 214, inside
// the pitch of 220. Widen one with the other.
constexpr int kHeldPitch = 220;
constexpr Point kHeldName{104, 48};

// Starting at 40 and fitted to 490, the name ends at 530, short of the rune icon's 548.
constexpr TextStyle kTacticNameText{.size = 31, .fit = {490, 40}};
// The effect and the description end short of the buy button beside them.
constexpr TextStyle kTacticEffectText{.size = 23, .color = palette::kYellow, .fit = {430, 30}};
constexpr TextStyle kTacticDescText{.size = 21, .color = {217, 198, 173}, .fit = {430, 62}};
constexpr TextStyle kPriceText{.size = 25, .fit = {90, 32}};
constexpr TextStyle kHeldNameText{.size = 23, .fit = {110, 60}};
constexpr TextStyle kNoTacticsText{.size = 23, .color = {217, 198, 173}};

constexpr TextStyle kHeaderText{.size = 25, .color = palette::kOrange, .fit = {360, 32}};
constexpr TextStyle kSiegeText{
    .size = 23, .color = {0, 150, 255}, .align = Align::Right, .fit = {260, 30}};
constexpr TextStyle kSlotNumberText{.size = 23, .color = {108, 88, 69}, .align = Align::Center};
constexpr TextStyle kTotalsText{.size = 23, .fit = {300, 32}};
constexpr CaptionStyle kSortCaption{.size = 23};

// What the picker's requests do when refused: the heroes' list and the party's own close the
// window, as does a party refused on sending; a withdrawal refused leaves it as it was. A failed
// transfer of any of them is the request object's, back to the title.
constexpr AwaitOptions kOpening{.refusal = OnRefusal::Close};

const char* TitleOf(HERO_CONQUEST_VIEW_TYPE type) {
  switch (type) {
    case HERO_CONQUEST_VIEW_TYPE::Empty: return "BATTLE_SEL_VIEW";
    case HERO_CONQUEST_VIEW_TYPE::Own:
    case HERO_CONQUEST_VIEW_TYPE::Ally: return "BATTLE_SEL_VIEW_CONFIRM";
    case HERO_CONQUEST_VIEW_TYPE::Enemy: return "BATTLE_SEL_VIEW_CONFIRM_ENEMY";
  }
  // Reached by a value the switch does not name. As there is no default, a compiler's switch
  // warning can still report an enumerator added later.
  return "BATTLE_SEL_VIEW";
}

}  // namespace

ConquestHeroSelView::ConquestHeroSelView(engine::Node* parent, int z, HERO_CONQUEST_VIEW_TYPE type,
                                         MsgCtf& ctf, const MsgCtfFortMember* member, MsgFort& fort,
                                         int slot)
    : type_(type), ctf_(ctf), fort_(fort), fort_id_(fort.id), slot_(slot) {
  // The enumerator's numeric value chooses the window's picture, so renumbering
  // HERO_CONQUEST_VIEW_TYPE changes the art.
  Init(parent, {kWindowRow, static_cast<int>(type)}, z);
  CreateTitle(XeLocalizedString(TitleOf(type)));
  // The null test also protects the dereference below: with no member to show, the heroes are
  // loaded instead.
  if (picks() || !member) {
    SendNet_Heroes();
  } else {
    SendNet_Party(*member);
  }
}

// Defined here because the unique_ptr members need the complete types of the strip, the tactic row
// and the rune shop to delete them.
ConquestHeroSelView::~ConquestHeroSelView() = default;

// ---- Loading ----

void ConquestHeroSelView::SendNet_Heroes() {
  SvNetAPI::Create().hero_index({}, Await(&ConquestHeroSelView::OnSuccess_Heroes, kOpening));
}

void ConquestHeroSelView::OnSuccess_Heroes(const MsgHeroIndexResponse& reply) {
  // The reply goes into the game's heroes first, because the next line takes pointers to them.
  // Busy heroes are taken too and stay on the strip; SelectCard refuses those that cannot be used.
  SvPacketAdapter::ConvertPacket(reply, false);
  for (HeroModel& hero : Game().heroes()) candidates_.push_back(&hero);
  // Must come before the rest: SetRecommend ends by showing or hiding ok_, and CreateTactics does
  // the same to buy_.
  CreateViewBase();
  strip_ = std::make_unique<PartyStrip>(
      content(), frame(),
      PartyStrip::Layout{.band_top = kStripTop,
                         .band_height = kStripHeight,
                         .band_left = kStripLeft,
                         .band_width = frame().width - kStripInset,
                         .card_box_drop = kCardBoxDrop,
                         .places = kSlots,
                         .builds_all_at_once = true,
                         .run_on = kStripRunOn},
      candidates_, places_.slots(), static_cast<PartyStrip::Owner&>(*this));
  // Attack is the first order shown. The strip was given candidates_ when it was made, so after a
  // sort a Build without arguments is enough to show the new order.
  SortConquestHeroes(candidates_, false);
  strip_->Build();
  SetRecommend();
  CreateTactics();
  OpenWindow();
}

void ConquestHeroSelView::SendNet_Party(const MsgCtfFortMember& member) {
  SvNetAPI::Create().legion_ctffortparty(
      {.fort_id = fort_id_, .legion_id = member.member.legion_id, .slot_id = member.slot_id},
      Await(&ConquestHeroSelView::OnSuccess_Party, kOpening));
}

// A party that is only looked at keeps its own places: nothing is chosen for it.
void ConquestHeroSelView::OnSuccess_Party(const MsgLegionCtffortpartyResponse& reply) {
  party_ = reply.target_party;
  // Looking at a party also refreshes both sides' members and the map's list of forts, so these
  // hold the reply's state even if the player changes nothing.
  fort_.ally_members = reply.ally_members;
  fort_.enemy_members = reply.enemy_members;
  ctf_.fort_simples = reply.fort_simples;
  for (const MsgHero& hero : party_.heroes) party_heroes_.emplace_back(hero);
  // Pointers are taken in a second loop, once party_heroes_ is complete, so that no later addition
  // can move a hero already pointed to.
  for (HeroModel& hero : party_heroes_) candidates_.push_back(&hero);
  // Needs party_ filled, since the header is written from its lord and its siege count.
  CreateViewBase();
  const PartySlots placed = PlaceConquestParty(party_heroes_, party_.party_slot_ids);
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (placed[slot]) places_.Put(slot, *placed[slot]);
  }
  // The cursor and the panel start at the first manned place: with heroes in places 1 and 3, at 1.
  // A party without heroes gets no panel.
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!places_.at(slot)) continue;
    MoveCursor(slot);
    _ShowInfo(*places_.at(slot));
    break;
  }
  _ShowSlots();
  // Tactics are listed for the player's own party alone, not for an ally's or an enemy's.
  if (type_ == HERO_CONQUEST_VIEW_TYPE::Own) CreateTacticsHave();
  OpenWindow();
}

// ---- The picture ----

void ConquestHeroSelView::CreateViewBase() {
  CreateViewPartyInfo();
  const bool enemy = type_ == HERO_CONQUEST_VIEW_TYPE::Enemy;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    _CreateText(std::to_string(slot + 1), (enemy ? kEnemySlots : kSlots)[slot] + kSlotNumber,
                kSlotNumberText);
  }
  // Made without a position; MoveCursor gives it one, so a loader has to call that after this.
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = kCursorZ});
  // The withdrawal is offered only for the player's own party and only in the setup phase. Then OK
  // moves 160 right of the middle and the withdrawal stands 160 left of it; otherwise OK stands
  // alone in the middle.
  const bool own_in_setup =
      type_ == HERO_CONQUEST_VIEW_TYPE::Own && ctf_.battle_phase == g_api_constants.CTF_PHASE_SETUP;
  ok_ = MakeButton(content(), ButtonSpot(kScreenCenterX + (own_in_setup ? kPairOffset : 0)),
                   XeLocalizedString("OK"),
                   picks() ? ButtonFrames{12, 4, 5} : window_frames::kPlainButton);
  if (own_in_setup) {
    retreat_ = MakeButton(content(), ButtonSpot(kScreenCenterX - kPairOffset),
                          XeLocalizedString("RETREAT", text_table::kConquest),
                          window_frames::kRetreatButton);
  }
  // Sorting, the recommended party and buying belong to choosing, so a viewed party's picture ends
  // here.
  if (!picks()) return;
  const int y = frame_top() + kSortY;
  sort_attack_ = MakeButton(content(), {kSortButtonsX[0], y}, XeLocalizedString("ATK"),
                            window_frames::kSmallButton, kSortCaption);
  sort_hp_ = MakeButton(content(), {kSortButtonsX[1], y}, XeLocalizedString("HP"),
                        window_frames::kSmallButton, kSortCaption);
  auto_sort_ = MakeButton(content(), {kSortButtonsX[2], y}, XeLocalizedString("AUTO_SORT"),
                          window_frames::kSmallButton, kSortCaption);
  buy_ = MakeButton(content(), frame().corner() + kBuyAt, XeLocalizedString("BUY"),
                    window_frames::kBuyButton, {.size = 25});
}

void ConquestHeroSelView::CreateViewPartyInfo() {
  // While choosing, party_ has not been loaded, so the name and level come from the player's own
  // lord.
  if (picks()) {
    const LordModel& lord = Game().lord();
    _CreateText(LevelAndName(lord.level, lord.name), kHeader, kHeaderText);
    return;
  }
  _CreateText(LevelAndName(party_.lord.level, party_.lord.name), kHeader, kHeaderText);
  _CreateText(StringFormat(XeLocalizedString("SIEGE_DEVELOP_CNT", text_table::kConquest),
                           party_.dev_siege_count),
              kSiegeCount, kSiegeText);
}

void ConquestHeroSelView::WriteUnderCard(engine::Sprite& holder, Point under,
                                         const HeroModel& hero) const {
  WriteHeroStanding(holder, under, hero, IsConquestBusy(hero));
}

// The same test as in SelectCard; keep the two alike, or what the strip is told will differ from
// what a tap does.
bool ConquestHeroSelView::MayCarry(const HeroModel& hero) const { return IsConquestUsable(hero); }

// To be called after any change of the places. The argument names the place just filled, if there
// is one; it is handed on to the card drawing.
void ConquestHeroSelView::_ShowSlots(std::optional<int> entering) {
  const auto& places = type_ == HERO_CONQUEST_VIEW_TYPE::Enemy ? kEnemySlots : kSlots;
  ShowPartySlotCards(content(), window_file(), frame().corner(), places, places_.slots(), entering,
                     slot_cards_);
  SetBattleInfo();
}

// The totals of the party as it stands; when choosing, OK only once it has a hero.
void ConquestHeroSelView::SetBattleInfo() {
  const PartyTotals totals = TotalsOf(places_.slots());
  totals_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  WritePartyTotals(totals_.get(), totals, frame().corner() + kTotals, kTotalsPitch, kTotalsText);
  // When viewing, OK is the way out and stays visible whatever the totals are.
  if (picks()) ok_->SetVisible(totals.placed > 0);
}

void ConquestHeroSelView::_ShowInfo(const HeroModel& hero) {
  auto panel = CreatePartyInfo(hero);
  LayerAddSprite(content(), panel, frame().corner() + (picks() ? kInfoCorner : kViewInfoCorner), 6);
  info_ = panel;
}

void ConquestHeroSelView::SetRecommend() {
  // The old party is cleared first, so that none of its heroes stays beside the recommended ones.
  places_.TakeOutAll();
  for (const HeroSlot& chosen : RecommendConquestParty(candidates_)) {
    // The recommendation names heroes by id; an id the game does not know leaves its place empty.
    if (HeroModel* hero = Game().GetHero(chosen.hero_id)) places_.Put(chosen.slot, *hero);
  }
  // The whole strip is rebuilt because several heroes may have entered or left the party, whereas
  // SelectCard redraws a single card.
  strip_->Build();
  MoveCursor(NextCursor(places_.slots(), kPartySlots - 1, max_count()));
  _ShowSlots();
}

void ConquestHeroSelView::_Sort(bool by_hp) {
  // Only the order of the pointers changes, so the chosen party and its places are untouched.
  SortConquestHeroes(candidates_, by_hp);
  strip_->Build();
}

// ---- The tactics ----

void ConquestHeroSelView::CreateTactics() {
  const std::vector<MsgTactic>& tactics = Game().setting().ctf_tactics;
  tactic_row_ = std::make_unique<TacticRow>(content(), frame_top() + kTacticsMiddleY, window_file(),
                                            kTacticMarker, 10);
  // The row is made even for an empty list, because _PollIdle asks it for presses without a test.
  tactic_row_->Build(tactics);
  buy_->SetVisible(!tactics.empty());
  if (tactics.empty()) return;
  LayerAddSprite(content(), menu_file(), menu_frames::kRuneIcon, frame().corner() + kRuneIcon,
                 {.z = 6});
  SelectTactics(0);
}

void ConquestHeroSelView::SelectTactics(int index) {
  const std::vector<MsgTactic>& tactics = Game().setting().ctf_tactics;
  // With three tactics, 0 to 2 pass and 3 is ignored, leaving the former choice, its marker and
  // its text in place.
  if (index < 0 || index >= std::ssize(tactics)) return;
  tactic_ = index;
  tactic_row_->Select(index);
  const MsgTactic& tactic = tactics[index];
  tactic_info_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  engine::Node* info = tactic_info_.get();
  CreateSvLabelEx(info, tactic.name, frame().corner() + kTacticName, kTacticNameText);
  CreateSvLabelEx(info, tactic.effect, frame().corner() + kTacticEffect, kTacticEffectText);
  CreateSvLabelEx(info, tactic.desc, frame().corner() + kTacticDesc, kTacticDescText);
  CreateSvLabelEx(info, SZ_NumberChangeCommain(tactic.need_rune), frame().corner() + kTacticPrice,
                  kPriceText);
}

// The party's own tactics that are the conquest's; the others are not shown.
void ConquestHeroSelView::CreateTacticsHave() {
  tactics_held_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  engine::Node* held = tactics_held_.get();
  int shown = 0;
  for (const std::string& id : party_.tactic_ids) {
    const auto& tactics = Game().setting().ctf_tactics;
    const auto tactic = std::ranges::find(tactics, id, &MsgTactic::type_tactic);
    if (tactic == tactics.end()) continue;
    // The counter rises only for tactics that are shown, so a skipped one leaves no gap: of three
    // ids with the second unknown, the others stand at 40 and 260.
    const Point at = frame().corner() + kHeldTactics + Point(kHeldPitch * shown++, 0);
    LayerAddSprite(held, CreateIconPicture(SvPathGetter::Get()->GetTacticsIcon(id)), at);
    CreateSvLabelEx(held, tactic->name, at + kHeldName, kHeldNameText);
  }
  // Covers both a party without tactics and one whose tactics are all of other kinds.
  if (shown == 0) {
    CreateSvLabelEx(held, XeLocalizedString("NO_TACTICS", text_table::kConquest),
                    frame().corner() + kHeldTactics, kNoTacticsText);
  }
}

// The question names the tactic and its price, so that nothing is bought unseen.
void ConquestHeroSelView::CreateBoosterBuyWindow() {
  const std::vector<MsgTactic>& tactics = Game().setting().ctf_tactics;
  // Also catches an empty list, where no index is valid.
  if (tactic_ < 0 || tactic_ >= std::ssize(tactics)) return;
  const MsgTactic& tactic = tactics[tactic_];
  // confirm_ serves this question and the withdrawal's; state_ alone tells ProcLogic which one is
  // being answered.
  confirm_ = CreateSelectWindow(
      XeLocalizedString("BUY"),
      StringFormat(XeLocalizedString("CONQUEST_BOOSTER_BUY", text_table::kConquest), tactic.name,
                   tactic.need_rune));
  confirm_->SetBtnText(XeLocalizedString("BUY"), SelectResult::Right);
  state_ = State::AskingToBuy;
}

// Without the runes, the way to them instead.
void ConquestHeroSelView::SendNet_Booster() {
  const std::vector<MsgTactic>& tactics = Game().setting().ctf_tactics;
  if (tactic_ >= std::ssize(tactics)) return;
  const MsgTactic& tactic = tactics[tactic_];
  const int runes = Game().lord().rune;
  // Exactly enough runes is enough. With a price of 50 and 30 runes held, the shop opens for the
  // missing 20. Closing it leads back to Idle, so the player has to press the buy button again.
  if (runes < tactic.need_rune) {
    rune_shop_ = std::make_unique<RuneBuyWindow>(parent(), tactic.need_rune - runes, z_order() + 1);
    state_ = State::ShortOfRunes;
    return;
  }
  // Kept from the moment of sending, so that OnSuccess_Booster reports the price that was asked
  // for.
  paid_runes_ = tactic.need_rune;
  // Sent without kOpening, like the withdrawal, so a refusal does not cost the player the party he
  // is putting together.
  SvNetAPI::Create().item_buytactic({.type_tactic = tactic.type_tactic, .amount = 1},
                                    Await(&ConquestHeroSelView::OnSuccess_Booster));
}

void ConquestHeroSelView::OnSuccess_Booster(const MsgItemBuytacticResponse& reply) {
  // The lord is updated first, as the next purchase compares its price with his runes.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // The row is rebuilt from the settings and the marker put back on the same tactic. Its name,
  // text and price stand on tactic_info_, which needs no redrawing.
  tactic_row_->Build(Game().setting().ctf_tactics);
  tactic_row_->Select(tactic_);
  AnalysisUseRune("TACTICS", paid_runes_);
}

// ---- Input ----

int ConquestHeroSelView::ProcLogic() {
  // During a transition no input is taken, and the return value tells the owner whether the window
  // has closed. In ordinary frames it is 0.
  if (ProcTransition()) return IsClosed();
  // result_ goes from 0 to 1 in the first ordinary frame and to 2 in _Close.
  if (result_ == 0) result_ = 1;
  switch (state_) {
    case State::Idle: picks() ? _PollIdle() : _PollView(); break;
    case State::DetailPage:
      if (page_.Poll()) state_ = State::Idle;
      break;
    case State::ConfirmingRetreat:
      if (const auto answer = PollDialog(confirm_)) {
        state_ = State::Idle;
        if (answer->confirmed()) SendNet_Retreat();
      }
      break;
    case State::AskingToBuy:
      if (const auto answer = PollDialog(confirm_)) {
        // Back to Idle before sending, not after: SendNet_Booster may set ShortOfRunes, which a
        // later assignment would overwrite, leaving the shop unpolled.
        state_ = State::Idle;
        if (answer->confirmed()) SendNet_Booster();
      }
      break;
    case State::ShortOfRunes:
      if (PollDialog(rune_shop_)) state_ = State::Idle;
      break;
  }
  // The strip moves on in every state, so the panel follows its focused hero even behind a dialog.
  // Its touches are polled in _PollIdle alone.
  if (picks() && strip_) {
    if (const auto focused = strip_->Update()) _ShowInfo(*candidates_[*focused]);
  }
  return 0;
}

void ConquestHeroSelView::_PollIdle() {
  // Each press returns at once, so a frame carries out one action at most, and the strip gets the
  // touch only when no button took it.
  if (Clicked(sort_attack_)) return _Sort(false);
  if (Clicked(sort_hp_)) return _Sort(true);
  if (Clicked(auto_sort_)) return SetRecommend();
  if (Clicked(buy_)) return CreateBoosterBuyWindow();
  if (const auto tactic = tactic_row_->Pressed()) return SelectTactics(*tactic);
  if (TouchExit()) return _Close();
  // Compares with a party of empty places, so that a request without heroes is not sent, whatever
  // the button's visibility.
  if (places_.slots() != PartySlots{} && ok_->Clicked()) return SendNet_Set();
  strip_->PollTouch();
}

// A tap on the place of the cursor opens its hero; on another, the cursor goes there.
void ConquestHeroSelView::_PollView() {
  if (TouchExit() || Clicked(ok_)) return _Close();
  if (Clicked(retreat_)) {
    confirm_ = CreateSelectWindow(XeLocalizedString("RETREAT", text_table::kConquest),
                                  XeLocalizedString("RETREAT_TEXT", text_table::kConquest),
                                  {.text_size = 27});
    state_ = State::ConfirmingRetreat;
    return;
  }
  const auto& places = type_ == HERO_CONQUEST_VIEW_TYPE::Enemy ? kEnemySlots : kSlots;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    HeroModel* hero = places_.at(slot);
    const Rect box = PartyPlaceBox(frame().corner() + places[slot]);
    // An empty place does not answer, and a tap counts when the finger is lifted. With the cursor
    // on place 0, a first tap on place 2 moves it there and shows that hero; a second opens his
    // page.
    if (!hero || !PolledTouch().TouchHit(box, TOUCH_TYPE::Released)) continue;
    if (slot == places_.cursor()) return _OpenDetail(*hero);
    MoveCursor(slot);
    return _ShowInfo(*hero);
  }
}

void ConquestHeroSelView::MoveCursor(int slot) {
  places_.SetCursor(slot);
  const auto& places = type_ == HERO_CONQUEST_VIEW_TYPE::Enemy ? kEnemySlots : kSlots;
  if (cursor_sprite_) {
    // For the player's own place 0 this is 223 + 6 and 210 + 5, so 229 and 215 from the frame's
    // corner.
    cursor_sprite_->SetPosition(ToEngine(frame().corner() + places[slot] + kCursorAt));
  }
}

void ConquestHeroSelView::SelectCard(int index, bool tapped) {
  HeroModel* hero = candidates_[index];
  // The index follows the current sort order of candidates_. An unusable hero is turned away
  // before the sound, so the tap has no effect at all.
  if (!IsConquestUsable(*hero)) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  const std::optional<int> slot = places_.Toggle(*hero, tapped, max_count());
  if (slot) strip_->Rebuild(*hero, true);
  // Toggle may have moved the cursor within places_; this brings the picture of it along.
  MoveCursor(places_.cursor());
  _ShowSlots(slot);
}

void ConquestHeroSelView::RemoveFromSlot(int slot) {
  places_.TakeOut(slot);
  // The cursor goes to the place just emptied.
  MoveCursor(slot);
  _ShowSlots();
}

void ConquestHeroSelView::_OpenDetail(HeroModel& hero) {
  page_.Open(content(), parent(), z_order(), hero,
             {.buttons = picks() ? VIEW_BTN_OWNER : VIEW_BTN_READONLY});
  state_ = State::DetailPage;
}

void ConquestHeroSelView::_Close() {
  // Set before closing, since from then on ProcLogic is busy with the transition.
  result_ = 2;
  CloseWindow();
}

// ---- Sending ----

void ConquestHeroSelView::SendNet_Set() {
  // slot_id is the party's slot in the fort, while party_slot_ids are the heroes' places within
  // the party.
  MsgLegionSetctfpartyRequest request{.fort_id = fort_id_, .slot_id = slot_};
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!places_.at(slot)) continue;
    // The two lists run in parallel and leave out empty places: heroes in places 0 and 3 send two
    // ids with the places 0 and 3. Always add to both.
    request.hero_ids.push_back(places_.at(slot)->id);
    request.party_slot_ids.push_back(slot);
  }
  SvNetAPI::Create().legion_setctfparty(request,
                                        Await(&ConquestHeroSelView::OnSuccess_Set, kOpening));
}

void ConquestHeroSelView::OnSuccess_Set(const MsgLegionSetctfpartyResponse& reply) {
  // The fort and the conquest are brought up to date before the window closes, so they already
  // hold the new party by the time the owner sees it closed.
  SvPacketAdapter::ConvertPacket(reply.fort, fort_);
  SvPacketAdapter::ConvertPacket(reply.ctf, ctf_);
  SvPacketAdapter::ConvertPacket(reply);
  _Close();
}

void ConquestHeroSelView::SendNet_Retreat() {
  SvNetAPI::Create().legion_retreatctfparty({.fort_id = fort_id_, .slot_id = slot_},
                                            Await(&ConquestHeroSelView::OnSuccess_Retreat));
}

// The lord of this reply is not taken: the fort window takes it from its own.
void ConquestHeroSelView::OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply.fort, fort_);
  SvPacketAdapter::ConvertPacket(reply.ctf, ctf_);
  SvPacketAdapter::ConvertPacket(reply);
  _Close();
}
