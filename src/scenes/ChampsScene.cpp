#include "scenes/ChampsScene.h"

#include <algorithm>

#include "Battle/Result/BattleResultView.h"
#include "Common/Models/BattleChampsData.h"
#include "Common/Models/GameController.h"
#include "Common/Models/WallTime.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/StandardPopups.h"
#include "Fx/NodeTree.h"
#include "Hero/HeroPartyRules.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/CommonTextTable.h"
#include "animation/CommonAniFiles.h"
#include "arena/ChampsBanWindow.h"
#include "arena/ChampsPickWindow.h"
#include "arena/PrepareJoinWindow.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "messages/ChampsMessages.h"

namespace {

constexpr char kBackground[] = "Champs/00_intro01.jpg";
constexpr Frame kPhaseBar{107, 4};
constexpr Frame kPhaseCursor{107, 8};
constexpr Frame kResultPanel{107, 5};
constexpr Frame kEmptySlot{107, 6};
constexpr Frame kVersus{107, 7};
constexpr Frame kNetworkWarning{108, 0};
// On the search's and the wait's popups, from the frame's top.
constexpr Point kSearchingAt{kScreenCenterX, 150};
constexpr Point kSecondsAt{kScreenCenterX, 270};
constexpr Point kWaitingTextAt{kScreenCenterX, 200};

constexpr const char* kPhaseNames[] = {"PREPARE_JOIN", "MATCHING", "BAN", "PICK_DEPLOY",
                                       "VIEW_TYPE_0"};
constexpr TextStyle kPhaseName{
    .size = 21, .color = palette::kCream, .align = Align::Center, .fit = {120, 30}};
constexpr TextStyle kSearching{
    .size = 31, .color = palette::kCream, .align = Align::Center, .fit = {600, 50}};
constexpr TextStyle kSeconds{.size = 60, .color = palette::kGold, .align = Align::Center};
constexpr TextStyle kWaitingText{
    .size = 36, .color = palette::kCream, .align = Align::Center, .fit = {600, 80}};
constexpr TextStyle kPanelHeading{.size = 27, .color = palette::kOrange, .align = Align::Center};

constexpr int kPhaseBarZ = 20;
constexpr int kPhaseBarDrop = 40;  // Its edge shows at the top of the screen.
constexpr int kPhasePitch = 140;
constexpr int kWarningZ = 80;
constexpr int kWarningSeconds = 3;
constexpr int kSearchLimit = 180;
constexpr float kPollSeconds = 3.0f;
constexpr int kPresentationTag = 3006;
constexpr int kVibration = 500;
constexpr int kPanelZ = 24;
constexpr float kSlotScale = 0.8f;
constexpr float kCardScale = 0.65f;
constexpr int kLeftOut = -826;
constexpr int kRightOut = 920;

// Polls show neither the spinner nor lock the screen.
NetOptions Quietly() { return {.show_loading_image = false, .lock_touch = false}; }

int Height() { return ScreenHeight(); }

}  // namespace

GameScene::ScenePtr ChampsScene::scene() { return Create<ChampsScene>(scene_tags::kChamps); }

ChampsScene::ChampsScene() = default;

ChampsScene::~ChampsScene() {
  ReleaseWindows();
  if (network_warning_) {
    engine::Director::Get().DelCustomRenderNode(network_warning_.get());
  }
}

void ChampsScene::PlayBGM() { PlayMusic(BGM_TYPE::BattleField); }

void ChampsScene::SoundIn() { PlayEffectSound(EFFECT_SOUND_TYPE::BattleRampart); }
void ChampsScene::SoundOut() { PlayEffectSound(EFFECT_SOUND_TYPE::CardShowUp); }

