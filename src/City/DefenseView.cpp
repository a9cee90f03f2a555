/*
 * Asks the server for the defending party, builds the view from the reply and opens it then.
 * ProcLogic runs a small state machine: Idle polls the buttons and tactics, and the other states
 * each poll one child window, whose end leads back to Idle or, from the purchase question, to the
 * rune shop. Two parts are drawn separately: ViewInit rebuilds buttons, labels and the hero panel
 * from slots_, while CreateTacticsIcon rebuilds icons, counts and touch areas from the tactic
 * list. selected_ ties the cursor, the texts and the purchase to one tactic.
 */
#include "City/DefenseView.h"

#include <algorithm>
#include <span>

#include "Battle/TacticRow.h"
#include "City/CityWindowVisitorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/StandardPopups.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

// Of the common window file.
constexpr Frame kFrame{65, 2};
constexpr Frame kPanel{65, 3};
constexpr Frame kPanelOverlay{65, 4};
constexpr Frame kCursor{16, 3};
constexpr ButtonFrames kBuyButton{10, 0, 1};
constexpr ButtonFrames kButton{12, 0, 1};
// Of the common menu file.
constexpr Frame kRuneIcon{0, 2};
constexpr ButtonFrames kInfoButton{32, 0, 1};
constexpr Frame kStar{6, 4};

constexpr int kIconSize = 96;
constexpr int kPickerZ = 1;

// From the frame's top; across the screen.
namespace layout {
constexpr Point kBuy{565, 805};
constexpr Point kTacticsCaption{60, 520};
constexpr int kTacticsMiddle = 425;  // Less half a place for each tactic.
constexpr int kTacticStep = 130;
constexpr int kTacticY = 622;
constexpr Size kTacticTouch{106, 106};
constexpr Point kBoosterCount{66, 74};  // From the icon's top-left corner, to the first digit.
constexpr Point kRuneIcon{515, 744};
constexpr Point kRunes{545, 745};
constexpr Point kName{100, 700};
constexpr Point kDescription{90, 790};
constexpr Point kEffect{90, 740};
constexpr Point kNoHero{kScreenCenterX, 200};
constexpr Point kInfoText{kScreenCenterX, 270};
constexpr Point kChoose{kScreenCenterX, 436};
constexpr int kButtonsAboveBottom = 80;
constexpr int kScoutAloneX = kScreenCenterX;
constexpr int kScoutX = 200;
constexpr int kChangeX = 520;
constexpr Point kInfo{80, 160};
constexpr Point kPanel{42, 120};
// On the panel, from its bottom-left corner, y up.
constexpr int kCardFoot = 4;
constexpr int kCardShift = -32;
constexpr int kLabelShift = -36;
constexpr int kLabelY = 35;
constexpr int kLabelHeight = 30;
constexpr int kLabelGap = 10;  // Before the next hero's name, or the panel's edge.
// On the painting over the heroes, from its bottom-left corner, y up: above the names.
constexpr Point kBonus{315, 65};
// On a card, from its top-left corner.
constexpr int kStarInset = 30;
constexpr int kFirstStarY = 30;
constexpr int kStarStep = 50;
}  // namespace layout

// Where each of n heroes stands on the panel and how large: the first largest and on top.
struct CardPlace {
  int x;
  float scale;
};
// Row n - 1 serves n heroes; the rest of a row is zero and is no place. A row follows the order of
// the party, not of x: of three heroes the first stands at 360, the second on its left at 170 and
// the third on its right at 550.
constexpr std::array<std::array<CardPlace, kPartySlots>, kPartySlots> kCardPlaces{{
    {{{360, 0.8f}}},
    {{{210, 0.7f}, {510, 0.7f}}},
    {{{360, 0.7f}, {170, 0.6f}, {550, 0.6f}}},
    {{{290, 0.7f}, {140, 0.5f}, {440, 0.5f}, {575, 0.4f}}},
    {{{360, 0.6f}, {230, 0.5f}, {470, 0.5f}, {120, 0.4f}, {575, 0.4f}}},
}};

