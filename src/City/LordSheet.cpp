/*
 * Draws a lord's data as rows of labels, gauges and sprites, and runs the two dialogs that can
 * change it. A derived sheet calls CreateSheet once it is constructed far enough for its own
 * _Lord() and _Own() to answer, then calls _PollSheetDialogs regularly. Picker and rename window
 * each hide the sheet while open. Their results reach the screen through the game's lord: the
 * change is stored there first, then the card or the name label is refreshed from it.
 */
#include "City/LordSheet.h"

#include <cstdint>
#include <cstdlib>

#include "City/CityFrames.h"
#include "City/CityWindowLordInfoRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "messages/HeroMessages.h"

namespace {

constexpr ButtonFrames kBottomButton{21, 2, 3};        // Of the city's file.
constexpr ButtonFrames kCardButton{10, 0, 1};          // Of the common window file,
constexpr ButtonFrames kNameChangeButton{12, 17, 18};  // as this one.
constexpr GaugeFrames kFameGauge{17, 8, 9};            // Of the common menu file,
constexpr Frame kMedal{0, 12};                         // as these three.
constexpr Frame kRankUp{0, 13};
constexpr Frame kRankDown{0, 14};
constexpr Frame kMedalsToSpend{1, 13};  // Of the reward file.
constexpr Frame kCardBadge{15, 0};      // Of the common card file.

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
constexpr Point kTitle{80, 48};
// A caption has 120 before the value column, so rank and might captions, fitted to 100, end at
// 360. In the medal rows the icon at 340 leaves only 80.
constexpr int kCaptionX = 260;
constexpr int kValueX = 380;
constexpr int kNameY = 144;
constexpr Size kNameFit{160, 40};  // Ends short of the rename button at its right.
constexpr int kLevelY = 190;
constexpr int kFameY = 230;
constexpr int kFameGaugeDrop = 6;
constexpr int kFameGaugeGap = 10;
constexpr int kLegionY = 270;
constexpr int kMedalX = 340;
constexpr int kMedalDrop = 6;
constexpr float kMedalScale = 0.7f;
constexpr Size kRankCaptionFit{100, 45};
constexpr int kRankChangeGap = 10;
// Falls in the gap that the five spaces of the bracket's text keep open; a change to that text or
// its size has to be matched here.
constexpr Point kRankMark{23, 12};  // From the bracket's start.
constexpr Point kMedalsToSpend{160, 400};
constexpr Point kMedalsToSpendCount{160, 444};
constexpr int kBottomAboveBottom = 60;
constexpr Point kCardButton{160, 320};
constexpr Point kNameChange{580, 153};
constexpr Point kHeadHero{92, 130};  // Its top-left corner.
constexpr Point kCardBadge{8, 92};   // On the card.
constexpr Point kCardLevel{70, 104};
}  // namespace layout

constexpr Color kRankFall{245, 105, 29};
constexpr Color kRankRise{46, 214, 217};

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kCaption{.size = 21, .color = palette::kGold};
constexpr TextStyle kValue{.size = 21, .color = palette::kTan};
constexpr TextStyle kMedalsCount{.size = 31, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kCardLevel{.size = 25};
constexpr CaptionStyle kBottomCaption{.size = 31, .color = palette::kBlack, .fit = {150, 60}};

}  // namespace

// Draws nothing yet: in this constructor the virtual _Lord() and _Own() would resolve to this
// class's versions, and another lord's sheet would show the player.
LordSheet::LordSheet(const CityWindowPlace& place, const LordSheetOptions& options)
    : CityWindow(place), options_(options) {}

// Defined here because the header only declares HeroView, and destroying picker_ needs the
// complete type.
LordSheet::~LordSheet() = default;

const MsgLord& LordSheet::_Lord() const { return Game().lord(); }

// ---- The picture ----

void LordSheet::CreateSheet(std::string_view bottom_key, std::string_view card_key) {
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", CityWindowKind::LordInfo), text_table::kCity),
      BelowFrameTop(layout::kTitle), kTitle);
  CreateHeadHero();
  _CreateRows(_Lord());
  _CreateButtons(bottom_key, card_key);
}

