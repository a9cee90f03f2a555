/*
 * Shows one passive skill's upgrade and carries it out. The constructor draws the effects, price,
 * permission and prerequisites, and the results of those checks decide whether the upgrade button
 * shows. A click sends the request; the reply pays the price, writes the raised skill through the
 * `skill_` reference into the caller's record and opens a result dialog. When that dialog is done
 * the window closes itself, and the owner can read `upgraded()`.
 */
#include "legion/PassiveSkillUseWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "legion/LegionSkillRules.h"
#include "legion/SkillCostColumns.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{84, 0};
constexpr Frame kResultPanel{35, 0};

// From the frame's top-left corner.
constexpr Point kIconAt{40, 150};  // By its top-left corner.
constexpr Point kCurrentAt{160, 140};
constexpr Point kNextAt{160, 220};
constexpr int kEffectX = 260;
constexpr Point kPrerequisitesAt{40, 314};
constexpr Point kFirstPrerequisite{70, 370};
constexpr Point kPrerequisiteStep{300, 43};
constexpr Point kStampHeadingAt{40, 442};
constexpr Point kPermissionAt{356, 643};

constexpr TextStyle kCaption{.size = 23, .color = palette::kOrange};
constexpr TextStyle kEffect{.size = 23, .color = palette::kBody, .fit = {380, 80}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kOrange};
constexpr TextStyle kPrerequisite{.size = 23, .fit = {290, 42}};
constexpr TextStyle kPermission{.size = 25, .align = Align::Center, .fit = {260, 45}};

// Looks the key up in the legion's text table; the plain XeLocalizedString calls below use the
// default one.
std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

PassiveSkillUseWindow::PassiveSkillUseWindow(engine::Node* parent, const MsgLegion& legion,
                                             MsgLegionSkill& skill,
                                             std::vector<MsgLegionSkill> skills, int z)
    : skill_(skill), skills_(std::move(skills)) {
  Init(parent, kWindowFrame, z);
  // Must come first: it creates `upgrade_`, whose visibility is set below once all the checks are
  // known.
  CreateSkillInfo();
  const bool officer = IsLegionOfficer(legion, Game().lord().is_leader, Game().lord().id);
  _CreatePermission(officer);
  const bool met = _CreatePrerequisites();
  // All three conditions must hold: the prerequisites, the price and the lord's rank. The button
  // stays hidden if one fails, while the red texts for rank and prerequisites show what is
  // lacking.
  upgrade_->SetVisible(met && CanAfford(skill_.next_costs) && officer);
  OpenWindow();
}

PassiveSkillUseWindow::~PassiveSkillUseWindow() = default;

void PassiveSkillUseWindow::CreateSkillInfo() {
  CreateTitle(skill_.name);
  upgrade_ = MakeButton(content(), ButtonSpot(), Legion("SKILL_UPGRADE"));
  // The picture that takes the button's place while it is hidden.
  upgrade_->SetUnVisibleSprite(window_frames::kDisabledButton);
  // Without a picture for this skill the window goes on without an icon.
  if (auto icon = CreateSkillIcon(skill_._id)) {
    // Anchors the icon by its top-left corner, as `kIconAt` expects.
    icon->SetAnchor({0, 1});
    sprites().AddSprite(content(), icon, InFrame(kIconAt), {.z = 2});
  }
  _CreateText(XeLocalizedString("CURRENT_EFFECT"), kCurrentAt, kCaption);
  _CreateText(skill_.desc, {kEffectX, kCurrentAt.y}, kEffect);
  _CreateText(XeLocalizedString("NEXT_EFFECT"), kNextAt, kCaption);
  _CreateText(skill_.desc_next, {kEffectX, kNextAt.y}, kEffect);
  _CreateText(Legion("LEGION_STAMP_USE"), kStampHeadingAt, kHeading);
  CreateCostColumns(content(), sprites(), labels(), frame_top(), skill_.next_costs,
                    SkillCostLayout(static_cast<int>(skill_.next_costs.size())));
}

// True when every prerequisite is met.
bool PassiveSkillUseWindow::_CreatePrerequisites() {
  _CreateText(Legion("LEGION_PREV_SKILL"), kPrerequisitesAt, kHeading);
  bool all_met = true;
  for (int index = 0; index < std::ssize(skill_.preceding_skills); ++index) {
    const MsgLegionSkillPrecede& need = skill_.preceding_skills[index];
    // Null when the tree has no such skill; the line then shows the bare id in place of a name.
    const MsgLegionSkill* required = FindPassiveSkill(skills_, need.need_id);
    const bool met = PrerequisiteMet(need, skills_);
    // `met` is worked out beforehand, so an unmet entry does not cut the loop short and every
    // prerequisite gets its line and colour.
    all_met = all_met && met;
    const std::string text = StringFormat("%s Lv.%d%s", required ? required->name : need.need_id,
                                          need.need_lv, XeLocalizedString("NEED"));
    // Two columns, filled left to right and then down. Index 3 is column 1 of row 1, so it lands
    // at (70 + 300, 370 + 43) = (370, 413).
    const Point at = kFirstPrerequisite +
                     Point(kPrerequisiteStep.x * (index % 2), kPrerequisiteStep.y * (index / 2));
    _CreateText(text, at, kPrerequisite.Colored(met ? palette::kWhite : palette::kRed));
  }
  return all_met;
}

void PassiveSkillUseWindow::_CreatePermission(bool officer) {
  _CreateText(StringFormat("%s: %s", Legion("LEGION_PERMISSION"), Legion("LEGION_VICEANDLEADER")),
              kPermissionAt, kPermission.Colored(officer ? palette::kOrange : palette::kRed));
}

int PassiveSkillUseWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      if (!TouchExit() && Clicked(upgrade_)) SendNet_UseSkill();
      break;
    case State::ShowingResult:
      // No tap on the upgrade button is read in this state, so a window raises its skill once at
      // most.
      if (PollDialog(result_)) CloseWindow();
      break;
  }
  return 0;
}

void PassiveSkillUseWindow::SendNet_UseSkill() {
  SvNetAPI::Create().legion_skillup({.skill_id = skill_._id},
                                    Await(&PassiveSkillUseWindow::OnSuccess_SkillUp));
}

void PassiveSkillUseWindow::OnSuccess_SkillUp(const MsgLegionSkillupResponse& reply) {
  // The prices paid are those shown before the reply replaces them with the next level's.
  Game().PayFromPurse(PaidFrom(Game().lord().purse(), skill_.next_costs));
  // The reply carries a list of passive skills, and the raised one is found by id. If it is
  // absent, `skill_` keeps its old values, but the result is still shown.
  const auto raised = std::ranges::find(reply.passive_skills, skill_._id, &MsgLegionSkill::_id);
  if (raised != reply.passive_skills.end()) SvPacketAdapter::ConvertPacket(*raised, skill_);
  result_ =
      std::make_unique<BonusWindow>(BonusPicture{.file = window_file(), .frame = kResultPanel});
  // Built after the conversion, so the level in the text is the new one from the reply.
  result_->AddData(
      SvPathGetter::Get()->GetSkillIcon(skill_._id),
      StringFormat("%s Lv.%d %s", skill_.name, skill_.level, XeLocalizedString("FRUITION")));
  // Set only here, so closing the window without a successful upgrade leaves it false.
  upgraded_ = true;
  state_ = State::ShowingResult;
}
