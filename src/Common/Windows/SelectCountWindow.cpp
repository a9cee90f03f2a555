/*
 * Lets the player choose a count with steppers or a typed number, and previews what that count
 * brings. The constructor settles the purpose and the upper limit. It builds the widgets at once,
 * unless it first needs the hero's training data, in which case the reply builds them. Changes to
 * the count go through _SetCount, which clamps the number and refreshes the label, the preview and
 * the steppers together. ProcLogic polls either the input box or the buttons, never both in one
 * call.
 */
#include "Common/Windows/SelectCountWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/StepperButtons.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"

namespace {

constexpr ButtonFrames kCountField{12, 31, 31};
constexpr ButtonFrames kPlusButton{106, 1, 2};
constexpr ButtonFrames kMinusButton{106, 3, 4};
constexpr ButtonFrames kCancelButton{12, 9, 8};
constexpr GaugeFrames kGauge{.row = 27};
constexpr Frame kOtherPriceIcon{0, 0};
constexpr int kMaxDigits = 4;

constexpr TextStyle kMessage{.size = 31,
                             .color = palette::kGold,
                             .align = Align::Center,
                             .valign = VAlign::Center,
                             .fit = {500, 60}};
constexpr TextStyle kCount{
    .size = 45, .align = Align::Center, .valign = VAlign::Center, .fit = {150, 100}};
constexpr TextStyle kResult{
    .size = 25, .align = Align::Center, .valign = VAlign::Center, .fit = {330, 30}};

// A price type that matches none of the three constants gets kOtherPriceIcon, so there is an icon
// in every case.
Frame PriceIcon(std::string_view price_type) {
  const auto& api = g_api_constants;
  if (price_type == api.COST_FOOD) return menu_frames::kFoodIcon;
  if (price_type == api.COST_GOLD) return menu_frames::kGoldIcon;
  return price_type == api.COST_RUNE ? menu_frames::kRuneIcon : kOtherPriceIcon;
}

}  // namespace

// A maximum of 0 or less becomes 1 here, because _SetCount clamps between 1 and maximum_, and
// std::clamp needs its bounds in order.
SelectCountWindow::SelectCountWindow(engine::Node* parent, int z, const CountOptions& options)
    : message_(options.message), maximum_(std::max(options.maximum, 1)) {
  Init(parent, window_frames::kDialog, z);
  CreateTitle(options.title);
  if (options.item) item_ = *options.item;
  if (const HeroModel* hero = Game().GetHero(options.hero_id)) hero_ = *hero;

  // The order decides: selling wins whatever the item's effect is, and a potential item needs no
  // request. Other items wait for the training data, and with no item at all the window is a plain
  // counter.
  if (options.sell) {
    purpose_ = Purpose::Sell;
  } else if (item_.type_effect == g_api_constants.ITEM_EFFECT_HERO_POTEN) {
    purpose_ = Purpose::Potential;
    maximum_ = UsablePotentialItems(hero_, item_.effect_value, maximum_);
  } else if (options.item) {
    SendNet_TrainInfo(options.hero_id);
    // Returns without building, since OnSuccess_TrainInfo calls _Build once the table is there.
    return;
  }
  _Build();
}

SelectCountWindow::~SelectCountWindow() = default;

// Either way it does not open: a failure after the network's popup, and a refusal with that popup
// too, as the window tells it.
void SelectCountWindow::SendNet_TrainInfo(const std::string& hero_id) {
  SvNetAPI::Create().hero_traininfo(
      {.hero_id = hero_id},
      Await(&SelectCountWindow::OnSuccess_TrainInfo, &SelectCountWindow::OnRefused_TrainInfo,
            {.failure = OnFailure::Close}));
}

void SelectCountWindow::OnSuccess_TrainInfo(const MsgHeroTraininfoResponse& reply) {
  exp_table_ = reply.exp_table;
  // An item with another effect keeps the Plain purpose and its maximum, and the window is still
  // built for it.
  if (item_.type_effect == g_api_constants.ITEM_EFFECT_HERO_EXP) {
    purpose_ = Purpose::Experience;
    // The limit depends on exp_table_ and must be set before _Build, whose Refresh decides from it
    // whether the plus stepper shows.
    SetExpMaxUse();
  }
  _Build();
}

void SelectCountWindow::OnRefused_TrainInfo() {
  CreateNetWorkFailWindow();
  CloseWindow(0);
}

void SelectCountWindow::SetExpMaxUse() {
  maximum_ = UsableExpItems(hero_, exp_table_, item_.effect_value, maximum_);
}

