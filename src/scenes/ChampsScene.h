// An arena match from the search for an opponent through the bans and picks to its battle. The
// server owns the match: the scene polls it, shows the phase that it reports, opens the window of
// that phase and sends the player's choices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "animation/Attached.h"
#include "arena/ChampsJoinData.h"
#include "engine/scene/Sprite.h"
#include "messages/Records.h"
#include "scenes/GameScene.h"

class BattleResultView;
class ChampsBanWindow;
class ChampsPickWindow;
class PrepareJoinWindow;
class SelectWindow;
struct ResponseContainer;

class ChampsScene : public GameScene {
 public:
  static ScenePtr scene();

  ChampsScene();
  ~ChampsScene() override;

  int GetMode() const override { return static_cast<int>(state_); }
  void PlayBGM() override;

  // Every record of the match goes through here, whichever reply brought it.
  void RefreshChamps(const MsgChamps& record);

 private:
  // The values are those that the rest of the game sees as the scene's mode. While a request of the
  // match is awaited, or the notice of one that failed stands, the scene stays in its state and
  // polls none of it.
  enum class State {
    Presenting = -2,  // Until the presentation between two phases, or a fought match's report.
    Index = -1,       // Asks for the arena's state on the next frame.
    Join = 0,
    Searching = 1,
    Ban = 2,
    Pick = 3,
    Result = 5,
    Ready = 6,  // Matched: until the opponent is ready too.
    ToCity = 7,
    Left = 8,  // The player went back from the join window.
  };

  void Init() override;
  void OnEntered() override;
  int gameLogic(float dt) override;

  void _CreatePhaseBar();
  void MovePhaseCursor(int phase);
  void _PollJoin();
  void _OpenSearch();
  void _PollSearch();
  void _PollBan();
  void _PollPick();
  void _PollResult();
  void _OpenWaiting();
  void _Poll(float dt);
  void _PollNotice();
  void _PollState();
  void ReleaseWindows();
  void _ShowNetworkWarning();
  void _StartBattle(std::string_view opponent_name, int opponent_level);

  // The sounds of a plate between the phases that comes in, and goes.
  static void SoundIn();
  static void SoundOut();
  void ShowBanResult();
  void EndBanResult();
  void ShowPickResult();
  void EndPickResult();

  // ---- Requests ----
  void SendNet_Index();
  void OnSuccess_Index(const MsgChampsIndexResponse& reply);
  void OnRefused_Index();
  void OnFail_Index(const ResponseContainer& response);
  void SendNet_Cancel();
  void OnSuccess_Cancel(const MsgChampsCancelResponse& reply);
  void OnRefused_Cancel();
  void OnFail_Cancel(const ResponseContainer& response);
  void SendNet_Wait();
  void OnSuccess_Wait(const MsgChampsWaitResponse& reply);
  void SendNet_Ping();
  void OnSuccess_Ping(const MsgChampsPingResponse& reply);
  void SendNet_Ban(const std::vector<std::string>& hero_ids);
  void OnSuccess_Ban(const MsgChampsBanResponse& reply);
  void OnRefused_Ban();
  void OnFail_Ban(const ResponseContainer& response);
  void SendNet_Pick(const MsgChampsPickRequest& request);
  void OnSuccess_Pick(const MsgChampsPickResponse& reply);
  void OnRefused_Pick();
  void OnFail_Pick(const ResponseContainer& response);
  void OnFail_Poll(const ResponseContainer& response);
  // The single notice of a failed call; `then` runs once it is closed.
  void _NetworkError(std::function<void()> then);

  State state_ = State::Index;
  MsgChamps record_;
  std::string remembered_phase_;
  std::vector<MsgHero> mine_;
  std::vector<MsgHero> theirs_;
  MsgLegionMember opponent_;
  ChampsJoinData join_data_;
  bool polling_ = false;
  float poll_sum_ = 99;  // So that the first poll goes out at once.
  std::int64_t search_started_ = 0;
  bool search_expired_ = false;
  bool ban_refused_ = false;  // Until the ban window goes.

  std::unique_ptr<PrepareJoinWindow> join_;
  std::unique_ptr<SelectWindow> popup_;
  bool waiting_ = false;  // The popup is the wait's, not the search's.
  SvLabelTTF* search_seconds_ = nullptr;
  std::unique_ptr<ChampsBanWindow> ban_;
  std::unique_ptr<ChampsPickWindow> pick_;
  std::unique_ptr<BattleResultView> result_;
  std::unique_ptr<SelectWindow> notice_;
  std::function<void()> after_notice_;

  Attached<engine::Sprite> phase_bar_;
  engine::Sprite* phase_cursor_ = nullptr;
  engine::RefPtr<engine::Sprite> network_warning_;
  std::int64_t warning_shown_at_ = 0;
  bool warning_shown_ = false;
  // The match's requests: no window of their own, and each refusal or failure handled here.
  RequestLife requests_;
  // The polls of the match's record, which the phases do not wait for.
  RequestLife polls_;
};
