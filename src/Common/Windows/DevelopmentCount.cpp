/*
 * Builds a level label, a percent label and a gauge on a given layer and keeps them in step
 * through Show, which also sets the first values. ShowSummary adds a line of text of its own and
 * leaves the count as it stands.
 */
#include "Common/Windows/DevelopmentCount.h"

#include <string>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"

namespace {

constexpr TextStyle kLevel{.size = 40, .align = Align::Center};
constexpr TextStyle kPercent{.size = 31, .color = {180, 42, 200}, .align = Align::Center};
constexpr TextStyle kSummary{
    .size = 27, .color = palette::kTan, .align = Align::Center, .box = {640, 0}, .fit = {640, 82}};
constexpr Timing kSummaryFade{.duration = 0.1f};

Point FromCenter(Point offset) { return ScreenCenter() + offset; }

}  // namespace

DevelopmentCount::DevelopmentCount(engine::Node* layer, const Look& look, DevelopmentProgress shown)
    : layer_(layer), look_(look) {
  level_label_ = CreateSvLabelEx(layer_, "", FromCenter(look_.level), kLevel);
  percent_label_ = CreateSvLabelEx(layer_, "", FromCenter(look_.percent), kPercent);
  gauge_ = std::make_unique<PercentBar>(layer_, look_.gauge_file, look_.gauge,
                                        FromCenter(look_.gauge_at));
  // Fills the empty labels and the gauge, so it must come after all three have been made.
  Show(shown);
}

// Defined here because unique_ptr needs the complete PercentBar to delete it, and the header only
// declares that class.
DevelopmentCount::~DevelopmentCount() = default;

void DevelopmentCount::Show(DevelopmentProgress progress) {
  level_label_->SetText(LevelText(progress.level));
  percent_label_->SetText(StringFormat("%d%%", progress.percent));
  gauge_->SetData(progress.percent);
}

void DevelopmentCount::ShowSummary(const DevelopmentResult& result, bool reached_level) {
  // Reaching level 5 with 30 of 200 points passes 5, 30, 200; otherwise 12 added points pass 12,
  // 30, 200. Both texts must take their values in this order.
  const std::string summary =
      StringFormat(XeLocalizedString(reached_level ? "DEVELOP_RESULT_1" : "DEVELOP_RESULT_2"),
                   reached_level ? result.after.level : result.added_points, result.points,
                   result.points_for_next);
  SvLabelTTF* label = CreateSvLabelEx(layer_, summary, FromCenter(look_.summary), kSummary);
  label->SetOpacity(0);
  LabelChangeAlphaTo(label, 255, kSummaryFade);
}
