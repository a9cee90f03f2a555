// The palace's page on the lord: the lord's sheet with his legion's emblem and the production bonus
// that grows with his level, fetched when it opens.
#pragma once

#include "City/LordSheet.h"
#include "Network/Response.h"

class CityWindowLordInfo : public LordSheet {
 public:
  explicit CityWindowLordInfo(const CityWindowPlace& place);
  ~CityWindowLordInfo() override;

  int ProcLogic() override;

 private:
  void _PollIdle();

  void SendNet();
  void OnSuccess_Info(const MsgBuildingLordinfoResponse& reply);

  void CreateLordInfo();
  void _CreateLegion(const MsgLord& lord);
  void _CreateBonus(const MsgLord& lord);

  MsgLegion legion_;
};
