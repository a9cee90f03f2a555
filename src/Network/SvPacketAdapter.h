// The reply adapter: copies what the game server said into the controller's models, and into the
// lists and records of the view that asked. A reply's member calls it before it redraws:
//
//   SvPacketAdapter::ConvertPacket(reply, missions_);
//
// The login builds the client state and every other reply merges into it. A field that a reply did
// not carry is copied as its default; only the lord and a few optional records are guarded by their
// presence flags. What is not the adapter's, such as a reply's `scene`, is left to the view.
#pragma once

#include <vector>

#include "messages/Fwd.h"

struct BattleCatapultInfo;
struct BattleChampsData;
struct BattleData;
struct BattleEffectActorInfo;
struct BattleEffectTurnData;
struct BattleSkillActorInfo;
struct BattleSkillBonusEffectInfo;
struct BattleSkillEffectInfo;
struct BattleSkillTargetData;
struct BattleSkillTurnData;
struct BattleStatusEffectInfo;
struct BattleTrapInfo;
struct BattleTrunInfo;
struct BattleWallInfo;
struct HeroModel;
struct LegionApi;
struct LegionEliteApi;
struct LegionModel;
struct LordModel;
struct PlaceData;
struct ProdeceModel;
struct TacticsApi;
struct TaskModel;

class SvPacketAdapter {
 public:
  SvPacketAdapter() = delete;

  // --- The login and the core models (adapter/CoreModels.cpp, adapter/Login.cpp) ---

  static void ConvertPacket(const MsgAuthLogin2Response& reply, bool take_supporters);

  // Takes the reply's flag for the record: `ChangeLordModel(reply.is_set.lord, reply.lord)`.
  static void ChangeLordModel(bool present, const MsgLord& lord);
  // Updates the owned hero of that id. Any other hero is, or becomes, a supporter.
  static void ChangeHeroModel(const MsgHero& hero);
  static void ChangePartyHeroModel(const std::vector<MsgHero>& heroes);
  // Replaces the timer of the same type and target, or adds one.
  static void ChangeTaskModel(const MsgTask& task);
  static void ChangeBuildingModel(const MsgBuilding& building);
  static void ChangeCityModel(const MsgCity& city);
  // Shows the gold and the food on the menu bar; the lord is not changed.
  static void ChangeResModel(const MsgResource& resource);

  static void ConvertPacket(const MsgLord& lord, LordModel& model);
  static void ConvertPacket(const MsgHero& hero, HeroModel& model);
  static void ConvertPacket(const HeroModel& model, MsgHero& hero);
  // From one model to another, which would otherwise fit both of the above.
  static void ConvertPacket(const HeroModel& source, HeroModel& model);
  static void ConvertPacket(const MsgHeroData& card, HeroModel& model);
  static void ConvertPacket(const MsgHeroSimple& hero, HeroModel& model);
  static void ConvertPacket(const MsgTask& task, TaskModel& model);
  static void ConvertPacket(const MsgCity& city, ProdeceModel& model);
  static void ConvertPacket(const MsgResearch& source, MsgResearch& research);
  static void ConvertPacket(const MsgSearch& search);
  static void ConvertPacket(const MsgTrain& source, MsgTrain& train);
  static void ConvertPacket(const MsgTactic& tactic, TacticsApi& model);
  static void ConvertPacket(const MsgRaidTactic& tactic, TacticsApi& model);
  static void ConvertPacket(const std::vector<MsgEpisode>& episodes);

  // --- Heroes (adapter/HeroReplies.cpp) ---

  // With `clear`, the owned heroes become exactly the reply's; without, none is removed.
  static void ConvertPacket(const MsgHeroIndexResponse& reply, bool clear);
  static void ConvertPacket(const MsgHeroDefendinfoResponse& reply);
  static void ConvertPacket(const MsgHeroTraitpointResponse& reply);
  static void ConvertPacket(const MsgHeroOpentraitResponse& reply);
  static void ConvertPacket(const MsgHeroTraitResponse& reply);
  static void ConvertPacket(const MsgHeroRecoverResponse& reply);
  static void ConvertPacket(const MsgHeroSearchResponse& reply);
  static void ConvertPacket(const MsgHeroRecruitResponse& reply);
  static void ConvertPacket(const MsgHeroTrainResponse& reply);
  static void ConvertPacket(const MsgHeroPickResponse& reply, std::vector<MsgPickResult>& picks);
  static void ConvertPacket(const MsgHeroRecruitinfoResponse& reply,
                            std::vector<MsgRecruitSlot>& slots);

