/*
 * Turns a list of costs into columns of an icon and two texts, at places taken from a layout. The
 * two layout functions differ in offsets and in the start that suits the number of columns;
 * CreateCostColumns adds to the caller's sprites and labels and clears neither, so a second call
 * adds a second set.
 */
#include "legion/SkillCostColumns.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "animation/SZ_Math.h"
#include "legion/LegionSkillRules.h"

namespace {

constexpr float kIconScale = 0.6f;
constexpr TextStyle kCount{.size = 25, .valign = VAlign::Center, .fit = {100, 40}};
constexpr TextStyle kHeld{
    .size = 23, .color = palette::kBody, .align = Align::Center, .valign = VAlign::Center};

}  // namespace

CostColumnLayout SkillCostLayout(int count) { return {.first_x = SkillCostStartX(count)}; }

// The icons step by 170 while the texts keep the default pitch of 160: in the third column the
// icon lies at first_x + 360 and the count at first_x + 380.
CostColumnLayout DonationCostLayout(int count) {
  return {.first_x = DonationCostStartX(count),
          .icon_pitch = 170,
          .icon = {20, 420},
          .count = {60, 410},
          .held = {50, 455},
          .held_fit = {160, 34}};
}

void CreateCostColumns(engine::Node* layer, AniSpriteArr& sprites, XeLabelArr& labels,
                       int frame_top, std::span<const MsgCost> costs,
                       const CostColumnLayout& layout) {
  for (int column = 0; column < std::ssize(costs); ++column) {
    const MsgCost& cost = costs[column];
    const int x = layout.first_x + layout.pitch * column;
    // A cost without an icon still gets its two texts.
    if (auto icon = CreateCostIcon(cost)) {
      sprites.AddSprite(
          layer, icon,
          {layout.first_x + layout.icon_pitch * column + layout.icon.x, frame_top + layout.icon.y},
          {.z = 2, .scale = {kIconScale}});
    }
    const bool short_of = cost.have_count < cost.need_count;
    labels.AddSvLabelTTF("x" + SZ_NumberChangeCommain(cost.need_count),
                         {x + layout.count.x, frame_top + layout.count.y - 20},
                         kCount.Colored(short_of ? palette::kRed : palette::kWhite));
    // The layout gives the text's middle, so half the fitted height comes off: 455 - 17 = 438 for
    // a donation.
    labels.AddSvLabelTTF(
        StringFormat("%s  %s", XeLocalizedString("HAVE"), SZ_NumberChangeCommain(cost.have_count)),
        {x + layout.held.x, frame_top + layout.held.y - layout.held_fit.height / 2},
        kHeld.Fitted(layout.held_fit));
  }
}
