// The field view's requests and what their replies change.
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Windows/BonusSubWindow.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "World/WorldMapField.h"
#include "World/WorldMenuBar.h"
#include "platform-bridge/Analytics.h"

// Sends the field view's requests to the server and applies their replies, for both open fields
// and dungeon floors. Each request sets the view idle and hands its reply to a success or refusal
// handler through life_. Replies replace spawns_ together with field_ or floor_, after which the
// markers and the next button are built again. Exploration replies instead fill gain_ and meet in
// _OnExplored, which ends in the Reward state. At the start, a field that already has its boss
// proceeds to it, while other places just list their spawns.
void WorldMapField::SendNet_InfoStart() {
  if (is_dungeon()) {
    SendNet_Spawns();
  } else if (field_.is_set.field_boss) {
    SendNet_Info();
  } else {
    SendNet_Spawns();
  }
}

// Serves both the first load and the recovery in OnFail. A refusal fades the whole view out.
void WorldMapField::SendNet_Spawns() {
  state_ = State::Idle;
  if (is_dungeon()) {
    SvNetAPI::Create().land_dungeonspawns(
        {.dungeon_id = floor_.dungeon_id},
        life_.Await(this, &WorldMapField::OnSuccess_Dungeon, &WorldMapField::OnRefused_Leave));
  } else {
    SvNetAPI::Create().land_spawns(
        {.field_id = field_.field_id},
        life_.Await(this, &WorldMapField::OnSuccess_Field, &WorldMapField::OnRefused_Leave));
  }
}

// Onwards: a field to its boss or a fresh round, a floor to the next.
void WorldMapField::SendNet_Info() {
  state_ = State::Idle;
  if (is_dungeon()) {
    SvNetAPI::Create().land_dungeonproceed(
        {.dungeon_id = floor_.dungeon_id},
        life_.Await(this, &WorldMapField::OnSuccess_Refresh_Dungeon,
                    &WorldMapField::OnRefused_Leave));
  } else {
    SvNetAPI::Create().land_fieldproceed(
        {.field_id = field_.field_id},
        life_.Await(this, &WorldMapField::OnSuccess_Refresh, &WorldMapField::OnRefused_Leave));
  }
}

// Sends the field's id without asking for a dungeon, so this is a request for fields alone.
void WorldMapField::SendNet_Refresh() {
  state_ = State::Idle;
  SvNetAPI::Create().land_refresh(
      {.field_id = field_.field_id},
      life_.Await(this, &WorldMapField::OnSuccess_RefreshGold, &WorldMapField::OnRefused_Leave));
}

// A refused skip leaves the floor as it was.
void WorldMapField::SendNet_Skip() {
  state_ = State::Idle;
  SvNetAPI::Create().land_dungeonskip(
      {.dungeon_id = floor_.dungeon_id},
      life_.Await(this, &WorldMapField::OnSuccess_Skip, &WorldMapField::OnRefused_Skip));
}

// The hero that explores: the one just picked, else the strongest of the party on this place.
std::string WorldMapField::_ExplorerId(const std::string& picked_hero) const {
  return picked_hero.empty() ? Game().GetPartyHeroTop(_PlaceId()) : picked_hero;
}

// A refused exploration leaves the marker waiting; a failed one asks for the spawns again.
void WorldMapField::SendNet_Reward(const Exploration& exploration) {
  state_ = State::Idle;
  // pressed_ must name a marker by now: it indexes markers_ directly, while the reply handlers
  // first test it for being negative.
  const MsgSpawn& spawn = markers_[pressed_]->GetSpwan();
  std::string hero_id = _ExplorerId(exploration.picked_hero);
  if (!is_dungeon()) {
    SvNetAPI::Create().land_pioneer(
        {.hero_id = hero_id, .field_id = field_.field_id, .position = spawn.position},
        life_.Await(this, &WorldMapField::OnSuccess_Reward, &WorldMapField::OnRefused_Reward,
                    &WorldMapField::OnFail));
    return;
  }
  std::vector<std::string> params;
  // Three cases for a floor: a goblin gets the deal as parameters and no hero; a picked hero "A"
  // is sent both as hero_id and as the one parameter; with nobody picked, the party's strongest
  // goes as hero_id and the parameters stay empty.
  if (spawn.type_spawn_gain == "MARKET_GOBLIN") {
    params = exploration.deal;
    hero_id.clear();
  } else if (!exploration.picked_hero.empty()) {
    params.push_back(exploration.picked_hero);
  }
  SvNetAPI::Create().land_dungeonpioneer(
      {.dungeon_id = floor_.dungeon_id,
       .hero_id = hero_id,
       .position = spawn.position,
       .param_ids = params},
      life_.Await(this, &WorldMapField::OnSuccess_Reward_Dungeon, &WorldMapField::OnRefused_Reward,
                  &WorldMapField::OnFail));
}

