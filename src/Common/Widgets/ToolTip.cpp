/*
 * Shows a framed note that grows from nothing, waits for a press, and shrinks away again. The
 * constructor picks and centres the frame, adds the texts that belong to the kind, and starts the
 * growth. After that ProcLogic() moves the state on one step at a time, reading the layer's scale
 * to learn when an animation has ended. All texts are placed from the corner of frame_, so it has
 * to be set before any are added.
 */
#include "Common/Widgets/ToolTip.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Widgets/TriggerObjects.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"

namespace {

using Kind = ToolTip::Kind;

constexpr float kGrowSeconds = 0.2f;
constexpr int kBlockWidth = 530;
constexpr Frame kSmall{48, 0};
constexpr Frame kMedium{48, 1};
constexpr Frame kLarge{48, 2};
constexpr Frame kAttackAndHealth{1, 0};

struct Description {
  Kind kind;
  std::string_view key;
  std::string_view table;
  int x;
  int width;
  Size fit;
};

// Kinds whose whole content is one localized text, centred in the frame's height. `x` is from the
// frame's left edge, and `width` is where lines wrap, apart from the size they must fit.
constexpr Description kDescriptions[] = {
    {Kind::NoRaid, "RAID_NO_INFO", text_table::kGeneral, 65, 530, {530, 320}},
    {Kind::RaidDamage, "RAID_DAMAGE_INFO", text_table::kGeneral, 80, 530, {530, 120}},
    {Kind::LegionBattle, "LEGION_PVP_INFO", text_table::kGeneral, 65, 530, {530, 700}},
    {Kind::Conquest, "LEGION_RVR_INFO", text_table::kConquest, 70, 500, {530, 600}},
    {Kind::WorldBoss, "LEGION_WORLDBOSS_INFO", text_table::kWorldBoss, 70, 500, {500, 540}},
    {Kind::ArenaLeague, "CHAMPS_LEAGUE_INFO", text_table::kGeneral, 65, 530, {530, 700}},
};
static_assert(std::size(kDescriptions) == 6);

// HeroStats, LegionBattle, ArenaLeague and both Large kinds take the default. A new kind gets the
// large frame too unless it is given a case.
Frame FrameOf(Kind kind) {
  switch (kind) {
    case Kind::AttackAndHealth: return kAttackAndHealth;
    case Kind::NoRaid:
    case Kind::RaidDamage:
    case Kind::Small: return kSmall;
    case Kind::Conquest:
    case Kind::ConquestResult:
    case Kind::WorldBoss:
    case Kind::Medium: return kMedium;
    default: return kLarge;
  }
}

TriggerOBJId::Enum TutorialIdOf(Kind kind) {
  if (kind == Kind::AttackAndHealth) return TriggerOBJId::HERODETAILVIEW_ATK_WIN;
  return kind == Kind::HeroStats ? TriggerOBJId::HERODETAILVIEW_POW_WIN : TriggerOBJId::NONE;
}

}  // namespace

// The page stays undimmed under the note, and the note has no exit: its first press anywhere, or
// the back key, closes it.
ToolTip::ToolTip(Kind kind, engine::Node* parent, int z, const AniFileData* file)
    : kind_(kind), layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), z)) {
  WindowCensus::Count(*this);
  // Decided before the frame is measured, as the size and the sprite must come from the same file.
  if (!file || kind == Kind::HeroStats) file = GetAniFile(AniFile::WindowCommon);
  const Rect box = GetFrameRect(file, FrameOf(kind));
  frame_ = {{(kScreenWidth - box.width) / 2, (ScreenHeight() - box.height) / 2}, box.size()};
  // The picture may not begin at its frame's origin. If its box starts at (-300, -200), the sprite
  // goes 300 right of and 200 below the wanted corner.
  LayerAddSprite(layer_.get(), file, FrameOf(kind), frame_.corner() - box.corner());
  RegisterTriggerObject(layer_.get(), TutorialIdOf(kind));
  _AddTexts();
  // The texts are children of the layer by now, so they grow along with the frame. The end value 1
  // is what ProcLogic() waits for.
  layer_->SetScale(0);
  layer_->Run(engine::ScaleTo(kGrowSeconds, 1));
}

