// The state of the realm in three tabs: production, action points with morale and shield, and army.
// The production is asked of the server each time it is shown.
#pragma once

#include <memory>

#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"

class AniNumber;
class PercentBar;
class ProductPage;

enum class ProductTab { Production = 0, BattleState = 1, Army = 2 };

class ProductView : public WindowView {
 public:
  ProductView(engine::Node* parent, ProductTab tab, int z);
  ~ProductView() override;

  int ProcLogic();

 private:
  void _CreateHeader();
  void _CreateTabs();
  void _SelectTab(ProductTab tab);
  void ViewInit(ProductTab tab);
  void _PollButtons();

  void SendNet_Info();
  void OnSuccess_Info(const MsgAuthCityResponse& reply);

  ProductTab tab_;
  std::unique_ptr<AniNumber> level_;
  std::unique_ptr<PercentBar> fame_;
  WindowTabs tabs_;
  std::unique_ptr<ProductPage> page_;  // Null until the window opens.
};
