/*
 * Draws a chart of four places and waits to be closed. The constructor lays down the tiers'
 * picture, and _CreateSlot then finds the hero for each place and adds his card and name over it.
 * Nothing is redrawn afterwards.
 */
#include "City/VenderInfoView.h"

#include <array>

#include "City/CityWindowTokenVenderRules.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "animation/AniFileResourceManager.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kWindow{13, 9};
constexpr Frame kTiers{2, 0};  // Of the unit popup's file.
constexpr char kUnitFile[] = "Common/Popup_Unit";

constexpr int kIconSize = 128;
constexpr int kNameBelow = 70;
constexpr Color kSecret{17, 17, 17};
constexpr TextStyle kName{.size = 21, .color = palette::kOrange, .align = Align::Center};

}  // namespace

VenderInfoView::VenderInfoView(engine::Node* parent, std::vector<MsgPromoteHero> heroes, int z)
    : heroes_(std::move(heroes)),
      unit_file_(AniFileResourceManager::Get()->GetAnifileData(kUnitFile)) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("UPGRADE_INFO", text_table::kToken));
  ok_ = MakeOkButton(content(), ButtonSpot());
  LayerAddSprite(content(), unit_file_.get(), kTiers, {0, frame_top()});
  // The two places of the third tier differ by the premium flag alone, which also decides whether
  // the hero is kept secret.
  constexpr std::array<Slot, 4> kSlots = {{{1, false, {120, 345}},
                                           {2, false, {350, 345}},
                                           {3, false, {600, 225}},
                                           {3, true, {600, 466}}}};
  for (const Slot& slot : kSlots) _CreateSlot(slot);
  OpenWindow();
}

void VenderInfoView::_CreateSlot(const Slot& slot) {
  const MsgHeadHero* hero = GetTierHero(heroes_, slot.tier, slot.premium);
  // A place without a hero in the list stays empty on the chart.
  if (!hero) return;
  const Point at = BelowFrameTop(slot.at);
  const RewardPicture picture = CreateRewardSpr(
      {.kind = g_api_constants.REWARD_CARD, .id = hero->card_id, .grade = hero->grade}, kIconSize);
  // A card without a picture still gets its name below.
  if (picture.sprite) {
    // Dyed almost black, 17 of 255 in each channel, so that just the outline shows; the label
    // below puts a question mark for the name.
    if (slot.premium) SpriteChangeColor(picture.sprite.get(), kSecret);
    LayerAddSprite(content(), picture.sprite, at + Point(picture.offset, picture.offset), 1);
  }
  labels().AddLabel(slot.premium ? "?" : hero->name, at + Point(0, kNameBelow), kName);
}

int VenderInfoView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
