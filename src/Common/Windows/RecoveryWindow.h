// Lists the items that restore action points or morale, for the player to use or to buy.
// It opens once the server has sent the list.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class ItemListWindow;
class SelectWindow;

enum class RecoveryKind { Both = 0, ActionPoints = 1, Morale = 2 };

class RecoveryWindow : public WindowView {
 public:
  RecoveryWindow(engine::Node* parent, RecoveryKind kind, int z);
  ~RecoveryWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, Confirming, Buying };

  void InitView();
  void CreateDeposit();
  void CreateItem(const ScrollList::Row& row);

  void _PauseOwnLists(bool paused) override;
  void _PollButtons();
  void TouchCheckItem(int row);

  void SendNet();
  void OnSuccess_ItemList(const MsgItemRecoverlistResponse& reply);
  void SendNet_ItemUse();
  void OnSuccess_ItemUse(const MsgItemUseResponse& reply);

  RecoveryKind kind_;
  State state_ = State::Idle;
  std::vector<MsgItem> items_;
  int selected_ = 0;

  Button ok_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<SelectWindow> confirm_;
  std::unique_ptr<ItemListWindow> buy_;
  std::unique_ptr<BonusWindow> bonus_;
};
