/*
 * Builds the strip above a picker's cards from a HeroChoice that it holds by reference. The owner
 * changes the choice first and then asks for the part concerned to be redrawn. The sort and sale
 * buttons' places and the description are settled once, in the constructor, so they do not follow
 * a later change of mode. Clicks are only reported; the panel leaves the choice as it is.
 */
#include "Hero/HeroTopPanel.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Hero/CardDigits.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr int kPanelZ = 5;
constexpr int kButtonY = 133;
constexpr ButtonFrames kLayoutButton{21, 1, 2};
constexpr ButtonFrames kCurrentLayoutButton{21, 2, kNoFrame};
constexpr ButtonFrames kToolButton{21, 3, 4};
constexpr Frame kLegionPlate{49, 2};

constexpr CaptionStyle kToolCaption{.size = 25, .fit = {120, 50}};
constexpr TextStyle kDescription{.size = 23,
                                 .color = palette::kBody,
                                 .align = Align::Center,
                                 .valign = VAlign::Center,
                                 .fit = {400, 40}};

// The mode decides first, and the context counts only for a mode without a heading of its own. In
// kTraining, HEROVIEW_TRAIN_TARGET gives HERO_GROWUP1_TEXT, while HEROVIEW_TRAIN_FEED gives
// HERO_GROWUP2_TEXT in any context.
std::string_view TitleKey(const HeroChoice& choice) {
  switch (choice.rules.mode) {
    case HEROVIEW_INFO: return "HERO_INFO_TEXT";
    case HEROVIEW_SELECT_LEADER: return "HERO_LEADER_TEXT";
    case HEROVIEW_TRAIN_FEED: return "HERO_GROWUP2_TEXT";
    case HEROVIEW_PARTY_SET: return "HERO_PARTY_TEXT";
    case HEROVIEW_SUPPORTER_PIONEER:
    case HEROVIEW_SUPPORTER_REVENGE: return "LEGION_PARTY_TEXT";
    case HEROVIEW_UNIT_TRANSFER_TARGET: return "UNIT_TRANSFER_TARGET_TEXT";
    case HEROVIEW_UNIT_TRANSFER: return "UNIT_TRANSFER_MEMBER_TEXT";
    default:
      return choice.context == hero_context::kTraining ? "HERO_GROWUP1_TEXT" : "HERO_SEL_TEXT";
  }
}

// Gives a key, not the text; _CreateDescription looks it up.
std::string_view DescriptionKey(E_HEROVIEW_TYPE mode) {
  switch (mode) {
    case HEROVIEW_SELECT_LEADER: return "E_HERO_SELECT_LEADER_TEXT";
    case HEROVIEW_PARTY_SET: return "E_HERO_SELECT_PARTY_SET_TEXT";
    case HEROVIEW_SUPPORTER_REVENGE: return "E_HERO_SELECT_PARTY_REVENGE_TEXT";
    case HEROVIEW_UNIT_TRANSFER_TARGET: return "E_HERO_SELECT_PARTY_UNIT_TRANSFER_TARGET";
    case HEROVIEW_UNIT_TRANSFER: return "E_HERO_SELECT_PARTY_UNIT_TRANSFER";
    case HEROVIEW_INFO: return "E_HERO_INFO_TEXT";
    case HEROVIEW_INFO_LEGION: return "E_HERO_INFO_LEGION_TEXT";
    default: return "E_HERO_SELECT_TEXT";
  }
}

}  // namespace

std::string HeroPickerTitle(const HeroChoice& choice) {
  return XeLocalizedString(TitleKey(choice));
}

HeroTopPanel::HeroTopPanel(engine::Node* parent, int frame_top, const HeroChoice& choice)
    : choice_(choice),
      frame_top_(frame_top),
      layer_(parent->AddChild(engine::MakeRef<engine::Node>(), kPanelZ)) {
  const bool legion_friends = choice.rules.mode == HEROVIEW_SUPPORTER_PIONEER;
  if (legion_friends) _CreateLegionPlate();
  // Moves right to make room for the plate. At 590 it would all but cover the sale button at 600,
  // but the two never meet, as that button exists only in the info and sell modes. The caption is
  // empty until ShowSort sets it, so the button must exist before that call.
  sort_ = MakeButton(layer_.get(), _At(legion_friends ? 590 : 440, kButtonY), {}, kToolButton);
  // The sale is left by the same button that began it.
  const E_HEROVIEW_TYPE mode = choice.rules.mode;
  // In other modes sell_ stays empty, which is why ClickedSell goes through a helper and not
  // straight to the button, as ClickedSort does.
  if (mode == HEROVIEW_INFO || mode == HEROVIEW_SELL) {
    sell_ = MakeButton(layer_.get(), _At(600, kButtonY),
                       XeLocalizedString(mode == HEROVIEW_SELL ? "BACK" : "SELL"), kToolButton,
                       kToolCaption);
  }
  _CreateDescription();
  CreateViewBtn();
  ShowSort();
  ShowCounter();
}

