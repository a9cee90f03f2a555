// The window that closes a battle: victory or defeat, what was gained, and the ways on to the text
// report, to sharing the replay and to another fight. It shows the controller's battle data.
#pragma once

#include <memory>
#include <string>

#include "Common/Navigation/SceneData.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class BattleResultContent;
class BattleTextView;
class SelectWindow;

class BattleResultView : public WindowView {
 public:
  BattleResultView(E_BATTLE_VIEW kind, engine::Node* parent, std::string viewer_id, int z);
  ~BattleResultView() override;

  int ProcLogic();

  bool won() const { return won_; }

 private:
  enum class State {
    Opening,
    Banner,  // Until the banner has played.
    Idle,
    TextReport,
    EquipNotice,
    EquipPick,
    HeroNotice,
    HeroPick,
    Retarget,
  };

  void _CreateButtons();
  void _PlayBanner();

  void _OfferEquipment();
  void _OfferHero();
  void _PushPickScene();

  void _PollButtons();
  void _OpenTextReport();
  void _AskToRetarget();
  void _PollRetarget();

  void SendNet_Share();
  void OnSuccess_Share(const messages::None& reply);
  void SendNet_Designate();
  void OnSuccess_Designate(const MsgArenaDesignateResponse& reply);

  E_BATTLE_VIEW kind_;
  std::string viewer_id_;
  State state_ = State::Opening;
  bool won_ = false;
  bool celebrates_ = false;  // In an arena match the banner goes by the medals instead.

  engine::RefPtr<AniFileData> file_;
  std::unique_ptr<BattleResultContent> rows_;
  Button share_;
  Button reattack_;
  Button detail_;
  Button close_area_;

  engine::WeakPtr<engine::Node> notice_;
  std::unique_ptr<SelectWindow> retarget_;
  std::unique_ptr<BattleTextView> text_report_;
};
