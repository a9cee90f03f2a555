/*
 * Shows the player's whereabouts on a plate that slides in from the right edge. Its parts hang on
 * one layer, so moving that layer's x between slide_ (hidden) and 0 (shown) moves the whole bar.
 * SetName has to come first because it makes the labels; SetName2 then turns the second label into
 * a percentage and shows the gauge, and a later SetName undoes that. kind_ chooses the plate and
 * text styles, and whether there is a gauge or a help button.
 */
#include "World/WorldNameBar.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kBarZ = 3;
constexpr Frame kWorldPlate{0, 1};
constexpr Frame kDungeonPlate{18, 4};
constexpr Frame kGaugeBack{16, 0};
constexpr Frame kGaugeFill{16, 1};
constexpr Frame kRewardIcon{0, 16};
constexpr ButtonFrames kHelpButton{32, 0, 1};
constexpr int kGaugeLength = 180;
constexpr float kSlideSeconds = 0.2f;

constexpr int kPlateY = 110;
constexpr Point kGaugeAt{kScreenWidth - 200, 190};
constexpr Point kHelpAt{kScreenWidth - 32, 200};
constexpr Point kNameAt{710, 145};
constexpr Point kWorldSecondAt{695, 208};
constexpr Point kDungeonSecondAt{635, 210};
constexpr int kWorldSecondX = 700;
constexpr int kPercentX = 650;
// On the dungeon's plate.
constexpr Point kRewardIconAt{4, 74};
constexpr Point kEscapeRewardAt{220, 52};

constexpr TextStyle kWorldName{.size = 44,
                               .color = {254, 227, 188},
                               .align = Align::Right,
                               .valign = VAlign::Center,
                               .fit = {295, 60}};
constexpr TextStyle kDungeonName = kWorldName.Sized(31).Fitted({245, 60});
constexpr TextStyle kSecond{.size = 25, .align = Align::Right, .fit = {280, 45}};
constexpr Size kSecondRefit{280, 40};
constexpr Size kPercentFit{160, 40};
constexpr TextStyle kEscapeReward{
    .size = 21, .color = {143, 91, 56}, .align = Align::Right, .fit = {190, 40}};

}  // namespace

// kind_ must be initialised before slide_, whose initialiser calls _IsWorld().
WorldNameBar::WorldNameBar(engine::Node* parent, AniFileData* file, FIELD_KIND kind)
    : kind_(kind),
      slide_(_IsWorld() ? GetFrameWidth(file, kWorldPlate) : GetFrameHeight(file, kDungeonPlate)),
      layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), kBarZ)) {
  plate_ = std::make_unique<AniSprite>(layer_.get(), file, _IsWorld() ? kWorldPlate : kDungeonPlate,
                                       Point{kScreenWidth - slide_, kPlateY});
  if (_IsWorld()) {
    gauge_back_ = std::make_unique<AniSprite>(layer_.get(), file, kGaugeBack, kGaugeAt);
    gauge_fill_ = std::make_unique<AniSprite>(layer_.get(), file, kGaugeFill, kGaugeAt);
    _ShowGauge(false);
  } else {
    AniFileData* menu = GetAniFile(AniFile::MenuCommon);
    SpriteAddSprite(plate_->GetSprite(), menu, kRewardIcon, kRewardIconAt);
    CreateSvLabelExSpr(plate_->GetSprite(), XeLocalizedString("ESCAPE_REWARD"), kEscapeRewardAt,
                       kEscapeReward);
    help_ = std::make_unique<CommonBtnText>(layer_.get(), menu, kHelpButton, kHelpAt,
                                            ButtonOptions{.z = 2});
  }
  // The plate starts slide_ points left of the screen's edge on the layer, so shifting the layer
  // right by the same amount puts the plate's left side exactly on the edge.
  layer_->SetPositionX(static_cast<float>(slide_));
}

WorldNameBar::~WorldNameBar() = default;

void WorldNameBar::SetName(std::string_view name, std::string_view second) {
  if (!name_) {
    name_ = CreateSvLabelEx(layer_.get(), name, kNameAt, _IsWorld() ? kWorldName : kDungeonName);
    second_ = CreateSvLabelEx(layer_.get(), second, _IsWorld() ? kWorldSecondAt : kDungeonSecondAt,
                              kSecond);
    return;
  }
  name_->SetText(name);
  // The sizes 44 and 31 repeat those of kWorldName and kDungeonName and must change with them.
  name_->FitRect((_IsWorld() ? kWorldName : kDungeonName).fit, _IsWorld() ? 44 : 31);
  second_->SetText(second);
  second_->FitRect(kSecondRefit, kSecond.size);
  if (!_IsWorld()) return;
  // SetName2 may have moved this label and raised it for the percentage, so its place and order
  // are set again.
  second_->SetPositionX(kWorldSecondX);
  second_->SetZOrder(1);
  _ShowGauge(false);
}

void WorldNameBar::SetName2(std::string_view name, int percent, const AniFileData* file) {
  if (name_ && !name.empty()) {
    const TextStyle& style = _IsWorld() ? kWorldName : kDungeonName;
    name_->SetText(name);
    name_->FitRect(style.fit, style.size);
  }
  if (second_) {
    second_->SetText(StringFormat("%d%%", percent));
    second_->SetPositionX(kPercentX);
    second_->FitRect(kPercentFit, kSecond.size);
    second_->SetZOrder(2);
  }
  // Without a file the gauge keeps its last cut but is still shown below. The dungeon bar has no
  // fill to cut.
  if (file && gauge_fill_) {
    // 45 percent gives 45 * 180 / 100 = 81 points; 120 percent would give 216 and is held at 180.
    gauge_width_ = std::clamp(percent * kGaugeLength / 100, 0, kGaugeLength);
    gauge_fill_->SpriteChangeW(file, kGaugeFill, Clip{.width = gauge_width_});
  }
  _ShowGauge(true);
}

void WorldNameBar::_ShowGauge(bool shown) {
  // Stays false on the dungeon bar, which has no gauge, even when SetName2 asks for one.
  gauge_shown_ = shown && gauge_fill_;
  if (gauge_back_) gauge_back_->setVisible(shown);
  if (gauge_fill_) gauge_fill_->setVisible(shown);
}

void WorldNameBar::SetInMove() {
  // MoveBy is relative, so a slide still running is stopped and the layer put at its starting
  // point; otherwise an interrupted slide would leave the bar short of its place or past it.
  layer_->StopAllActions();
  layer_->SetPositionX(static_cast<float>(slide_));
  layer_->Run(engine::MoveBy(kSlideSeconds, {static_cast<float>(-slide_), 0}));
}

void WorldNameBar::SetOutMove() {
  layer_->StopAllActions();
  layer_->SetPositionX(0);
  layer_->Run(engine::MoveBy(kSlideSeconds, {static_cast<float>(slide_), 0}));
}

// Hides the bar at once, where SetOutMove would take 0.2 seconds.
void WorldNameBar::SetOutMove_ToEnd() {
  layer_->StopAllActions();
  layer_->SetPositionX(static_cast<float>(slide_));
}

bool WorldNameBar::TouchHelp() { return help_ && help_->TouchCheck(); }

bool WorldNameBar::ProcBtnHelp() { return help_ && help_->Proc(); }
