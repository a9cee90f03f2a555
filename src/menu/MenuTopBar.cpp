/*
 * Builds the bar's artwork, labels and touch areas once in the constructor, then keeps them
 * current through the Show methods, which rewrite what exists and create nothing. Apart from the
 * morale passed to ShowMorale, each of these reads the lord at the moment of the call, so a change
 * in the lord appears only when the matching method is called again. Gold and food share one path:
 * _CreateStock makes a gauge with its label, and _ShowStock fills both.
 */
#include "menu/MenuTopBar.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "menu/MenuFrames.h"
#include "menu/MenuNumbers.h"

namespace {

constexpr Frame kPlate{17, 0};
constexpr Frame kResourceMarks{17, 2};
constexpr Frame kGoldFill{17, 6};
constexpr Frame kFoodFill{17, 7};
constexpr Frame kNoMorale{19, 0};
constexpr int kMoralePips = 4;
constexpr ButtonFrames kRecoveryButton{38, 0, 1};
constexpr ButtonFrames kShopButton{6, 0, 1};

constexpr int kUpperLine = 26;
constexpr int kLowerLine = 72;
constexpr int kStockWidth = 138;
constexpr int kStockOverhang = 34;  // Of the gauge past the amount, for the resource's mark.
constexpr Rect kRecoveryArea{545, 54, 50, 50};
constexpr Rect kResourceArea{0, 0, 300, 80};
constexpr Rect kActionPointArea{310, 0, 200, 80};
constexpr Rect kUnitArea{0, 90, 270, 50};

constexpr Color kNearWhite{254, 254, 254};
constexpr Color kOverflowing{65, 0, 0};
constexpr TextStyle kValue{.size = 23, .color = kNearWhite, .valign = VAlign::Center};
constexpr TextStyle kName = kValue.Sized(31).Fitted({210, 40});
constexpr TextStyle kAmount = kValue.Aligned(Align::Right).Fitted({140, 36});
constexpr TextStyle kMaximum = kValue.Sized(21).Colored(palette::kBody);
constexpr TextStyle kMoraleCaption = kMaximum.Sized(19).Aligned(Align::Right);
constexpr TextStyle kSurplus = kValue.Sized(19).Colored(palette::kLime);

// The fit comes after the text and is given the style's own size, not the label's current one, so
// the result does not depend on the text shown before.
void SetFittedText(SvLabelTTF& label, std::string_view text, const TextStyle& style) {
  label.SetText(text);
  label.FitRect(style.fit, style.size);
}

}  // namespace

MenuTopBar::MenuTopBar(engine::Node* layer, MenuBarKind kind)
    : file_(GetAniFile(AniFile::MenuCommon)),
      level_(layer, file_, Game().lord().level, {54, 18}, menu_frames::kSmallNumber),
      fame_(layer, file_, menu_frames::kFameGauge, {12, 35}) {
  // The displays must exist before the Show calls below, which write through their pointers. The
  // level needs no call here, as level_ received it when it was constructed.
  _CreateDisplays(layer);
  _CreateControls(layer, kind);
  ShowName();
  ShowFame();
  ShowActionPoints();
  ShowMorale(Game().lord().morale);
  ShowRunes();
  ShowGold();
  ShowFood();
}

void MenuTopBar::_CreateDisplays(engine::Node* layer) {
  LayerAddSprite(layer, file_, kPlate, {});
  gold_ = _CreateStock(layer, kGoldFill, 114);
  food_ = _CreateStock(layer, kFoodFill, 290);
  // The marks go in after both fills, whose overhang past the amounts is reserved for them.
  LayerAddSprite(layer, file_, kResourceMarks, {});
  LayerAddSprite(layer, file_, menu_frames::kLevelMark, {14, 17});
  morale_ = LayerAddSprite(layer, file_, kNoMorale, {384, kUpperLine});

  name_ = CreateSvLabelEx(layer, "", {106, kUpperLine - 1}, kName);
  CreateSvLabelEx(layer, XeLocalizedString("MORALE"), {380, kUpperLine}, kMoraleCaption);
  morale_surplus_ = CreateSvLabelEx(layer, "", {459, kUpperLine}, kSurplus);
  runes_ = CreateSvLabelEx(layer, "", {526, kUpperLine}, kValue);
  action_points_ = CreateSvLabelEx(layer, "", {467, kLowerLine}, kValue.Aligned(Align::Right));
  action_points_max_ = CreateSvLabelEx(layer, "", {470, kLowerLine + 1}, kMaximum);
}