void ChampsScene::Init() {
  AddFullScreenPicture(*this, kBackground);
  _CreatePhaseBar();
  network_warning_ = GetAniFile(AniFile::WindowCommon)->CreateSprite(kNetworkWarning);
  if (network_warning_) {
    network_warning_->SetPosition(ToEngine(Point{kScreenCenterX, Height() / 2}));
    network_warning_->SetVisible(false);
    engine::Director::Get().AddCustomRenderNode(network_warning_, kWarningZ);
  }
  // A match that the login found under way goes on from where it stands.
  if (Game().realm.champs_pending) {
    Game().realm.champs_pending = false;
    RefreshChamps(Game().realm.champs);
  }
}

void ChampsScene::OnEntered() { Scenes().SetRunningScene(); }

// ---- The phase bar ----

void ChampsScene::_CreatePhaseBar() {
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  phase_bar_ = LayerAddSprite(this, file, kPhaseBar, {0, -kPhaseBarDrop}, {.z = kPhaseBarZ});
  if (!phase_bar_) return;
  // In front of the bar's own picture, which is drawn at the bar's order, and behind the names.
  phase_cursor_ = SpriteAddSprite(phase_bar_.get(), file, kPhaseCursor, {0, 0}, {.z = kPhaseBarZ});
  for (int i = 0; i < std::ssize(kPhaseNames); ++i) {
    SpriteAddSvLabeTTF(phase_bar_.get(),
                       StringFormat("%d.%s", i + 1, XeLocalizedString(kPhaseNames[i])),
                       {88 + kPhasePitch * i, 14}, kPhaseName);
  }
}

// The bar comes down, names the phase and goes up again.
void ChampsScene::MovePhaseCursor(int phase) {
  if (!phase_bar_) return;
  phase_bar_->StopAllActions();
  phase_bar_->Run(engine::Sequence(engine::MoveTo(0.2f, ToEngine(Point{0, 0})), engine::Delay(5),
                                   engine::MoveTo(0.2f, ToEngine(Point{0, -kPhaseBarDrop}))));
  if (!phase_cursor_) return;
  const float x = phase == 0 ? 0.0f : static_cast<float>(kPhasePitch * phase + 8);
  phase_cursor_->StopAllActions();
  phase_cursor_->Run(engine::Together(engine::MoveTo(0.2f, {x, phase_cursor_->GetPosition().y}),
                                      engine::ScaleTo(0.2f, phase == 0 ? 1.0f : 0.95f, 1.0f)));
}

// ---- The frame ----

int ChampsScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  // Nothing runs under the battle, so the polls wait for it too.
  if (!Scenes().IsRunningScene()) return 0;
  _PollNotice();
  if (!requests_.busy() && !notice_) _PollState();
  _Poll(dt);
  if (warning_shown_ && WallTimeNow() - warning_shown_at_ > kWarningSeconds) {
    warning_shown_ = false;
    network_warning_->SetVisible(false);
  }
  return 0;
}

void ChampsScene::_PollState() {
  switch (state_) {
    case State::Presenting: break;
    case State::Index: SendNet_Index(); break;
    case State::Join: _PollJoin(); break;
    case State::Searching: _PollSearch(); break;
    case State::Ban: _PollBan(); break;
    case State::Pick: _PollPick(); break;
    case State::Result: _PollResult(); break;
    case State::Ready: _OpenWaiting(); break;
    case State::ToCity:
      Scenes().SceneChange(SCENE_CITY);
      state_ = State::Left;
      break;
    case State::Left: break;
  }
}

void ChampsScene::_PollJoin() {
  if (!join_) {
    join_ = std::make_unique<PrepareJoinWindow>(this, 1, join_data_);
    MovePhaseCursor(0);
  }
  const auto done = PollDialog(join_);
  if (!done) return;
  if (!done->joined()) {
    Scenes().SceneBack();
    state_ = State::Left;
    return;
  }
  RefreshChamps(*done->joined());
  _OpenSearch();
}

