// The player's client state: what the game server last said, counted forward between replies, and
// the values that screens hand to one another. Main thread only. Screens reach it as `Game()`.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/GameState.h"
#include "Common/Models/HeroModel.h"
#include "Common/Models/LordModel.h"
#include "Common/Models/ProdeceModel.h"
#include "Common/Models/TaskModel.h"
#include "engine/core/Subscription.h"

class EventScenePlayer;
class GameServices;
struct BattleChampsData;
struct BattleData;

// A hero's place in the line-up remembered for a dungeon.
struct LabyrinthSlot {
  std::string hero_id;
  int slot = 0;
};

class GameController {
 public:
  // Lists, so that a pointer to a hero or a task holds until that very one is removed.
  using Heroes = std::list<HeroModel>;
  using Tasks = std::list<TaskModel>;
  // Narrows a task lookup to one target; std::nullopt matches any.
  using TaskTarget = std::optional<std::string_view>;

  // The time left on the soonest of no tasks.
  static constexpr int kNoTask = 0x0FFFFFFF;

  struct SoonestTask {
    int remaining = kNoTask;
    int total = 0;  // Of the task that ends first.
    int count = 0;  // Of all that match.
  };

  // Creates the instance when there is none, without initialising it. `services` must outlive it.
  static GameController& CreateGameController(GameServices* services = nullptr);
  // Creates and initialises the instance as needed.
  static GameController& sharedGameController();
  static bool IsCreatedGameController();
  static void DestroyGameController();

  static void ChangeTitleScene();
  // No resources have been downloaded yet.
  static bool IsFirstFIleUpdate();

  explicit GameController(GameServices& services);
  GameServices& services() const { return services_; }
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;
  ~GameController();

  AccountState account;
  ServerConfig config;
  RealmState realm;
  LegionState legion;
  WorldState world;
  HandOver handover;
  NavigationMemory navigation;
  RunMemory memory;
  LiveViews views;

  const MsgSetting& setting() const { return config.setting; }
  void _ResetManagers();

  // --- The screen ---

  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  // The city wears its night art. Once set, it stays set.
  bool is_night() const { return is_night_; }
  // Preloads a common animation file. Loading the city in an even hour brings on the night.
  void LoadAniFileData(int index);

  // Counts the open windows; the tutorial's icons hide while there are any.
  void OpenWindowKey();
  void CloseWindowKey();
  void SetWindowKey();
  bool GetIsOpenWindow() const { return open_windows_ > 0; }
  int GetIsOpenCnt() const { return open_windows_; }
  void UnLockBtn(int icon);

  // --- The lord ---

  // Before the first login the lord is an empty record and nothing regenerates.
  bool HasLord() const { return has_lord_; }
  LordModel& lord() { return lord_; }
  const LordModel& lord() const { return lord_; }
  ProdeceModel& production() { return production_; }
  // Starts over with the lord of a login reply.
  LordModel& ResetLord(const MsgLord& record);

  // Both refresh `bar`, or else the registered menu bar, and tell whether the level changed.
  bool ChangeLordModel(const MsgLord& record, MenuBarPort* bar = nullptr);
  bool ChangeLordModelLv(const MsgLord& record, MenuBarPort* bar = nullptr);
  void ChangeLordModel(const MsgLegionMember& member);
  void ChangeAlert(const MsgAlert& alert);
  void ChangeResModel(const MsgResource& resource);
  // What a payment left of the lord's gold, food and runes: stored, and shown in the top bar.
  void PayFromPurse(const Purse& left);

  // Seconds from now: 0 when nothing is pending, negative when overdue.
  int GetNextTurnTime() const;
  int GetNextAPTime() const;
  int GetNextMoraleTime() const;
  int GetNextShieldTime() const;
  int GetNextRankingTime() const;
  int GetNextLegionMatchingTime() const;

  int GetBoostAmount(std::string_view tactic_type) const;
  const MsgBooster* GetNowBooster(std::string_view kind) const;
  const MsgVip* GetMyVipGrade() const;
  // Whether the lord has the VIP privilege on trial.
  bool IsExperienceBattleSkip() const;
  bool IsExperienceLandSkip() const;

  // --- The clock ---

  // The one-second tick: income, regeneration, the shield and the tasks.
  void ShowUpdate(float dt);
  void UpdateAp(WallTime now);
  void UpdateMorale(WallTime now);
  void RefreshAp(WallTime now);
  void RefreshMorale(WallTime now);
  void SetBackground();
  // After an absence, catches up with it or, when it was too long, returns to the title.
  void SetForeground();

  // --- Heroes. Lookups give null when nothing matches. ---

  Heroes& heroes() { return heroes_; }
  Heroes& supporter_heroes() { return supporter_heroes_; }
  HeroModel* GetHero(std::string_view id);
  HeroModel* GetHeroCard(std::string_view card_id);
  HeroModel* GetSupporterHero(std::string_view id);

  // Update the hero with the same id, or add one.
  void ChangeHeroModel(const MsgHero& hero);
  void ChangeHeroModel(const HeroModel& hero);
  // The same for many at once, in a time that grows only with their number.
  void ChangeHeroModels(const std::vector<MsgHero>& heroes);
  void ChangeSupporterHeroModel(const MsgHero& hero);
  void UpdateHeroModel(const MsgHeroSimple& hero);
  void DelHero(std::string_view id);
  void DeleteSupporterHeroModel(std::string_view id);
  void DelAllHero() { heroes_.clear(); }
  void DelAllSupporterHeroes() { supporter_heroes_.clear(); }

  // Keeps a copy of the supporter chosen for the next battle; null for none.
  void SetSuppotterHero(const HeroModel* hero);
  HeroModel* chosen_supporter() { return chosen_supporter_.get(); }

