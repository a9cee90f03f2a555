// The development tab of a site with a single building:
// what the next level takes, or the hero at work on it.
#pragma once

#include "City/CityWindowDevBase.h"

class CityWindowDev : public CityWindowDevBase {
 public:
  explicit CityWindowDev(const CityWindowPlace& place);
  ~CityWindowDev() override;

  int ProcLogic() override;

 private:
  void _Rebuild() override;
  void _OnCountdownEnded() override { _Rebuild(); }

  void _CreateTopLevel(Point at) override;
  void _CreateRequirements() override;

  void CreateDevBg();
  void CreateDev();
};
