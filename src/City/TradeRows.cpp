/*
 * Builds rows for two kinds of list, and the button and list that choose the order of one of them.
 * A row's pictures and texts hang on its plate, so they move with it, while its button is added to
 * the row itself. Each row is drawn from the record as it is at that moment, and no tap is read
 * here, so following the buttons and drawing changed numbers is left to the caller.
 */
#include "City/TradeRows.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/ListWindow.h"
#include "Equip/EquipList.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr ButtonFrames kSortButton{22, 2, 3};
constexpr Point kSortAt{575, 198};  // From the frame's top, across the screen.
constexpr CaptionStyle kSortCaption{.size = 21, .color = palette::kBlack, .fit = {120, 40}};
constexpr int kSortListTop = 170;
constexpr int kSortRowHeight = 70;
// The names and texts below are indexed by a DismantleSort cast to int, so its values must stay
// within 0 to 2 and in the same order as both tables. A further order needs an entry in each.
constexpr int kSortKinds = 3;
constexpr const char* kSortNames[kSortKinds] = {"SORTNAME_00", "SORTNAME_02", "SORTNAME_10"};
constexpr const char* kSortTexts[kSortKinds] = {"SORTTEXT_00", "SORTTEXT_02", "SORTTEXT_10"};

constexpr Frame kRow{36, 1};
constexpr Frame kArrow{44, 1};
constexpr Point kRowFrameAt{330, 120};
constexpr Point kCostAt{80, 90};
constexpr Point kCostNameAt{80, 150};
constexpr Point kTitleAt{140, 20};
constexpr Point kNeedAt{140, 75};
constexpr Point kHoldAt{140, 110};
constexpr Point kArrowAt{290, 100};
constexpr Point kRewardAt{360, 90};
constexpr Point kRewardNameAt{360, 150};
constexpr Point kRewardValueAt{140, 145};
constexpr Point kRowButtonAt{550, 185};
// The equipment's card, as the other lists of equipment lay it out, with the row's button level
// with the row's middle: clear of the card's name, which may run across the row, and nearer its
// own name than the next row's.
constexpr int kEquipShift = -kScreenWidth / 2 - 30;
constexpr Point kDismantleButtonAt{550, kRowFrameAt.y};
constexpr float kIconScale = 0.8f;
constexpr TextStyle kRowTitle{.size = 25, .color = palette::kOrange, .fit = {420, 40}};
constexpr TextStyle kRowText{.size = 21, .color = palette::kBody};
// Under an icon, as wide as the room beside it allows: a long name takes a second line before it
// is set smaller, so that the names of a row keep one size.
constexpr TextStyle kIconName{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {116, 58}};
constexpr CaptionStyle kRowCaption{.size = 25};

}  // namespace

void CreateTradeRow(const ScrollList::Row& row, AniFileData* window_file, const MsgTrade& trade) {
  const MsgCost& cost = trade.need_item;
  engine::Sprite* plate = row.AddFrame(window_file, kRow, kRowFrameAt);
  // Children of the plate are placed from where it stands, {330, 120} in the row. This turns
  // places counted from the row's corner into the plate's own: kCostAt {80, 90} becomes {-250,
  // -30}.
  const Point corner = Point() - kRowFrameAt;
  // A cost may have no icon; its name and numbers are shown all the same.
  if (const auto icon = CreateCostIcon(cost, kIconScale))
    SpriteAddSprite(plate, icon, corner + kCostAt);
  SpriteAddSvLabeTTF(plate, cost.cost_name, corner + kCostNameAt, kIconName);
  SpriteAddSvLabeTTF(plate, trade.trade_title, corner + kTitleAt, kRowTitle);
  SpriteAddText(plate, XeLocalizedString("NEED") + ":" + std::to_string(cost.need_count),
                corner + kNeedAt, kRowText);
  // Holding exactly what is asked is enough: 5 of 5 passes, 4 of 5 turns the figure red and takes
  // the button away.
  const bool held = cost.have_count >= cost.need_count;
  SpriteAddText(plate, XeLocalizedString("HOLD") + ":" + std::to_string(cost.have_count),
                corner + kHoldAt, kRowText.Colored(held ? palette::kBody : palette::kRed));
  SpriteAddSprite(plate, window_file, kArrow, corner + kArrowAt);
  const MsgReward& reward = trade.reward_item;
  CreateRewardIcon_Spr(plate, reward.type_reward, reward.id, corner + kRewardAt, kIconScale);
  SpriteAddSvLabeTTF(plate, reward.name, corner + kRewardNameAt, kIconName);
  SpriteAddText(plate, XeLocalizedString("REWARD") + ":" + SZ_NumberChangeCommain(reward.value),
                corner + kRewardValueAt, kRowText);
  CommonBtnText& button = row.AddButton(window_file, window_frames::kRowButton, kRowButtonAt);
  button.SetText(XeLocalizedString("GOBLIN_OK", text_table::kGoblin), kRowCaption);
  // Gives the button its look for when it can't be used, which the next call brings up if too few
  // are held.
  button.SetUnVisibleSprite(window_frames::kDisabledMediumButton,
                            {.size = 25, .color = palette::kBlack});
  button.SetVisible(held);
}

void CreateDismantleRow(const ScrollList::Row& row, AniFileData* window_file,
                        const MsgDismantle& entry) {
  engine::Sprite* plate = row.AddFrame(window_file, kRow, kRowFrameAt);
  CreateEquipList(entry.need_item, plate, nullptr, kEquipShift, EquipPrice::Hidden);
  // Unlike a trade's, this button has no condition: an entry in the list can be chosen as it
  // stands.
  row.AddButton(window_file, window_frames::kRowButton, kDismantleButtonAt)
      .SetText(XeLocalizedString("GOBLIN_TAB2", text_table::kGoblin), kRowCaption);
}

Button CreateDismantleSortButton(engine::Node* layer, int frame_top, DismantleSort sort) {
  // The x counts across the screen but the y from the frame: with a frame top of 50 the button
  // stands at 50 + 198 = 248.
  return MakeButton(layer, {kSortAt.x, frame_top + kSortAt.y},
                    XeLocalizedString(kSortNames[static_cast<int>(sort)]), kSortButton,
                    kSortCaption);
}

std::unique_ptr<ListWindow> CreateDismantleSortList(DismantleSort sort) {
  auto list = std::make_unique<ListWindow>(kSortKinds, XeLocalizedString("SORT_ORDER"),
                                           static_cast<int>(sort));
  list->SetBaseData(kSortListTop, kSortRowHeight);
  for (int kind = 0; kind < kSortKinds; ++kind) {
    // Each line carries its index, the same number that the cast above gives for an order, so that
    // a choice can be turned back into a DismantleSort.
    list->AddList(XeLocalizedString(kSortTexts[kind]), kind);
  }
  return list;
}