// Needs purpose_ and maximum_ in their final state, since the layout and the first preview depend
// on them. The gauge is created just for the two training purposes, the same ones for which
// RefreshResult calls _ShowPreview.
void SelectCountWindow::_Build() {
  CreateSvLabelEx(content(), message_, BelowFrameTop({kScreenCenterX, 140}), kMessage);
  if (_IsTraining()) {
    gauge_ = std::make_unique<PercentBar>(content(), GetAniFile(AniFile::CardCommon), kGauge,
                                          BelowFrameTop({kScreenCenterX - 110, 330}));
  } else if (purpose_ == Purpose::Sell) {
    LayerAddSprite(content(), menu_file(), PriceIcon(item_.sell_price_type),
                   BelowFrameTop({kScreenCenterX - 80, 315}), {.z = 20});
  }

  const auto create = [this](ButtonFrames frames, int dx, int z) {
    return std::make_unique<CommonBtnText>(content(), window_file(), frames,
                                           _CountSpot() + Point(dx, 0), ButtonOptions{.z = z});
  };
  count_button_ = create(kCountField, 0, z_order() + 2);
  plus_ = create(kPlusButton, 200, 10);
  minus_ = create(kMinusButton, -200, 10);
  cancel_ = MakeButton(content(), ButtonSpot(kScreenCenterX - 160), XeLocalizedString("CANCEL"),
                       kCancelButton, {.size = 31}, {.z = 0});
  ok_ = MakeButton(content(), ButtonSpot(kScreenCenterX + 160), XeLocalizedString("OK"),
                   window_frames::kButton, {.size = 31}, {.z = 0});
  // Comes after all the widgets, because Refresh uses both steppers and, when training, the gauge.
  Refresh();
  OpenWindow();
}

Point SelectCountWindow::_CountSpot() const {
  return BelowFrameTop({kScreenCenterX, _IsTraining() ? 250 : 270});
}

void SelectCountWindow::Refresh() {
  // Has to run first: it brings at_maximum_ up to date for the current count, and the plus stepper
  // below reads it.
  RefreshResult();
  TextStyle style = kCount;
  style.z = z_order() + 5;
  count_label_ = CreateSvLabelEx(content(), std::to_string(count_), _CountSpot(), style);
  ShowStepper(*minus_, count_ > 1);
  ShowStepper(*plus_, count_ < maximum_ && !at_maximum_);
}

void SelectCountWindow::RefreshResult() {
  // Widened before multiplying, as the product can exceed an int: 9999 items of 300000 each give
  // 2999700000, above the limit of 2147483647.
  const int64_t effect = int64_t{count_} * item_.effect_value;
  switch (purpose_) {
    case Purpose::Plain: break;
    case Purpose::Sell:
      result_label_ =
          CreateSvLabelEx(content(), std::to_string(int64_t{count_} * item_.sell_price),
                          BelowFrameTop({kScreenCenterX - 30, 340}), kResult.Aligned(Align::Left));
      break;
    case Purpose::Experience: {
      const LevelPreview preview = PreviewLevel(hero_, exp_table_, effect);
      _ShowPreview("Lv.", preview, std::to_string(preview.percent) + "%");
      break;
    }
    case Purpose::Potential: _ShowPreview("MAX Lv.", PreviewPotential(hero_, effect), {}); break;
  }
}

void SelectCountWindow::_ShowPreview(std::string_view prefix, const LevelPreview& preview,
                                     std::string_view progress) {
  at_maximum_ = preview.at_maximum;
  // At the maximum a red notice replaces the progress. Otherwise the percentage, which is empty
  // for Potential, stands before the localized ending.
  const std::string outcome = at_maximum_ ? XeLocalizedString("LV_MAX_TARGET")
                                          : std::string(progress) + XeLocalizedString("UNTIL");
  result_label_ =
      CreateSvLabelEx(content(), StringFormat("%s%d  %s", prefix, preview.level, outcome),
                      BelowFrameTop({kScreenCenterX, 320}),
                      kResult.Colored(at_maximum_ ? palette::kRed : palette::kWhite));
  gauge_->SetData(preview.percent);
}

void SelectCountWindow::_SetCount(int count) {
  // With a maximum of 20, a typed 35 becomes 20 and a typed 0 becomes 1. If the count was already
  // that number, nothing is drawn again.
  count = std::clamp(count, 1, maximum_);
  if (std::exchange(count_, count) != count) Refresh();
}

int SelectCountWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // While the input box exists, the buttons behind it are not polled, so the count cannot be
  // stepped and the window cannot be confirmed.
  if (input_) {
    _PollInput();
  } else if (ok_) {  // Not built until the server has answered.
    _PollButtons();
  }
  return 0;
}

void SelectCountWindow::_PollButtons() {
  if (TouchExit()) return;
  // Set before the window closes, so that the owner finds it ready afterwards. Cancel leaves it
  // false.
  confirmed_ = ok_->Clicked();
  if (confirmed_ || cancel_->Clicked()) return CloseWindow();

  if (PollStepper(*plus_, plus_hold_)) _SetCount(count_ + 1);
  if (PollStepper(*minus_, minus_hold_)) _SetCount(count_ - 1);
  if (count_button_->Clicked()) {
    input_ =
        std::make_unique<InputBoxWindow>(content(), InputOptions{.max_length = kMaxDigits,
                                                                 .z = z_order() + 10,
                                                                 .text = std::to_string(count_)});
  }
}

void SelectCountWindow::_PollInput() {
  // The text is read on each poll, so the preview follows the typing. This must come before
  // PollDialog, which may drop input_ when the box ends.
  _SetCount(SARVOTH::StringUtil::ToNumSafe(input_->text()));
  PollDialog(input_);
}