void ChampsScene::_OpenSearch() {
  popup_ = CreateSysytemWindow(XeLocalizedString("SEARCH_OPP"), "");
  popup_->SetBtnText(XeLocalizedString("CANCEL"), SelectResult::Left);
  popup_->RemoveBlackBg();
  popup_->AddLabel(XeLocalizedString("SEARCHING_OPP"), kSearchingAt, kSearching);
  search_seconds_ = popup_->AddLabel("0", kSecondsAt, kSeconds);
  search_started_ = WallTimeNow();
  state_ = State::Searching;
  MovePhaseCursor(1);
  polling_ = true;
  search_expired_ = false;
}

// A search that the server has not matched in three minutes is called off, once.
void ChampsScene::_PollSearch() {
  const std::int64_t seconds = WallTimeNow() - search_started_;
  if (search_seconds_) search_seconds_->SetText(StringFormat("%d", static_cast<int>(seconds)));
  if (seconds < kSearchLimit) {
    if (!PollDialog(popup_)) return;
    search_seconds_ = nullptr;
  } else {
    search_expired_ = true;
  }
  polling_ = false;
  SendNet_Cancel();
}

void ChampsScene::_PollBan() {
  if (!ban_) {
    ban_ =
        std::make_unique<ChampsBanWindow>(this, 1, theirs_, record_.ban_slot_count, opponent_,
                                          record_.turn_ends_in, record_.opp_banned_hero_ids, mine_);
    MovePhaseCursor(2);
    PlayEffectSound(EFFECT_SOUND_TYPE::ButtonAttack);
    if (auto* sound = SvSoundManager::Get()) sound->playVibrate(kVibration);
  }
  if (ban_->ProcLogic()) SendNet_Ban(ban_->GetSelectedHeroes());
}

// Places of the turn still empty are filled by the recommendation, and only filled ones are sent.
void ChampsScene::_PollPick() {
  if (!pick_) {
    pick_ = std::make_unique<ChampsPickWindow>(this, 1, mine_, theirs_, record_, opponent_);
    MovePhaseCursor(3);
    PlayEffectSound(EFFECT_SOUND_TYPE::ButtonAttack);
  }
  if (!pick_->ProcLogic()) return;
  const auto full = [this] {
    return std::ranges::all_of(record_.picking_slots,
                               [this](int slot) { return pick_->GetSelectedHero(slot); });
  };
  if (!full()) {
    pick_->SetRecommend();
    pick_->ScrollViewDel();
    pick_->ViewInit();
    pick_->SetCard();
  }
  MsgChampsPickRequest request;
  for (const int slot : record_.picking_slots) {
    const HeroModel* hero = pick_->GetSelectedHero(slot);
    if (!hero) continue;
    request.hero_ids.push_back(hero->id);
    request.slot_ids.push_back(slot);
  }
  SendNet_Pick(request);
}

void ChampsScene::_PollResult() {
  if (!result_) {
    result_ = std::make_unique<BattleResultView>(BATTLE_VIEW_CHAMPS, this, Game().lord().id, 10);
  }
  if (PollDialog(result_)) state_ = State::Index;
}

// The search's popup without its buttons: nothing to answer until the opponent is ready.
void ChampsScene::_OpenWaiting() {
  if (waiting_) return;
  search_seconds_ = nullptr;
  popup_ = CreateSysytemWindow(XeLocalizedString("WAITING"), "");
  popup_->HideButtons();
  popup_->HideExit();
  popup_->RemoveBlackBg();
  popup_->AddLabel(XeLocalizedString("CHAMPS_WAIT_OPP"), kWaitingTextAt, kWaitingText);
  waiting_ = true;
  MovePhaseCursor(1);
}

void ChampsScene::_Poll(float dt) {
  if (!polling_) return;
  poll_sum_ += dt;
  if (poll_sum_ < kPollSeconds) return;
  poll_sum_ = 0;
  if (state_ == State::Searching || state_ == State::Ready) {
    SendNet_Wait();
  } else {
    SendNet_Ping();
  }
}

