// The shop, as the shared popups see it: a window to poll and drop.
// They open it through GameServices::OpenRuneShop.
#pragma once

class ShopPort {
 public:
  virtual ~ShopPort() = default;

  // Non-zero once the shop has closed.
  virtual int ProcLogic() = 0;
};
