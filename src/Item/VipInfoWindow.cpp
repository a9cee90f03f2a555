/*
 * Builds the whole table of grades once, in the constructor, as labels on one tall sprite inside a
 * scroll view. The column positions are fixed, while each row takes its top and height from two
 * tables read with the same row number. Afterwards polling only advances the window's transition
 * and watches for the exit touch.
 */
#include "Item/VipInfoWindow.h"

#include <array>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Item/ShopRules.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kWindowFrame{89, 0};
constexpr Frame kContent{89, 1};
constexpr std::string_view kVipTable = text_table::kVip;

// From the frame's top.
constexpr Rect kView{30, 120, 660, 820};
// From the content's top.
constexpr Point kDescAt{330, 0};
constexpr int kHeadY = 48;
constexpr int kRankX = 58;
constexpr int kNeedX = 170;
constexpr int kBenefitsX = 434;
constexpr int kBenefitsWidth = 380;

// Each top is the previous top plus that row's RowHeight and a gap of 20: 72 + 100 + 20 = 192,
// then 192 + 160 + 20 = 372. From row 3 on the step is 360. A change to either table needs the
// same change in the other.
constexpr std::array kRowTops{72, 192, 372, 612, 972, 1332, 1692, 2052, 2412, 2772, 3132};
constexpr int RowHeight(int row) {
  constexpr int kHeights[] = {100, 160, 220};
  return row < 3 ? kHeights[row] : 340;
}

constexpr TextStyle kDesc{.size = 21, .align = Align::Center, .fit = {600, 46}};
constexpr TextStyle kHead{.size = 25, .color = {255, 168, 73}, .align = Align::Center};
constexpr TextStyle kRank{
    .size = 25, .color = palette::kGold, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kBenefits{.size = 21, .align = Align::Center, .valign = VAlign::Center};

}  // namespace

VipInfoWindow::VipInfoWindow(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("VIP_INFO"));
  _CreateRows();
  OpenWindow();
}

VipInfoWindow::~VipInfoWindow() = default;

void VipInfoWindow::_CreateRows() {
  const auto content = engine::MakeRef<engine::Sprite>();
  SpriteAddSprite(content.get(), window_file(), kContent, {0, 0});
  // Measured while the background is the sprite's only child, so the labels added below do not
  // count towards the scroll height.
  const int height = GetSpriteChildHeight(content.get()) + 40;
  list_ = std::make_unique<ScrollViewEx>(this->content(), 1);
  list_->SetScrollSpeeds(kTightScrollSpeeds);
  list_->SetView(kView.Moved({0, frame_top()}), height);
  list_->AddSprite(content, {0, 0}, 0, 0);

  SpriteAddSvLabeTTF(content.get(), XeLocalizedString("VIP_DESC", kVipTable), kDescAt, kDesc);
  SpriteAddSvLabeTTF(content.get(), XeLocalizedString("VIP_RANK"), {kRankX, kHeadY}, kHead);
  SpriteAddSvLabeTTF(content.get(), XeLocalizedString("VIP_NEED_POINT"), {kNeedX, kHeadY}, kHead);
  SpriteAddSvLabeTTF(content.get(), XeLocalizedString("VIP_BENEFITS"), {kBenefitsX, kHeadY}, kHead);
  // The row number indexes kRowTops unchecked, so it has to stay below the size passed here.
  for (const VipRow& row : VipInfoRows(Game().config.vips, std::ssize(kRowTops))) {
    const int top = kRowTops[row.number];
    const int row_height = RowHeight(row.number);
    const int middle = top + row_height / 2;
    // Numbers start at 0 and names at 1: row 0 reads "VIP 1" and takes its benefits from the text
    // VIP_1.
    SpriteAddSvLabeTTF(content.get(), StringFormat("VIP %d", row.number + 1), {kRankX, middle},
                       kRank.Fitted({100, row_height}));
    SpriteAddSvLabeTTF(content.get(), std::to_string(row.grade->need_point), {kNeedX, middle},
                       kRank.Fitted({120, row_height}));
    SpriteAddSvLabeTTF(content.get(),
                       XeLocalizedString(StringFormat("VIP_%d", row.number + 1), kVipTable),
                       {kBenefitsX, middle}, kBenefits.Fitted({kBenefitsWidth, row_height}));
  }
}

int VipInfoWindow::ProcLogic() {
  // Touches are ignored during a transition, and the result turns non-zero only once the window
  // has closed.
  if (ProcTransition()) return IsClosed();
  TouchExit();
  return 0;
}