void ChampsScene::ReleaseWindows() {
  join_.reset();
  popup_.reset();
  search_seconds_ = nullptr;
  waiting_ = false;
  ban_.reset();
  ban_refused_ = false;
  pick_.reset();
  result_.reset();
}

// ---- The record ----

void ChampsScene::RefreshChamps(const MsgChamps& record) {
  record_ = record;
  if (!record.heroes.empty()) mine_ = record.heroes;
  if (!record.opp_heroes.empty()) theirs_ = record.opp_heroes;
  if (record.is_set.opp_lord) opponent_ = record.opp_lord;
  const std::string& phase = record.pick_phase;
  const bool waiting = record.status == "WAIT";
  if (record.status == "NONE" && remembered_phase_ == "READY") {
    ReleaseWindows();
    state_ = State::Join;
    polling_ = false;
  }
  if (phase == "READY") {
    if (remembered_phase_ != "READY") ReleaseWindows();
    state_ = State::Ready;
    polling_ = true;
  } else if (phase == "BAN") {
    if (remembered_phase_ != "BAN") ReleaseWindows();
    state_ = State::Ban;
    // After a refused ban the server's clock decides, and its records are awaited.
    polling_ = waiting || ban_refused_;
  } else if (phase == "PICK") {
    state_ = State::Pick;
    polling_ = waiting;
    if (remembered_phase_ != "PICK") {
      ReleaseWindows();
      if (remembered_phase_ == "BAN") {
        polling_ = false;
        state_ = State::Presenting;
        remembered_phase_ = phase;
        return ShowBanResult();
      }
    }
    if (pick_ && pick_->left()) pick_.reset();  // Opened anew on the next frame.
    if (pick_) pick_->RefreshView(record);
  } else if (phase == "DONE") {
    polling_ = waiting;
    ReleaseWindows();
    Game().handover.replay_viewpoint.clear();
    if (record.battle_result != "NORMAL") {
      _StartBattle(opponent_.name, opponent_.name.empty() ? 0 : opponent_.level);
      state_ = State::Result;
      polling_ = false;
    } else if (record.is_set.report) {
      _StartBattle("", 0);
      state_ = State::Presenting;
      MovePhaseCursor(4);
      remembered_phase_ = phase;
      return ShowPickResult();
    } else if (waiting) {
      // The battle is being fought: the record that brings its report is polled for.
      state_ = State::Presenting;
    } else {
      // A fought match that will bring no report still ends in its result, rather than in nothing.
      _StartBattle("", 0);
      state_ = State::Result;
      polling_ = false;
    }
  }
  remembered_phase_ = phase;
}

void ChampsScene::_StartBattle(std::string_view opponent_name, int opponent_level) {
  BattleData& battle = Game().InitBattleData(record_.link_id);
  BattleChampsData& match = Game().InitBattleChampsData(record_.battle_result,
                                                        std::string(opponent_name), opponent_level);
  if (record_.is_set.report) SvPacketAdapter::ConvertPacket(record_.report, battle);
  SvPacketAdapter::ConvertPacket(record_, match);
}

// ---- Between the phases ----

