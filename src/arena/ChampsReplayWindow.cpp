/*
 * Replays the picks of a finished arena match step by step and then plays its battle. The
 * constructor only sends the request; the board is built and the window opened when the answer
 * arrives. From then on the buttons move steps_, and _RefreshSide brings the cards of both sides
 * into line with it. cards_ and heroes_ are kept together by side and place, so a touch on a box
 * opens a page only for a hero who is shown. ProcLogic runs this through three states, idle, hero
 * page and battle, and the window closes itself after the battle.
 */
#include "arena/ChampsReplayWindow.h"

#include <algorithm>

#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroDetailView.h"
#include "Hero/PartyFace.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "messages/ChampsMessages.h"

namespace {

constexpr Frame kWindow{107, 10};
constexpr Frame kVersus{107, 7};
constexpr Frame kEmptyCell{107, 6};
constexpr Frame kEmptySlot{34, 5};
constexpr char kReplayBattleId[] = "REPLAY";

// From the frame's top-left corner: the top-left corner of each place's box, by place number.
constexpr Point kAttackerSlots[] = {{203, 431}, {455, 431}, {77, 381}, {329, 381}, {581, 381}};
// The attacker's places mirrored top to bottom. The boxes of a side start 126 apart in x (77, 203,
// 329, 455, 581) and are 125 wide, and the attacker's end at 556 while these begin at 626, so a
// touch falls into one box at most.
constexpr Point kDefenderSlots[] = {{203, 626}, {455, 626}, {77, 676}, {329, 676}, {581, 676}};
// The boxes are what a touch is tested against; the empty slot and the hero's face are both drawn
// this far inside, so they cover each other exactly.
constexpr Point kFaceInBox{16, 16};
constexpr Size kSlotBox{125, 125};

namespace layout {
constexpr Point kVersus{360, 62};
constexpr Point kAttackerName{40, 46};
constexpr Point kDefenderName{590, 46};  // Clear of the exit.
constexpr Size kTopName{230, 34};
constexpr Point kAttackerBoardName{40, 330};
constexpr Point kDefenderBoardName{680, 800};
constexpr Point kAttackerBansHeading{40, 130};
constexpr Point kAttackerBans{90, 200};  // The first cell's middle; the next 120 to the right.
constexpr Point kDefenderBansHeading{40, 800};
constexpr Point kDefenderBans{90, 880};
constexpr int kBanPitch = 120;
constexpr int kButtonsY = 990;
constexpr int kPrevX = 190;
constexpr int kNextX = 510;  // Where the battle's button takes over once every pick is shown.
}  // namespace layout

constexpr TextStyle kAttacker{.size = 25, .color = palette::kEmber};
constexpr TextStyle kDefender{.size = 25, .color = Color{96, 160, 255}, .align = Align::Right};
constexpr TextStyle kHeading{.size = 23, .color = palette::kOrange};
constexpr float kBanScale = 0.6f;
constexpr float kEmptyCellScale = 0.8f;

Rect SlotBox(Point corner) { return {corner.x, corner.y, kSlotBox.width, kSlotBox.height}; }

// The picks are known by id only, and the hero himself is taken from the battle's report, as he
// was before the fight. Null if the report does not have him.
const MsgHero* HeroOf(const MsgBattlePartyInfo& party, std::string_view id) {
  const auto found = std::ranges::find_if(
      party.hero_infos, [&](const MsgBattleHeroInfo& info) { return info.hero_before.id == id; });
  return found == party.hero_infos.end() ? nullptr : &found->hero_before;
}

}  // namespace

ChampsReplayWindow::ChampsReplayWindow(engine::Node* parent, int z,
                                       const MsgChampsReplayInfo& replay)
    : entry_(replay) {
  Init(parent, kWindow, z);
  // The entry from the list has the lords and the id, but the picks, the bans and the report come
  // with the answer, so nothing is drawn yet.
  SendNet_Replay();
}

ChampsReplayWindow::~ChampsReplayWindow() = default;

// A refused match closes the window, and no battle is played; a failed transfer is the request
// object's, back to the title.
void ChampsReplayWindow::SendNet_Replay() {
  SvNetAPI::Create().champs_replay(
      {.replay_id = entry_.replay_id},
      Await(&ChampsReplayWindow::OnSuccess_Replay, {.refusal = OnRefusal::Close}));
}

