// Gives a hero a new nick, for a rename stone. The page that opened it reads the new nick after
// the window has closed.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/TypedField.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class BonusWindow;
struct HeroModel;

class HeroNameWindow : public WindowView {
 public:
  static constexpr int kMaxNickLength = 12;

  HeroNameWindow(engine::Node* parent, const HeroModel& hero, int stones, int z);
  ~HeroNameWindow() override;

  int ProcLogic();
  bool nick_changed() const { return nick_changed_; }
  const std::string& new_nick() const { return new_nick_; }

 private:
  enum class State { Idle, Typing, Success };

  void _PollIdle();
  void _PollTyping();
  void SendNet_Rename();
  void OnSuccess_Rename(const MsgHeroRenameResponse& reply);

  std::string hero_id_;
  engine::RefPtr<AniFileData> page_file_;
  State state_ = State::Idle;
  std::string new_nick_;
  bool nick_changed_ = false;
  TypedField field_;
  Button change_;
  std::unique_ptr<BonusWindow> success_;
};