void WorldMapField::OnRefused_Leave() { FadeOut(); }

void WorldMapField::OnRefused_Reward() {
  _BackToIdle();
  // pressed_ is negative when no marker is chosen, and then there is nothing to set waiting.
  if (pressed_ >= 0) markers_[pressed_]->WaitEffect();
}

void WorldMapField::OnFail(const ResponseContainer& /*response*/) {
  if (pressed_ >= 0) markers_[pressed_]->WaitEffect();
  // The map takes touches again before the new list arrives, and the list then replaces the spawns
  // the view held.
  _SetMapTouch(true);
  SendNet_Spawns();
}

void WorldMapField::OnSuccess_Field(const MsgLandSpawnsResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, spawns_);
  // The field is optional in this reply; without it the view keeps the one it has. It is replaced
  // before the builders run.
  if (reply.is_set.field) field_ = reply.field;
  BuildObject();
  CreateNextBtn();
  SetPrisonInfo();
  state_ = State::Idle;
}

void WorldMapField::OnSuccess_Dungeon(const MsgLandDungeonspawnsResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, spawns_);
  if (reply.is_set.dungeon) floor_ = reply.dungeon;
  BuildObject();
  CreateNextBtn();
  SetPrisonInfo();
  state_ = State::Idle;
}

// Proceeding with a full gauge and no boss to come clears the field: the area view shows its
// reward once this view has faded out.
void WorldMapField::OnSuccess_Refresh(const MsgLandFieldproceedResponse& reply) {
  // Must be worked out before ConvertPacket overwrites field_: it sets the old gauge against the
  // new boss. With 100 of 100 points and no boss in the reply the field is cleared; with 90 of
  // 100, or with a boss, the next round is built.
  const bool cleared =
      !reply.field.is_set.field_boss && field_.pioneer_point == field_.pioneer_point_max;
  SvPacketAdapter::ConvertPacket(reply, field_, spawns_);
  if (cleared) {
    // The boss target is what makes WorldMapLand treat its next start as a return and open the
    // land at once.
    Game().SetGameTargetData(game_target::kBoss, 1, 0);
    Game().world.field_reward = std::make_shared<FieldReward>(field_);
    cleared_ = true;
    FadeOut();
    return;
  }
  CreateNextBtn();
  BuildObject();
  // The next button's press took the map's touch: the new round is dragged like the last.
  _BackToIdle();
}

// Takes spawns and floor straight from the reply. The pictures stay as they are, unlike after a
// skip.
void WorldMapField::OnSuccess_Refresh_Dungeon(const MsgLandDungeonproceedResponse& reply) {
  spawns_ = reply.spawns;
  floor_ = reply.dungeon;
  BuildObject();
  CreateNextBtn();
  UpdateNameBar(0, false);
  _BackToIdle();
}

void WorldMapField::OnSuccess_RefreshGold(const MsgLandRefreshResponse& reply) {
  // The reply brings the next price, so the price just paid is read first. If it was 10 and
  // becomes 20, 10 is reported.
  const int spent = field_.refresh_cost;
  SvPacketAdapter::ConvertPacket(reply, field_, spawns_);
  AnalysisUseRes("FIELD_REFRESH", 0, spent, 0);
  CreateNextBtn();
  BuildObject();
  _BackToIdle();
}

// Whatever the answer, the floor takes input again.
void WorldMapField::OnRefused_Skip() { _BackToIdle(); }

void WorldMapField::OnSuccess_Skip(const MsgLandDungeonskipResponse& reply) {
  _BackToIdle();
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  spawns_ = reply.spawns;
  floor_ = reply.dungeon;
  if (!reply.party_heroes.empty()) SvPacketAdapter::ChangePartyHeroModel(reply.party_heroes);
  // The old floor's objects and pictures go before LoadFieldView loads anew, and floor_ already
  // holds the new floor by then.
  SetRelese();
  background_.reset();
  backdrop_.reset();
  LoadFieldView();
  BuildObject();
  CreateCampGauge();
  CreateManaGauge();
  CreateNextBtn();
  UpdateNameBar(0, false);
}