  // --- Tasks, boosters and fevers. The first match wins; ids and types are empty for none. ---

  Tasks& tasks() { return tasks_; }
  // Replaces the task of the same type and target, or appends it and returns true.
  bool ChangeTask(TaskModel task);
  bool AddTask(std::string type, std::string target, std::string hero, int seconds);
  void CreateTask_Booster(const MsgLord& record);
  void ChangeTask_Fever(const MsgAlert& alert);
  void DelTask(std::string_view id);
  void DelTask(std::string_view type, TaskTarget target);
  void DelAllTasks();

  const TaskModel* GetTask(std::string_view type, TaskTarget target = std::nullopt) const;
  const TaskModel* GetTask_inID(std::string_view id) const;
  std::string GetTaskId(std::string_view type) const;
  std::string GetTargetId(std::string_view type) const;
  std::string GetTaskId_Target(std::string_view target) const;
  int GetTaskRemainTime(std::string_view type, TaskTarget target) const;
  // Over all matches, the one that ends first.
  SoonestTask GetSoonestTask(std::string_view type, TaskTarget target = std::nullopt) const;
  std::string GetTaskId_AtTime(std::string_view type, TaskTarget target = std::nullopt) const;

  // The task that keeps a hero busy.
  bool IsHeroBusy(std::string_view hero_id) const { return _FindHeroTask(hero_id) != nullptr; }
  std::string GetTaskId_Hero(std::string_view hero_id) const;
  std::string GetTaskType(std::string_view hero_id) const;
  int GetTaskRemainTime(std::string_view hero_id) const;
  int GetTaskTotalTime(std::string_view hero_id) const;

  // --- Buildings and parties ---

  void ChangeBuildingModel(const MsgBuilding& building);
  void UnLockBuilding(const std::string& type);
  void ChangeDevelopData(const TaskModel& task);

  MsgParty* GetPartyHero(std::string_view hero_id);
  // The id of the party's most intelligent hero, or empty.
  std::string GetPartyHeroTop(std::string_view area_name);

  // The line-up remembered for each dungeon. An unknown kind reads as "CAVE" and is not written.
  const std::vector<LabyrinthSlot>& GetLabyrinthHero(std::string_view kind) const;
  void InitLabyrinthHero(std::string_view kind);
  void SetLabyrinthHero(std::string_view kind, std::string hero_id, int slot);
  bool IsReadyLabyrinthHero(std::string_view kind) const;
  // Whether every hero of the line-up still has troops.
  bool CheckLabyrinthHeroUnit(std::string_view kind);
  // Replaces the heroes without troops from the dungeon's party.
  void SetAutoLabyrinthHero(std::string_view kind);

  // The hero search under way in the tavern; InitData forgets it.
  void SetSearch(const MsgSearch& search) { search_ = search; }
  MsgSearch* GetSerach() { return search_ ? &*search_ : nullptr; }
  void InitData() { search_.reset(); }

  // --- Battles and events ---

  BattleData& InitBattleData(std::string id);
  BattleData* battle_data() { return battle_data_.get(); }
  BattleChampsData& InitBattleChampsData(std::string result, std::string opponent_name,
                                         int opponent_level);
  BattleChampsData* battle_champs_data() { return battle_champs_data_.get(); }
  // A replay of a recorded match is no match of the player's.
  void ForgetBattleChampsData();
  void DeleteMatchLegion();
  bool IsRewardHero() const;
  bool IsRewardEquip() const;

  // Drops the pending event and, when the reply carried one, keeps that instead.
  void SetEventSceneData(bool present, const MsgScene& scene);
  void InitEventScene();
  EventScenePlayer* event_scene() { return event_scene_.get(); }

  // --- The game target; `type` is one of game_target::k... ---

  void InitGameTargetData() { navigation.target = {}; }
  void SetGameTargetData(std::string_view type, int index, int step);
  bool IsNowGameTargetType(std::string_view type) const { return navigation.target.type == type; }

  // --- The account transfer code ---

  void SetCode(std::string code, int valid_seconds);
  void ResetCode();
  const std::string& GetCodeCode() const { return code_; }
  int GetCodeTime() const { return SecondsUntil(code_expires_at_); }

 private:
  static constexpr int kDungeonKinds = 6;

  void init();
  void _CreateManagers();
  void _DestoryManagers();
  void _ShowTriggerIconByWinKey();
  void _PayIncome(WallTime now);
  void _ExpireTask(TaskModel& task);
  const TaskModel* _FindHeroTask(std::string_view hero_id) const;
  const TaskModel* _FindSoonestTask(std::string_view type, TaskTarget target) const;

  GameServices& services_;
  bool initialised_ = false;
  engine::Subscription tick_;
  int screen_width_ = 0;
  int screen_height_ = 0;
  int open_windows_ = 0;
  bool is_night_ = false;
  std::optional<WallTime> away_since_;

  bool has_lord_ = false;
  LordModel lord_;
  ProdeceModel production_;
  Heroes heroes_;
  Heroes supporter_heroes_;
  std::unique_ptr<HeroModel> chosen_supporter_;
  Tasks tasks_;
  std::array<std::vector<LabyrinthSlot>, kDungeonKinds> labyrinth_slots_;
  std::optional<MsgSearch> search_;

  std::unique_ptr<BattleData> battle_data_;
  std::unique_ptr<BattleChampsData> battle_champs_data_;
  std::unique_ptr<EventScenePlayer> event_scene_;

  std::string code_;
  WallTime code_expires_at_ = 0;
};

inline GameController& Game() { return GameController::sharedGameController(); }
