// The written report of the controller's battle data, in three tabs: the heroes, the duel and the
// prisoners. It follows the result window, and also shows stored reports.
#pragma once

#include <memory>
#include <string>

#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"

class ScrollViewEx;

struct BattleTextOptions {
  std::string viewer_id;
  bool share = false;
  // Takes the defender's side, and names the lords instead of saying "my".
  bool other_lord = false;
  AniFileData* file = nullptr;  // The battle popup file, when the caller has it loaded.
};

class BattleTextView : public WindowView {
 public:
  BattleTextView(engine::Node* parent, int z, const BattleTextOptions& options);
  ~BattleTextView() override;

  int ProcLogic();

 private:
  enum class Tab { Heroes, Duel, Prisoners };

  void _ShowTab(Tab tab);
  void _CreateTabs();
  void _CreatePage();

  void SendNet_Share();
  void OnSuccess_Share(const messages::None& reply);

  engine::RefPtr<AniFileData> file_;
  bool other_lord_;
  bool defending_;
  Tab tab_ = Tab::Heroes;
  WindowTabs tabs_;
  Button share_;
  std::unique_ptr<ScrollViewEx> page_;
};