namespace {

constexpr int kPanelLeft = (kScreenWidth - 630) / 2;
constexpr int kPanelMiddle = 315;  // Across the panel.
constexpr int kCardsY = 150;       // On the panel, the cards' middles.
constexpr int kFacePitch = 110;

// A plate that the presentation drops in from above the screen, with its heading.
engine::Sprite* AddResultPanel(engine::Node* scene, std::string_view heading) {
  engine::Sprite* panel = LayerAddSprite(scene, GetAniFile(AniFile::WindowCommon), kResultPanel,
                                         {kPanelLeft, -300}, {.z = kPanelZ});
  if (!panel) return nullptr;
  panel->SetTag(kPresentationTag);
  SpriteAddSvLabeTTF(panel, XeLocalizedString(heading), {kPanelMiddle, 30}, kPanelHeading);
  return panel;
}

void AddFace(engine::Sprite* panel, const MsgHero& hero, Point middle) {
  const int face = static_cast<int>(kCardFaceSize * kCardScale);
  SpriteAddSprite(panel, CreateHeroCard_face(&hero, {.scale = kCardScale, .show_level = true}),
                  middle - Point{face / 2, face / 2});
}

// In 1 s it falls to `y` with a bounce, stays 3 s and leaves across to `out`.
engine::Action PanelRound(int y, int out, float leaving) {
  return engine::Sequence(engine::EaseBounceOut(engine::MoveTo(1, ToEngine(Point{kPanelLeft, y}))),
                          engine::Delay(3), engine::MoveTo(leaving, ToEngine(Point{out, y})));
}

}  // namespace

// Whom each side lost to the other's bans, before the picks begin.
void ChampsScene::ShowBanResult() {
  const int count = std::max(0, record_.ban_slot_count);
  const int middle = Height() / 2;
  const auto fill = [&](engine::Sprite* panel, const std::vector<MsgHero>& heroes,
                        const std::vector<std::string>& banned) {
    if (!panel) return;
    int slot = 0;
    for (int i = 0; i < count; ++i) {
      const Point at{415 - 100 * count + 200 * i, kCardsY};
      SpriteAddSprite(panel, GetAniFile(AniFile::WindowCommon), kEmptySlot, at,
                      {.scale = kSlotScale});
    }
    for (const MsgHero& hero : heroes) {
      if (slot >= count || std::ranges::find(banned, hero.id) == banned.end()) continue;
      AddFace(panel, hero, {415 - 100 * count + 200 * slot++, kCardsY});
    }
  };
  engine::Sprite* mine = AddResultPanel(this, "CHAMPS_BAN_ME");
  engine::Sprite* theirs = AddResultPanel(this, "CHAMPS_BAN_OPP");
  fill(mine, mine_, record_.banned_hero_ids);
  fill(theirs, theirs_, record_.opp_banned_hero_ids);
  const auto weak = engine::WeakPtr<ChampsScene>(this);
  if (mine) {
    SoundIn();
    mine->Run(engine::Sequence(
        engine::EaseBounceOut(engine::MoveTo(1, ToEngine(Point{kPanelLeft, middle - 300}))),
        engine::Delay(3), engine::Call(&ChampsScene::SoundOut),
        engine::MoveTo(0.3f, ToEngine(Point{kLeftOut, middle - 300})), engine::Delay(0.3f),
        engine::Call([weak] {
          if (weak) weak.get()->EndBanResult();
        })));
  } else {
    EndBanResult();
  }
  if (theirs) theirs->Run(PanelRound(middle + 20, kRightOut, 0.5f));
}

void ChampsScene::EndBanResult() {
  while (engine::Node* node = GetChildByTag(kPresentationTag)) node->RemoveFromParent();
  RefreshChamps(record_);
}