ToolTip::~ToolTip() = default;

// Returns 1 on one call only, the one that finds the note fully shrunk; later calls return 0
// again.
int ToolTip::ProcLogic() {
  switch (state_) {
    case State::Opening:
      // Presses are not looked at until the note has its full size, so the tap that opened it
      // cannot close it.
      if (layer_->GetScale() == 1) state_ = State::Open;
      break;
    case State::Open:
      if (!PolledTouch().TouchHit({0, 0, kScreenWidth, ScreenHeight()}, TOUCH_TYPE::Pressed) &&
          !IsBackKeyPressed())
        break;
      // Keeps the closing press from acting on the page beneath, where touches are polled too.
      SwallowTouch();
      ReportTriggerClick(TutorialIdOf(kind_));
      layer_->Run(engine::ScaleTo(kGrowSeconds, 0));
      state_ = State::Closing;
      break;
    case State::Closing:
      if (layer_->GetScale() != 0) break;
      state_ = State::Closed;
      return 1;
    case State::Closed: break;
  }
  return 0;
}

void ToolTip::SetTitle(std::string_view text, Point offset, Color color, Size fit) {
  CreateSvLabelEx(layer_.get(), text, frame_.corner() + offset,
                  {.color = color, .align = Align::Center, .fit = fit});
}

void ToolTip::SetDesc(std::string_view text, Point offset, Color color, Align align, Size fit) {
  CreateSvLabelEx(layer_.get(), text, frame_.corner() + offset,
                  {.color = color, .align = align, .box = {kBlockWidth, 0}, .fit = fit});
}

void ToolTip::SetDescCenter(std::string_view text, int reduce) {
  // A frame 400 high with `reduce` 50 leaves 290 for the text, after the fixed margin of 60.
  _AddCentered(text, 65, kBlockWidth, {kBlockWidth, frame_.height - reduce - 60});
}

void ToolTip::_AddTexts() {
  if (kind_ == Kind::AttackAndHealth) {
    _AddStat("<ATK>", "ATK_TEXT", 70);
    _AddStat("<HP>", "HP_TEXT", 220);
  } else if (kind_ == Kind::HeroStats) {
    _AddStat("<POW>", "POW_TEXT", 180);
    _AddStat("<INT>", "INT_TEXT", 360);
    _AddStat("<LEAD>", "LEAD_TEXT", 540);
  } else if (kind_ == Kind::ConquestResult) {
    CreateSvLabelEx(layer_.get(),
                    XeLocalizedString("LEGION_RVR_RESULT_INFO", text_table::kConquest),
                    frame_.corner() + Point(50, 60), {.box = {620, 0}, .fit = {kBlockWidth, 500}});
  }
  // Kinds without a row here, such as Small, add nothing and keep a bare frame.
  for (const Description& text : kDescriptions) {
    if (text.kind != kind_) continue;
    _AddCentered(XeLocalizedString(text.key, text.table), text.x, text.width, text.fit);
  }
}

// With `y` 70 the heading stands at 44 and its text at 70, both 80 from the frame's left.
void ToolTip::_AddStat(std::string_view heading, std::string_view key, int y) {
  const Point at = frame_.corner() + Point(80, y);
  CreateLabelEx(layer_.get(), heading, at - Point(0, 26), {.color = palette::kAmber});
  CreateSvLabelEx(layer_.get(), XeLocalizedString(key), at, {.box = {480, 120}, .fit = {480, 120}});
}

void ToolTip::_AddCentered(std::string_view text, int x, int width, Size fit) {
  CreateSvLabelEx(layer_.get(), text, frame_.corner() + Point(x, frame_.height / 2),
                  {.valign = VAlign::Center, .box = {width, 0}, .fit = fit});
}
