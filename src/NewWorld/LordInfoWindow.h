// A lord of the new world. The player's own sheet shows all and lets the head hero and the name be
// changed; another lord's hides his gold, food and troops until he is reconnoitred, after which he
// may be attacked. An ally is only looked at. Its owner reads attack_chosen() once it has closed.
#pragma once

#include <memory>
#include <string>

#include "City/CityWindowLordInfoRules.h"
#include "City/LordSheet.h"
#include "Common/Windows/SelectWindow.h"
#include "messages/WorldmapMessages.h"

class HeroView;

class LordInfoWindow : public LordSheet {
 public:
  // `lord_info` is null for the player's own lord.
  LordInfoWindow(engine::Node* parent, bool own, bool ally, const MsgWorldMapLordInfo* lord_info,
                 int z);
  ~LordInfoWindow() override;

  // Non-zero once it has closed.
  int ProcLogic() override;
  bool attack_chosen() const { return attack_chosen_; }

 private:
  // Besides the sheet's own picker and rename window.
  enum class State { Idle, Question, LordHeroes, PeaceWarning };

  const MsgLord& _Lord() const override;
  bool _Own() const override { return own_; }
  void SendNetScout();
  void OnSuccess_Scouct(const MsgWorldmapReconResponse& reply);
  void CompleteScout();

  void CreateLordInfo();
  void _CreateResources(const MsgLord& lord);

  void _PollIdle();
  void _PollQuestion();
  void _OnBottom();
  void _OnAttack();

  const bool own_;
  const bool ally_;
  MsgLord target_;
  std::string target_id_;
  int scout_cost_ = 0;
  int peace_time_ = 0;
  bool scouted_ = false;
  bool attack_chosen_ = false;
  LordResources revealed_;

  State state_ = State::Idle;
  SvLabelTTF* gold_label_ = nullptr;
  SvLabelTTF* food_label_ = nullptr;
  SvLabelTTF* troops_label_ = nullptr;
  std::unique_ptr<HeroView> lord_heroes_;
  std::unique_ptr<SelectWindow> popup_;
};