  // --- The city's work (adapter/CityReplies.cpp) ---

  static void ConvertPacket(const MsgBuildingInfoResponse& reply);
  static void ConvertPacket(const MsgBuildingDevelopResponse& reply);
  static void ConvertPacket(const MsgMissionIndexResponse& reply,
                            std::vector<MsgMission>& missions);
  static void ConvertPacket(const MsgMissionStartResponse& reply);
  static void ConvertPacket(const MsgResearchIndexResponse& reply,
                            std::vector<MsgResearch>& researches);
  static void ConvertPacket(const MsgResearchExecResponse& reply,
                            std::vector<MsgResearch>& researches);
  static void ConvertPacket(const MsgPrisonPersuadeResponse& reply);
  static void ConvertPacket(const MsgPrisonPersuade2Response& reply);
  static void ConvertPacket(const MsgPrisonRunepersuadeResponse& reply, MsgPickResult& pick);
  static void ConvertPacket(const MsgTaskDevelopResponse& reply);
  static void ConvertPacket(const MsgTaskMissionResponse& reply);
  static void ConvertPacket(const MsgTaskResearchResponse& reply);
  static void ConvertPacket(const MsgTaskResearchResponse& reply,
                            std::vector<MsgResearch>& researches);
  static void ConvertPacket(const MsgTaskRecruitResponse& reply);
  // The trained hero goes into `hero` alone: the controller's still shows it as it was.
  static void ConvertPacket(const MsgTaskTrainResponse& reply, HeroModel& hero);
  static void ConvertPacket(const MsgTaskPersuadeResponse& reply, MsgPickResult& pick);
  static void ConvertPacket(const MsgTaskSearchResponse& reply, std::vector<MsgPickResult>& picks);

  // --- Gifts, quests, reports and expansions (adapter/MenuReplies.cpp) ---

  static void ConvertPacket(const MsgDepoboxReceiveResponse& reply);
  static void ConvertPacket(const MsgQuestCompleteResponse& reply, std::vector<MsgQuest>& quests);
  static void ConvertPacket(const MsgQuestEventResponse& reply, std::vector<MsgQuest>& quests);
  static void ConvertPacket(const MsgQuestListResponse& reply, std::vector<MsgQuest>& quests);
  static void ConvertPacket(const MsgReportIndexResponse& reply, std::vector<MsgReport>& reports);
  static void ConvertPacket(const MsgAuthExpandResponse& reply);

  // --- Battles (adapter/BattleReplies.cpp) ---

  // A replay: `ConvertPacket(reply.report, Game().InitBattleData(id))`.
  static void ConvertPacket(const MsgBattleReport& report, BattleData& battle);
  static void ConvertPacket(const MsgChamps& match, BattleChampsData& data);
  // Each updates the lord and the heroes, and replaces the controller's battle data.
  static void ConvertPacket(const MsgLegionRaidResponse& reply);
  static void ConvertPacket(const MsgLegionBattleResponse& reply);
  static void ConvertPacket(const MsgLegionRevengeResponse& reply);
  static void ConvertPacket(const MsgLegionFortressbattleResponse& reply);
  static void ConvertPacket(const MsgArenaBattleResponse& reply);
  static void ConvertPacket(const MsgWorldmapInvaderattackResponse& reply);

  // --- The replay's records (adapter/BattleTurns.cpp). Lists are appended to. ---

  // The counted turns; the initial ones go through the list form.
  static void ConvertPacket(const BattleData& battle, std::vector<BattleTrunInfo>& turns);
  static void ConvertPacket(const std::vector<MsgBattleTurnInfo>& infos,
                            std::vector<BattleTrunInfo>& turns);
  static void ConvertPacket(const MsgBattleTrapInfo& info, BattleTrapInfo& trap);
  static void ConvertPacket(const MsgBattleSiegeInfo& info, BattleCatapultInfo& catapult);
  static void ConvertPacket(const MsgBattleWallInfo& info, BattleWallInfo& wall);
  static void ConvertPacket(const MsgBattleTurnInfo& info, BattleTrunInfo& turn);
  static void ConvertPacket(const MsgBattleEffectInfo& info, BattleEffectTurnData& tick);
  static void ConvertPacket(const MsgBattleSkillInfo& info, BattleSkillTurnData& skill);
  static void ConvertPacket(const MsgBattleTurnActorInfo& info, BattleEffectActorInfo& actor);
  static void ConvertPacket(const MsgBattleSkillActorInfo& info, BattleSkillActorInfo& actor);
  static void ConvertPacket(const MsgBattleTargetInfo& info, BattleSkillTargetData& target);
  static void ConvertPacket(const MsgBattleStatusInfo& info, BattleStatusEffectInfo& status);
  static void ConvertPacket(const MsgBattleBonusInfo& info, BattleSkillBonusEffectInfo& bonus);
  static void ConvertPacket(const MsgBattleEffectTypeInfo& info, BattleSkillEffectInfo& effect);