constexpr TextStyle kCaption{.size = 25, .color = palette::kAmber};
constexpr TextStyle kRunes{.size = 21, .color = palette::kBody};
// The tactic's name has the line above its effect, to the frame's edge.
constexpr TextStyle kName{.size = 31, .fit = {560, 44}};
constexpr TextStyle kDescription{.size = 21, .color = palette::kBody, .fit = {380, 80}};
constexpr TextStyle kEffect{.size = 21, .color = palette::kYellow, .fit = {380, 50}};
constexpr TextStyle kNoHero{.size = 25, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kInfoText{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {620, 100}};
constexpr TextStyle kHeroLine{.size = 21};
constexpr TextStyle kBonus{.size = 21, .color = palette::kAmber};
// Of the common menu file, in front of the icon and its glow.
constexpr NumberStyle kBoosterDigits{.zero = {20, 0}, .spacing = 16, .z = 12};
constexpr CaptionStyle kButtonCaption{.size = 25, .fit = {190, 65}};

Button MakeCaptioned(engine::Node* parent, AniFileData* file, ButtonFrames frames, Point at,
                     std::string_view key) {
  auto button = std::make_unique<CommonBtnText>(parent, file, frames, at);
  button->SetText(XeLocalizedString(key), kButtonCaption);
  return button;
}

const std::vector<MsgTactic>& DefenceTactics() { return Game().setting().defend_tactics; }

// A hero's name runs from its place to the next name on its right, or to the panel's edge.
int NameRoom(std::span<const CardPlace> places, int index, int panel_width) {
  int end = panel_width;
  for (const CardPlace& other : places) {
    if (other.x > places[index].x) end = std::min(end, other.x + layout::kLabelShift);
  }
  return end - places[index].x - layout::kLabelShift - layout::kLabelGap;
}

}  // namespace

// The label and number arrays are made before the request, since the handler of its reply fills
// them. cursor_ does not exist until that reply has come.
DefenseView::DefenseView(engine::Node* parent, int z) {
  Init(parent, kFrame, z);
  buy_ = std::make_unique<CommonBtnText>(content(), window_file(), kBuyButton,
                                         BelowFrameTop(layout::kBuy));
  buy_->SetText(XeLocalizedString("BUY"));
  party_labels_ = XeLabelArr(content());
  tactic_labels_ = XeLabelArr(content());
  booster_counts_ = AniNumberArr(content());
  SendNet_Hero();
}

DefenseView::~DefenseView() = default;

