/*
 * Checks how SvPacketAdapter carries server replies into the game's models and into records that
 * the caller passes in. A reply is parsed from a short JSON text by Receive, or built in code, and
 * goes through Convert; the test then reads Game() or the record. The models hang on one shared
 * GameController, which StartOver rebuilds with a known lord and three heroes. The roster table,
 * LevelsAfter and ChangesOf start over for each case, while other tests convert several replies in
 * a row because what the earlier ones left matters.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Common/Models/BattleData.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Models/LegionApi.h"
#include "Common/Models/LegionEliteApi.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ArenaMessages.h"
#include "messages/AuthMessages.h"
#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/MissionMessages.h"
#include "messages/PrisonMessages.h"
#include "messages/ResearchMessages.h"
#include "messages/TaskMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/messages/SampleValues.h"
#include "support/FromJson.h"
#include "support/LogWatch.h"

namespace {

using support::FromJson;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// Too large for 32 bits, so a value that was narrowed on its way comes out as a different number.
constexpr std::int64_t kHugeHp = 5'000'000'000;

template <typename Reply, typename... Rest>
void Convert(const Reply& reply, Rest&&... rest) {
  // Passed on without std::forward, so even a temporary such as MsgLord{} arrives as an lvalue and
  // can bind to a non-const reference. Forwarding would turn it into an rvalue, which such a
  // parameter rejects.
  SvPacketAdapter::ConvertPacket(reply, rest...);
}

template <typename Reply, typename... Rest>
void Receive(std::string_view json, Rest&&... rest) {
  // Reply cannot be deduced from the text and has to be named by the caller; the types of the
  // other arguments are deduced.
  Convert(FromJson<Reply>(json), rest...);
}

// A level-10 lord with the level-1 heroes "own" and "idle", and the borrowed "lent".
void StartOver() {
  // Comes first, so that nothing an earlier case converted survives. References into the old
  // models must not be used after this; reach the models through Game() again.
  GameController::DestroyGameController();
  Game().ResetLord(FromJson<MsgLord>(R"({"level": 10})"));
  Game().ChangeHeroModel(FromJson<MsgHero>(R"({"id": "own", "level": 1})"));
  Game().ChangeHeroModel(FromJson<MsgHero>(R"({"id": "idle", "level": 1})"));
  Game().ChangeSupporterHeroModel(FromJson<MsgHero>(R"({"id": "lent", "level": 1})"));
}

// "own1 idle1 | lent1": the ids and levels of the owned heroes, then of the supporters.
std::string Roster() {
  std::string text;
  // The space follows each owned hero but precedes each supporter, so a roster without supporters
  // ends in the bar: "own1 idle1 |". Heroes appear in list order, which makes the order part of
  // the comparison.
  for (const HeroModel& hero : Game().heroes()) text += hero.id + std::to_string(hero.level) + " ";
  text += "|";
  for (const HeroModel& hero : Game().supporter_heroes())
    text += " " + hero.id + std::to_string(hero.level);
  return text;
}

class SvPacketAdapterTest : public testing::Test {
 protected:
  void SetUp() override { StartOver(); }
  void TearDown() override { GameController::DestroyGameController(); }

  support::LogWatch log;
};

TEST_F(SvPacketAdapterTest, TheReplyDecidesWhichListAHeroLandsIn) {
  // A reply whose list `field` brings a known hero and an unknown one.
  const auto list = [](const std::string& field) {
    // Both heroes come at level 2 while the known ones start at level 1, so the digit in the
    // roster shows whether the reply was applied.
    return "{\"" + field + R"(": [{"id": "own", "level": 2}, {"id": "new", "level": 2}]})";
  };
  // The three common outcomes: the reply leaves both lists alone, adds the unknown hero to the
  // owned ones, or adds it to the supporters. In the last two the known hero is updated where it
  // stands.
  constexpr char kUntouched[] = "own1 idle1 | lent1";
  constexpr char kNewIsOwned[] = "own2 idle1 new2 | lent1";
  constexpr char kNewIsLent[] = "own2 idle1 | lent1 new2";
  // Receives the hero of the train reply, which must not reach the roster; its level is checked
  // after the loop.
  HeroModel trained;
  const auto persuade = [](const char* card) {
    auto reply = FromJson<MsgTaskPersuadeResponse>(
        R"({"try_hero": {"id": "own", "level": 2, "card_id": "ALDRIC"}})");
    // try_hero has the card ALDRIC. If the picked card is ALDRIC too, "own" stays at level 1; if
    // it is BRENNA, "own" takes level 2 from try_hero.
    reply.pick_result.picked_hero.card_id = card;
    Convert(reply, MsgPickResult{});
  };

  // The lambdas capture the helpers above by reference and run in the loop below, within the same
  // function. Rows worth a look: clearing drops "idle", which the reply does not list, but keeps
  // the supporter; recall updates "own" and ignores the unknown hero; recalling "lent" removes it
  // from the supporters.
  const struct {
    const char* name;
    std::function<void()> convert;
    const char* roster;
  } cases[] = {
      {"index", [&] { Receive<MsgHeroIndexResponse>(list("heroes"), false); }, kNewIsOwned},
      {"index, clearing", [&] { Receive<MsgHeroIndexResponse>(list("heroes"), true); },
       "own2 new2 | lent1"},
      {"index, supporters", [&] { Receive<MsgHeroIndexResponse>(list("supporter_heroes"), false); },
       kUntouched},
      {"defendinfo", [&] { Receive<MsgHeroDefendinfoResponse>(list("heroes")); }, kNewIsOwned},
      {"recover a supporter",
       [&] { Receive<MsgHeroRecoverResponse>(R"({"hero": {"id": "lent", "level": 2}})"); },
       "own1 idle1 | lent2"},
      {"recruit", [&] { Receive<MsgTaskRecruitResponse>(list("heroes")); }, kNewIsLent},
      {"train",
       [&] { Receive<MsgTaskTrainResponse>(R"({"hero": {"id": "own", "level": 2}})", trained); },
       kUntouched},
      {"persuade another card", [&] { persuade("BRENNA"); }, "own2 idle1 | lent1"},
      {"persuade the same card", [&] { persuade("ALDRIC"); }, kUntouched},
      {"revenge", [&] { Receive<MsgLegionRevengeResponse>(list("heroes")); }, kNewIsLent},
      {"setparty", [&] { Receive<MsgLandSetpartyResponse>(list("new_heroes")); }, kNewIsLent},
      {"setparty, previous", [&] { Receive<MsgLandSetpartyResponse>(list("previous_heroes")); },
       kUntouched},
      {"recall", [&] { Receive<MsgLandRecallResponse>(list("recalled_heroes")); },
       "own2 idle1 | lent1"},
      {"recall a supporter",
       [&] { Receive<MsgLandRecallResponse>(R"({"recalled_heroes": [{"id": "lent"}]})"); },
       "own1 idle1 |"},
      {"dungeonparty", [&] { Receive<MsgLandDungeonpartyResponse>(list("party_heroes")); },
       kNewIsOwned},
      {"dungeonrecall", [&] { Receive<MsgLandDungeonrecallResponse>(list("recalled_heroes")); },
       kNewIsOwned},
      {"dungeonboss",
       [&] { Receive<MsgLandDungeonbossResponse>(list("party_heroes"), PlaceData{}); }, kNewIsLent},
  };
  for (const auto& [name, convert, roster] : cases) {
    // Without this a row would see the heroes of the row before, and the expected rosters would
    // depend on the order of the table.
    StartOver();
    convert();
    EXPECT_EQ(Roster(), roster) << name;
  }
  EXPECT_EQ(trained.level, 2);
}

// Converts the reply without its lord and then with one, and gives the lord's level after each.
template <typename Reply, typename... Rest>
std::pair<int, int> LevelsAfter(Rest... rest) {
  StartOver();
  // No flag in is_set has been raised yet, so the lord must keep level 10 from StartOver whatever
  // the empty record holds.
  Reply reply;
  Convert(reply, rest...);
  const int without = Game().lord().level;
  // Replies name the record either lord or lord_simple. The choice is made at compile time and the
  // other branch is not instantiated, so a reply needs just one of the two fields.
  if constexpr (requires { reply.lord; }) {
    reply.lord.level = 11;
    // The value alone is not enough: the adapter goes by this flag.
    reply.is_set.lord = true;
  } else {
    reply.lord_simple.level = 11;
    reply.is_set.lord_simple = true;
  }
  // Runs on the state the first conversion left, so a pair of 10 and 11 shows that the second one
  // made the change.
  Convert(reply, rest...);
  return {without, Game().lord().level};
}

TEST_F(SvPacketAdapterTest, OnlyALordThatWasSentIsApplied) {
  const std::pair guarded{10, 11};
  EXPECT_EQ(LevelsAfter<MsgHeroTraitResponse>(), guarded);
  EXPECT_EQ(LevelsAfter<MsgHeroTrainResponse>(), guarded);
  EXPECT_EQ(LevelsAfter<MsgArenaBattleResponse>(), guarded);
  EXPECT_EQ(LevelsAfter<MsgLegionRaidinfoResponse>(), guarded);
  EXPECT_EQ(LevelsAfter<MsgLandBossResponse>(PlaceData{}), guarded);
  EXPECT_EQ(LevelsAfter<MsgLandDungeonbossResponse>(PlaceData{}), guarded);
  EXPECT_EQ(LevelsAfter<MsgLandInvaderResponse>(), guarded);
  EXPECT_EQ(LevelsAfter<MsgLandDungeoninvaderResponse>(), guarded);

  // These two replies leave the lord in Game() alone even when they carry one, so the second
  // number stays 10 as well.
  const std::pair left_to_the_view{10, 10};
  EXPECT_EQ(LevelsAfter<MsgLegionRetreatctfpartyResponse>(), left_to_the_view);
  EXPECT_EQ(LevelsAfter<MsgLandPioneerResponse>(MsgPioneerGain{}, MsgLord{}), left_to_the_view);
}

// What a reply that carries everything has changed, as "hero task lord parties prison".
template <typename Reply, typename... Rest>
std::string ChangesOf(Rest... rest) {
  StartOver();
  // One text serves every reply type, so it names fields that a given type may not have. Both
  // spellings of the lord and both places for a hero are there for the same reason.
  Receive<Reply>(R"({
      "hero": {"id": "own", "level": 2}, "party_heroes": [{"id": "own", "level": 2}],
      "task": {"due_to": 60}, "lord": {"level": 11}, "lord_simple": {"level": 11},
      "parties": [{}], "prison_info": {"prisoner_max": 3}})",
                 rest...);
  GameController& game = Game();
  // Each entry compares with what StartOver leaves: "own" at level 1, the lord at 10, and no
  // tasks, parties or prison places. GetHero is dereferenced unchecked because StartOver has just
  // added "own".
  const std::pair<const char*, bool> parts[] = {
      {"hero", game.GetHero("own")->level == 2},
      {"task", !game.tasks().empty()},
      {"lord", game.lord().level == 11},
      {"parties", !game.realm.parties.empty()},
      {"prison", game.realm.prison_info.prisoner_max > 0}};
  std::string text;
  for (const auto& [name, changed] : parts) {
    // A space goes in before every name but the first, so a hero and a lord give "hero lord".
    if (changed) text += (text.empty() ? "" : " ") + std::string(name);
  }
  return text;
}

TEST_F(SvPacketAdapterTest, EachReplyReachesItsModels) {
  // The strings also pin down what a reply must leave alone: "hero task" for a started mission
  // means that the lord at level 11 was passed over.
  EXPECT_EQ(ChangesOf<MsgHeroSearchResponse>(), "hero task lord");
  EXPECT_EQ(ChangesOf<MsgBuildingDevelopResponse>(), "hero task lord");
  EXPECT_EQ(ChangesOf<MsgPrisonPersuade2Response>(), "hero task lord");
  EXPECT_EQ(ChangesOf<MsgMissionStartResponse>(), "hero task");
  EXPECT_EQ(ChangesOf<MsgTaskMissionResponse>(), "hero lord");
  EXPECT_EQ(ChangesOf<MsgLegionSetctfpartyResponse>(), "hero lord");
  EXPECT_EQ(ChangesOf<MsgLandSpawnsResponse>(std::vector<MsgSpawn>{}), "prison");
  EXPECT_EQ(ChangesOf<MsgLandSetpartyResponse>(), "lord parties");
  EXPECT_EQ(ChangesOf<MsgLandRecallResponse>(), "lord parties");
  EXPECT_EQ(ChangesOf<MsgLandRecoverResponse>(), "hero lord");
  EXPECT_EQ(ChangesOf<MsgLandDungeonreceiveResponse>(), "hero lord parties prison");
  EXPECT_EQ(ChangesOf<MsgLandInvaderResponse>(), "hero lord parties prison");
}

TEST_F(SvPacketAdapterTest, OptionalRecordsAreGuardedByTheirFlags) {
  MsgTaskDevelopResponse develop;
  MsgLandPioneerResponse pioneer;
  MsgLandBossResponse boss;
  // False has to come first. Nothing is reset between the two passes, so records created by the
  // true pass would still be there for the false one.
  for (const bool sent : {false, true}) {
    develop.is_set.tavern = pioneer.is_set.invader_task = boss.is_set.reward_equip = sent;
    Convert(develop);
    Convert(pioneer, MsgPioneerGain{}, MsgLord{});
    Convert(boss, PlaceData{});
    EXPECT_EQ(Game().GetSerach() != nullptr, sent);
    EXPECT_EQ(!Game().tasks().empty(), sent);
    EXPECT_EQ(Game().IsRewardEquip(), sent);
  }

  // Clears what the loop left, so that the search found below can only come from the next reply,
  // whose flags are all unset.
  Game().InitData();
  Convert(MsgTaskSearchResponse{}, std::vector<MsgPickResult>{});
  EXPECT_NE(Game().GetSerach(), nullptr) << "a finished search replaces the tavern regardless";
}

TEST_F(SvPacketAdapterTest, ResearchAndExpansionsChangeOnlyTheirMatch) {
  std::vector<MsgResearch> researches{FromJson<MsgResearch>(R"({"_id": "a", "need_food": 5})"),
                                      FromJson<MsgResearch>(R"({"_id": "b", "need_food": 5})")};
  // The entry is matched by _id. Its need_time becomes 60, taken from time and not from the 1 in
  // need_time, and need_food stays 5 although 9 was sent.
  Receive<MsgResearchExecResponse>(
      R"({"research": {"_id": "b", "need_food": 9, "need_time": 1, "time": 60}})", researches);
  // An id that is not in the list neither changes an entry nor adds one.
  Receive<MsgResearchExecResponse>(R"({"research": {"_id": "unlisted", "time": 7}})", researches);
  EXPECT_THAT(researches,
              ElementsAre(Field(&MsgResearch::need_time, 0), Field(&MsgResearch::need_time, 60)));
  EXPECT_EQ(researches[1].need_food, 5);

  auto& pairs = Game().realm.expand_pairs;
  for (const char* type : {"HERO", "EQUIP"}) pairs.emplace_back().type_expand = type;
  MsgAuthExpandResponse expand;
  expand.expand_pair.next_expand.price = 30;
  // The price of 30 must land on the second pair, EQUIP. UNKNOWN matches nothing and must not be
  // appended, hence the size check before the indexing.
  for (const char* type : {"EQUIP", "UNKNOWN"}) {
    expand.expand_pair.type_expand = type;
    Convert(expand);
  }
  ASSERT_THAT(pairs, SizeIs(2));
  EXPECT_EQ(pairs[0].next_expand.price, 0);
  EXPECT_EQ(pairs[1].next_expand.price, 30);
}

TEST_F(SvPacketAdapterTest, HitPointsAreSixtyFourBitsWide) {
  HeroModel model;
  // The model takes the 64-bit field, not the 1 in hp.
  Receive<MsgHero>(R"({"hp": 1, "hp_64": 5000000000})", model);
  MsgHero record;
  Convert(model, record);
  EXPECT_EQ(record.hp_64, kHugeHp);
  // The old field gets the low 32 bits: 5,000,000,000 - 4,294,967,296 = 705,032,704.
  EXPECT_EQ(record.hp, 705'032'704);

  BattleTrapInfo trap;
  Receive<MsgBattleTrapInfo>(
      R"({"target_infos": [{"hp_remains": 1, "hp_remains_64": 5000000000}]})", trap);
  // Adds a second target to the same trap. With no 64-bit value in the reply the result is 0; the
  // 1 in hp_remains is not used instead.
  Receive<MsgBattleTrapInfo>(R"({"target_infos": [{"hp_remains": 1}]})", trap);
  EXPECT_THAT(trap.targets, ElementsAre(Field(&BattleSkillTargetData::hp_left, kHugeHp),
                                        Field(&BattleSkillTargetData::hp_left, 0)));

  LegionEliteApi elite;
  // A negative value has to pass through unchanged.
  Receive<MsgDevanElite>(R"({"hp": -1})", elite);
  EXPECT_EQ(elite.hp, -1);
}

TEST_F(SvPacketAdapterTest, EachBattleStartsAfreshWithItsOwnIdAndPoints) {
  Receive<MsgWorldmapInvaderattackResponse>(R"({"season_point_gain": 40})");
  EXPECT_EQ(Game().battle_data()->id, "");
  EXPECT_EQ(Game().battle_data()->season_points_gained, 40);

  Receive<MsgArenaBattleResponse>(R"({"link_id": "link", "designate_rune": 15})");
  EXPECT_EQ(Game().battle_data()->id, "link");
  // The 40 belonged to the previous battle and must not show up in this one.
  EXPECT_EQ(Game().battle_data()->season_points_gained, 0);
  EXPECT_EQ(Game().handover.arena_designate_rune, 15);

  Receive<MsgLandBossResponse>(R"({"boss_kill_reward": {"value": 3}})", PlaceData{.id = "field"});
  EXPECT_EQ(Game().world.field_reward->boss_kill_reward.value, 3);
  // Replaces the field reward too: the place becomes CAVE and the boss_kill_reward of 3 from the
  // reply before is back to 0.
  Receive<MsgLandDungeonbossResponse>(R"({"report_id": "boss", "boss_point_gain": 8})",
                                      PlaceData{.id = "CAVE"});
  EXPECT_EQ(Game().battle_data()->id, "boss");
  EXPECT_EQ(Game().battle_data()->boss_points_gained, 8);
  EXPECT_EQ(Game().world.field_reward->place.id, "CAVE");
  EXPECT_EQ(Game().world.field_reward->boss_kill_reward.value, 0);

  // A battle prepared in advance is kept by the invader reply: its id stays although the reply
  // says "other", while the points are filled in and the wonder mark is cleared.
  BattleData& prepared = Game().InitBattleData("prepared");
  prepared.is_wonder_report = true;
  Receive<MsgLandInvaderResponse>(R"({"report_id": "other", "boss_point_gain": 2})");
  // Stops the test if the battle was replaced, because prepared would then refer to an object that
  // may be gone.
  ASSERT_EQ(Game().battle_data()->id, "prepared");
  EXPECT_EQ(prepared.boss_points_gained, 2);
  EXPECT_FALSE(prepared.is_wonder_report);
}

TEST_F(SvPacketAdapterTest, AReportReachesTheReplayWithItsSidesAndTurnsInPlace) {
  MsgBattleReport report;
  // Two entries per list let the checks below use index 1, where a mix-up with the first entry
  // would show, and make index 2 the first one out of range.
  messages::FillWithSamples(report, 2);
  BattleData battle("id");
  Convert(report, battle);
  EXPECT_EQ(battle.medal_gained, report.battle_party_attack.medal_acquired);
  EXPECT_EQ(battle.defender_siege.level, report.defender_siege_info.level);
  // The first argument picks the side: true reads the defending party.
  EXPECT_EQ(battle.GetHero(true, 1)->id, report.battle_party_defense.hero_infos[1].hero_before.id);
  // Announced before the lookup that causes it: an index past the end logs an error and gives a
  // null pointer.
  log.ExpectError("Vector indexing Err");
  log.AllowError("function:");
  EXPECT_EQ(battle.GetHero(false, 2), nullptr);

  std::vector<BattleTrunInfo> turns;
  // After this call and the next, turns holds the initial turns first and the battle's turns after
  // them. Two of each make four, so turns[3] corresponds to battle_turn_infos[1].
  Convert(battle.initial_turns, turns);
  Convert(battle, turns);
  ASSERT_THAT(turns, SizeIs(4));
  EXPECT_EQ(turns[0].actor.hero_id, report.battle_initial_infos[0].actor_info.hero_id);
  const MsgBattleTurnInfo& sent = report.battle_turn_infos[1];
  const BattleTrunInfo& turn = turns[3];
  EXPECT_EQ(turn.actor.trait.turn, sent.actor_info.trait_info.turn);
  EXPECT_EQ(turn.effects.at(1).status_type, sent.effect_infos[1].status_type);
  EXPECT_EQ(turn.skills.at(1).actor.skill_name, sent.skill_infos[1].actor_info.skill_name);
  const MsgBattleTargetInfo& sent_hit = sent.skill_infos[1].target_infos[1];
  // The names differ on the two sides: type_info becomes effect, bonus_info becomes bonus, and the
  // turn of a status becomes turns.
  const BattleSkillTargetData& hit = turn.skills[1].targets.at(1);
  EXPECT_EQ(hit.effect.value, sent_hit.type_info.value);
  EXPECT_EQ(hit.bonus.value, sent_hit.bonus_info.value);
  EXPECT_EQ(hit.statuses.at(1).turns, sent_hit.status_infos[1].turn);
}

TEST_F(SvPacketAdapterTest, TheRaidStatusChoosesTheTarget) {
  // The model keeps the opposing side's share, 100 minus the legion's own. 120 gives -20, which is
  // not clamped to 0, and 30 gives 70.
  const auto active =
      FromJson<MsgDevanElite>(R"({"elite_id": "active", "mylegion_damage_pct": 120})");
  const auto beaten =
      FromJson<MsgDevanElite>(R"({"elite_id": "beaten", "mylegion_damage_pct": 30})");
  const auto target = []() -> std::string {
    const auto& elite = Game().legion.raid_target;
    return elite ? elite->id + " " + std::to_string(elite->opposing_damage_percent) : "none";
  };
  const struct {
    const char* status;
    const char* after_info;
    // After the info reply, BATTLE and NONE lead to the active elite, REWARD and FLEE to the one
    // with the reward. After the reward reply a target remains for BATTLE alone.
    const char* after_reward;
  } cases[] = {{"BATTLE", "active -20", "active -20"},
               {"NONE", "active -20", "none"},
               {"REWARD", "beaten 70", "none"},
               {"FLEE", "beaten 70", "none"}};
  for (const auto& [status, after_info, after_reward] : cases) {
    MsgLegionRaidinfoResponse info;
    info.status_raid = status;
    info.active_elite = active;
    info.reward_elite = beaten;
    Convert(info);
    // Converted before the target is read, which shows that setting the opponent leaves the raid
    // target as the info reply chose it.
    Receive<MsgLegionIndexResponse>(R"({"legion_pair": {"opp_legion": {"name": "Rivals"}}})");
    EXPECT_EQ(Game().legion.opponent->name, "Rivals");
    EXPECT_EQ(target(), after_info) << status;

    MsgLegionRaidrewardResponse reward;
    reward.status_raid = status;
    reward.active_elite = active;
    Convert(reward);
    EXPECT_EQ(target(), after_reward) << status;
  }
}

TEST_F(SvPacketAdapterTest, AViewsRecordKeepsWhatTheReplyDoesNotSpeakFor) {
  auto legion =
      FromJson<MsgLegion>(R"({"vice_leader_ids": ["vice"], "regular_member_ids": ["regular"]})");
  legion.is_set.name = true;
  // The reply says nothing of the member lists or of the name flag, so a plain assignment of the
  // whole record would lose them.
  Receive<MsgLegion>(R"({"boss_point": 4})", legion);
  EXPECT_EQ(legion.boss_point, 4);
  EXPECT_THAT(legion.vice_leader_ids, ElementsAre("vice"));
  EXPECT_THAT(legion.regular_member_ids, ElementsAre("regular"));
  EXPECT_TRUE(legion.is_set.name);

  auto conquest = FromJson<MsgCtf>(R"({"field_type": "SNOW"})");
  Receive<MsgCtf>(R"({"id": "ctf"})", conquest);
  // Joined to check both at once: the id has come from the reply and the field type has survived
  // from the view's record.
  EXPECT_EQ(conquest.id + conquest.field_type, "ctfSNOW");

  auto visitor = FromJson<MsgVisitor>(R"({"visitor_id": "asked"})");
  Receive<MsgLegionInvestResponse>(R"({"visitor": {"my_dev": 6}})", visitor);
  EXPECT_EQ(visitor.visitor_id, "asked");
  EXPECT_EQ(visitor.my_dev, 6);

  auto skill = FromJson<MsgLegionSkill>(R"({"_id": "mine", "level": 1})");
  Receive<MsgLegionSkill>(R"({"_id": "mine", "level": 2})", skill);
  // A skill is updated when its _id matches the record's own; this one does not, so the level
  // stays 2 and does not become 9.
  Receive<MsgLegionSkill>(R"({"_id": "other", "level": 9})", skill);
  EXPECT_EQ(skill.level, 2);
}

}  // namespace
