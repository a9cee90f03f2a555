// The lord's legion, or the ways to join or found one: the own legion's page with its members,
// the list of legions to join, the applicants, and the form that founds or edits a legion.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Models/LegionEditApi.h"
#include "Common/Models/LegionModel.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "engine/ui/EditBox.h"
#include "messages/Fwd.h"

class BonusWindow;
class EmblemEditView;
class InputBoxWindow;
class LegionAdminWindow;
class LegionChangeWindow;
class LegionNameWindow;
class LegionSkillWindow;
class SelectWindow;

// Whether the player may manage the legion: its leader or one of its vice leaders.
bool IsLegionManager(const MsgLegion& legion, const MsgLord& lord);

// What keeps the form from founding a legion, as the key of its warning; none when it may.
std::optional<std::string> CreateFormRefusal(const LegionEditApi& form);
// What keeps the form from saving the own legion's changes.
std::optional<std::string> EditFormRefusal(const LegionEditApi& form);

class LegionView : public WindowView, private engine::EditBoxDelegate {
 public:
  // The view always opens on the own legion's page, whatever `tab` says.
  LegionView(engine::Node* parent, int tab, int z);
  ~LegionView() override;

  int ProcLogic();

 private:
  enum class Tab { MyLegion = 0, List = 1, Applicants = 2 };
  enum class Page { Legion, Edit, List, Applicants, Create };
  enum class State {
    Idle,
    ShowingResult,
    Moving,      // The move window, for a cool-down that stands in the way.
    Confirming,  // Whether to join, move or leave.
    Deciding,    // Whether to take an applicant.
    Typing,
    Skills,
    Renaming,
    PickingEmblem,
    Managing,
  };
  // What the move window stood in the way of.
  enum class Pending { Leave, Join, Create };
  enum class Entry { Name, Desc };

  // ---- The view (LegionView.cpp) ----
  Page CurrentPage() const;
  bool PlayerManages() const;
  void ClearScreen();
  void InitView();
  void CreateTabInfo();
  void SendNet(Tab tab);
  void ShowTab(Tab tab);
  void _PollIdle();
  void _PollResult();
  void _PollOwnPage();
  void _PollApplicants();
  void _PollDecision();
  void ShowResult(std::string_view text);
  void CreateWarning(std::string_view key);
  void _PauseOwnLists(bool paused) override;
  void _ExitWindow() override;

  // The own legion's page.
  void CreateFamilyTypeInfo();
  void CreateLegionHead(const ScrollList::Row& row);
  void CreateFamilyList(const ScrollList::Row& row);
  void _CreateLegionSkillInfo(const ScrollList::Row& row);
  void _ProcAllianceCountdown();
  void OpenAdmin(int member);

  // The applicants.
  void CreateApplyList();
  void CreateApplicant(const ScrollList::Row& row);
  void OpenDecision(int applicant);

  void OnSuccess_SendInfo(const MsgLegionMylegionResponse& reply);
  void OnSuccess_Allience(const MsgLegionAlliencemeetingResponse& reply);
  void SendNet_AutoJoin();
  void OnSuccess_SendAutoJoin(const MsgLegionEditResponse& reply);
  void OnSuccess_SendApplyList(const MsgLegionApplylistResponse& reply);
  void SendNetApplyOk();
  void SendNetRejectOk();
  void OnSuccess_SendAccept(const MsgLegionAcceptResponse& reply);
  void OnSuccess_SendReject(const MsgLegionRejectResponse& reply);

  // ---- The legions to join (LegionViewList.cpp) ----
  void CreateSearchFamily();
  void CreateSearchFamilyList(const ScrollList::Row& row);
  void SetNameBox();
  void _PollList();
  void StartJoin(Pending pending, int row);
  void OpenMoveWindow(Pending pending);
  void _PollMoveWindow();
  void CreateWindowLegionChangeWarning(const LegionModel* legion);
  void _PollConfirmation();
  void SendNet_Recommend();
  void SendNetSearchFamily(const std::string& keyword);
  void SendNetApplyFamily(const LegionModel& legion);
  void SendNetExitFamily();
  void OnSuccess_SendRecommend(const MsgLegionRecommendResponse& reply);
  void OnSuccess_SendSearch(const MsgLegionSearchResponse& reply);
  void OnSuccess_SendApply(const MsgLegionApplyResponse& reply);
  void OnSuccess_SendLeave(const MsgLegionLeaveResponse& reply);
  void SetLegionList(const std::vector<MsgLegion>& legions);

  // ---- The form (LegionViewForm.cpp) ----
  void InitLegionData();
  void CreateFamilyTypeNew(bool edit);
  void CreateCost(int cost, bool affordable);
  void _PollForm();
  void _SubmitForm();
  void OpenEntry(Entry entry);
  void _PollTyping();
  void _PollNameWindow();
  void _PollEmblem();
  void SendNetCreateFamily(bool edit);
  void OnSuccess_SendCreate(const MsgLegionCreateResponse& reply);
  void OnSuccess_SendEdit(const MsgLegionEditResponse& reply);

  // The data.
  Tab tab_ = Tab::MyLegion;
  State state_ = State::Idle;
  bool editing_ = false;
  LegionModel legion_;
  std::vector<LegionModel> legions_;  // To join, as the last list or search gave them.
  std::string keyword_;               // Of that search.
  std::vector<MsgLegionMember> applicants_;
  int applicant_count_ = 0;
  LegionEditApi form_;
  bool alliance_meeting_ = false;
  std::optional<Timer> alliance_countdown_;
  int chosen_row_ = -1;  // Of the list, or of the applicants.
  Pending pending_ = Pending::Join;
  bool refresh_after_popup_ = false;
  Entry entry_ = Entry::Name;

  // The picture: the tabs, and the current page's parts, which ClearScreen takes away.
  engine::RefPtr<AniFileData> legion_file_;
  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  SvLabelTTF* alliance_label_ = nullptr;
  Button auto_join_;
  Button move_;
  Button search_;
  Button refresh_;
  Attached<engine::EditBox> search_box_;
  Button name_field_;
  Button desc_field_;
  Button emblem_;
  Button ok_;
  Button cancel_;
  Button rename_;
  SvLabelTTF* name_label_ = nullptr;
  SvLabelTTF* desc_label_ = nullptr;
  AniSprite* check_mark_ = nullptr;

  // At most one at a time, each with its state.
  std::unique_ptr<BonusWindow> result_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<LegionChangeWindow> move_window_;
  std::unique_ptr<InputBoxWindow> input_;
  std::unique_ptr<LegionSkillWindow> skills_;
  std::unique_ptr<LegionNameWindow> name_window_;
  std::unique_ptr<EmblemEditView> emblem_view_;
  std::unique_ptr<LegionAdminWindow> admin_;
};
