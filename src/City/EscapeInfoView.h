// The prison's log: who escaped, who was won over or set free, and how long ago. Read only.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class EscapeInfoView : public WindowView {
 public:
  EscapeInfoView(engine::Node* parent, AniFileData* city_file,
                 std::vector<MsgPrisonHistory> histories);

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  void CreateHistoryList();
  void _CreateRow(const ScrollList::Row& row);

  const std::vector<MsgPrisonHistory> histories_;
  engine::RefPtr<AniFileData> city_file_;
  std::unique_ptr<ScrollList> list_;
  Button ok_;
};
