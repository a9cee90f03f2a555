// The list of game servers, the newest on top and selected.
// It has no way out but OK.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class ServerSelWindow : public WindowView {
 public:
  // `servers` is oldest first, and not empty.
  ServerSelWindow(engine::Node* parent, std::span<const MsgAddressInfo> servers);

  int ProcLogic();
  // An index into the servers.
  int selected() const { return selected_; }

 private:
  void _CreateList();
  void AddList(std::string_view name, int id);
  Point _RowCenter(int id) const;
  void _Select(int id);

  engine::RefPtr<AniFileData> file_;
  int count_;
  int selected_ = 0;
  std::unique_ptr<ScrollViewEx> list_;
  engine::Sprite* marker_ = nullptr;
  CommonBtnArr rows_;
  Button ok_;
};
