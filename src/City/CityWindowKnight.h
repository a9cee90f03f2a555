// The knight hall's training: one hero grows on the experience of others whom the hall consumes,
// over a countdown that runes can cut short.
#pragma once

#include <memory>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Network/Response.h"

class CityWindowKnight : public CityWindow {
 public:
  explicit CityWindowKnight(const CityWindowPlace& place);
  ~CityWindowKnight() override;

  int ProcLogic() override;

 private:
  void SendNet_Info();
  void OnSuccess_Info(const MsgBuildingKnighthallResponse& reply);
  void SendNet_RunGrow(const std::string& hero_id);
  void OnSuccess_RunGrow(const MsgHeroTrainResponse& reply);

  void _PollFlow();
  void _OnTrainingDue();
  bool _IsIdle() const;

  void ChangeInfo();
  void CreateGrowUp();
  void CreateKnightStatus();
  void CreateCard();
  void ClearCard();
  void CreateKnight_TimeBar();
  void CreateKnight_Btn();
  void CreateEffect();

  MsgTrain train_;
  const HeroModel* trainee_ = nullptr;
  int food_spent_ = 0;
  std::vector<std::string> ingredients_;  // The heroes that the training consumes.
  std::unique_ptr<BuildingFlow> flow_;    // Follows the hero in training.
  Button grow_;                           // To choose the hero to train.
  Attached<engine::Sprite> card_;
  Attached<engine::Layer> effects_;
};