void ChampsReplayWindow::OnSuccess_Replay(const MsgChampsReplayResponse& reply) {
  // Must come before InitView, which reads the banned cards from replay_.
  replay_ = reply.replay;
  InitView();
  OpenWindow();
}

// ---- The picture ----

void ChampsReplayWindow::InitView() {
  LayerAddSprite(content(), window_file(), kVersus, InFrame(layout::kVersus), {.scale = 0.5f});
  _CreateLords();
  _CreateText(XeLocalizedString("CHAMPS_HERO_BAN"), layout::kAttackerBansHeading, kHeading);
  _CreateBans(replay_.attack_banned_card_ids, layout::kAttackerBans);
  _CreateText(XeLocalizedString("CHAMPS_HERO_BAN"), layout::kDefenderBansHeading, kHeading);
  _CreateBans(replay_.defend_banned_card_ids, layout::kDefenderBans);
  for (int slot = 0; slot < kSlots; ++slot) {
    LayerAddSprite(content(), window_file(), kEmptySlot, InFrame(kAttackerSlots[slot] + kFaceInBox),
                   {.z = 2});
    LayerAddSprite(content(), window_file(), kEmptySlot, InFrame(kDefenderSlots[slot] + kFaceInBox),
                   {.z = 2});
  }
  prev_ = MakeButton(content(), InFrame({layout::kPrevX, layout::kButtonsY}),
                     XeLocalizedString("PREV"));
  next_ = MakeButton(content(), InFrame({layout::kNextX, layout::kButtonsY}),
                     XeLocalizedString("NEXT"));
  battle_ = MakeButton(content(), InFrame({layout::kNextX, layout::kButtonsY}),
                       XeLocalizedString("VIEW_TYPE_0"));
  // Both steps are at -1 here, so the board starts empty, with NEXT as the only one of the three
  // buttons shown.
  _ShowButtons();
}

void ChampsReplayWindow::_CreateLords() {
  const MsgLegionMember& attacker = entry_.attack_lord;
  const MsgLegionMember& defender = entry_.defend_lord;
  _CreateText(LevelAndName(attacker.level, attacker.name), layout::kAttackerName,
              kAttacker.Fitted(layout::kTopName));
  _CreateText(LevelAndName(defender.level, defender.name), layout::kDefenderName,
              kDefender.Fitted(layout::kTopName));
  _CreateText(LevelAndName(attacker.level, attacker.name), layout::kAttackerBoardName,
              kAttacker.Fitted({400, 34}));
  _CreateText(LevelAndName(defender.level, defender.name), layout::kDefenderBoardName,
              kDefender.Fitted({330, 34}));
}

// Two cells a side: the banned card's face, or an empty cell.
void ChampsReplayWindow::_CreateBans(const std::vector<std::string>& card_ids, Point first) {
  // The face is placed by its corner, so half its scaled size is taken off the cell's middle
  // below; the empty cell is given the middle itself.
  const int size = static_cast<int>(kCardFaceSize * kBanScale);
  for (int cell = 0; cell < 2; ++cell) {
    const Point middle = InFrame(first + Point{cell * layout::kBanPitch, 0});
    // Fewer than two bans leave the remaining cells empty, and ids after the second are not shown.
    // The cells' middles are at x 90 and 210.
    if (cell >= std::ssize(card_ids)) {
      LayerAddSprite(content(), window_file(), kEmptyCell, middle, {.scale = kEmptyCellScale});
      continue;
    }
    const std::string& card = card_ids[cell];
    LayerAddSprite(content(),
                   CreateHeroCard_face(CardFace{.card_id = card, .grade = GetGradeFromCardId(card)},
                                       kBanScale),
                   middle - Point{size / 2, size / 2}, 3);
  }
}

