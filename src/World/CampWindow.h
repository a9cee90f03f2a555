// The camp of a party on a field or in a dungeon: its heroes with their levels and troops, and the
// way home. Its owner polls it, asks whether the party escaped, and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class AniFileData;
struct HeroModel;
class SelectWindow;

// Where each hero of a camped party stands in the window, from the party's hero ids: a lent hero
// heads the rows and the party's own follow it, one slot lower. Ids past the party's five slots,
// and heroes the lord no longer has, are left out.
struct CampRow {
  std::string hero_id;
  int row = 0;
  bool supporter = false;
};
std::vector<CampRow> CampRows(const std::vector<std::string>& hero_ids);

// The line of a hero's name in a camp's row: from where the name starts to the row's right edge,
// above the level's line, and as tall as a line of its size, which stays whole.
inline constexpr Size kCampNameLine{480, 34};
// The rest of a camp's row, from its top-left corner: the hero's face, name, level and status, and
// his troops at the right.
namespace camp_row {
inline constexpr Point kFace{10, 13};
inline constexpr Point kName{120, 20};
inline constexpr Point kLevel{120, 47};
inline constexpr Point kStatus{120, 74};
inline constexpr Point kTroopIcon{408, 94};
inline constexpr Point kTroopMax{600, 76};
inline constexpr Point kTroopCount{590, 71};
}  // namespace camp_row
// The troop sign and "count / most" at a camp row's right, the count red while short of troops.
void AddCampRowTroops(engine::Node* row, const AniFileData* window_file, const HeroModel& hero);

class CampWindow : public WindowView {
 public:
  // `dungeon` is the floor of a party in a dungeon, null for a field; it must outlive the window.
  CampWindow(std::string place_id, const MsgDungeon* dungeon, engine::Node* parent, int z);
  ~CampWindow() override;

  int ProcLogic();
  // Once it has finished: the party has gone home, and its owner leaves the place.
  bool escaped() const { return escaped_; }

 private:
  enum class State { Idle, Confirming };

  bool is_dungeon() const { return dungeon_ != nullptr; }
  void CreateInfoParty();
  void CreateInfoParty_Scroll();
  void _CreateRow(engine::Node* row, const CampRow& place);
  void _PollIdle();
  void _CreateConfirmation();
  void _PollConfirmation();
  void NetInit_Escape();
  void OnSuccess_Escape(const MsgLandRecallResponse& reply);
  void OnSuccess_EscapeDungeon(const MsgLandDungeonrecallResponse& reply);
  void _Escaped();
  void _PauseOwnLists(bool paused) override;

  std::string place_id_;
  const MsgDungeon* dungeon_;
  State state_ = State::Idle;
  bool escaped_ = false;
  Button escape_;
  Button play_;
  std::vector<std::string> listed_;  // A dungeon party's hero ids, slot by slot.
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<SelectWindow> confirmation_;
};