  // --- The legion and the conquest (adapter/LegionReplies.cpp) ---

  // These replace the holders in `Game().legion`: views take them again afterwards.
  static void ConvertPacket(const MsgLegionIndexResponse& reply);
  static void ConvertPacket(const MsgLegionRaidinfoResponse& reply);
  static void ConvertPacket(const MsgLegionRaidrewardResponse& reply);

  static void ConvertPacket(const MsgLegionVisitorResponse& reply,
                            std::vector<MsgVisitor>& visitors);
  static void ConvertPacket(const MsgLegionInvestResponse& reply, MsgVisitor& visitor);
  static void ConvertPacket(const MsgLegionUseticketResponse& reply, MsgVisitor& visitor);
  static void ConvertPacket(const MsgLegionSetctfpartyResponse& reply);
  static void ConvertPacket(const MsgLegionRetreatctfpartyResponse& reply);

  static void ConvertPacket(const MsgLegion& legion, LegionApi& summary);
  static void ConvertPacket(const MsgLegion& legion, LegionModel& model);
  static void ConvertPacket(const MsgDevanElite& elite, LegionEliteApi& target);
  // A view's record keeps its presence flags, a legion also its two rank lists, and a conquest its
  // field type.
  static void ConvertPacket(const MsgLegion& source, MsgLegion& legion);
  static void ConvertPacket(const MsgCtf& source, MsgCtf& conquest);
  static void ConvertPacket(const MsgFort& source, MsgFort& fort);
  // These change nothing unless both records have the same id.
  static void ConvertPacket(const MsgFortSimple& source, MsgFortSimple& fort);
  static void ConvertPacket(const MsgLegionActiveSkill& source, MsgLegionActiveSkill& skill);
  static void ConvertPacket(const MsgLegionSkill& source, MsgLegionSkill& skill);
  static void ConvertPacket(const MsgSoulshopItem& source, MsgSoulshopItem& item);

  // --- Lands and dungeons (adapter/LandReplies.cpp) ---

  static void ConvertPacket(const MsgLandIndexResponse& reply);
  static void ConvertPacket(const MsgLandAreaResponse& reply, std::vector<MsgField>& fields);
  static void ConvertPacket(const MsgLandSpawnsResponse& reply, std::vector<MsgSpawn>& spawns);
  static void ConvertPacket(const MsgLandDungeonspawnsResponse& reply,
                            std::vector<MsgSpawn>& spawns);
  static void ConvertPacket(const MsgLandFieldproceedResponse& reply, MsgField& field,
                            std::vector<MsgSpawn>& spawns);
  static void ConvertPacket(const MsgLandRefreshResponse& reply, MsgField& field,
                            std::vector<MsgSpawn>& spawns);
  // The lord goes into `lord` alone, for the view to apply once it has shown the gain.
  static void ConvertPacket(const MsgLandPioneerResponse& reply, MsgPioneerGain& gain,
                            MsgLord& lord);
  static void ConvertPacket(const MsgLandSetpartyResponse& reply);
  static void ConvertPacket(const MsgLandRecallResponse& reply);
  static void ConvertPacket(const MsgLandRecoverResponse& reply);
  static void ConvertPacket(const MsgLandDungeonpartyResponse& reply);
  static void ConvertPacket(const MsgLandDungeonrecallResponse& reply);
  static void ConvertPacket(const MsgLandDungeonreceiveResponse& reply);
  // These replace the battle data and the field reward.
  static void ConvertPacket(const MsgLandBossResponse& reply, const PlaceData& place);
  static void ConvertPacket(const MsgLandDungeonbossResponse& reply, const PlaceData& place);
  // These fill the battle data that the caller has made with `InitBattleData(reply.report_id)`.
  static void ConvertPacket(const MsgLandInvaderResponse& reply);
  static void ConvertPacket(const MsgLandDungeoninvaderResponse& reply);
};
