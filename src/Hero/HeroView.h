// The hero picker: the list of hero cards that opens wherever heroes are shown or chosen.
// Its owner polls it, asks TouchedSelBtn and GetSelectHero, and drops it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroViewTypes.h"
#include "messages/Fwd.h"

class HeroView : public WindowView {
 public:
  // `task_kind` ("DEVELOP"...) selects the bonus on the cards. With `grades`, only heroes of those
  // grades are listed.
  HeroView(engine::Node* parent, int context, E_HEROVIEW_TYPE mode, int z,
           std::string task_kind = {}, std::vector<std::string> grades = {});
  // To be followed by InitSort, any of the setters, and last Init.
  HeroView();
  ~HeroView() override;

  void InitSort(int context, E_HEROVIEW_TYPE mode);
  void Init(engine::Node* parent, int z);

  void SetMadeWhere(E_HEROVIEW_WHERE opener);
  void SetCondition(std::string_view stat, int minimum);
  void SetGrade(std::string_view grade);
  void SetParty(std::string area_name);
  void SetPromoteHero(std::vector<MsgPromoteHero> promotions);
  void SendNet_LordHero(const std::string& lord_id);

  int ProcLogic(bool* exited = nullptr);

  bool TouchedSelBtn() const;
  // The id of the first hero chosen; null for none.
  const std::string* GetSelectHero() const;
};