// Both parties as the report has them, and then the battle.
void ChampsScene::ShowPickResult() {
  const MsgBattleReport& report = record_.report;
  const bool attacking = report.battle_party_attack.lord_id == Game().lord().id;
  const MsgBattlePartyInfo& own =
      attacking ? report.battle_party_attack : report.battle_party_defense;
  const MsgBattlePartyInfo& other =
      attacking ? report.battle_party_defense : report.battle_party_attack;
  const auto fill = [](engine::Sprite* panel, const MsgBattlePartyInfo& party, int lift) {
    if (!panel) return;
    for (const MsgBattleHeroInfo& info : party.hero_infos) {
      if (info.slot_id < 0 || info.slot_id >= kPartySlots) continue;
      const int column = (2 * info.slot_id + 1) % kPartySlots;
      const int shift = column % 2 == 0 ? lift : -lift;
      AddFace(panel, info.hero_before, {kPanelMiddle + (column - 2) * kFacePitch, kCardsY + shift});
    }
  };
  engine::Sprite* mine = AddResultPanel(this, "CHAMPS_PICK_ME");
  engine::Sprite* theirs = AddResultPanel(this, "CHAMPS_PICK_OPP");
  fill(mine, own, 10);
  fill(theirs, other, -10);
  const int middle = Height() / 2;
  if (engine::Sprite* versus = LayerAddSprite(this, GetAniFile(AniFile::WindowCommon), kVersus,
                                              {kScreenCenterX, middle}, {.z = 25})) {
    versus->SetTag(kPresentationTag);
    versus->SetScale(5);
    versus->Run(engine::ScaleTo(0.3f, 4));
    RunOnTree(*versus, engine::FadeOut(0.3f));  // Its picture and its letters.
  }
  const auto weak = engine::WeakPtr<ChampsScene>(this);
  if (!mine) return EndPickResult();
  SoundIn();
  mine->Run(engine::Sequence(
      engine::EaseBounceOut(engine::MoveTo(1, ToEngine(Point{kPanelLeft, middle + 20}))),
      engine::Delay(3), engine::Call(&ChampsScene::SoundOut),
      engine::MoveTo(0.3f, ToEngine(Point{kRightOut, middle + 20})), engine::Delay(0.3f),
      engine::Call([weak] {
        if (weak) weak.get()->EndPickResult();
      })));
  if (theirs) theirs->Run(PanelRound(middle - 300, kLeftOut, 0.3f));
}

void ChampsScene::EndPickResult() {
  while (engine::Node* node = GetChildByTag(kPresentationTag)) node->RemoveFromParent();
  state_ = State::Index;
  Scenes().PushBattle(
      {.tutorial = false, .kind = BATTLE_VIEW_CHAMPS, .viewer_lord_id = Game().lord().id});
}

// ---- Requests ----
// Every reply of the match carries its record; one that carries none cannot say where the match
// stands, and counts as the failure of its request. Applied as a record with no phase, it would
// leave the scene as it was: during the player's own ban, when nothing is polled, for good.

void ChampsScene::SendNet_Index() {
  SvNetAPI::Create().champs_index(requests_.Await(this, &ChampsScene::OnSuccess_Index,
                                                  &ChampsScene::OnRefused_Index,
                                                  &ChampsScene::OnFail_Index));
}

void ChampsScene::OnSuccess_Index(const MsgChampsIndexResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Index({});
  state_ = State::Join;
  ReleaseWindows();
  polling_ = false;
  join_data_ = ChampsJoinData::Of(reply);
  RefreshChamps(reply.champs);
}

void ChampsScene::OnRefused_Index() { state_ = State::ToCity; }

void ChampsScene::OnFail_Index(const ResponseContainer&) {
  _NetworkError([this] { SendNet_Index(); });
}

void ChampsScene::SendNet_Cancel() {
  SvNetAPI::Create().champs_cancel(requests_.Await(this, &ChampsScene::OnSuccess_Cancel,
                                                   &ChampsScene::OnRefused_Cancel,
                                                   &ChampsScene::OnFail_Cancel));
}

void ChampsScene::OnRefused_Cancel() { state_ = State::Index; }

void ChampsScene::OnFail_Cancel(const ResponseContainer&) {
  _NetworkError([this] { SendNet_Cancel(); });
}

// A match found meanwhile goes on; otherwise the entry comes back, and says so after a search that
// ran out of time. A refused cancel asks for the whole state again.
void ChampsScene::OnSuccess_Cancel(const MsgChampsCancelResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Cancel({});
  join_data_ = ChampsJoinData::Of(reply);
  if (reply.champs.pick_phase == "READY") {
    polling_ = true;
  } else {
    ReleaseWindows();
    state_ = State::Join;
    polling_ = false;
    if (search_expired_) CreateWarningMsgWindow(XeLocalizedString("CHAMPS_SEARCH_EXPIRE"));
  }
  RefreshChamps(reply.champs);
}

