// The latest winners of a chaos cube, and what each of them won.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/ItemMessages.h"

class CubeHistoryView : public WindowView {
 public:
  CubeHistoryView(engine::Node* parent, const MsgChaosCube& cube, int z);
  ~CubeHistoryView() override;

  int ProcLogic();

 private:
  void _BuildRow(const ScrollList::Row& row);
  void OnSuccess_History(const MsgItemChaoscubehistoryResponse& reply);

  engine::RefPtr<AniFileData> cube_file_;
  std::vector<MsgChaosCubeWinner> winners_;
  std::unique_ptr<ScrollList> list_;
  Button ok_;
};
