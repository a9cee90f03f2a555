// Gives the lord a new name, for a herald's scroll, and offers the shop to a lord who has none.
// The palace's page and the world map's lord window open it and read name_changed() at its end.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class BonusWindow;
class InputBoxWindow;
class ItemView;
class SelectWindow;

class LordNameWindow : public WindowView {
 public:
  static constexpr int kMaxNameLength = 9;

  LordNameWindow(engine::Node* parent, int z);
  ~LordNameWindow() override;

  int ProcLogic();
  bool name_changed() const { return name_changed_; }

 private:
  enum class State { Idle, Typing, AskingToUse, OfferingShop, Shopping, Renamed };

  void _PollIdle();
  void _PollTyping();
  void _PollQuestion();
  void SetSceneShop();

  void SendNet_ItemList();
  void OnSuccess_ItemList(const MsgItemInventoryResponse& reply);
  void SendNet_UseItem();
  void OnSuccess_ItemUse(const MsgAuthChangenameResponse& reply);

  State state_ = State::Idle;
  std::string typed_;
  bool name_changed_ = false;
  Button field_;
  Button change_;
  SvLabelTTF* field_label_ = nullptr;
  std::unique_ptr<InputBoxWindow> input_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ItemView> shop_;
  std::unique_ptr<BonusWindow> success_;
};
