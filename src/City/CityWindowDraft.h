// The barracks' troop draft, which fills the ranks of the heroes' units: three places that raise
// troops for food, the one at work with its hero and countdown, and the army's figures.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "City/SelectionMark.h"
#include "Common/Widgets/PercentBarCustom.h"

class CityWindowDraft : public CityWindow {
 public:
  explicit CityWindowDraft(const CityWindowPlace& place);
  ~CityWindowDraft() override;

  int ProcLogic() override;

 private:
  // The widths of the headings, whose figures follow them.
  struct Headings {
    int all_army = 0;
    int idle_units = 0;
    int reserve = 0;
  };

  void _PollFlow();
  void ProcDraft();

  void NetInit_Info();
  void OnSuccess_List(const MsgHeroRecruitinfoResponse& reply);
  void NetInit_RunDraft(const std::string& hero_id);
  void OnSuccess_Draft(const MsgHeroRecruitResponse& reply);

  void CreateDraftBase();
  void CreateDraft_Title();
  void CreateDraft();
  void _CreateSlots();
  void _CreateArmy();
  void _CreateGauge();
  void CreateSelSupply(int index);
  void _CreateConditions(const MsgRecruitSlot& slot);
  void ClearSupply();
  void ClearDraft();
  void _Rebuild();

  // The draft at work, and its status by the device's clock.
  const TaskModel* _Draft() const;
  std::string_view _Status() const;
  Point _PageAt() const;

  BuildingFlow flow_;
  std::vector<MsgRecruitSlot> slots_;
  int supply_remains_ = 0;
  int selected_ = 0;
  int food_spent_ = 0;
  Headings headings_;
  std::vector<Button> slot_buttons_;
  std::optional<SelectionMark> selection_;
  std::unique_ptr<PercentBarCustom> gauge_;
  XeLabelArr army_labels_;
};
