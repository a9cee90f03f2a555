// The player's unworn weapons or armours, from which one is put into a slot of a hero.
// The hero page opens it on a slot and asks afterwards whether the hero changed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "Equip/EquipOrder.h"
#include "Network/Response.h"
#include "messages/Records.h"

class ListWindow;
class SelectWindow;
struct HeroModel;

class EquipView : public WindowView {
 public:
  // `card_page` is the hero page's own file, whose frames frame the worn pieces; it may be null.
  EquipView(engine::Node* parent, AniFileData* card_page, HeroModel& hero, int slot, int z);
  ~EquipView() override;

  int ProcLogic();
  bool changed() const { return changed_; }

  // Keeps the unworn pieces of the reply: weapons first, then armours.
  static std::array<std::vector<MsgEquip>, 2> SplitUnworn(const std::vector<MsgEquip>& equips);

 private:
  enum class State { Idle, Confirming, ConfirmingAgain, Sorting };

  std::vector<MsgEquip>& _List() { return lists_[slot_ == kWeaponSlot ? 0 : 1]; }
  bool _CanWear(const MsgEquip& equip) const;

  void _CreateHeader();
  void _CreateStrip();
  void _CreateHeading();
  void _CreateList();
  void _CreateRow(const ScrollList::Row& row);
  void _ShowPutOn(const MsgEquip& equip);

  void _PollButtons();
  void _Choose(int row);
  void _AfterQuestion(const SelectWindow& question);
  void _OpenSortList();
  void _AfterSortList(const ListWindow& list);
  void _Idle();

  void SendNet_List();
  void OnSuccess_List(const MsgHeroEquiplistResponse& reply);
  void SendNet_Assign();
  void OnSuccess_Assign(const MsgHeroAssignequipResponse& reply);

  State state_ = State::Idle;
  AniFileData* card_page_;
  HeroModel* hero_;
  int slot_;
  EquipOrder order_ = EquipOrder::Grade;
  std::array<std::vector<MsgEquip>, 2> lists_;
  MsgEquip chosen_;
  bool changed_ = false;

  SvLabelTTF* heading_ = nullptr;
  CommonBtnArr tabs_;
  engine::RefPtr<engine::Sprite> tab_marker_;
  AniSpriteArr worn_icons_;
  Button sort_;
  std::unique_ptr<ScrollList> list_;
  SvLabelTTF* empty_ = nullptr;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ListWindow> sort_list_;
};
