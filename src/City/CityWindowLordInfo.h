// The palace's page on the lord: the head hero, name, level, fame, legion, medals, rank, might and
// the production bonus that grows with the lord's level; and the ways to a new head hero and a
// new name.
#pragma once

#include <memory>

#include "City/CityWindow.h"
#include "City/LordNameWindow.h"
#include "Common/Widgets/PercentBar.h"
#include "Network/Response.h"

class HeroView;

class CityWindowLordInfo : public CityWindow {
 public:
  explicit CityWindowLordInfo(const CityWindowPlace& place);
  ~CityWindowLordInfo() override;

  int ProcLogic() override;

 private:
  enum class State { Idle, PickingHero, Renaming };

  void _PollIdle();
  void _PollPicker();
  void _PollRename();

  void SendNet();
  void OnSuccess_Info(const MsgBuildingLordinfoResponse& reply);
  void SendNet_MainCardSelect(const std::string& hero_id);
  void OnSuccess_CardSelect(const messages::None& reply);

  void CreateLordInfo();
  void _CreateRows();
  void _CreateFame(const MsgLord& lord);
  void _CreateLegion(const MsgLord& lord);
  void _CreateRank(const MsgLord& lord);
  void _CreateBonus(const MsgLord& lord);
  void _CreateButtons();
  void CreateHeadHero();
  Point _At(Point offset) const { return {offset.x, frame_top() + offset.y}; }

  State state_ = State::Idle;
  MsgLegion legion_;
  std::string head_hero_id_;
  Button ok_;
  Button card_sel_;
  Button name_change_;
  std::unique_ptr<PercentBar> fame_gauge_;
  AniSpriteArr head_hero_;
  SvLabelTTF* name_label_ = nullptr;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<LordNameWindow> rename_;
};
