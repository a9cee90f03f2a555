/*
 * Shows one piece of equipment and lets the player take it to the smithy or, when it is worn,
 * release it for a price. The constructor draws the row and buttons once; the owner then polls
 * ProcLogic until it returns non-zero and reads result(). A release runs from its button through
 * the question and the server call to the bonus window, and this window closes once that is
 * dismissed. state_ tells which dialog is being polled, and use_rune_ carries the chosen payment
 * from the click to the reply.
 */
#include "Equip/EquipAdminWindow.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipList.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{13, 11};
constexpr Frame kPointIcon{1, 20};

constexpr int kRowY = 220;
constexpr int kListShift = -35;
// The help fills a box of 600 x 120 from (70, 340), below the row: centred on the box's middle
// line, as window texts are, it would otherwise rise over the row's lower edge.
constexpr Point kHelpAt{70, 340 + 120 / 2};
// A release is paid for, so its button is the wide one of purchases, which holds, from its
// centre, the icon, then the price, then the caption.
constexpr Point kIconAt{-84, -4};
constexpr Point kPriceAt{-38, -16};
constexpr Point kNeedAt{0, -44};

constexpr TextStyle kHelp{.size = 25, .fit = {600, 120}};
constexpr TextStyle kPrice{.size = 25};
constexpr TextStyle kNeed{.size = 21, .color = palette::kRed, .align = Align::Center};
// Right of the price, which stands left of the middle.
constexpr CaptionStyle kCaption{.size = 28, .offset = {44, 0}, .fit = {84, 40}};

}  // namespace

// A stored piece gets the smithy alone, in the middle. Points are offered only while the world
// boss is enabled: a worn piece with can_pay_points but no world boss gives 520, 200 and 0, and
// with the world boss 580, 140 and 360.
EquipAdminWindow::Layout EquipAdminWindow::ButtonLayout(bool worn, bool world_boss,
                                                        bool can_pay_points) {
  if (!worn) return {.smithy = 360};
  if (!world_boss) return {.smithy = 520, .rune = 200};
  return {.smithy = 580, .rune = 140, .points = can_pay_points ? 360 : 0};
}

EquipAdminWindow::EquipAdminWindow(engine::Node* parent, HeroModel* hero, const MsgEquip& equip,
                                   int z)
    : hero_(hero), equip_(equip) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("EQUIP_ADMIN"));
  _CreateContent();
  _CreateButtons();
  OpenWindow();
}

EquipAdminWindow::~EquipAdminWindow() = default;

// --- The picture ---

void EquipAdminWindow::_CreateContent() {
  const Point at = BelowFrameTop({kScreenCenterX, kRowY});
  engine::Sprite* row =
      sprites().AddSprite(content(), window_file(), equip_frames::kRow, at).GetSprite();
  // Without a hero CreateEquipList skips its level check, so the right of the row shows the price
  // or the text for an unsellable piece.
  CreateEquipList(equip_, row, nullptr, -frame().width / 2 + kListShift, EquipPrice::Shown);
  sprites().AddSprite(content(), window_file(), equip_frames::kMarker, at, {.z = 2});
  _CreateText(XeLocalizedString("SMITHY_ADMIN_TEXT", text_table::kSmithy), kHelpAt, kHelp);
}

void EquipAdminWindow::_CreateButtons() {
  const Layout layout =
      ButtonLayout(hero_ != nullptr, Game().setting().event_switch.enable_world_boss,
                   Game().lord().can_disarm_with_qp);
  smithy_ = MakeButton(content(), ButtonSpot(layout.smithy),
                       XeLocalizedString("SMITHY", text_table::kSmithy),
                       window_frames::kMediumButton, {.size = 31});
  // A place of 0 leaves the button unmade. _PollButtons still passes the empty rune_ or points_ to
  // Clicked, so Clicked has to accept that.
  if (layout.rune != 0) {
    rune_ = MakeButton(content(), ButtonSpot(layout.rune), XeLocalizedString("EQUIP_RELEASE"),
                       window_frames::kBuyButton, kCaption);
    SpriteAddSprite(rune_->GetSprite(), menu_file(), menu_frames::kRuneIcon, kIconAt);
    SpriteAddText(rune_->GetSprite(), std::to_string(equip_.disarm_need_rune), kPriceAt, kPrice);
  }
  if (layout.points != 0) {
    points_ = MakeButton(content(), ButtonSpot(layout.points), XeLocalizedString("EQUIP_RELEASE"),
                         window_frames::kBuyButton, kCaption);
    engine::Sprite* face = points_->GetSprite();
    SpriteAddText(face, XeLocalizedString("LEGION_SKILL_NEED", text_table::kLegion), kNeedAt,
                  kNeed);
    SpriteAddSprite(face, GetAniFile(AniFile::RewardPopup), kPointIcon, kIconAt, {.scale = 0.65f});
    SpriteAddText(face, std::to_string(equip_.disarm_need_qp), kPriceAt, kPrice);
  }
}

// --- Input ---

int EquipAdminWindow::ProcLogic() {
  // While a transition runs, no button or dialog is polled. This is also the one return that can
  // be non-zero, which tells the owner that the window is done.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
      if (const auto question = PollDialog(question_)) {
        // Back to Idle for either answer. After a yes the state stays Idle until OnSuccess_Release
        // moves it on to ShowingReward.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Release();
      }
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) {
        // Set this late, so the owner sees TakenOff only after the player has dismissed the bonus
        // window.
        result_ = EquipInfoWindow::Result::TakenOff;
        CloseWindow();
      }
      break;
  }
  return 0;
}

void EquipAdminWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(smithy_)) {
    result_ = EquipInfoWindow::Result::Smithy;
    CloseWindow(0);  // At once: the smithy takes this window's place.
  } else if (Clicked(rune_)) {
    _AskToRelease(true);
  } else if (Clicked(points_)) {
    _AskToRelease(false);
  }
}

void EquipAdminWindow::_AskToRelease(bool use_rune) {
  // Kept in a member because the request and its reply come after the question, when the clicked
  // button is no longer known.
  use_rune_ = use_rune;
  const int price = use_rune ? equip_.disarm_need_rune : equip_.disarm_need_qp;
  question_ = CreateSelectWindow(
      XeLocalizedString("WARNING"),
      StringFormat(XeLocalizedString(use_rune ? "RELEASE_EQUIP_RUNE" : "RELEASE_EQUIP_QP"), price));
  state_ = State::Confirming;
}

// --- The server ---

void EquipAdminWindow::SendNet_Release() {
  SvNetAPI::Create().hero_disarmequip2({.equip_id = equip_.equip_id, .use_rune = use_rune_},
                                       Await(&EquipAdminWindow::OnSuccess_Release));
}

// The hero changes only when the reply carries one. equip_ is this window's own copy, so its id
// and prices survive the change of the model it came from.
void EquipAdminWindow::OnSuccess_Release(const MsgHeroDisarmequip2Response& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (reply.is_set.hero) SvPacketAdapter::ChangeHeroModel(reply.hero);
  equips_ = reply.equips;
  // Recorded after the server's success reply and only for a release paid in runes; one paid in
  // points is not counted here.
  if (use_rune_) AnalysisUseRune("EQUIP_RELEASE", equip_.disarm_need_rune);
  bonus_ = std::make_unique<BonusWindow>(g_api_constants.REWARD_NONE,
                                         XeLocalizedString("EQUIP_RELEASE_SUCCESS"));
  state_ = State::ShowingReward;
}
