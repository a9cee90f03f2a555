/*
 * Shows a popup about one building, built whole in its constructor and then polled through
 * ProcLogic until it closes. The constructor puts the heading, description, effects and OK button
 * in place before it starts the opening. The building's record is read only during construction;
 * the window keeps no reference to it.
 */
#include "City/CityInfoWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "messages/Records.h"

namespace {

constexpr Frame kBackground{13, 2};
// The part of the frame's height that the list can't use; SetDesc gives it the rest.
constexpr int kHeightBesidesDescription = 385;

// The name shrinks to keep itself and the level after it on the heading's band, left of the exit
// button.
constexpr TextStyle kNameStyle{
    .size = 40, .color = palette::kBody, .align = Align::Center, .fit = {420, 56}};
constexpr TextStyle kLevel{.size = 25, .color = palette::kBody};
constexpr TextStyle kDescription{.size = 25, .color = palette::kBody, .box = {560, 0}};
constexpr TextStyle kEffectHeading{.size = 25, .color = palette::kOrange, .fit = {110, 40}};
constexpr TextStyle kEffect{.size = 23, .color = palette::kBody, .fit = {480, 40}};

// Measured from the frame's top-left corner.
constexpr Point kName{330, 42};
constexpr Point kLevelAfterName{20, 14};  // From the name's right end.
constexpr int kDescriptionTop = 125;
constexpr Point kDescriptionText{52, -5};  // In the list, above the text's own drop.
constexpr Point kCurrentEffectHeading{50, 425};
constexpr Point kCurrentEffect{170, 427};
constexpr Point kNextEffectHeading{50, 465};
constexpr Point kNextEffect{170, 465};

}  // namespace

CityInfoWindow::CityInfoWindow(engine::Node* parent, const MsgBuilding& building, int z) {
  Init(parent, kBackground, z);
  _CreateHeading(building);
  SetDesc(building.type_building);
  SetEffect(building.desc_present, building.desc_next);
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

void CityInfoWindow::_CreateHeading(const MsgBuilding& building) {
  const int width = labels().AddSvLabelTTF(building.name, InFrame(kName), kNameStyle);
  // The name is centred on kName, so its right end lies half its width further on. A name 200 wide
  // puts the level at x 330 + 20 + 100 = 450, and one at the limit of 420 puts it at 560.
  labels().AddLabel(LevelText(building.level),
                    InFrame(kName + kLevelAfterName) + Point(width / 2, 0), kLevel);
}

void CityInfoWindow::SetDesc(std::string_view building_type) {
  const auto text =
      CreateLabelEx2(XeLocalizedString(StringFormat("%s_INFO", building_type), text_table::kCity),
                     {}, kDescription);
  const int text_height = static_cast<int>(text->GetContentSize().height);
  const int view_height = frame().height - kHeightBesidesDescription;
  description_ = std::make_unique<ScrollViewEx>(content(), TextStyle::kDefaultZ);
  description_->SetScrollSpeeds(kListScrollSpeeds);
  const Rect list = ListArea(kDescriptionTop, 0);
  description_->SetView({list.corner(), {list.width, view_height}},
                        std::max(text_height, view_height));
  // The list is at least as high as its view, so a shorter text is shifted by the spare height.
  // With a view of 300 and a text of 180 the shift is 120; a text of 400 gets none and makes the
  // list 400 high.
  description_->AddSprite(text, kDescriptionText + Point(0, std::max(view_height - text_height, 0)),
                          0, 0);
}

void CityInfoWindow::SetEffect(std::string_view present, std::string_view next) {
  labels().AddSvLabelTTF(XeLocalizedString("CURRENT_EFFECT"), InFrame(kCurrentEffectHeading),
                         kEffectHeading);
  labels().AddSvLabelTTF(present, InFrame(kCurrentEffect), kEffect);
  labels().AddSvLabelTTF(XeLocalizedString("NEXT_EFFECT"), InFrame(kNextEffectHeading),
                         kEffectHeading);
  labels().AddSvLabelTTF(next, InFrame(kNextEffect), kEffect);
}

int CityInfoWindow::ProcLogic() {
  // Touches are not polled while a transition runs, and only this return can be nonzero.
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
