// A lord of the new world. The player's own sheet shows all and lets the head hero and the name be
// changed; another lord's hides his gold, food and troops until he is reconnoitred, after which he
// may be attacked. An ally is only looked at. Its owner reads attack_chosen() once it has closed.
#pragma once

#include <memory>
#include <string>

#include "City/CityWindow.h"
#include "City/LordNameWindow.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Windows/SelectWindow.h"
#include "messages/WorldmapMessages.h"

class HeroView;

// The three values that another lord's sheet hides until he has been reconnoitred.
struct LordResources {
  std::string gold;
  std::string food;
  std::string troops;  // The share of his army left, "62.5%".
};
LordResources LordResourcesOf(const MsgLord& lord);

class LordInfoWindow : public CityWindow {
 public:
  // `lord_info` is null for the player's own lord.
  LordInfoWindow(engine::Node* parent, bool own, bool ally, const MsgWorldMapLordInfo* lord_info,
                 int z);
  ~LordInfoWindow() override;

  // Non-zero once it has closed.
  int ProcLogic() override;
  bool attack_chosen() const { return attack_chosen_; }

 private:
  enum class State { Idle, PickingHero, Renaming, Question, LordHeroes, PeaceWarning };

  const MsgLord& _Lord() const;
  void SendNet_MainCardSelect(const std::string& hero_id);
  void OnSuccess_CardSelect(const messages::None& reply);
  void SendNetScout();
  void OnSuccess_Scouct(const MsgWorldmapReconResponse& reply);
  void CompleteScout();

  void CreateLordInfo();
  void _CreateRows();
  void _CreateFame(const MsgLord& lord);
  void _CreateMedals(const MsgLord& lord);
  void _CreateRank(const MsgLord& lord);
  void _CreateResources(const MsgLord& lord);
  void _CreateButtons();
  void CreateHeadHero();
  Point _At(Point offset) const { return {offset.x, frame_top() + offset.y}; }

  void _PollIdle();
  void _PollPicker();
  void _PollRename();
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
  std::string head_hero_id_;
  LordResources revealed_;

  State state_ = State::Idle;
  Button card_;
  Button name_change_;
  Button bottom_;
  std::unique_ptr<PercentBar> fame_gauge_;
  AniSpriteArr head_hero_;
  SvLabelTTF* name_label_ = nullptr;
  SvLabelTTF* gold_label_ = nullptr;
  SvLabelTTF* food_label_ = nullptr;
  SvLabelTTF* troops_label_ = nullptr;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<HeroView> lord_heroes_;
  std::unique_ptr<LordNameWindow> rename_;
  std::unique_ptr<SelectWindow> popup_;
};