void LordSheet::_CreateRows(const MsgLord& lord) {
  const auto row = [this](std::string_view key, int y, Size fit = {}) {
    labels().AddSvLabelTTF(XeLocalizedString(key), BelowFrameTop({layout::kCaptionX, y}),
                           kCaption.Fitted(fit));
  };
  const auto value = [this](std::string_view text, int y) {
    labels().AddLabel(text, BelowFrameTop({layout::kValueX, y}), kValue);
  };
  row("LORD_NAME", layout::kNameY);
  // Kept apart from the other labels in name_label_, because _PollRename changes its text later.
  name_label_ =
      CreateSvLabelEx(content(), lord.name, BelowFrameTop({options_.name_x, layout::kNameY}),
                      kValue.Fitted(layout::kNameFit));
  row("LEVEL", layout::kLevelY);
  value(LevelText(lord.level), layout::kLevelY);
  row("EXP", layout::kFameY);
  _CreateFame(lord);
  row("FAMILY_INFO_NAME9", layout::kLegionY, options_.legion_caption_fit);
  row("RAID", options_.raid_y);
  row("PVP", options_.pvp_y);
  _CreateMedals(lord);
  row("FAMILY_INFO_NAME6", options_.rank_y, layout::kRankCaptionFit);
  _CreateRank(lord);
  row("FAMILY_INFO_NAME3", options_.might_y, layout::kRankCaptionFit);
  value(SZ_NumberChangeCommain(lord.might), options_.might_y);
}

void LordSheet::_CreateFame(const MsgLord& lord) {
  // The gauge follows the text, whose width AddLabel returns: a text 90 wide puts it at x 380 + 90
  // + 10 = 480, so longer figures push it to the right.
  const int width = labels().AddLabel(StringFormat("%d/%d", lord.fame, lord.fame_max),
                                      BelowFrameTop({layout::kValueX, layout::kFameY}), kValue);
  fame_gauge_ =
      std::make_unique<PercentBar>(content(), GetAniFile(AniFile::MenuCommon), kFameGauge,
                                   BelowFrameTop({layout::kValueX + width + layout::kFameGaugeGap,
                                                  layout::kFameY + layout::kFameGaugeDrop}));
  fame_gauge_->SetData(static_cast<int>(FamePercent(lord.fame, lord.fame_max)));
}

void LordSheet::_CreateMedals(const MsgLord& lord) {
  // Raid and PvP rows differ only in height and count. Both pairs must have the same type for the
  // braced list to compile, so the two medal fields need matching types.
  for (const auto& [y, medals] :
       {std::pair(options_.raid_y, lord.medal_raid), std::pair(options_.pvp_y, lord.medal_pvp)}) {
    sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), kMedal,
                        BelowFrameTop({layout::kMedalX, y + layout::kMedalDrop}),
                        {.z = 1, .scale = layout::kMedalScale});
    labels().AddLabel(SZ_NumberChangeCommain(medals), BelowFrameTop({layout::kValueX, y}), kValue);
  }
  sprites().AddSprite(content(), GetAniFile(AniFile::RewardPopup), kMedalsToSpend,
                      BelowFrameTop(layout::kMedalsToSpend), {.z = 1});
  labels().AddLabel(options_.medals_to_spend_grouped ? SZ_NumberChangeCommain(lord.medal_remains)
                                                     : StringFormat("%d", lord.medal_remains),
                    BelowFrameTop(layout::kMedalsToSpendCount), kMedalsCount);
}

// A change of rank shows its size in a bracket, with a mark that says which way it went.
void LordSheet::_CreateRank(const MsgLord& lord) {
  const int rank_y = options_.rank_y;
  const int width = labels().AddLabel(std::to_string(lord.rank),
                                      BelowFrameTop({layout::kValueX, rank_y}), kValue);
  // An unchanged rank gets neither bracket nor mark.
  if (lord.rank_delta == 0) return;
  const bool fell = lord.rank_delta < 0;
  const Point bracket = BelowFrameTop({layout::kValueX + width + layout::kRankChangeGap, rank_y});
  // A rank_delta of -3 gives "(     3)" in the falling colour with the down mark; the sign is
  // shown only by these two. The value is widened before abs, because the smallest 32-bit number
  // has no positive counterpart in 32 bits.
  labels().AddLabel(StringFormat("(     %d)", std::abs(std::int64_t{lord.rank_delta})), bracket,
                    kValue.Colored(fell ? kRankFall : kRankRise));
  sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), fell ? kRankDown : kRankUp,
                      bracket + layout::kRankMark, {.z = 1});
}

void LordSheet::_CreateButtons(std::string_view bottom_key, std::string_view card_key) {
  bottom_ = std::make_unique<CommonBtnText>(
      content(), CityFile(), kBottomButton,
      Point(kScreenCenterX, frame_bottom() - layout::kBottomAboveBottom));
  bottom_->SetText(XeLocalizedString(bottom_key), kBottomCaption);
  card_ = std::make_unique<CommonBtnText>(content(), window_file(), kCardButton,
                                          BelowFrameTop(layout::kCardButton));
  card_->SetText(XeLocalizedString(card_key), {.size = 25});
  // On another lord's sheet name_change_ stays null, so callers of name_change() have to check it.
  if (!_Own()) return;
  name_change_ = std::make_unique<CommonBtnText>(content(), window_file(), kNameChangeButton,
                                                 BelowFrameTop(layout::kNameChange));
  name_change_->SetText(XeLocalizedString("NAME_CHANGE"), {.size = 21});
}

