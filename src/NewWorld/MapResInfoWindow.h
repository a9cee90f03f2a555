// A gold or food pot of the new world: who holds it, what it yields, and the attack or the
// retreat. It sends nothing; its owner reads what was chosen once it has closed.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniCtrl.h"
#include "messages/Records.h"

class NewWorldCampWindow;
class SvTileMap;

class MapResInfoWindow : public WindowView {
 public:
  // The pot's information is copied: the window outlives nothing of its owner's.
  MapResInfoWindow(engine::Node* parent, AniFileData* battlefield_art, AniFileData* button_art,
                   const MsgWorldMapObject& target, const MsgWorldMapResourcePotInfo& pot,
                   const SvTileMap& map, int z);
  ~MapResInfoWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();
  bool attack_chosen() const { return attack_chosen_; }
  bool escape_chosen() const { return escape_chosen_; }

 private:
  void _CreateFreePot(const std::string& title);
  void _CreateForeignPot(const std::string& title);
  void _CreateOwnPot(const std::string& title);
  void _CreateLord(const std::string& name);
  void _CreatePot(Point at);  // On the screen.
  void _CreateRemain();
  void _CreateRemainMyPort();
  void _PollButtons();
  void _PollCamp();

  const SvTileMap& map_;
  MsgWorldMapObject target_;
  MsgWorldMapResourcePotInfo pot_;
  std::unique_ptr<AniCtrl> animation_;
  Button attack_;
  Button ok_;
  Button camp_;
  std::unique_ptr<NewWorldCampWindow> camp_window_;
  bool attack_chosen_ = false;
  bool escape_chosen_ = false;
};
