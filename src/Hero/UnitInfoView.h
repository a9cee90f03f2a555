// The tree of army units of one kind, with the values of the unit that is touched.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class ScrollViewEx;
struct HeroModel;

class UnitInfoView : public WindowView {
 public:
  enum class Mode { AllKinds, HeroKind };

  // Without a hero it starts at the first melee unit, and no unit is greyed.
  UnitInfoView(Mode mode, const HeroModel* hero, engine::Node* parent, int z);
  ~UnitInfoView() override;

  int ProcLogic();

 private:
  void _CreateTreeView();
  void _ShowKind(int kind);
  void _CreateKindTabs();
  void _CreateUnit(int position, const MsgUnit& unit);
  void _Select(int position);
  void _ShowValues(const MsgUnit& unit);
  const MsgUnit* _UnitAt(int position) const;

  Mode mode_;
  std::string hero_unit_id_;  // Empty without a hero.
  int kind_ = 0;
  int selected_ = 0;
  engine::RefPtr<AniFileData> file_;

  std::unique_ptr<ScrollViewEx> tree_;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* cursor_ = nullptr;
  Attached<engine::Sprite> units_;
  Attached<engine::Sprite> values_;
  Attached<engine::Sprite> kind_label_;
  CommonBtnArr unit_buttons_;  // By position.
  CommonBtnArr kind_buttons_;
};
