// The leader's renaming of the legion, for a name ticket, with the shop for one who has none.
// The legion's form reads name() once name_changed() is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class BonusWindow;
class InputBoxWindow;
class ItemView;
class SelectWindow;

// The first stack of name tickets that holds any; null when none does.
const MsgItem* LegionNameTicket(const std::vector<MsgItem>& items);

class LegionNameWindow : public WindowView {
 public:
  static constexpr int kMaxNameLength = 8;

  LegionNameWindow(engine::Node* parent, int z);
  ~LegionNameWindow() override;

  int ProcLogic();
  bool name_changed() const { return name_changed_; }
  const std::string& name() const { return name_; }

 private:
  enum class State { Idle, Typing, AskingToUse, OfferingShop, Shopping, Renamed };

  void _PollIdle();
  void _PollTyping();
  void _PollQuestion();
  void SetSceneShop();
  void SendNet_ItemList();
  void OnSuccess_ItemList(const MsgItemInventoryResponse& reply);
  void SendNet_Rename();
  void OnSuccess_Rename(const MsgLegionRenameResponse& reply);

  State state_ = State::Idle;
  std::string name_;
  bool name_changed_ = false;
  Button field_;
  Button change_;
  SvLabelTTF* field_label_ = nullptr;
  std::unique_ptr<InputBoxWindow> input_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ItemView> shop_;
  std::unique_ptr<BonusWindow> success_;
};