void WorldMapField::OnSuccess_Reward(const MsgLandPioneerResponse& reply) {
  MsgLord lord;
  SvPacketAdapter::ConvertPacket(reply, gain_, lord);
  // Emptied when the reply has no lord, so that one from an earlier exploration is not kept.
  gain_lord_ = reply.is_set.lord ? std::optional(lord) : std::nullopt;
  // Parts that the reply lacks are passed as null, which lets both kinds of reply share one
  // ending.
  _OnExplored(reply.is_set.hero ? &reply.hero : nullptr,
              reply.is_set.pick_result ? &reply.pick_result : nullptr,
              reply.is_set.devan_invader ? &reply.devan_invader : nullptr,
              reply.is_set.scene ? &reply.scene : nullptr);
}

void WorldMapField::OnSuccess_Reward_Dungeon(const MsgLandDungeonpioneerResponse& reply) {
  gain_lord_ = reply.is_set.lord ? std::optional(reply.lord) : std::nullopt;
  gain_ = reply.gain;
  _OnExplored(reply.is_set.hero ? &reply.hero : nullptr,
              reply.is_set.pick_result ? &reply.pick_result : nullptr,
              reply.is_set.devan_invader ? &reply.devan_invader : nullptr,
              reply.is_set.scene ? &reply.scene : nullptr);
}

// Common end of both explorations. gain_ and gain_lord_ must be set beforehand; each pointer may
// be null and points into the reply, so what the view keeps of it is copied.
void WorldMapField::_OnExplored(const MsgHero* hero, const MsgPickResult* pick,
                                const MsgDevan* invader, const MsgScene* scene) {
  if (scene) Game().SetEventSceneData(true, *scene);
  if (pressed_ >= 0) {
    markers_[pressed_]->ClearEffect();
    AnalysisPioneer(markers_[pressed_]->GetSpwan());
  }
  // The banner appears only if fame or pioneer points changed.
  if (gain_.added_fame != 0 || gain_.added_pioneer_point != 0)
    banner_ = std::make_unique<BonusSubWindow>(gain_);
  // A pick takes precedence: if an invader came in the same reply, it would not be noted. The
  // picked hero is held in hero_, marked as pending, and is not put into the game's model here.
  if (pick) {
    pick_result_ = *pick;
    pending_hero_ = PendingHero::Picked;
    if (hero) hero_ = HeroModel(*hero);
    if (gain_.type_spawn_gain == "HERO") AnalysisHero(pick->picked_hero, "INN");
  } else if (invader) {
    invader_appeared_ = true;
    if (is_dungeon()) {
      // The flag is set along with the record, since is_set is what tells whether an optional part
      // is there.
      floor_.devan_invader = *invader;
      floor_.is_set.devan_invader = true;
    } else {
      field_.devan_invader = *invader;
      field_.is_set.devan_invader = true;
    }
    if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(EFFECT_SOUND_TYPE::DevanAppear);
  }
  // Experience replaces a pending pick set above. Its hero is held back too, while the amount goes
  // into the handover.
  if (gain_.type_spawn_gain == "HERO_EXP") {
    pending_hero_ = PendingHero::Experience;
    Game().handover.gained_exp = gain_.gain_amount;
    // A hero reaches the game's model at once only if nothing is pending; otherwise hero_ holds
    // it.
    if (hero) hero_ = HeroModel(*hero);
  } else if (hero && pending_hero_ == PendingHero::None) {
    Game().ChangeHeroModel(*hero);
  }
  if (!gain_.party_heroes.empty()) SvPacketAdapter::ChangePartyHeroModel(gain_.party_heroes);
  if (gain_.type_spawn_gain != "ITEM")
    AnalysisReward(gain_.type_spawn_gain, "PIONEER", "", gain_.gain_amount);
  reward_ = std::make_unique<BonusWindow>(
      gain_, simple_mode_ ? BonusWindow::Stay::Short : BonusWindow::Stay::Normal);
  state_ = State::Reward;
}