MenuTopBar::Stock MenuTopBar::_CreateStock(engine::Node* layer, Frame fill, int right) {
  // Works back from the right edge of the amount: gold's 114 + 34 - 138 puts its gauge at 10, and
  // food's 290 puts it at 186.
  const Point left_end(right + kStockOverhang - kStockWidth, kLowerLine);
  return {.fill = fill,
          .gauge = LayerAddSprite(layer, file_, fill, left_end),
          .amount = CreateSvLabelEx(layer, "", {right, kLowerLine}, kAmount)};
}

void MenuTopBar::_CreateControls(engine::Node* layer, MenuBarKind kind) {
  recovery_ = std::make_unique<CommonBtnText>(layer, file_, kRecoveryButton, Point(555, 74));
  recovery_->SetTouchPos(kRecoveryArea);
  shop_ = std::make_unique<CommonBtnText>(layer, GetAniFile(AniFile::MenuLanguage), kShopButton,
                                          Point(650, 49));
  shop_->SetTutorialId(TriggerOBJId::MAINMENU_SHOP_BTN);

  // The areas from here on get a rectangle and no frames: they take touches over what is already
  // drawn.
  resource_area_ = std::make_unique<CommonBtnText>(layer, kResourceArea);
  resource_area_->SetTutorialId(TriggerOBJId::CITY_INFO_BTN);
  action_point_area_ = std::make_unique<CommonBtnText>(layer, kActionPointArea);
  if (kind == MenuBarKind::City) unit_area_ = std::make_unique<CommonBtnText>(layer, kUnitArea);
}

void MenuTopBar::ShowName() { SetFittedText(*name_, Game().lord().name, kName); }

void MenuTopBar::ShowLevel() { level_.SetNumber(Game().lord().level); }

void MenuTopBar::ShowFame() {
  fame_.SetData(static_cast<int>(PercentOf(Game().lord().fame, Game().lord().fame_max)));
}

void MenuTopBar::ShowActionPoints() {
  action_points_->SetText(StringFormat("%d", Game().lord().action_point));
  action_points_max_->SetText(StringFormat("/%d", Game().lord().action_point_max));
}

// Takes the value as a parameter, but measures the surplus against the lord's own maximum. With a
// maximum of 4, a morale of 6 shows four pips and "+2", and a morale of 3 shows three pips and no
// surplus.
void MenuTopBar::ShowMorale(int morale) {
  const int surplus = morale - Game().lord().morale_max;
  morale_surplus_->SetText(surplus > 0 ? StringFormat("+%d", surplus) : "");
  // The clamp keeps the frame within the five from kNoMorale on: a negative morale shows none, and
  // 7 of a maximum of 10 still shows four.
  const int pips = surplus > 0 ? kMoralePips : std::clamp(morale, 0, kMoralePips);
  file_->SpriteChange(morale_, kNoMorale + pips);
}

void MenuTopBar::ShowRunes() {
  const int runes = Game().lord().rune;
  runes_->SetText(ChangeNumberToMenu(runes, true));
  // The size depends on the digits of the number itself, not on the length of the text shown: 7 is
  // drawn at 29 and 12345 at 21.
  runes_->SetFontSize(static_cast<float>(31 - 2 * SZ_GetNumberOfDigit(runes)));
}

void MenuTopBar::ShowGold() { _ShowStock(gold_, Game().lord().gold, Game().lord().gold_max); }

void MenuTopBar::ShowFood() { _ShowStock(food_, Game().lord().food, Game().lord().food_max); }

void MenuTopBar::_ShowStock(const Stock& stock, int amount, int capacity) {
  // An amount equal to the capacity is still normal: 1000 of 1000 is near white with an outline,
  // 1001 is dark red without one. Both settings are made on every call, because the label keeps
  // those of the last one.
  const bool overflowing = amount > capacity;
  SetFittedText(*stock.amount, ChangeNumberToMenu(amount), kAmount);
  stock.amount->SetColor(overflowing ? kOverflowing : kNearWhite);
  stock.amount->SetOutline(palette::kBlack, overflowing ? 0 : 1);
  // Half the capacity fills about 69 of the 138. The limit keeps an amount past the capacity from
  // drawing a fill wider than the gauge.
  const int width = std::min(kStockWidth, GaugeWidth(kStockWidth, amount, capacity));
  file_->SpriteChangeW(stock.gauge, stock.fill, {.width = width});
}