int DefenseView::ProcLogic() {
  // While a transition runs nothing else is polled; the caller learns from this result when the
  // view has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::AskingToBuy:
      if (const auto answered = PollDialog(question_)) {
        // Idle has to be set before SendNet_Booster, which may itself move on to ShortOfRunes. Set
        // afterwards, it would overwrite that state and the rune shop would not be polled.
        state_ = State::Idle;
        if (answered->confirmed()) SendNet_Booster();
      }
      break;
    case State::ShortOfRunes:
      if (PollDialog(rune_shop_)) state_ = State::Idle;
      break;
    case State::ChoosingParty:
      if (!PollDialog(picker_)) break;
      state_ = State::Idle;
      // The party may have changed while the picker was open, so buttons, labels and cards are
      // rebuilt whatever the answer was.
      ViewInit();
      break;
    case State::ShowingScout:
      if (PollDialog(scout_view_)) state_ = State::Idle;
      break;
    case State::ShowingInfo:
      // question_ serves this window and the purchase question alike; state_ tells which of them
      // is open.
      if (PollDialog(question_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void DefenseView::_PollIdle() {
  // At most one action is taken in a call, in this order of precedence. info_ is empty while the
  // city has no defenders, because ViewInit does not make it then.
  if (TouchExit()) return;
  if (Clicked(buy_)) {
    CreateBoosterBuyWindow();
  } else if (Clicked(info_)) {
    CreateInfoWindow();
  } else if (Clicked(choose_)) {
    CreateDefenseHeroSel();
  } else if (Clicked(scout_)) {
    SendNet_Defense();
  } else {
    TouchTactics();
  }
}

void DefenseView::TouchTactics() {
  for (int i = 0; i < std::ssize(tactic_touches_); ++i) {
    if (tactic_touches_[i]->Clicked()) return SelectTactics(i);
  }
}

// The index must lie within the tactic list, and cursor_ must exist. One Clear removes all text of
// the former tactic, so the labels of the new one have to be added after it.
void DefenseView::SelectTactics(int index) {
  selected_ = index;
  const MsgTactic& tactic = DefenceTactics()[index];
  cursor_->SetPos(_TacticAt(index));
  tactic_labels_.Clear();
  tactic_labels_.AddLabel(std::to_string(tactic.need_rune), BelowFrameTop(layout::kRunes), kRunes);
  buy_->SetVisible(NeedsBooster(tactic));
  tactic_labels_.AddSvLabelTTF(tactic.name, BelowFrameTop(layout::kName), kName);
  tactic_labels_.AddSvLabelTTF(tactic.desc, BelowFrameTop(layout::kDescription), kDescription);
  tactic_labels_.AddSvLabelTTF(tactic.effect, BelowFrameTop(layout::kEffect), kEffect);
}

// ---- Requests ----

void DefenseView::SendNet_Hero() {
  SvNetAPI::Create().hero_defendinfo(Await(&DefenseView::OnSuccess_Hero));
}

// A defender without a place stands in the first.
void DefenseView::OnSuccess_Hero(const MsgHeroDefendinfoResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  slots_.clear();
  for (size_t i = 0; i < reply.hero_ids.size(); ++i) {
    // The two lists run in parallel, but slot_ids may be the shorter: with three heroes and two
    // slot ids the third hero gets slot 0 instead of a read past the end.
    slots_.push_back({reply.hero_ids[i], i < reply.slot_ids.size() ? reply.slot_ids[i] : 0});
  }
  usable_slots_ = reply.hero_max;
  defence_bonus_ = reply.defend_bonus;
  CreateMainView();
  ViewInit();
  OpenWindow();
}

void DefenseView::CreateBoosterBuyWindow() {
  question_ = CreateSelectWindow(XeLocalizedString("BUY"), XeLocalizedString("BOOSTER_BUY"));
  question_->SetBtnText(XeLocalizedString("BUY"), SelectResult::Right);
  state_ = State::AskingToBuy;
}

// Without a tactic there is nothing to buy; without the runes, the way to them.
void DefenseView::SendNet_Booster() {
  // selected_ is 0 even when the list is empty, so without this return the next line would read
  // past its end.
  if (_Tactics() == 0) return;
  const MsgTactic& tactic = DefenceTactics()[selected_];
  const int runes = Game().lord().rune;
  // The price is kept in a field because the reply arrives later and reports it, whatever tactic
  // is selected by then.
  booster_runes_ = tactic.need_rune;
  // Exactly the price is enough. With 12 runes and a price of 30 the shop opens for the missing 18
  // and no purchase is sent; the player has to press the buy button again afterwards.
  if (runes < booster_runes_) {
    rune_shop_ = std::make_unique<RuneBuyWindow>(parent(), booster_runes_ - runes, z_order());
    state_ = State::ShortOfRunes;
    return;
  }
  SvNetAPI::Create().item_buytactic({.type_tactic = tactic.type_tactic, .amount = 1},
                                    Await(&DefenseView::OnSuccess_DefenseBooster));
}

void DefenseView::OnSuccess_DefenseBooster(const MsgItemBuytacticResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // The icons are built anew because a stock that rises from 0 to 1 changes the number and starts
  // the glow as well.
  CreateTacticsIcon();
  AnalysisUseRune("TACTICS_DEFENSE", booster_runes_);
}

void DefenseView::CreateInfoWindow() {
  question_ = CreateSysytemWindow(XeLocalizedString("SYSTEM"),
                                  XeLocalizedString("DEFENSE_INFO", text_table::kCity), 25);
  state_ = State::ShowingInfo;
}

void DefenseView::CreateDefenseHeroSel() {
  // The picker gets the address of slots_, not a copy, so the vector must outlive it.
  picker_ = std::make_unique<HeroDefenseSelView>(parent(), &slots_, usable_slots_, defence_bonus_,
                                                 z_order() + kPickerZ);
  state_ = State::ChoosingParty;
}

void DefenseView::SendNet_Defense() {
  // The target is the lord's own id, so he scouts himself. The state stays Idle until the reply
  // brings something to show.
  SvNetAPI::Create().legion_scout({.target_id = Game().lord().id},
                                  Await(&DefenseView::OnSuccess_Defense));
}

void DefenseView::OnSuccess_Defense(const MsgLegionScoutResponse& reply) {
  scout_view_ = std::make_unique<HeroDefensePosView>(parent(), reply, z_order() + kPickerZ);
  state_ = State::ShowingScout;
}

// ---- The picture ----

void DefenseView::CreateMainView() {
  CreateTitle(XeLocalizedString("DEFENSE_SEL_VIEW"));
  labels().AddLabel(XeLocalizedString("DEFENSE_TACTICS"), BelowFrameTop(layout::kTacticsCaption),
                    kCaption);
  // The cursor must be made before CreateTactics, which moves it through SelectTactics.
  cursor_ = std::make_unique<AniSprite>(content(), window_file(), kCursor, _TacticAt(selected_),
                                        SpriteOptions{.z = 11});
  CreateTactics();
}

void DefenseView::CreateTactics() {
  if (_Tactics() == 0) return;
  sprites().AddSprite(content(), menu_file(), kRuneIcon, BelowFrameTop(layout::kRuneIcon),
                      {.z = 1});
  SelectTactics(0);
  CreateTacticsIcon();
}

// A tactic with boosters in stock glows, and shows how many.
void DefenseView::CreateTacticsIcon() {
  tactic_icons_.Clear();
  booster_counts_.Clear();
  tactic_touches_.clear();
  cursor_->SetPos(_TacticAt(selected_));
  for (int i = 0; i < _Tactics(); ++i) {
    const MsgTactic& tactic = DefenceTactics()[i];
    const Point at = _TacticAt(i);
    AniSprite& icon = tactic_icons_.AddSprite(
        content(), SvPathGetter::Get()->GetTacticsIcon(tactic.type_tactic), at,
        {.z = 10, .centered = true, .cut = {0, 0, kIconSize, kIconSize}});
    const int boosters = Game().GetBoostAmount(tactic.type_tactic);
    // The tactic's point is the icon's middle, while the count is laid out from its corner, so
    // half of 96, which is 48, is taken off each way.
    const Point icon_corner = at - Point(kIconSize / 2, kIconSize / 2);
    booster_counts_.AddNumber(menu_file(), boosters, icon_corner + layout::kBoosterCount,
                              kBoosterDigits);
    if (boosters > 0) EffectShineRepeatCreate(icon.GetSprite(), 255);
    tactic_touches_.push_back(std::make_unique<CommonBtnText>(
        content(),
        Rect(at.x - layout::kTacticTouch.width / 2, at.y - layout::kTacticTouch.height / 2,
             layout::kTacticTouch.width, layout::kTacticTouch.height)));
  }
}

// Without defenders, the only ways are to choose some and to see the city as a scout would.
void DefenseView::ViewInit() {
  // The former buttons go first, so that one the new case does not make, such as info_ once the
  // last defender has left, does not stay on screen.
  info_.reset();
  choose_.reset();
  scout_.reset();
  party_labels_.Clear();
  // This is counted from the frame's bottom and is already a height on the screen, so it goes into
  // the points without BelowFrameTop.
  const int buttons_y = frame_bottom() - layout::kButtonsAboveBottom;
  if (slots_.empty()) {
    party_labels_.AddLabel(XeLocalizedString("DEFENSE_HERO_NO"), BelowFrameTop(layout::kNoHero),
                           kNoHero);
    party_labels_.AddSvLabelTTF(XeLocalizedString("DEFENSE_INFO", text_table::kCity),
                                BelowFrameTop(layout::kInfoText), kInfoText);
    choose_ = MakeCaptioned(content(), window_file(), kButton, BelowFrameTop(layout::kChoose),
                            "DEFENSE_HERO_SEL");
    scout_ = MakeCaptioned(content(), window_file(), kButton, {layout::kScoutAloneX, buttons_y},
                           "DEFENSE_HERO_CHANGE2");
  } else {
    info_ = std::make_unique<CommonBtnText>(content(), menu_file(), kInfoButton,
                                            BelowFrameTop(layout::kInfo));
    choose_ = MakeCaptioned(content(), window_file(), kButton, {layout::kChangeX, buttons_y},
                            "DEFENSE_HERO_CHANGE");
    scout_ = MakeCaptioned(content(), window_file(), kButton, {layout::kScoutX, buttons_y},
                           "DEFENSE_HERO_CHANGE2");
  }
  CreateMyTeam();
}

void DefenseView::CreateMyTeam() {
  panel_.Clear();
  engine::Sprite* panel =
      panel_.AddSprite(content(), window_file(), kPanel, BelowFrameTop(layout::kPanel), {.z = 2})
          .GetSprite();
  SpriteAddSprite(panel, window_file(), kPanelOverlay, {}, {.z = 10});
  // Defenders beyond the last place are left out, which keeps count - 1 a valid row of
  // kCardPlaces.
  const int count = static_cast<int>(FirstPlaces(slots_, kPartySlots).size());
  for (int i = 0; i < count; ++i) _CreateCard(panel, i, count);
  // Without heroes the empty panel and its overlay stay, but no bonus is written.
  if (count == 0) return;
  const int height = GetFrameRect(window_file(), kPanel).height;
  // The layout counts upwards from the foot, but children are placed from the top, so the offset
  // is taken from the height: on a panel 300 high, 65 would become 235.
  SpriteAddText(panel, StringFormat("%s%d%%", XeLocalizedString("DEFENSE_EFFECT"), defence_bonus_),
                {layout::kBonus.x, height - layout::kBonus.y}, kBonus);
}

// Heroes stand on the panel's foot, the first in front.
void DefenseView::_CreateCard(engine::Sprite* panel, int index, int count) {
  const HeroModel* hero = Game().GetHero(slots_[index].hero_id);
  // A hero that is not found leaves a gap; the others keep the places meant for the full count.
  if (!hero) return;
  const std::span<const CardPlace> places(kCardPlaces[count - 1].data(), count);
  const CardPlace place = places[index];
  const Size panel_size = GetFrameRect(window_file(), kPanel).size();
  const int height = panel_size.height;
  engine::RefPtr<engine::Sprite> card =
      CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(hero->card_id));
  // Held by the middle of its foot, a card of any scale stands on the same line.
  card->SetAnchor({0.5f, 0});
  card->SetScale(place.scale);
  const int width = static_cast<int>(card->GetContentSize().width);
  // The bound is inclusive: a grade number of 2 draws three stars, at heights 30, 80 and 130.
  for (int step = 0; step <= GetHeroGradeNo(hero->grade); ++step) {
    SpriteAddSprite(card.get(), menu_file(), kStar,
                    {width - layout::kStarInset, layout::kFirstStarY + layout::kStarStep * step});
  }
  // The card is moved away here, so its stars must be on it by now. Depth runs from 5 for the
  // first hero to 1 for the fifth, below the overlay at 10.
  SpriteAddSprite(panel, std::move(card),
                  {place.x + layout::kCardShift, height - layout::kCardFoot}, 5 - index);
  SpriteAddSvLabeTTF(
      panel, LevelAndName(hero->level, hero->name),
      {place.x + layout::kLabelShift, height - layout::kLabelY},
      kHeroLine.Fitted({NameRoom(places, index, panel_size.width), layout::kLabelHeight}));
}

int DefenseView::_Tactics() const {
  return static_cast<int>(FirstPlaces(DefenceTactics(), kTacticPlaces).size());
}

Point DefenseView::_TacticAt(int index) const {
  // The row stays centred on 360 for any number of tactics, because 425 is half a step beyond it.
  // Four tactics start at 425 - 260 = 165 and go on to 295, 425 and 555; a single one stands at
  // 425 - 65 = 360. A change in the number of tactics therefore moves all of them.
  return BelowFrameTop(
      {layout::kTacticsMiddle - _Tactics() * layout::kTacticStep / 2 + layout::kTacticStep * index,
       layout::kTacticY});
}
