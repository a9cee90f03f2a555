// The army tab: the troops in camps, in the city and in reserve, apart and together.
#include <algorithm>
#include <deque>
#include <span>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/PercentBarCustom.h"
#include "animation/CommonAniFiles.h"
#include "menu/MenuFrames.h"
#include "menu/MenuNumbers.h"
#include "menu/ProductPage.h"

namespace {

constexpr Frame kBackground{11, 19};
constexpr int kLeft = 70;
constexpr int kRight = 640;
constexpr int kSummaryY = 222;
constexpr int kFirstRowY = 356;
constexpr int kRowStep = 196;

constexpr TextStyle kTitle{.color = palette::kOrange, .valign = VAlign::Center};
constexpr TextStyle kDescription{.size = 21, .color = palette::kBody, .fit = {kRight - kLeft, 90}};
constexpr TextStyle kSummary = kTitle.Sized(29).Colored({255, 181, 0}).Aligned(Align::Center);

// One kind of troops: its texts, its count against its maximum, and how its gauge is drawn. The
// same entry feeds a row of its own and a segment of the summary gauge, so both use the same
// gauge_row.
struct Troops {
  std::string_view title_key;
  std::string_view description_key;
  UnitNumber number;
  Color color;
  int gauge_row;
  // Draws the row's gauge even when the maximum is 0; other rows lose theirs then.
  bool gauge_always = false;
};

// Built once by the constructor from the game's current numbers. Nothing here updates the texts or
// gauges later, so new numbers need a new page.
class ArmyPage : public ProductPage {
 public:
  ArmyPage(engine::Node* parent, int top);

 private:
  void _AddRow(const Troops& troops, int y);
  void _AddSummary(std::span<const Troops> all);
  PercentBarCustom& _AddGauge(int segments, int y);

  // A deque, because adding at its end leaves references to earlier gauges valid, and _AddGauge()
  // hands such references out.
  std::deque<PercentBarCustom> gauges_;
};

ArmyPage::ArmyPage(engine::Node* parent, int top) : ProductPage(parent, top) {
  const UnitNumber reserve{Game().lord().supply_remains, Game().lord().supply_max};
  const Troops all[] = {
      {"CAMP", "ARMY_CAMP_TEXT", GetPartyUnitNumber(), palette::kLime, menu_frames::kGreenShare},
      {"NOW_UNIT_NUM", "ARMY_CITY_TEXT", GetUnitNumber(), palette::kOrange,
       menu_frames::kOrangeShare},
      {"SUPPLY_UNIT_NUM",
       "ARMY_RESERVE_TEXT",
       reserve,
       {40, 179, 251},
       menu_frames::kBlueShare,
       /*gauge_always=*/true},
  };
  AddBackground(kBackground);
  _AddSummary(all);
  // The rows start at 356, 552 and 748.
  for (int i = 0; i < std::ssize(all); ++i) _AddRow(all[i], kFirstRowY + kRowStep * i);
}

// The gauge belongs to gauges_ and comes back without any share set; the caller sets up to
// `segments` of them.
PercentBarCustom& ArmyPage::_AddGauge(int segments, int y) {
  PercentBarCustom& gauge =
      gauges_.emplace_back(layer(), GetAniFile(AniFile::MenuCommon), segments, Point(kLeft, y));
  gauge.SetFrame(kRight - kLeft, 100, menu_frames::kShareFrame);
  return gauge;
}

void ArmyPage::_AddRow(const Troops& troops, int y) {
  const auto [count, maximum] = troops.number;
  AddText(XeLocalizedString(troops.title_key), {kLeft, y}, kTitle);
  AddText(CountOf(count, maximum), {kRight, y}, kTitle.Colored(troops.color).Aligned(Align::Right));
  AddText(XeLocalizedString(troops.description_key), {kLeft, y + 60}, kDescription);
  // The gauge has a single segment here, measured against this kind's own maximum, unlike in the
  // summary.
  if (maximum > 0 || troops.gauge_always)
    _AddGauge(1, y + 26).SetGauge(troops.gauge_row, PercentOf(count, maximum));
}

// Adds up all kinds and draws them as shares of one gauge. With 50/100 in camps, 100/200 in the
// city and 0/100 in reserve, the text shows 150 of 400, and the gauge gets two segments, for 50 of
// 400 and 100 of 400.
void ArmyPage::_AddSummary(std::span<const Troops> all) {
  UnitNumber sum;
  int parts = 0;
  for (const Troops& troops : all) {
    sum.count += troops.number.count;
    sum.maximum += troops.number.maximum;
    // Only kinds with troops count as segments, which matches the loop below, where a zero share
    // is skipped.
    parts += troops.number.count != 0;
  }
  AddText(XeLocalizedString("ALL_ARMY") + "  " + CountOf(sum.count, sum.maximum),
          {kScreenCenterX, kSummaryY}, kSummary);
  PercentBarCustom& gauge = _AddGauge(parts, kSummaryY + 32);
  for (const Troops& troops : all) {
    // Measured against the sum of the maximums, so that the shares together show how full the
    // whole army is.
    const float percent = PercentOf(troops.number.count, sum.maximum);
    if (percent != 0) gauge.SetGauge(troops.gauge_row, percent);
  }
}

}  // namespace

std::unique_ptr<ProductPage> CreateArmyInfoText(engine::Node* parent, int top) {
  return std::make_unique<ArmyPage>(parent, top);
}
