/*
 * Shows the proposed opponent and turns taps into requests, questions and dialogs. The constructor
 * only asks for the record; the first reply builds the page and opens the window, and later
 * replies go the same way through _TakeReply to rebuild the page. ProcLogic is called repeatedly
 * and polls just what state_ names, so the window's own buttons rest while a dialog or question
 * stands over it. The rules in AttackStep and RefreshStep choose what a tap leads to, and _Ask
 * pairs a question with the state that later tells _PollQuestion what the answer means.
 */
#include "arena/ArenaSmallWindow.h"

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "City/CityWindowPrison.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroDetailView.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ArenaMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindow{96, 0};
constexpr Frame kOpponentPlate{96, 1};
constexpr ButtonFrames kPrisonButton{96, 2, 3};
constexpr Frame kMedal{96, 4};
constexpr ButtonFrames kAttackButton{97, 0, 1};
constexpr Frame kAttackDisabled{97, 4};
constexpr char kArenaTexts[] = "arena";
constexpr int kRefreshWarningGrade = 2;  // The grade that the warning names.

// Measured from the frame's top-left corner.
namespace layout {
constexpr Point kPlate{30, 110};
constexpr Point kHeadCard{50, 130};
constexpr Point kName{210, 140};
constexpr Point kEmblem{228, 202};
constexpr Point kFamily{256, 190};
constexpr Point kMedal{226, 252};
constexpr Point kMedalCount{256, 240};
constexpr Point kRank{370, 240};
constexpr Point kPrison{600, 160};
constexpr Point kPrisoners{600, 222};
constexpr Point kCapture{600, 262};
constexpr int kPartyTop = 330;
constexpr int kPartyPitch = 120;
constexpr float kPartyScale = 0.6f;
constexpr Size kPartyTouch{112, 112};
constexpr Point kFightCount{350, 480};
constexpr Point kRefresh{190, 600};
constexpr Point kAttack{510, 600};
// From the middle of a button, y down.
constexpr Point kPriceIcon{-36, 18};
constexpr Point kPrice{-14, 4};
constexpr Point kFreeCalls{-70, 4};
constexpr Point kCountdown{-84, 10};
}  // namespace layout

constexpr TextStyle kInfo{.size = 23, .color = palette::kBody};
// On the plate, left of the prison's button: the name above the legion's line, that above the
// medals'.
constexpr TextStyle kName{.size = 25, .color = palette::kLordName, .fit = {330, 40}};
constexpr TextStyle kFamily = kInfo.Fitted({285, 40});
constexpr TextStyle kPrisoners{.size = 25, .color = palette::kWhite, .align = Align::Center};
// Within the panel that it stands on.
constexpr TextStyle kCapture{
    .size = 19, .color = palette::kBody, .align = Align::Center, .fit = {150, 30}};
constexpr TextStyle kFightCount{
    .size = 25, .color = palette::kCream, .align = Align::Center, .fit = {400, 36}};
constexpr TextStyle kPrice{.size = 23, .color = palette::kWhite};
constexpr CaptionStyle kCaptionAbovePrice{.size = 26, .offset = {0, 12}};

constexpr int kPageZ = TextStyle::kDefaultZ;
constexpr float kPriceIconScale = 0.35f;

std::string ArenaText(std::string_view key) { return XeLocalizedString(key, kArenaTexts); }

}  // namespace

// ---- The window ----

ArenaSmallWindow::ArenaSmallWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  CreateTitle(ArenaText("ARENA_SMALL"));
  SetExitTutorialId(TriggerOBJId::HERO_MASTERY_BANSEE_WIN_CLOSE_BTN);
  SendNet_Index();
}

// Stands here, where the dialog classes that the header only declares are complete, as the
// unique_ptr members need to delete them.
ArenaSmallWindow::~ArenaSmallWindow() = default;

// cool_ exists only while a wait is shown, so without it the answer is 0. The clamp covers a timer
// that has run past its end.
int ArenaSmallWindow::fight_wait() const { return cool_ ? std::max(0, cool_->GetTime()) : 0; }

int ArenaSmallWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    // The count is written anew from the shared record when the prison window is done, before the
    // page takes taps again.
    case State::Prison:
      if (!PollDialog(prison_window_)) break;
      _RefreshPrisonCount();
      state_ = State::Idle;
      break;
    case State::HeroDetail:
      if (PollDialog(detail_)) state_ = State::Idle;
      break;
    case State::Tactics: _PollTactics(); break;
    // All three share question_; state_ alone tells them apart.
    case State::RefreshConfirmation:
    case State::ShopOffer:
    case State::CoolConfirmation: _PollQuestion(); break;
    case State::Shop:
      if (PollDialog(shop_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// ---- Requests ----

// The first list that did not get through closes the window, after the network failure popup.
void ArenaSmallWindow::SendNet_Index() {
  SvNetAPI::Create().arena_index(
      Await(&ArenaSmallWindow::OnSuccess_Index, {.failure = OnFailure::Close}));
}

void ArenaSmallWindow::SendNet_Refresh() {
  SvNetAPI::Create().arena_refresh(Await(&ArenaSmallWindow::OnSuccess_Refresh));
}

void ArenaSmallWindow::SendNet_ResetCool() {
  SvNetAPI::Create().arena_resetcool(Await(&ArenaSmallWindow::OnSuccess_ResetCool));
}

template <typename Reply>
void ArenaSmallWindow::_TakeReply(const Reply& reply) {
  // The lord and the prison record must be stored before the page is rebuilt: the attack button
  // reads the lord's food and the prison panel its count from Game(), not from the reply. The
  // whole arena record is replaced, so what a caller needs of the old one it must read before
  // calling this.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  arena_ = reply.arena;
  Game().realm.prison_info = reply.arena.prison_info;
  if (built_) return RefreshScreen();
  InitView();
  OpenWindow();
}

void ArenaSmallWindow::OnSuccess_Index(const MsgArenaIndexResponse& reply) { _TakeReply(reply); }

// A free call spends no runes, and is not counted as if it had.
void ArenaSmallWindow::OnSuccess_Refresh(const MsgArenaRefreshResponse& reply) {
  // Comes before _TakeReply, which overwrites the count and price that this call was made under.
  // With 1 free call left nothing is logged; with 0 left, refresh_rune is.
  if (arena_.free_refresh_count <= 0) AnalysisUseRune("ARENA_REFRESH", arena_.refresh_rune);
  _TakeReply(reply);
}

void ArenaSmallWindow::OnSuccess_ResetCool(const MsgArenaResetcoolResponse& reply) {
  AnalysisUseRune("ARENA_COOLTIME", arena_.reset_fight_cool_rune);
  _TakeReply(reply);
}

// ---- The picture ----

void ArenaSmallWindow::InitView() {
  built_ = true;
  RefreshScreen();
}

void ArenaSmallWindow::RefreshScreen() {
  // The controls go before page_ gets its new layer, since they were made on the old one.
  // Resetting cool_ also matters by itself: _CreateAttackButton makes a timer only when there is a
  // wait, so a kept one would go on reporting the old wait.
  party_.Clear();
  prison_.reset();
  refresh_.reset();
  attack_.reset();
  cool_.reset();
  // prisoners_ is a plain pointer to a label on the page, so it must not be used again until
  // _CreatePrison has renewed it.
  page_ = content()->AddChild(engine::MakeRef<engine::Layer>(), kPageZ);
  _CreateOpponent();
  _CreateParty();
  _CreatePrison();
  CreateSvLabelEx(page_.get(), arena_.fight_count_text, InFrame(layout::kFightCount), kFightCount);
  _CreateButtons();
}

void ArenaSmallWindow::_CreateOpponent() {
  const MsgLegionMember& lord = arena_.opp_lord;
  LayerAddSprite(page_.get(), window_file(), kOpponentPlate, InFrame(layout::kPlate));
  auto face = CreateHeroCard_face(lord.head_hero);
  CreateHeroCard_SeasonFrame(face.get(), lord.season_frame);
  LayerAddSprite(page_.get(), face, InFrame(layout::kHeadCard));
  CreateSvLabelEx(page_.get(), LevelAndName(lord.level, lord.name), InFrame(layout::kName), kName);
  CreateEmblem(page_.get(), {.background = 1, .pattern = 1, .symbol = 1}, InFrame(layout::kEmblem),
               0.4f);
  CreateSvLabelEx(page_.get(), lord.family_name, InFrame(layout::kFamily), kFamily);
  LayerAddSprite(page_.get(), window_file(), kMedal, InFrame(layout::kMedal));
  CreateSvLabelEx(page_.get(), StringFormat("%d", lord.medal_pvp), InFrame(layout::kMedalCount),
                  kInfo);
  CreateSvLabelEx(page_.get(), StringFormat(ArenaText("MEDAL_RANK"), lord.rank),
                  InFrame(layout::kRank), kInfo);
}

// Each card answers a tap with the hero's page.
void ArenaSmallWindow::_CreateParty() {
  const int count = static_cast<int>(arena_.heroes.size());
  const int face = static_cast<int>(kCardFaceSize * layout::kPartyScale);
  // Centres the row on the frame: with 5 heroes the first middle lies 4 * 120 / 2 = 240 left of
  // the centre and the last 240 right of it. With 1 it is the centre itself, and with none the
  // loop does not run.
  const int first = frame().width / 2 - (count - 1) * layout::kPartyPitch / 2;
  for (int i = 0; i < count; ++i) {
    const Point middle = InFrame({first + i * layout::kPartyPitch, layout::kPartyTop + face / 2});
    LayerAddSprite(page_.get(),
                   CreateHeroCard_face(&arena_.heroes[i], {.scale = layout::kPartyScale}),
                   middle - Point{face / 2, face / 2});
    // The id given here is the index into arena_.heroes that _PollIdle gets back from Clicked, so
    // buttons and heroes must keep the same order.
    party_.AddBtn(
        std::make_unique<CommonBtnText>(page_.get(), Rect::Around(middle, layout::kPartyTouch)), i);
  }
}

void ArenaSmallWindow::_CreatePrison() {
  prison_ = std::make_unique<CommonBtnText>(page_.get(), window_file(), kPrisonButton,
                                            InFrame(layout::kPrison));
  // Left empty for _RefreshPrisonCount, which writes through prisoners_ and so must come after
  // this.
  prisoners_ = CreateSvLabelEx(page_.get(), "", InFrame(layout::kPrisoners), kPrisoners);
  _RefreshPrisonCount();
  CreateSvLabelEx(page_.get(), StringFormat(ArenaText("CAPTURE_PCT"), arena_.capture_bonus_pct),
                  InFrame(layout::kCapture), kCapture);
}

// The count turns to the warning colour once every cell is taken.
void ArenaSmallWindow::_RefreshPrisonCount() {
  const MsgPrisonInfo& prison = Game().realm.prison_info;
  prisoners_->SetText(StringFormat("%d / %d", prison.prisoner_count, prison.prisoner_max));
  prisoners_->SetColor(prison.prisoner_count == prison.prisoner_max ? palette::kRed
                                                                    : palette::kWhite);
}

void ArenaSmallWindow::_CreateButtons() {
  _CreateRefreshButton();
  _CreateAttackButton();
}

void ArenaSmallWindow::_CreateRefreshButton() {
  refresh_ = MakeButton(page_.get(), InFrame(layout::kRefresh), XeLocalizedString("REFRESH"),
                        window_frames::kButton, kCaptionAbovePrice);
  engine::Sprite* face = refresh_->GetSprite();
  // A free call shows the number left in place of the rune and its price.
  if (arena_.free_refresh_count > 0) {
    SpriteAddText(face,
                  XeLocalizedString("FREE_PICK", "chaos") +
                      CountFollowedBy(arena_.free_refresh_count, XeLocalizedString("ROUND")),
                  layout::kFreeCalls, kPrice);
    return;
  }
  SpriteAddSprite(face, window_file(), window_frames::kRuneTile, layout::kPriceIcon,
                  {.scale = kPriceIconScale});
  SpriteAddText(face, StringFormat("%d", arena_.refresh_rune), layout::kPrice, kPrice);
}

void ArenaSmallWindow::_CreateAttackButton() {
  // A wait counts only while fights are left, the same order in which AttackStep tests them, so
  // the caption and the tap's result agree.
  const bool cooling = arena_.can_fight && arena_.fight_available_in > 0;
  attack_ = std::make_unique<CommonBtnText>(page_.get(), window_file(), kAttackButton,
                                            InFrame(layout::kAttack));
  attack_->SetText(cooling ? ArenaText("COOLTIME_DEL") : XeLocalizedString("ATTACK"),
                   kCaptionAbovePrice);
  engine::Sprite* face = attack_->GetSprite();
  if (cooling) {
    cool_ = std::make_unique<Timer>(page_.get(), StandardTimeDigits(), arena_.fight_available_in,
                                    InFrame(layout::kAttack) + layout::kCountdown);
  } else {
    // Only colours the price. The button stays live, and AttackStep makes the same comparison to
    // answer the tap with a warning.
    const bool short_of_food = Game().lord().food < arena_.fight_need_food;
    SpriteAddSprite(face, window_file(), window_frames::kFoodTile, layout::kPriceIcon,
                    {.scale = kPriceIconScale});
    SpriteAddText(face, StringFormat("%d", arena_.fight_need_food), layout::kPrice,
                  kPrice.Colored(short_of_food ? palette::kRed : palette::kWhite));
  }
  // With no fights left a tap offers the shop for a better grade, which is pointless for a lord
  // whose grade already gives the most; only then is the button switched off.
  if (!arena_.can_fight && HasTopFightChance(Game().config.vips, Game().GetMyVipGrade())) {
    attack_->SetUnVisibleSprite(kAttackDisabled);
    attack_->SetVisible(false);
  }
}

// ---- Input ----

void ArenaSmallWindow::_PollIdle() {
  // The end of the wait is settled here without a request: the record is set to 0 and the page
  // redrawn with the attack price. The redraw has just replaced the buttons tested below, so this
  // poll ends there.
  if (cool_ && cool_->Proc()) {
    arena_.fight_available_in = 0;
    return RefreshScreen();
  }
  if (TouchExit()) return;
  if (const auto hero = party_.Clicked()) {
    // The page gets a model held by the window, not a temporary. shown_hero_ is declared before
    // detail_, so it is also destroyed after it.
    shown_hero_.emplace(arena_.heroes.at(*hero));
    detail_ = std::make_unique<HeroDetailView>(parent(), *shown_hero_, z_order() + 1,
                                               HeroDetailOptions{.buttons = VIEW_BTN_READONLY});
    state_ = State::HeroDetail;
  } else if (prison_->Clicked()) {
    prison_window_ = std::make_unique<CityWindowPrison>(
        CityWindowPlace{parent(), CitySlot::Prison, CityWindowKind::Prison, z_order() + 1});
    state_ = State::Prison;
  } else if (refresh_->Clicked()) {
    ProcRefreshBtn();
  } else if (attack_->IsEnabled() && attack_->Clicked()) {
    ProcAttackBtn();
  }
}

// Without a known grade both rights are false, so the rules refuse paid calls and the removal of
// the wait.
ArenaLord ArenaSmallWindow::_Lord() const {
  const MsgVip* grade = Game().GetMyVipGrade();
  return {.food = Game().lord().food,
          .rune = Game().lord().rune,
          .can_refresh = grade && grade->can_arena_refresh,
          .can_reset_cool = grade && grade->can_arena_reset_fight_cool};
}

void ArenaSmallWindow::ProcAttackBtn() {
  switch (AttackStep(arena_, _Lord())) {
    case ArenaStep::NoFightsLeft: return _OfferShop(ArenaText("ARENA_ATTACK_WARNING"));
    case ArenaStep::LackOfFood: return CreateWarningWindow(XeLocalizedString("FOOD_LACK_WARNING"));
    case ArenaStep::Attack:
      // Opened one step above this window, as are the prison, hero and shop windows; ProcLogic
      // then polls only this one until it is done.
      tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_ARENA, true, z_order() + 1);
      tactics_->SetTarget(arena_.opp_lord, arena_.heroes);
      state_ = State::Tactics;
      return;
    case ArenaStep::OfferCoolRemoval: {
      // Made with empty contents and filled by SetContents; the price and rune go on the left
      // button, so Left is the answer that pays. The refresh question uses Right for that.
      auto question = CreateSysytemWindow(XeLocalizedString("SYSTEM"), "");
      question->SetContents(ArenaText("COOLTIME_DEL_TEXT"), {}, Align::Center, {});
      question->SetBtnText(StringFormat("%d", arena_.reset_fight_cool_rune), SelectResult::Left,
                           {16, 0});
      auto rune = window_file()->CreateSprite(window_frames::kRuneTile);
      rune->SetScale(kPriceIconScale);
      question->SetBtnSprite(rune, SelectResult::Left, {-40, 0});
      return _Ask(std::move(question), State::CoolConfirmation);
    }
    // AttackStep can return only the first of these; the refresh steps are listed so that the
    // switch names each value.
    case ArenaStep::CoolNotForGrade:
    case ArenaStep::RefreshFree:
    case ArenaStep::RefreshForRunes:
    case ArenaStep::RefreshNoRunes:
    case ArenaStep::RefreshNotForGrade:
      return _OfferShop(StringFormat(ArenaText("ARENA_REFRESH_WARNING"), kRefreshWarningGrade));
  }
}

void ArenaSmallWindow::ProcRefreshBtn() {
  switch (RefreshStep(arena_, _Lord())) {
    case ArenaStep::RefreshFree: return SendNet_Refresh();
    case ArenaStep::RefreshForRunes: {
      auto question =
          CreateSelectWindow(XeLocalizedString("REFRESH"),
                             StringFormat(ArenaText("ARENA_REFRESH_TEXT"), arena_.refresh_rune));
      return _Ask(std::move(question), State::RefreshConfirmation);
    }
    case ArenaStep::RefreshNoRunes: return _OfferShop(XeLocalizedString("NO_RUNE"));
    // Again only the first can come from RefreshStep.
    case ArenaStep::RefreshNotForGrade:
    case ArenaStep::Attack:
    case ArenaStep::LackOfFood:
    case ArenaStep::NoFightsLeft:
    case ArenaStep::OfferCoolRemoval:
    case ArenaStep::CoolNotForGrade:
      return _OfferShop(StringFormat(ArenaText("ARENA_REFRESH_WARNING"), kRefreshWarningGrade));
  }
}

// A notice whose only button leads to the shop's runes.
void ArenaSmallWindow::_OfferShop(std::string text) {
  auto notice = CreateSysytemWindow(XeLocalizedString("SYSTEM"), text);
  notice->SetBtnText(XeLocalizedString("RUNE_BUY"), SelectResult::Left);
  _Ask(std::move(notice), State::ShopOffer);
}

void ArenaSmallWindow::_Ask(std::unique_ptr<SelectWindow> question, State state) {
  // Question and state change together, because _PollQuestion reads the meaning of the answer from
  // state_ alone.
  question_ = std::move(question);
  state_ = state;
}

void ArenaSmallWindow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  // state_ goes back to Idle before the answer is acted on, since _OpenShop sets it to Shop;
  // resetting it afterwards would leave the shop open and unpolled. `asked` keeps which question
  // it was.
  const State asked = std::exchange(state_, State::Idle);
  const SelectResult result = answered->result();
  switch (asked) {
    case State::RefreshConfirmation:
      if (result == SelectResult::Right) SendNet_Refresh();
      break;
    case State::CoolConfirmation:
      if (result == SelectResult::Left) SendNet_ResetCool();
      break;
    case State::ShopOffer:
      if (result == SelectResult::Left) _OpenShop();
      break;
    default: break;
  }
}

void ArenaSmallWindow::_OpenShop() {
  shop_ = std::make_unique<ItemView>(parent(), ShopTab::Rune, ShopView::OneTab, z_order() + 1);
  state_ = State::Shop;
}

// A battle that was fought brings a new opponent, and the fights left.
void ArenaSmallWindow::_PollTactics() {
  TacticsOutcome outcome = TacticsOutcome::Closed;
  if (!tactics_->ProcLogic(&outcome)) return;
  tactics_.reset();
  state_ = State::Idle;
  // Other outcomes keep the record and page as they are. Until the new list arrives the old
  // opponent stays on screen, and the reply then takes the refresh path.
  if (outcome == TacticsOutcome::PushedBack) SendNet_Index();
}
