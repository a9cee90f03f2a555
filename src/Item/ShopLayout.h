// Where the shop draws its tabs and rows: frames, places and text styles, shared by the files of
// the shop window. Row places are from the row's top-left corner.
#pragma once

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TextStyle.h"
#include "animation/Frame.h"
#include "animation/SpriteFunctions.h"
#include "engine/scene/Sprite.h"

namespace shop_layout {

// Fixed numbers for drawing the shop: sprite frames, places, text boxes and scroll behaviour, with
// a helper that attaches a picture loaded from a file. Many of the numbers depend on each other,
// since a text's place and the width of its style together decide where it ends, and a row's
// height follows from its card. Places that hang on a draw card's height are small functions of
// that height.
inline constexpr Frame kWindowFrame{17, 6};
inline constexpr char kShopFile[] = "Common/item_shop";
inline constexpr char kStoreFile[] = "Common/Popup_Store";
inline constexpr engine::ScrollSpeeds kShopScrollSpeeds{.deceleration_rate = 0.75f,
                                                        .inset_ratio = 0.15f};

// From the frame's top.
inline constexpr int kTabX = 118;
inline constexpr int kTabPitch = 160;
inline constexpr int kTabY = 140;
inline constexpr int kListTop = 186;
inline constexpr int kListBottom = 30;

inline constexpr int kListWidth = 660;
inline constexpr int kRowGap = 10;
// A row's height is its card plus kRowGap: 256 + 10 here, 308 + 10 for an item, 130 + 10 for runes
// and 104 + 10 for a banner. A card and its row have to change together, or the gap between cards
// changes.
inline constexpr int kPackageRowHeight = 266;
inline constexpr int kItemRowHeight = 318;
inline constexpr int kRuneRowHeight = 140;
inline constexpr int kBannerRowHeight = 114;

// Common/item_shop.
inline constexpr Frame kLockBadge{0, 0};
inline constexpr Frame kMileagePlate{0, 1};
inline constexpr ButtonFrames kPriceButton{2, 0, 1};
inline constexpr ButtonFrames kFoodButton{2, 2, 3};
inline constexpr ButtonFrames kConfirmButton{2, 4, 5};
inline constexpr Frame kDisabledPrice{2, 6};
inline constexpr ButtonFrames kInfoButton{3, 0, 1};
inline constexpr Frame kStrike{4, 0};
inline constexpr Frame kRunePlate{5, 0};
inline constexpr Frame kSaleBadge{6, 0};
inline constexpr Frame kLimitedBadge{6, 1};
inline constexpr Frame kChaosPlate{7, 0};
inline constexpr Frame kCrystalIcon{8, 0};
inline constexpr Frame kItemPlate{9, 0};

// A draw's card.
inline constexpr Point kBadgeTextAt{20, 14};
inline constexpr Point kNewHeroAt{20, 14};
inline constexpr Point kInfoAt{620, 36};
inline constexpr Point kExpiryAt{20, 50};
inline constexpr Point kTicketIconAt{-70, 0};
inline constexpr Point kOldPriceAt{-60, -28};
// Shares the old price's x and lies 14 lower, across its line of text, so the two move together.
inline constexpr Point kStrikeAt{-60, -14};
inline constexpr Point kLimitSaleOffset{0, -62};
// Counted up from the card's foot, so that cards of different heights keep the button at the same
// distance from their lower edge: a height of 256 gives {540, 200}.
constexpr Point PickButtonAt(int card_height) { return {540, card_height - 56}; }
constexpr Point LockBadgeAt(int card_height) { return {320, card_height - 70}; }
constexpr Point WarningAt(int card_height) { return {20, card_height - 40}; }
constexpr Point MileageAt(int card_height) { return {16, card_height - 96}; }
inline constexpr Point kMileageCounterAt{14, 8};
// With kMileageWarning's width of 392 the warning ends at 14 + 392 = 406, in line with the start
// of the count at kMileageCountAt.
inline constexpr Point kMileageWarningAt{14, 44};
inline constexpr Point kMileageCountAt{406, 8};
inline constexpr Color kEquipMileageColor{130, 200, 255};
inline constexpr Color kHeroMileageColor{255, 186, 0};

// A package's card, 660 x 256.
inline constexpr Point kPackagePictureAt{110, 128};
// kPackageName is 350 wide and ends at 230 + 350 = 580. The 400 of kName would reach 630, past the
// 620 of kInfoAt.
inline constexpr Point kPackageNameAt{230, 22};
inline constexpr Point kScheduleAt{230, 66};
inline constexpr Point kPackageDescAt{230, 104};
inline constexpr Point kPackagePriceIconAt{250, 210};
// The text's y is 14 less than its icon's, 196 against 210, about half the size of kPrice, which
// brings text and icon onto one line. The item's price and the sale's rune count keep the same 14.
inline constexpr Point kPackagePriceAt{290, 196};
inline constexpr Point kPackageBuyAt{560, 210};

// An item's plate, 660 x 308.
inline constexpr Point kItemIconAt{90, 110};
inline constexpr Point kItemNameAt{180, 30};
inline constexpr Point kItemHoldAt{180, 76};
inline constexpr Point kItemDescAt{180, 118};
inline constexpr Point kItemPriceIconAt{200, 258};
inline constexpr Point kItemPriceAt{240, 244};
inline constexpr Point kItemBuyAt{560, 258};
inline constexpr float kPriceIconScale = 0.45f;

// A rune pack's plate, 660 x 130.
inline constexpr Point kRuneIconAt{70, 65};
inline constexpr Point kSaleRuneIconAt{300, 88};
inline constexpr Point kRuneCountAt{130, 30};
inline constexpr Point kSaleRuneCountAt{340, 74};
inline constexpr Point kBonusAt{130, 78};
// kCashPrice is centred on this x, which is also the button's, and is 170 wide, so it spans 475 to
// 645 of the row's 660.
inline constexpr Point kRunePriceAt{560, 8};  // Above the button.
inline constexpr Point kSaleBadgeAt{236, 4};
inline constexpr Point kSaleTimeAt{300, 112};
inline constexpr Point kRuneBuyAt{560, 84};
inline constexpr Point kDailyCountdownAt{130, 100};

// A chaos article.
inline constexpr Point kChaosIconAt{90, 110};
inline constexpr Point kChaosCrystalAt{220, 258};
inline constexpr Point kChaosRemainAt{180, 200};

inline constexpr Size kBannerSize{630, 104};
inline constexpr Size kConfirmFit{600, 220};

// Tooltips, from their frame's top-left corner.
inline constexpr Point kTipTitleAt{40, 30};
inline constexpr Size kTipTitleFit{580, 50};
inline constexpr Point kTipBodyAt{40, 100};
inline constexpr Size kTipBodyFit{580, 500};
inline constexpr Size kTipLineFit{420, 30};
// The right end of the title and the body too, 40 + 580. A line of 420 that starts at 40 ends at
// 460, which leaves 160 for a count of at most 150.
inline constexpr int kTipCountX = 620;
inline constexpr Size kTipCountFit{150, 30};
inline constexpr int kTipLinePitch = 32;

inline constexpr TextStyle kName{.size = 29, .color = palette::kGold, .fit = {400, 40}};
// A package's name ends short of its information button.
inline constexpr TextStyle kPackageName = kName.Fitted({350, 40});
inline constexpr TextStyle kSchedule{.size = 22, .color = palette::kAmber, .fit = {400, 34}};
inline constexpr TextStyle kDesc{.size = 21, .color = palette::kBody, .fit = {400, 80}};
inline constexpr TextStyle kPrice{.size = 27, .fit = {220, 40}};
inline constexpr TextStyle kCashPrice{.size = 25, .align = Align::Center, .fit = {170, 34}};
inline constexpr TextStyle kPickNote{.size = 20, .color = palette::kCream, .fit = {440, 30}};
inline constexpr TextStyle kLockText{.size = 20, .color = palette::kCream, .fit = {290, 30}};
inline constexpr TextStyle kBadgeText{.size = 20, .color = palette::kCream, .fit = {200, 30}};
inline constexpr TextStyle kMileageText{.size = 22, .fit = {320, 32}};
// The warning under it, inside the counter's plate.
inline constexpr TextStyle kMileageWarning = kPickNote.Fitted({392, 30});
inline constexpr TextStyle kOldPrice{.size = 20, .color = palette::kGrey, .align = Align::Center};
inline constexpr TextStyle kRuneCount{.size = 31, .color = palette::kCream, .fit = {260, 44}};
inline constexpr TextStyle kBonus{.size = 22, .color = palette::kLime, .fit = {260, 32}};
inline constexpr TextStyle kCenterNote{.size = 31,
                                       .color = palette::kGrey,
                                       .align = Align::Center,
                                       .valign = VAlign::Center,
                                       .fit = {500, 80}};
inline constexpr CaptionStyle kPriceCaption{.size = 27};
// The offset moves the caption 18 to the right, away from the icon at kPickPriceIconAt on its
// left.
inline constexpr CaptionStyle kPickPriceCaption{.size = 27, .offset = {18, 0}};
inline constexpr Point kPickPriceIconAt{-74, -17};
inline constexpr float kPickPriceIconScale = 0.7f;
inline constexpr CaptionStyle kSalePriceCaption{
    .size = 27, .color = palette::kAmber, .offset = {16, 0}};
inline constexpr CaptionStyle kTicketCaption{.size = 19, .offset = {24, 0}, .fit = {120, 60}};

// A picture of the resources with its top-left corner at `at` of the parent.
inline engine::Sprite* AddPicture(engine::Node* parent, const std::string& path, Point at) {
  // A file that gives no sprite adds nothing to the parent and returns null, so a caller that uses
  // the result has to check it. The returned pointer does not own the picture and is good only
  // while the picture lives in the scene.
  const auto picture = engine::Sprite::FromFile(path);
  if (!picture) return nullptr;
  picture->SetAnchor(engine::anchor::kTopLeft);
  SpriteAddSprite(parent, picture, at);
  return picture.get();
}

}  // namespace shop_layout
