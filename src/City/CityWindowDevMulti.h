// The development tab of one building among those that share a site: the territory's five
// producers, or the wall and its traps. It shows the building's picture too.
#pragma once

#include "City/CityWindowDevBase.h"

class CityWindowDevMulti : public CityWindowDevBase {
 public:
  explicit CityWindowDevMulti(const CityWindowPlace& place);
  ~CityWindowDevMulti() override;

 private:
  void SendNet_Info();
  void _Rebuild() override;
  void _ProcIdle() override;
  void _ProcOwnState() override;

  void CreateDev();
  void CreateDev_Sel();
  void CreateDev_Name();
  void CreateDev_HeroSel();
  void _CreateEffect();

  Button info_button_;
};