// A place at or below the side's step shows its hero; one above it is empty again.
void ChampsReplayWindow::_RefreshSide(bool attacker) {
  const int side = attacker ? 0 : 1;
  const int step = attacker ? steps_.attacker : steps_.defender;
  const auto& ids = attacker ? replay_.attack_hero_ids : replay_.defend_hero_ids;
  const auto& slots = attacker ? replay_.attack_slot_ids : replay_.defend_slot_ids;
  const MsgBattlePartyInfo& party =
      attacker ? replay_.report.battle_party_attack : replay_.report.battle_party_defense;
  const auto& boxes = attacker ? kAttackerSlots : kDefenderSlots;
  // Goes through all the picks each time, not just those of the last step, so it works for a step
  // in either direction. The shorter of the two lists sets the end.
  for (size_t i = 0; i < ids.size() && i < slots.size(); ++i) {
    const int slot = slots[i];
    if (slot < 0 || slot >= kSlots) continue;
    // Going back from step 2 to 0 clears places 1 and 2. The hero goes with the card, so his box
    // no longer opens a page.
    if (slot > step) {
      cards_[side][slot].reset();
      heroes_[side][slot].reset();
      continue;
    }
    // A card already there is left alone, so the entry is played only for heroes who appear with
    // this step.
    if (cards_[side][slot]) continue;
    const MsgHero* hero = HeroOf(party, ids[i]);
    if (!hero) continue;
    // The model is kept in heroes_ as well as drawn, because _OpenSlot needs it for the page.
    heroes_[side][slot].emplace(*hero);
    auto face = CreatePartyFace(*heroes_[side][slot]);
    LayerAddSprite(content(), face, InFrame(boxes[slot] + kFaceInBox), 20);
    PlayPartyFaceEntry(*face, *heroes_[side][slot]);
    cards_[side][slot] = face;
  }
}

void ChampsReplayWindow::_ShowButtons() {
  // NEXT and the battle's button share one spot, and as their conditions are opposites exactly one
  // of them is shown there.
  prev_->SetVisible(!steps_.AtStart());
  next_->SetVisible(!steps_.AtEnd());
  battle_->SetVisible(steps_.AtEnd());
}

// ---- Input ----

int ChampsReplayWindow::ProcLogic() {
  // The battle is played in a scene of its own over this one.
  if (!Scenes().IsRunningScene()) {
    // Pushing the battle need not stop this scene in the same frame, so the flag is set only once
    // another scene is seen to be running.
    if (state_ == State::Battle) battle_pushed_ = true;
    return 0;
  }
  // While the window opens or closes no touch is handled, and the result becomes non-zero once it
  // has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::HeroPage:
      if (PollDialog(page_)) state_ = State::Idle;
      break;
    case State::Battle:
      // This scene runs again after another one had taken over, so the battle has ended. Without
      // the flag the window would close in the frames before the battle takes over.
      if (battle_pushed_) CloseWindow();
      break;
  }
  return 0;
}

void ChampsReplayWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(next_)) {
    steps_.StepForward();
  } else if (Clicked(prev_)) {
    steps_.StepBackward();
  } else if (Clicked(battle_)) {
    return _StartBattle();
  } else {
    const GameCtrl& touch = PolledTouch();
    // Boxes react to the release of a touch, and only in a frame in which no button was clicked.
    if (!touch.TouchRelease()) return;
    for (int slot = 0; slot < kSlots; ++slot) {
      if (SlotBox(InFrame(kAttackerSlots[slot])).Contains(touch.TouchPos())) {
        return _OpenSlot(true, slot);
      }
      if (SlotBox(InFrame(kDefenderSlots[slot])).Contains(touch.TouchPos())) {
        return _OpenSlot(false, slot);
      }
    }
    // No step was made, so the refresh below, which is for NEXT and PREV, is skipped.
    return;
  }
  _RefreshSide(true);
  _RefreshSide(false);
  _ShowButtons();
}

void ChampsReplayWindow::_OpenSlot(bool attacker, int slot) {
  std::optional<HeroModel>& hero = heroes_[attacker ? 0 : 1][slot];
  // Empty for a place that is above the side's step or whose hero was not in the report.
  if (!hero) return;
  page_ = std::make_unique<HeroDetailView>(parent(), *hero, z_order() + 1,
                                           HeroDetailOptions{.buttons = VIEW_BTN_READONLY});
  // The buttons are polled only in Idle, so the steps cannot change, and this hero cannot be
  // cleared, while his page is open.
  state_ = State::HeroPage;
}

// From the point of view of nobody in particular, as a match of others.
void ChampsReplayWindow::_StartBattle() {
  Game().handover.replay_viewpoint.clear();
  Game().ForgetBattleChampsData();
  // The battle data is filled from the report before the scene is pushed.
  SvPacketAdapter::ConvertPacket(replay_.report, Game().InitBattleData(kReplayBattleId));
  Scenes().PushBattle(
      {.tutorial = false, .kind = BATTLE_VIEW_CHAMPS_REPLAY, .viewer_lord_id = Game().lord().id});
  state_ = State::Battle;
  // Starts false for ProcLogic, which sets it when the battle's scene has taken over.
  battle_pushed_ = false;
}
