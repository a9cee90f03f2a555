// The conquest event's map: the forts of both legions, the phase and its countdown, and the ways
// to the parties and the rewards. The conquest scene polls it while the menu bar is free.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Records.h"

class ConquestCampWindow;
class ConquestFortReportWindow;
class ConquestFortSpwan;
class ConquestFortWindow;
class ConquestInfoBar;
class ConquestResultEft;
class ConquestRewardWindow;
class MenuBar;
class SelectWindow;

class ConquestMapField : public CallbackTarget {
 public:
  // Asks the server where the event stands. The bar is the scene's, and outlives the map.
  ConquestMapField(engine::Node* parent, int z, MenuBar& bar);
  ~ConquestMapField();

  // Non-zero once the map is done and its scene is to close.
  int ProcLogic();
  // Lets the map pan, or holds it while the menu bar has the input.
  void SetTouchEnabled(bool enabled);

 private:
  // While the event's record is asked for, the map keeps its state and its request life is busy.
  enum class State {
    Idle = 2,
    FortWindow = 4,
    FortReport = 7,
    Camp = 8,
    Reward = 9,
    PhaseHelp = 10,
    ResultEffect = 11,
    GoingBack = 13,
    Finished = 14,
    HelpDelay = 15,  // The short wait before a one-time help text.
    HelpText = 16,
  };

  void LoadField();
  void BuildObject();
  void CreateInfoBar();
  void UpdateBtn(bool first);
  void _RedrawFlags();
  void FadeOut() { state_ = State::Finished; }

  void SendNet_Field();
  void SendNet_Refresh();
  void OnSuccess_Info(const MsgLegionCtfinfoResponse& reply);
  void OnSuccess_Refresh(const MsgLegionCtfinfoResponse& reply);
  void OnRefused() { FadeOut(); }

  bool ProcTimer();
  void _PollIdle();
  void _PollChildren();
  void TouchFieldObject(const ConquestFortSpwan& marker);
  void CreateCampWindow();
  void CreateRewardWindow();
  void CreatePhaseHelp(int phase);
  void CheckHelpText();
  void _BackToIdle();

  MenuBar& bar_;
  RequestLife life_;
  MsgCtf ctf_;
  State state_ = State::Idle;
  int help_wait_ = 0;
  bool bar_guard_on_ = true;
  Attached<engine::Layer> layer_;
  ScrollViewEx scroll_;
  engine::RefPtr<AniFileData> map_file_;
  engine::RefPtr<AniFileData> popup_file_;
  Size map_size_;
  float zoom_ = 1;
  std::vector<std::unique_ptr<ConquestFortSpwan>> markers_;
  std::unique_ptr<ConquestInfoBar> info_bar_;
  std::array<std::unique_ptr<CommonBtnText>, 3> phase_help_buttons_;
  std::unique_ptr<CommonBtnText> reward_button_;
  std::unique_ptr<CommonBtnText> camp_button_;
  Attached<engine::Sprite> reward_plate_;

  std::unique_ptr<ConquestFortWindow> fort_window_;
  std::unique_ptr<ConquestFortReportWindow> fort_report_;
  std::unique_ptr<ConquestCampWindow> camp_;
  std::unique_ptr<ConquestRewardWindow> reward_;
  std::unique_ptr<SelectWindow> help_;
  std::unique_ptr<ConquestResultEft> result_;
};