void ChampsScene::SendNet_Wait() {
  SvNetAPI::Create(Quietly()).champs_wait(
      polls_.Await(this, &ChampsScene::OnSuccess_Wait, &ChampsScene::OnFail_Poll));
}

void ChampsScene::OnSuccess_Wait(const MsgChampsWaitResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Poll({});
  RefreshChamps(reply.champs);
}

void ChampsScene::SendNet_Ping() {
  SvNetAPI::Create(Quietly()).champs_ping(
      {.need_hero = theirs_.empty()},
      polls_.Await(this, &ChampsScene::OnSuccess_Ping, &ChampsScene::OnFail_Poll));
}

void ChampsScene::OnSuccess_Ping(const MsgChampsPingResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Poll({});
  RefreshChamps(reply.champs);
}

void ChampsScene::OnFail_Poll(const ResponseContainer&) { _ShowNetworkWarning(); }

void ChampsScene::_ShowNetworkWarning() {
  if (!network_warning_) return;
  network_warning_->SetVisible(true);
  warning_shown_ = true;
  warning_shown_at_ = WallTimeNow();
}

void ChampsScene::SendNet_Ban(const std::vector<std::string>& hero_ids) {
  SvNetAPI::Create().champs_ban(
      {.hero_ids = hero_ids},
      requests_.Await(this, &ChampsScene::OnSuccess_Ban, &ChampsScene::OnRefused_Ban,
                      &ChampsScene::OnFail_Ban));
}

void ChampsScene::OnSuccess_Ban(const MsgChampsBanResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Ban({});
  if (ban_) ban_->SetSent();
  RefreshChamps(reply.champs);
}

// The server's message tells the player of a ban it would not take. Its clock runs on meanwhile:
// after a refusal its records are polled, and tell where the match stands.
void ChampsScene::OnRefused_Ban() {
  if (ban_) ban_->SetRefused();
  ban_refused_ = true;
  polling_ = true;
}

// A ban that did not arrive is told, and the phase, or the one that a record has moved the match
// on to meanwhile, comes back once the notice is closed, so that a window whose time ran out asks
// again only then.
void ChampsScene::OnFail_Ban(const ResponseContainer&) { _NetworkError({}); }

void ChampsScene::SendNet_Pick(const MsgChampsPickRequest& request) {
  SvNetAPI::Create().champs_pick(
      request, requests_.Await(this, &ChampsScene::OnSuccess_Pick, &ChampsScene::OnRefused_Pick,
                               &ChampsScene::OnFail_Pick));
}

void ChampsScene::OnSuccess_Pick(const MsgChampsPickResponse& reply) {
  if (!reply.is_set.champs) return OnFail_Pick({});
  RefreshChamps(reply.champs);
}

// The turn comes back to the player; the server's records are polled meanwhile, as its clock may
// end the turn without him.
void ChampsScene::OnRefused_Pick() {
  state_ = State::Pick;
  polling_ = true;
}

// The server may have taken the places all the same: its next record tells.
void ChampsScene::OnFail_Pick(const ResponseContainer&) {
  poll_sum_ = kPollSeconds;
  polling_ = true;
  _NetworkError({});
}

// One notice at a time: a second failure waits for the same one to be closed.
void ChampsScene::_NetworkError(std::function<void()> then) {
  if (!notice_) {
    notice_ = CreateSysytemWindow(XeLocalizedString("NOTICE"), CommonText("NetworkError"));
  }
  if (!then) return;
  after_notice_ = [first = std::move(after_notice_), then = std::move(then)] {
    if (first) first();
    then();
  };
}

void ChampsScene::_PollNotice() {
  if (!PollDialog(notice_)) return;
  if (auto then = std::exchange(after_notice_, {})) then();
}