// The player's own head hero when he has him; else nothing, or the face of the lord's card where
// the sheet shows one.
void LordSheet::CreateHeadHero() {
  // Runs again after a new head hero is chosen, so the old card is removed first; it is gone even
  // when one of the returns below leaves the place empty.
  head_hero_.Clear();
  const MsgLord& lord = _Lord();
  // On another lord's sheet the player's heroes are not searched, so a hero id that both happen to
  // share can't bring up the player's card.
  const HeroModel* hero = _Own() ? Game().GetHero(lord.head_hero_id) : nullptr;
  if (!hero && !options_.card_face_without_hero) return;
  const engine::RefPtr<engine::Sprite> card =
      hero ? CreateHeroCard_face(hero)
           : CreateHeroCard_face(
                 CardFace{.card_id = lord.card_id, .grade = GetGradeFromCardId(lord.card_id)});
  if (!card) return;
  CreateHeroCard_SeasonFrame(card.get(), lord.season_frame);
  // Badge and level need the hero himself; a face made from the lord's card id alone gets just the
  // season frame.
  if (hero) {
    SpriteAddSprite(card.get(), GetAniFile(AniFile::CardCommon), kCardBadge, layout::kCardBadge);
    SpriteAddText(card.get(), LevelText(hero->level), layout::kCardLevel, kCardLevel);
  }
  head_hero_.AddSprite(content(), card, BelowFrameTop(layout::kHeadHero), {.z = 2});
}

// ---- The head hero and the name ----

void LordSheet::_OpenPicker() {
  // Placed under parent() and not in the sheet's own content, as the sheet is hidden while the
  // picker is open.
  picker_ = std::make_unique<HeroView>(parent(), options_.sub_window_z,
                                       HeroViewOptions{.mode = HEROVIEW_SELECT_LEADER});
  HideWindow();
}

// Also true on the call in which a dialog ends, so the derived sheet gets its first false on a
// later call and doesn't handle its own buttons in the same step.
bool LordSheet::_PollSheetDialogs() {
  if (picker_) {
    _PollPicker();
    return true;
  }
  if (rename_) {
    _PollRename();
    return true;
  }
  return false;
}

// The picker is released here, once; a hero chosen is sent even when he already leads, and the
// sheet comes back with the answer.
void LordSheet::_PollPicker() {
  const auto picker = PollDialog(picker_);
  if (!picker) return;
  const std::string* chosen = picker->GetSelectHero();
  // Both are required: a hero marked in the picker doesn't count if it was left by another way
  // than the select button. The local `picker` owns the window until the end of this method, so
  // `chosen` remains usable while it is sent.
  if (picker->TouchedSelBtn() && chosen) {
    SendNet_MainCardSelect(*chosen);
  } else {
    ShowWindow();
  }
}

void LordSheet::SendNet_MainCardSelect(const std::string& hero_id) {
  // Remembered here because the reply has no content to say which hero was set.
  head_hero_id_ = hero_id;
  SvNetAPI::Create().hero_setheadhero(
      {.hero_id = hero_id}, Await(&LordSheet::OnSuccess_CardSelect, options_.head_hero_request));
}

void LordSheet::OnSuccess_CardSelect(const messages::None& /*reply*/) {
  MsgLord& lord = Game().lord();
  // The lord is updated before the card is redrawn, since CreateHeadHero looks the hero up by
  // head_hero_id. If the hero can't be found, card_id keeps its former value.
  lord.head_hero_id = head_hero_id_;
  if (const HeroModel* hero = Game().GetHero(head_hero_id_)) lord.card_id = hero->card_id;
  CreateHeadHero();
}

void LordSheet::_OpenRename() {
  rename_ = std::make_unique<LordNameWindow>(parent(), options_.sub_window_z);
  HideWindow();
}

void LordSheet::_PollRename() {
  const auto renamed = PollDialog(rename_);
  if (!renamed) return;
  // By now LordNameWindow has put the new name into the game's lord, so it is read from there. The
  // label is fitted again because the new text may be wider than the one it was fitted for.
  if (renamed->name_changed()) {
    name_label_->SetText(Game().lord().name);
    name_label_->FitRect(layout::kNameFit);
  }
  // Reached with or without a new name, so giving up the rename brings the sheet back too.
  ShowWindow();
}
