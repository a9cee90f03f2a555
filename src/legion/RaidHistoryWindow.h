// The whole log of a raid on an elite force, newest first, the player's legion on the left: the
// damage split of a raid under way, or the result of a stored one, above it. A tap on a line
// replays its battle. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

struct EmblemChoice;
struct LegionApi;
struct LegionEliteApi;

EmblemChoice EmblemOf(const LegionApi& legion);

// One line of a raid's log on `row`, 636 x 130: the attacker, the time and the damage or the mark.
// The player's legion's lines lie on the left, the others mirrored.
void CreateRaidLogLine(engine::Node* row, const MsgRaidHistory& line, bool own);
// The share of the damage, a bar of 272 points and the two legions' emblems, on `panel`.
void CreateRaidDamageShare(engine::Node* panel, int own_percent, const LegionApi* own,
                           const LegionApi* opponent);

class RaidHistoryWindow : public WindowView {
 public:
  // The raid under way: the controller's elite and the player's legion.
  RaidHistoryWindow(engine::Node* parent, const LegionEliteApi& elite, const LegionApi& own, int z);
  // A stored raid, with its result ("GOOD", "BAD"...).
  RaidHistoryWindow(engine::Node* parent, std::string own_legion_id,
                    std::vector<MsgRaidHistory> histories, std::string result, int z);
  ~RaidHistoryWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, Replaying };

  void InitView();
  void _CreateRow(const ScrollList::Row& row);
  void CreateRaidDamageGraph(const ScrollList::Row& row);
  void CreateRaidResult(const ScrollList::Row& row);
  void _CreateStrip(const ScrollList::Row& row);
  void SendNet_Replay(int line);
  void OnSuccess_Replay(const MsgReportReplaybattleResponse& reply);

  std::string own_legion_id_;
  std::vector<MsgRaidHistory> lines_;  // Newest first.
  bool live_;
  int own_percent_ = 0;
  std::string result_;
  std::string replayed_name_;
  std::string replayed_link_;
  State state_ = State::Idle;

  std::unique_ptr<ScrollList> list_;
};
