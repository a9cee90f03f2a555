// The coupon entry: the player types a coupon's number and redeems it.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/SingleFieldWindow.h"
#include "messages/Fwd.h"

class CouponView : public SingleFieldWindow {
 public:
  CouponView(engine::Node* parent, int z);
  ~CouponView() override;

  int ProcLogic();

 private:
  void SendNet_Coupon();
  void OnSuccess_Coupon(const MsgAuthCouponResponse& reply);
};
