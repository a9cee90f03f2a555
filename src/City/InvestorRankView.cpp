/*
 * Shows a visitor's investors as a scrolling list in the order they are given; it sorts nothing,
 * and a lord's rank is simply his place in that order. The constructor copies the investors, so
 * the rows that the list requests through _CreateRow don't depend on the caller's vector.
 * ProcLogic then handles closing and keeps the list moving.
 */
#include "City/InvestorRankView.h"

#include "City/CityWindowVisitorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kFrame{11, 1};  // Of the common window file, as the row.
constexpr Frame kRow{11, 11};
// Plus and digits share sheet row 20: a digit's column is its own value, and the plus is in column
// 11.
constexpr Frame kPlus{20, 11};  // Of the common menu file, as the digits.
constexpr int kDigitRow = 20;

// The list from the frame's top, the row's parts from the row's top-left corner.
namespace layout {
// Several names here, such as kName and kPlus, also exist outside as a style or a frame; the
// layout:: prefix is what selects the place.
constexpr int kListTop = 110;
constexpr int kListBelow = 152;
constexpr int kRowHeight = 80;
constexpr Point kRowFrame{13, 10};
constexpr Point kName{30, 29};
constexpr Point kPoints{375, 29};
constexpr Point kBonusCaption{400, 29};
constexpr Point kPlus{600, 44};
constexpr Point kBonus{616, 44};
}  // namespace layout

constexpr TextStyle kName{.size = 25, .color = palette::kGold};
constexpr TextStyle kPoints = kName.Aligned(Align::Right);

}  // namespace

InvestorRankView::InvestorRankView(engine::Node* parent, AniFileData* /*city_file*/,
                                   const std::vector<MsgInvestor>& investors, int z)
    : investors_(investors) {
  Init(parent, kFrame, z);
  CreateTitle(XeLocalizedString("INVESTOR_INFO"));
  ok_ = MakeOkButton(content(), ButtonSpot());
  // Leaves 30 free at either side of the screen, and 110 above and 152 below, so the list is 262
  // lower than the frame.
  const Rect view{30, frame_top() + layout::kListTop, kScreenWidth - 60,
                  frame().height - layout::kListTop - layout::kListBelow};
  list_ = std::make_unique<ScrollList>(content(), view, layout::kRowHeight);
  list_->SetRows(std::ssize(investors_), [this](const auto& row) { _CreateRow(row); });
  OpenWindow();
}

int InvestorRankView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  // The button may just have closed the window, so the list is polled only if it is still open.
  if (!IsClosed()) list_->Poll();
  return 0;
}

// The player's own entries are green.
void InvestorRankView::_CreateRow(const ScrollList::Row& row) {
  const MsgInvestor& investor = investors_[row.index];
  engine::Sprite* plate = row.AddFrame(window_file(), kRow, layout::kRowFrame);
  // The player is recognised by name alone, so this relies on the lord's current name matching the
  // one in the list.
  const Color color = investor.name == Game().lord().name ? palette::kGreen : palette::kGold;
  // Row indices start at 0 and ranks at 1: index 0 is written as "1. " and the name.
  SpriteAddSvLabeTTF(plate, StringFormat("%d. %s", row.index + 1, investor.name), layout::kName,
                     kName.Colored(color));
  SpriteAddSvLabeTTF(
      plate, StringFormat("%s%s", SZ_NumberChangeCommain(investor.dev), XeLocalizedString("POINT")),
      layout::kPoints, kPoints.Colored(color));
  // A rank without a bonus ends with its points; caption, plus and digits are left out together.
  if (investor.grade_bonus == 0) return;
  SpriteAddSvLabeTTF(plate, XeLocalizedString("VISITOR_RANK_CAN"), layout::kBonusCaption,
                     kName.Colored(color));
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  SpriteAddSprite(plate, menu, kPlus, layout::kPlus);
  const std::vector<int> digits = BonusDigits(investor.grade_bonus);
  // Digits run left to right at a fixed step from kBonus: for the digits 1 and 5, the 1 stands at
  // x 616 and the 5 one step further.
  for (int d = 0; d < std::ssize(digits); ++d) {
    SpriteAddSprite(plate, menu, {kDigitRow, digits[d]},
                    layout::kBonus + Point(kBonusDigitStep * d, 0));
  }
}