void HeroTopPanel::_CreateDescription() {
  CreateSvLabelEx(layer_.get(), XeLocalizedString(DescriptionKey(choice_.rules.mode)),
                  _At(kScreenCenterX, 190), kDescription);
}

void HeroTopPanel::_CreateLegionPlate() {
  engine::Sprite* plate = LayerAddSprite(layer_.get(), GetAniFile(AniFile::WindowCommon),
                                         kLegionPlate, _At(270, kButtonY));
  SpriteAddSvLabeTTF(plate, XeLocalizedString("LEGION_FRIEND_TEXT"), {}, kDescription);
}

void HeroTopPanel::CreateViewBtn() {
  // The row is rebuilt as a whole because the current layout differs in both frames and caption
  // colour. For supporters it stays empty, so ClickedLayout finds nothing to poll.
  layout_buttons_.Clear();
  if (choice_.rules.ListsSupporters()) return;
  for (int i = 0; i < kCardLayoutCount; ++i) {
    const bool current = i == static_cast<int>(choice_.layout);
    const CaptionStyle caption{
        .size = 21, .color = current ? palette::kWhite : palette::kBlack, .fit = {84, 32}};
    // The index serves as layout, as key suffix and as place in the row: 0 stands at x 85 with
    // VIEW_TYPE_0, 1 at x 181 with VIEW_TYPE_1.
    layout_buttons_.AddBtn(MakeButton(layer_.get(), _At(85 + 96 * i, kButtonY),
                                      XeLocalizedString(StringFormat("VIEW_TYPE_%d", i)),
                                      current ? kCurrentLayoutButton : kLayoutButton, caption),
                           i);
  }
}

void HeroTopPanel::ShowSort() {
  // Padded to two digits: sort 3 reads SORTNAME_03.
  const std::string key = StringFormat("SORTNAME_%02d", static_cast<int>(choice_.sort));
  sort_->SetText(XeLocalizedString(key), kToolCaption);
}

void HeroTopPanel::ShowCounter() {
  if (choice_.rules.mode == HEROVIEW_INFO_LEGION) return;
  // The roster counts the heroes listed against the most the lord may have; a picker counts the
  // chosen ones against the most that may be chosen.
  const bool roster = choice_.rules.mode == HEROVIEW_INFO;
  const int count = roster ? choice_.size() : static_cast<int>(choice_.selection.size());
  const int maximum = roster ? Game().lord().heroes_count_max : choice_.max_count();

  counter_ = layer_->AddChild(engine::MakeRef<engine::Node>());
  counter_->SetPosition(ToEngine(roster ? _At(100, 62) : _At(600, 187)));
  constexpr Point kSlashCorner{-7, -11};
  // The count ends at the slash's corner and the maximum starts one slash width after it, so the
  // slash stays put however many digits there are. For 3 of 12, the 3 ends at x -7 and the 12
  // starts at -7 + slash_width.
  AddCardNumber(counter_.get(), count, kSlashCorner, {.align = Align::Right});
  const int slash_width = AddCardSlash(counter_.get(), kSlashCorner);
  AddCardNumber(counter_.get(), maximum, kSlashCorner + Point(slash_width, 0));
}

std::optional<E_VIEW_TYPE> HeroTopPanel::ClickedLayout() {
  for (int i = 0; i < layout_buttons_.size(); ++i) {
    // The cast holds because CreateViewBtn adds the buttons in the order of E_VIEW_TYPE.
    const auto layout = static_cast<E_VIEW_TYPE>(i);
    // The current layout's button is polled too, so that a tap on it ends there.
    if (layout_buttons_.GetBtn(i)->Clicked() && layout != choice_.layout) return layout;
  }
  return std::nullopt;
}
