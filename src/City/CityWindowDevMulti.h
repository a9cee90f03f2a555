// The development tab of one building among those that share a site: the territory's five
// producers, or the wall and its traps. It shows the building's picture too.
#pragma once

#include <memory>

#include "City/CityWindowDevBase.h"

class CityInfoWindow;

class CityWindowDevMulti : public CityWindowDevBase {
 public:
  explicit CityWindowDevMulti(const CityWindowPlace& place);
  ~CityWindowDevMulti() override;

  int ProcLogic() override;

 private:
  enum class State { Idle, ShowingInfo };

  void _PollIdle();
  void _ShowInfo();
  void _Rebuild() override;
  void _OnCountdownEnded() override;

  void _CreateTopLevel(Point at) override;
  void _CreateRequirements() override;

  void CreateDev();
  void CreateDev_Sel();
  void CreateDev_Name();
  void _CreateEffect();

  State state_ = State::Idle;
  Button info_button_;
  std::unique_ptr<CityInfoWindow> info_window_;
};
