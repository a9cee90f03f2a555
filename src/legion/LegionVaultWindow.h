// The vault that the members of a legion share: they store equipment and items in it, take them
// out, and each owner decides which ranks may take what he stored. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "legion/LegionVaultRules.h"
#include "messages/Records.h"

// The unique_ptr members below need only these names; what creates or deletes the objects needs
// the full definitions.
class DepositView;
class LegionVaultLogWindow;
class ListWindow;
class SelectCountWindow;
class SelectWindow;
class Timer;

class LegionVaultWindow : public WindowView {
 public:
  LegionVaultWindow(engine::Node* parent, int z);
  // It has to be defined where the forward-declared types are complete: destroying the unique_ptr
  // members deletes them.
  ~LegionVaultWindow() override;

  int ProcLogic();

 private:
  enum class State {
    Idle,
    Sorting,
    ChangingPermission,
    ShowingHelp,
    Picking,
    ShowingLog,
    CountingTake,
    CountingStore,
  };

  // The picture.
  void InitView();
  void InitData();
  void CreateVault();
  void _CreateCountLabel();
  void CreateItem(const ScrollList::Row& row);
  void _CreatePermission(const ScrollList::Row& row, const MsgVaultItem& item);
  void _Select(int row);
  // The list comes by value, so the method owns its copy, and a caller that is done with its own
  // can move it in.
  void _TakeItems(std::vector<MsgVaultItem> items);
  // No copy is made: read the list at once rather than keep the reference, which lasts only as
  // long as its holder.
  const std::vector<MsgVaultPermission>& _Levels() const;

  // Input.
  void _PollIdle();
  void _OpenHelp();
  void _OnRow(int row, int action);
  void _OpenPermissions(int row);
  void _OpenSortList();
  void _Store();
  void _Take();
  void _AfterPicker(const DepositView& picker);
  void _AfterStoreCount(const SelectCountWindow& count);
  void _AfterTakeCount(const SelectCountWindow& count);
  void _AfterSortList(const ListWindow& list);
  void _AfterPermissionList(const ListWindow& list);
  void _PauseOwnLists(bool paused) override;

  // The server.
  void SendNet();
  void OnSuccess_ItemList(const MsgLegionVaultindexResponse& reply);
  void SendNet_Give();
  void OnSuccess_Give(const MsgLegionVaultgiveResponse& reply);
  void SendNet_Take(int count);
  void OnSuccess_Take(const MsgLegionVaulttakeResponse& reply);
  void SendNet_Permission(const std::string& permission_id);
  void OnSuccess_Permission(const MsgLegionVaultsetpermissionResponse& reply);

  State state_ = State::Idle;
  // -1 is no row, here and in permission_row_: test for it before using either as an index.
  int selected_ = -1;
  int permission_row_ = -1;
  VaultOrder order_ = VaultOrder::Server;
  int slot_count_ = 0;
  MsgReward picked_;
  std::vector<MsgVaultItem> items_;
  std::string member_grade_;

  Button store_;
  Button take_;
  Button log_;
  Button help_;
  Button sort_;
  std::unique_ptr<ScrollList> list_;
  Attached<SvLabelTTF> count_label_;
  Attached<engine::Label> empty_label_;
  std::unique_ptr<Timer> take_wait_;

  // Members are destroyed in the reverse of this order, so the popups go before the timer, the
  // labels and the list above. This one pointer serves storing as well as taking; CountingStore
  // and CountingTake tell which.
  std::unique_ptr<SelectCountWindow> count_window_;
  std::unique_ptr<LegionVaultLogWindow> log_window_;
  // Shared in the same way by the choice of order and the choice of permission, told apart by
  // Sorting and ChangingPermission.
  std::unique_ptr<ListWindow> list_window_;
  std::unique_ptr<DepositView> picker_;
  std::unique_ptr<SelectWindow> help_window_;
};
