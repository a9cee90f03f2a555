/*
 * Shows the name, description, level and development gauge of a site in a bar at the bottom of the
 * screen, and opens the building's info popup. The bar is built once at scale 0; EntryLogic fills
 * it for a slot and zooms it in, and EndLogic zooms it out. TouchInfoLogic detects the tap, after
 * which ProcInfoLogic has to be polled until it returns true. Group sites get a plainer bar
 * without level, gauge or info button.
 */
#include "City/CityNameBar.h"

#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/PollDialog.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kPlate{16, 0};
constexpr int kInfoWindowZ = 5;

constexpr TextStyle kName{.size = 40,
                          .color = palette::kIvory,
                          .align = Align::Right,
                          .valign = VAlign::Center,
                          .fit = {250, 60}};
// Without gauge and level beside it, a group's name can be centred and take 400 instead of 250.
constexpr TextStyle kGroupName = kName.Aligned(Align::Center).Fitted({400, 60});
constexpr TextStyle kLevel{.size = 31, .color = palette::kIvory};
constexpr TextStyle kDescription{.size = 23,
                                 .color = palette::kTan,
                                 .align = Align::Center,
                                 .valign = VAlign::Center,
                                 .fit = {600, 80}};

// The bar stands on the screen's bottom: x from the left, and how far above the bottom.
constexpr Point kPlateAt{25, 516};
constexpr Point kGaugeAt{280, 445};
constexpr Point kInfoButtonAt{503, 475};
constexpr Point kNameAt{370, 474};
constexpr Point kGroupNameAt{360, 474};
constexpr Point kDescriptionAt{360, 405};
constexpr Point kLevelAt{390, 488};
constexpr float kZoomSeconds = 0.1f;

// Turns a height above the bottom into a y from the top: on a screen 1000 high, 516 becomes 484.
Point AboveBottom(Point at) { return {at.x, ScreenHeight() - at.y}; }

}  // namespace

CityNameBar::CityNameBar(engine::Node* parent)
    : layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), 1)),
      labels_(layer_.get()),
      gauge_(layer_.get(), CityFile(), city_frames::kDevelopmentGauge, AboveBottom(kGaugeAt)),
      info_button_(layer_.get(), CityFile(), city_frames::kInfoButton, AboveBottom(kInfoButtonAt)) {
  LayerAddSprite(layer_.get(), CityFile(), kPlate, AboveBottom(kPlateAt));
  layer_->SetScale(0);
}

CityNameBar::~CityNameBar() = default;

void CityNameBar::EntryLogic(CitySlot slot) {
  slot_ = slot;
  _ScaleTo(1);
  // ChangeName and ChangeDpBar only add labels, so the last site's must go first.
  labels_.Clear();
  ChangeName();
  ChangeDpBar();
}

void CityNameBar::EndLogic() { _ScaleTo(0); }

void CityNameBar::_ScaleTo(float scale) {
  // Entry and end may follow each other within the zoom; the later one wins and starts from the
  // scale reached so far.
  layer_->StopAllActions();
  layer_->Run(engine::ScaleTo(kZoomSeconds, scale));
}

void CityNameBar::ChangeName() {
  const auto add = [this](std::string_view text, Point at, const TextStyle& style) {
    labels_.AddLabel(CreateSvLabelEx(layer_.get(), text, at, style));
  };
  const bool group = IsGroupSite(slot_);
  add(GetSiteName(slot_), AboveBottom(group ? kGroupNameAt : kNameAt), group ? kGroupName : kName);
  add(XeLocalizedString(StringFormat("INFO_%s", GetSiteNameKey(slot_)), text_table::kCity),
      AboveBottom(kDescriptionAt), kDescription);
  // Set both ways on each entry, since the same button serves group sites and single buildings in
  // turn.
  info_button_.SetVisible(!group);
}

void CityNameBar::ChangeDpBar() {
  const MsgBuilding& building = GetSiteBuilding(slot_);
  gauge_.SetData(building.dp_pct);
  gauge_.SetVisible(!IsGroupSite(slot_));
  // The gauge is a lasting widget and must be hidden, whereas the level is a label and is simply
  // not added.
  if (IsGroupSite(slot_)) return;
  labels_.AddLabel(LevelText(building.level), AboveBottom(kLevelAt), kLevel);
}

bool CityNameBar::TouchInfoLogic() { return layer_->GetScale() == 1 && info_button_.TouchCheck(); }

bool CityNameBar::ProcInfoLogic() {
  // Creating the window before the poll makes the result false in the same call in which the
  // button fires. It turns true when PollDialog has emptied info_window_.
  if (info_button_.Proc()) CreateInfoWindow();
  PollDialog(info_window_);
  return !info_window_;
}

void CityNameBar::CreateInfoWindow() {
  // The popup hangs on the scene's layer, not on the bar's, so the bar's scale doesn't affect it.
  info_window_ = std::make_unique<CityInfoWindow>(Game().views.scene_layer, GetSiteBuilding(slot_),
                                                  kInfoWindowZ);
}
