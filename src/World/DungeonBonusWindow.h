// The chests of a dungeon whose boss was beaten: one is chosen, all three open, and the chosen
// reward is taken, or the chests are set out again for runes. It has no other way out.
// The dungeon area polls it and drops it once the reward has been taken.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Models/WindowKey.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/CommonBtnText.h"
#include "Common/Windows/RequestLife.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "messages/LandMessages.h"

class AniFileData;

// "name X value", with a line break before the X when asked; empty without a name.
std::string DungeonRewardText(std::string_view name, int count, bool line_break);

class DungeonBonusWindow : public CallbackTarget {
 public:
  // `dungeon` is the area's record, which every reply updates; both outlive the window.
  DungeonBonusWindow(AniFileData* chest_file, MsgDungeon& dungeon);
  ~DungeonBonusWindow();

  // Non-zero once the reward has been taken and the window has faded out.
  int ProcLogic();

  // For tests.
  bool choosing() const { return chests_[0] != nullptr; }
  bool buttons_shown() const { return ok_ != nullptr; }
  int dim_opacity() const;

 private:
  enum class State { Opening, Input, Closing };

  void ViewInit();
  void ClearScreen();
  void _OpenBox(bool chosen, int index, const MsgReward& reward);
  void CreateBtns();
  void _AddStrip();

  void SendNet_Choice(int chest);
  void SendNet_Reward();
  void SendNet_Retry();
  void OnSuccess_Choice(const MsgLandDungeonchoiceResponse& reply);
  void OnSuccess_Reward(const MsgLandDungeonreceiveResponse& reply);
  void OnSuccess_Retry(const MsgLandDungeonretryResponse& reply);

  AniFileData* chest_file_;
  MsgDungeon& dungeon_;
  WindowKey key_;
  State state_ = State::Opening;
  double buttons_at_ = 0;  // When the opened view's buttons come, on the monotonic clock.
  int frame_top_ = 0;

  Attached<engine::Sprite> dim_;
  Attached<engine::Layer> content_;
  engine::RefPtr<engine::Node> body_;  // In the content, at the canvas's origin.
  Attached<engine::Layer> panel_b_;
  std::array<std::unique_ptr<CommonBtnText>, 3> chests_;
  std::unique_ptr<CommonBtnText> ok_;
  std::unique_ptr<CommonBtnText> retry_;
  RequestLife life_;
};
