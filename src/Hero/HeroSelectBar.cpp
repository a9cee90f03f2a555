/*
 * Builds the confirm bar of a hero picker and slides it in and out. The whole bar hangs on one
 * layer whose children are placed where they belong when the bar is in, so moving that layer shows
 * or hides everything together. The constructor settles by mode how tall the bar is and whether it
 * shows a price, and SetValue follows that choice later. The slides may be asked for repeatedly,
 * since is_in_ lets only a real change start one.
 */
#include "Hero/HeroSelectBar.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kBarZ = 20;
constexpr int kHeight = 131;
constexpr int kTrainingHeight = 190;
constexpr int kButtonRise = 60;
constexpr float kSlideSeconds = 0.1f;

constexpr Frame kBar{22, 0};  // Of the card file.
constexpr Frame kTrainingBar{22, 1};
constexpr Frame kCurrency{1, 20};  // Of the reward file.
constexpr Frame kFood{0, 8};       // Of the menu file.

constexpr TextStyle kPrice{.size = 25,
                           .color = palette::kAmber,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {100, 40}};
constexpr Size kHeroNameFit{260, 40};

}  // namespace

TriggerOBJId::Enum ConfirmTutorialId(E_HEROVIEW_WHERE opener, E_HEROVIEW_TYPE mode) {
  switch (opener) {
    case HEROVIEW_WHERE_TAVERN: return TriggerOBJId::BUILDING_TAVERN_HIRE_HERO_OK_BTN;
    case HEROVIEW_WHERE_BARRACKS: return TriggerOBJId::BUILDING_BARRACKS_SUPPLY_HERO_OK_BTN;
    case HEROVIEW_WHERE_PRODUCTION: return TriggerOBJId::BUILDING_GUILD_DEV_HERO_OK_BTN;
    case HEROVIEW_WHERE_WAREHOUSE: return TriggerOBJId::BUILDING_WAREHOUSE_DEV_HERO_OK_BTN;
    case HEROVIEW_WHERE_MISSION: return TriggerOBJId::BUILDING_ASSEMBLY_REQ_HERO_OK_BTN;
    case HEROVIEW_WHERE_DEFENSE: return TriggerOBJId::BUILDING_FORT_DEV_HERO_OK_BTN;
    // The one opener whose id also depends on the mode. With a mode other than these two it gives
    // NONE, not the default id.
    case HEROVIEW_WHERE_WORLD_AREA:
      if (mode == HEROVIEW_PARTY_SET) return TriggerOBJId::LAND_HERO_OK_BTN;
      if (mode == HEROVIEW_SUPPORTER_PIONEER) return TriggerOBJId::LAND_SUPPORTER_OK_BTN;
      return TriggerOBJId::NONE;
    default: return TriggerOBJId::HERO_MYHERO_OK_BTN;
  }
}

HeroSelectBar::HeroSelectBar(engine::Node* parent, E_HEROVIEW_TYPE mode)
    : height_(mode == HEROVIEW_TRAIN_FEED ? kTrainingHeight : kHeight),
      layer_(parent->AddChild(engine::MakeRef<engine::Node>(), kBarZ)) {
  LayerAddSprite(layer_.get(), GetAniFile(AniFile::CardCommon),
                 mode == HEROVIEW_TRAIN_FEED ? kTrainingBar : kBar, _At(0, 0));
  _AddPriceIcon(mode);
  const Point button_at{mode == HEROVIEW_TRAIN_FEED ? 540 : 500, ScreenHeight() - kButtonRise};
  select_ = MakeButton(layer_.get(), button_at, XeLocalizedString("SELECT"), window_frames::kButton,
                       {.size = 31});
  // For the usual height this is {0, -131}. The layer's y counts upwards, unlike the points of
  // _At, so the bar rests just below the screen.
  layer_->SetPosition({0, -height_});
  layer_->SetVisible(false);  // Or the window's zoom would bring it into view.
}

void HeroSelectBar::_AddPriceIcon(E_HEROVIEW_TYPE mode) {
  shows_price_ = mode == HEROVIEW_SELL || mode == HEROVIEW_PROMOTE;
  if (mode == HEROVIEW_SELL) {
    LayerAddSprite(layer_.get(), GetAniFile(AniFile::RewardPopup), kCurrency, _At(140, 58));
  } else if (mode == HEROVIEW_PROMOTE) {
    LayerAddSprite(layer_.get(), GetAniFile(AniFile::MenuCommon), kFood, _At(160, 58));
    CreateSvLabelEx(layer_.get(), XeLocalizedString("NEED_PRODUCTION"), _At(80, 58),
                    kPrice.Colored(palette::kWhite));
  }
}

void HeroSelectBar::InSelectBar() {
  if (std::exchange(is_in_, true)) return;
  // A slide out that is still running would otherwise go on beside this one, and its closing Hide
  // would make the bar vanish after it came in.
  layer_->StopAllActions();
  layer_->SetVisible(true);
  layer_->Run(engine::MoveTo(kSlideSeconds, {0, 0}));
}

void HeroSelectBar::OutSelectBar() {
  if (!std::exchange(is_in_, false)) return;
  layer_->StopAllActions();
  // Hide waits for the move, so the bar stays visible while it slides. is_in_ is already false by
  // then, so Clicked ignores taps on the way out.
  layer_->Run(engine::Sequence(engine::MoveTo(kSlideSeconds, {0, -height_}), engine::Hide()));
}

void HeroSelectBar::SetValue(std::string_view text) {
  // Without a price the text may be a level and a name, which gets 260 points of width instead of
  // 100.
  value_ = CreateSvLabelEx(layer_.get(), text, _At(240, 58),
                           shows_price_ ? kPrice : kPrice.Fitted(kHeroNameFit));
}
