// Gives a hero a new nick, for a rename stone. The page that opened it reads the new nick after
// the window has closed.
#pragma once

#include <string>

#include "Common/Windows/SingleFieldWindow.h"
#include "messages/Fwd.h"

struct HeroModel;

class HeroNameWindow : public SingleFieldWindow {
 public:
  static constexpr int kMaxNickLength = 12;

  HeroNameWindow(engine::Node* parent, const HeroModel& hero, int stones, int z);
  ~HeroNameWindow() override;

  int ProcLogic();
  bool nick_changed() const { return nick_changed_; }
  const std::string& new_nick() const { return new_nick_; }

 private:
  void SendNet_Rename();
  void OnSuccess_Rename(const MsgHeroRenameResponse& reply);

  std::string hero_id_;
  engine::RefPtr<AniFileData> page_file_;
  std::string new_nick_;
  bool nick_changed_ = false;
};
