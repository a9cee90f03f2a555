// Ends one timed city task: sends its completion, books the reply, and shows what came of it, from
// the result banner to the pushed card scene and the story event. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "City/CityTabs.h"
#include "Common/Models/HeroModel.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"

class BonusWindow;
class CardDialogCtrl;
class CityResultWindow;
class ExpandSelWindow;
class HeroEventCtrl;

struct CityTaskOrder {
  CityWindowKind kind = CityWindowKind::Develop;  // Of the tab that started the task.
  std::string building_type{};                    // Of a development.
  bool use_runes = false;                         // To finish early.
  std::string task_id{};      // Which persuasion or research; empty for the one that ends first.
  std::string prisoner_id{};  // To win this prisoner over with runes, without any task.
};

// The frame of a building's icon on the result banner.
int BuildingIcon(std::string_view building_type);

class CityNetCtrl : public CallbackTarget {
 public:
  explicit CityNetCtrl(CityTaskOrder order);
  // The token vender's promotion of a hero.
  CityNetCtrl(std::string vender_id, const std::string& hero_id);
  ~CityNetCtrl();

  // Non-zero once everything has been shown.
  int ProcLogic();

  // The prison window's list, which persuasion replies refresh. It must outlive the controller.
  void SetPrisonerData(std::vector<MsgPrisoner>* prisoners) { prisoners_ = prisoners; }
  // Copies the finished research out.
  void SetResearch(MsgResearch& research) const;
  // The server took the request, and with it any runes.
  bool was_accepted() const { return accepted_; }
  // The task is really over, which a persuasion that merely failed is not.
  bool completed() const { return completed_; }

 private:
  enum class Step {
    Result,
    ResultThenEquip,
    ResultThenPicks,
    ResultThenGrowth,
    Persuaded,
    TalkThenPicks,
    TalkThenGrowth,
    HeroesFull,
    BagFull,
    ScenePushed,
    AwaitingReturn,
    Event,
    Reward,
    Finished,
  };

  // ---- Requests and replies (CityNetCtrlRequests.cpp) ----

  void _Send();
  // Each of these is false, and has set the step, when nothing may be sent.
  bool _UseTask(std::string task_id);
  bool _UseGivenOrSoonestTask(std::string_view type);
  bool _HasRoomForHero();

  void SendNet_DevelopComplete();
  void SendNet_SearchComplete();
  void SendNet_TrainComplete();
  void SendNet_PersuadeComplete();
  void SendNet_PersuadeCompleteRune();
  void CheckMissionComplete();
  void SendNet_MissionComplete();
  void SendNet_DraftComplete();
  void SendNet_LabComplete(std::string_view task_type);
  void SendNet_ElixirComplete();
  void SendNet_TokenComplete(const std::string& hero_id);

  // Keeps the reply's story event for the end. A refused or failed request calls no member, and
  // the sequence ends with its answer.
  template <typename Reply>
  void _Accept(const Reply& reply);
  void _TakePrisoners(const std::vector<MsgPrisoner>& prisoners);
  void _SetSpeaker(std::string_view hero_id);
  void _ShowMissionGains(const std::vector<MsgRewardGain>& gains);

  void OnSuccess_DevelopComplete(const MsgTaskDevelopResponse& reply);
  void OnSuccess_SearchComplete(const MsgTaskSearchResponse& reply);
  void OnSuccess_TrainComplete(const MsgTaskTrainResponse& reply);
  void OnSuccess_PersuadeComplete(const MsgTaskPersuadeResponse& reply);
  void OnSuccess_PersuadeCompleteRune(const MsgPrisonRunepersuadeResponse& reply);
  void OnSuccess_MissionComplete(const MsgTaskMissionResponse& reply);
  void OnSuccess_DraftComplete(const MsgTaskRecruitResponse& reply);
  void OnSuccess_LabComplete(const MsgTaskResearchResponse& reply);
  void OnSuccess_ElixirComplete(const MsgTaskElixirResponse& reply);
  void OnSuccess_TokenComplete(const MsgBuildingPromoteheroResponse& reply);

  // ---- What follows the reply ----

  void _AnnouncePicks();
  void _TalkThenPicks(std::string_view text_key);
  void _PushPicks();
  void _AnnounceGrowth();
  void _PushGrowth();
  void _PushEquips();
  void _ProcBagFull();
  void _PlayEventOrFinish();

  struct Training {
    bool is_advanced = false;
    int exp_up = 0;
    int level_max_up = 0;
  };

  CityTaskOrder order_;
  std::string vender_id_;
  Step step_ = Step::Finished;  // Until a reply says what follows.
  bool accepted_ = false;
  bool completed_ = false;

  std::vector<MsgPickResult> picks_;
  std::optional<HeroModel> speaker_;  // The hero who did the work, or who was trained.
  Training training_;
  MsgResearch research_;
  std::vector<MsgPrisoner>* prisoners_ = nullptr;

  std::unique_ptr<CityResultWindow> result_;
  std::unique_ptr<CardDialogCtrl> talk_;
  std::unique_ptr<ExpandSelWindow> capacity_prompt_;
  std::unique_ptr<HeroEventCtrl> event_;
  std::unique_ptr<BonusWindow> reward_;
  RequestLife life_;  // Only busy, for no window: a failure ends the sequence or goes to the title.
};
