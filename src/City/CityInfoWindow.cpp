#include "City/CityInfoWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "messages/Records.h"

namespace {

constexpr Frame kBackground{13, 2};
constexpr int kHeightBesidesDescription = 385;

constexpr TextStyle kName{.size = 40, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kLevel{.size = 25, .color = palette::kBody};
constexpr TextStyle kDescription{.size = 25, .color = palette::kBody, .box = {560, 0}};
constexpr TextStyle kEffectHeading{.size = 25, .color = palette::kOrange, .fit = {110, 40}};
constexpr TextStyle kEffect{.size = 23, .color = palette::kBody, .fit = {480, 40}};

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
  const int width = labels().AddLabel(building.name, {340, frame_top() + 42}, kName);
  labels().AddLabel(LevelText(building.level), {340 + width / 2 + 20, frame_top() + 56}, kLevel);
}

void CityInfoWindow::SetDesc(std::string_view building_type) {
  const auto text =
      CreateLabelEx2(XeLocalizedString(StringFormat("%s_INFO", building_type), text_table::kCity),
                     {}, kDescription);
  const int text_height = static_cast<int>(text->GetContentSize().height);
  const int view_height = frame().height - kHeightBesidesDescription;
  description_ = std::make_unique<ScrollViewEx>(content(), TextStyle::kDefaultZ);
  description_->SetScrollSpeeds(kListScrollSpeeds);
  description_->SetView({30, frame_top() + 125, kScreenWidth - 60, view_height},
                        std::max(text_height, view_height));
  description_->AddSprite(text, {52, std::max(view_height - text_height, 0) - 5}, 0, 0);
}

void CityInfoWindow::SetEffect(std::string_view present, std::string_view next) {
  const int top = frame_top();
  labels().AddSvLabelTTF(XeLocalizedString("CURRENT_EFFECT"), {60, top + 425}, kEffectHeading);
  labels().AddSvLabelTTF(present, {180, top + 427}, kEffect);
  labels().AddSvLabelTTF(XeLocalizedString("NEXT_EFFECT"), {60, top + 465}, kEffectHeading);
  labels().AddSvLabelTTF(next, {180, top + 465}, kEffect);
}

int CityInfoWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
