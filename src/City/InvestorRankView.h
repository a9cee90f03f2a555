// Every lord who has invested in a visitor, best first, with the bonus each one's rank earns.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class InvestorRankView : public WindowView {
 public:
  InvestorRankView(engine::Node* parent, AniFileData* city_file,
                   const std::vector<MsgInvestor>& investors, int z);

  int ProcLogic();

 private:
  void _CreateRow(const ScrollList::Row& row);

  std::vector<MsgInvestor> investors_;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
};
