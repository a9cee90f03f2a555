// The traits offered for one of a hero's trait slots, of which the player may take one.
// Its owner polls it, asks GetRefresh, and drops it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class SelectWindow;
struct HeroModel;

class SkillWindow : public WindowView {
 public:
  enum class Choice { Allowed, ShowOnly };

  SkillWindow(engine::Node* parent, HeroModel& hero, std::vector<MsgTrait> offers,
              std::string slot_id, Choice choice, int z);
  ~SkillWindow() override;

  int ProcLogic();
  HeroModel& GetHero() const { return hero_; }
  // A trait was taken: the hero and the lord are up to date.
  bool GetRefresh() const { return refresh_; }

 private:
  enum class State { Idle, Confirming };
  static constexpr int kMaxOffers = 3;

  void _CreateOffer(int index);
  void _PollIdle();
  void _AskConfirmation();
  void _PollConfirmation();
  void SendNet_Trait();
  void OnSuccess_Trait(const MsgHeroTraitResponse& reply);

  HeroModel& hero_;
  std::vector<MsgTrait> offers_;
  std::string slot_id_;
  Choice choice_;
  State state_ = State::Idle;
  int chosen_ = 0;
  bool refresh_ = false;
  std::array<Button, kMaxOffers> select_;
  std::unique_ptr<SelectWindow> confirmation_;
};
