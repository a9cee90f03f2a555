/*
 * Draws the troop and mana stone gauges as bars with captions laid over them. Each Show method
 * reads the lord's state once, works out the shares with PercentOf and replaces the gauge it had
 * drawn before. Nothing is updated in between, so a change in the numbers needs another call.
 */
#include "menu/MenuGauges.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "menu/MenuFrames.h"
#include "menu/MenuNumbers.h"

namespace {

constexpr Frame kTroopsMark{33, 3};
constexpr Frame kManaStoneMark{33, 1};  // Of the city's file.

constexpr Point kTroopsAt{40, 104};
constexpr Point kManaStonesAt{40, 134};
constexpr int kCityWidth = 470;
constexpr int kCampWidth = 324;
constexpr int kManaStonesWidth = 250;

// From a gauge's top-left corner.
constexpr Point kMarkOffset{-18, 11};
constexpr Point kCountOffset{10, 11};
constexpr int kCaptionZ = 11;
constexpr TextStyle kCount{.size = 17, .valign = VAlign::Center, .outline = 1};

}  // namespace

// The segments are the coloured parts of the bar; callers make one SetGauge call for each. The
// captions get a node of their own above the bar, so that a gauge and its texts are dropped
// together.
MenuGauges::Gauge MenuGauges::_Create(Point at, int segments, int width, float percent_of_width) {
  auto bar =
      std::make_unique<PercentBarCustom>(layer_, GetAniFile(AniFile::MenuCommon), segments, at);
  bar->SetFrame(width, percent_of_width, menu_frames::kShareFrame);
  return {layer_->AddChild(engine::MakeRef<engine::Node>(), kCaptionZ), std::move(bar)};
}

// The gauge is shorter by the share of the army that is away in camps.
void MenuGauges::ShowCityTroops() {
  const LordModel& lord = Game().lord();
  const UnitNumber idle = GetUnitNumber();
  const int total = idle.maximum + lord.supply_max;
  // With room for 600 idle troops, 200 in supply and 200 in camps, the total is 800 and the gauge
  // takes 800 of 1000, or 80 percent of its width. The sum is made in 64 bits so that it cannot
  // overflow.
  const float at_home = PercentOf(total, int64_t{total} + GetPartyUnitNumber().maximum);

  // Without idle troops the bar has the supply's segment alone, and the orange one is left out
  // below.
  troops_ = _Create(kTroopsAt, idle.count != 0 ? 2 : 1, kCityWidth, at_home);
  if (idle.count != 0)
    troops_.bar->SetGauge(menu_frames::kOrangeShare, PercentOf(idle.count, total));
  troops_.bar->SetGauge(menu_frames::kBlueShare, PercentOf(lord.supply_remains, total));

  engine::Node* captions = troops_.captions.get();
  // Follows the shortened gauge: at 80 percent of 470 it ends at 376, and the right-aligned supply
  // count stops 10 short of that.
  const Point right_end(kCityWidth * at_home / 100 - kCountOffset.x, kCountOffset.y);
  LayerAddSprite(captions, GetAniFile(AniFile::MenuCommon), kTroopsMark, kTroopsAt + kMarkOffset);
  CreateSvLabelEx(captions, CountOf(idle.count, idle.maximum), kTroopsAt + kCountOffset, kCount);
  CreateSvLabelEx(captions, CountOf(lord.supply_remains, lord.supply_max), kTroopsAt + right_end,
                  kCount.Aligned(Align::Right));
}

void MenuGauges::ShowCamp(std::string_view party_name) {
  const UnitNumber camp = GetPartyUnitNumber(party_name);
  // Takes the place of the city's gauge, since both are kept in troops_.
  troops_ = _Create(kTroopsAt, 1, kCampWidth);
  troops_.bar->SetGauge(menu_frames::kGreenShare, PercentOf(camp.count, camp.maximum));

  engine::Node* captions = troops_.captions.get();
  LayerAddSprite(captions, GetAniFile(AniFile::MenuCommon), kTroopsMark, kTroopsAt + kMarkOffset);
  CreateSvLabelEx(captions, CountOf(camp.count, camp.maximum), kTroopsAt + kCountOffset, kCount);
}

void MenuGauges::ShowManaStones() {
  const MsgBuilding* laboratory = GetBuildingModel(GetInfoId(CitySlot::Lab));
  // The laboratory may not be built at all, hence the null test. A gauge that is already shown
  // stays as it is on this path.
  if (!laboratory || laboratory->level < Game().setting().elixir_lab_level_limit) return;

  const LordModel& lord = Game().lord();
  mana_stones_ = _Create(kManaStonesAt, 1, kManaStonesWidth);
  mana_stones_.bar->SetGauge(menu_frames::kBlueShare,
                             PercentOf(lord.magic_stone, lord.magic_stone_max));

  engine::Node* captions = mana_stones_.captions.get();
  LayerAddSprite(captions, GetAniFile(AniFile::CityCommon), kManaStoneMark,
                 kManaStonesAt + kMarkOffset);
  CreateSvLabelEx(captions, CountOf(lord.magic_stone, lord.magic_stone_max),
                  kManaStonesAt + kCountOffset, kCount);
}

void MenuGauges::Clear() {
  // An empty gauge releases both captions and bar, after which shows_troops is false.
  troops_ = {};
  mana_stones_ = {};
}
