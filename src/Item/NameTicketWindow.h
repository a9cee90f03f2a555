// A new name for a ticket from the inventory: the name is typed, the ticket's use confirmed, and a
// player without one is offered the shop. The lord's and the legion's renaming differ in their
// texts, their ticket and the request that spends it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/CommonFrames.h"
#include "Common/Windows/TypedField.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class BonusWindow;
class ItemView;
class SelectWindow;

struct NameTicketOptions {
  const char* ticket;  // The item's type.
  // The first stack of tickets that holds one; null when none does.
  const MsgItem* (*find_ticket)(const std::vector<MsgItem>& items);
  int max_length;  // Of the name, in characters.
  std::string title;
  std::string first_text;
  Size first_fit{540, 70};  // The first text's box.
  int second_text_y;        // From the frame's top.
  ButtonFrames change_frames = window_frames::kButton;
  std::string prompt;     // In the empty field.
  std::string no_ticket;  // Beside the way to the shop.
  std::string success;
};

class NameTicketWindow : public WindowView {
 public:
  ~NameTicketWindow() override;

  int ProcLogic();
  bool name_changed() const { return name_changed_; }
  const std::string& name() const { return field_.text(); }

 protected:
  NameTicketWindow(engine::Node* parent, int z, NameTicketOptions options);

  // Spends the ticket on name(); its reply ends with ShowRenamed().
  virtual void SendNet_Rename() = 0;
  void ShowRenamed();

 private:
  enum class State { Idle, Typing, AskingToUse, OfferingShop, Shopping, Renamed };

  void _PollIdle();
  void _PollQuestion();
  void SetSceneShop();
  void SendNet_ItemList();
  void OnSuccess_ItemList(const MsgItemInventoryResponse& reply);

  NameTicketOptions options_;
  State state_ = State::Idle;
  bool name_changed_ = false;
  TypedField field_;
  Button change_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ItemView> shop_;
  std::unique_ptr<BonusWindow> success_;
};
