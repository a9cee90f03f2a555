// The coupon entry: the player types a coupon's number and redeems it.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/TypedField.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class SelectWindow;

class CouponView : public WindowView {
 public:
  CouponView(engine::Node* parent, int z);
  ~CouponView() override;

  int ProcLogic();

 private:
  enum class State { Idle, Typing, ShowingResult };

  void _PollIdle();
  void _PollTyping();
  void SendNet_Coupon();
  void OnSuccess_Coupon(const MsgAuthCouponResponse& reply);

  State state_ = State::Idle;
  bool closes_after_result_ = false;
  Button ok_;
  TypedField field_;
  std::unique_ptr<SelectWindow> result_;
};
