// The hero page's picture: the bar on top, and the six panels that scroll below it.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TimeDigits.h"
#include "Equip/EquipOrder.h"
#include "Hero/HeroDetailRules.h"
#include "Hero/HeroDetailView.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::Sprite;

namespace {

// The page's own frames, in its card file. Frames 0/1 and 2/0 of the file are the equipment
// view's strip and lock, which it draws from the file that this page hands it.
constexpr Frame kPanelFrames[] = {{0, 0}, {0, 7}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
constexpr Frame kExpTrack{8, 0};
constexpr Frame kExpFill{8, 1};
// Normal and pressed share one frame, so this button changes its look only with the hero's
// protection, not with a touch.
constexpr ButtonFrames kProtectOff{12, 0, 0};
constexpr ButtonFrames kProtectOn{12, 1, 1};
constexpr Frame kEquipSlot{3, 0};
constexpr Frame kEquipLock{3, 1};
constexpr Frame kTraitRow{4, 0};
constexpr ButtonFrames kLevelUpButton{4, 1, 2};
constexpr Frame kLevelMarker{4, 3};
constexpr Frame kTraitLock{4, 4};
constexpr ButtonFrames kHelpButton{5, 0, 1};
constexpr Frame kBonusBanner{6, 0};
// Of the card file.
constexpr Frame kStar{8, 0};
constexpr int kMarkBadgeRow = 16;  // P, I, L.
constexpr char kStatMaxIcon[] = "icon_max";
constexpr char kNoTraitIcon[] = "SKILL9999";
constexpr char kOfferIcon[] = "SKILL9998";

// Where each panel's top-left corner lies in the scrolled content; the top bar is on the screen.
constexpr int kScrollTop = 120;
constexpr int kContentHeight = 1760;
// Indexed by the Panel value, as are kPanelFrames and kSlideFrom, so a new or moved panel needs
// its entry at the same index in all three. _NewPanel does not use the bar's entry, since the bar
// stays out of the scrolled content.
constexpr Point kPanelCorners[] = {{0, 0},   {5, 0},     {5, 450}, {5, 590},
                                   {420, 0}, {420, 510}, {10, 900}};
// Which way each panel comes in from: left, right, or from below.
constexpr Point kSlideFrom[] = {{0, -200}, {-360, 0}, {-360, 0}, {-360, 0},
                                {360, 0},  {360, 0},  {0, 0}};

constexpr Point kExitAt{662, 60};
constexpr Point kRenameAt{535, 88};  // Clear of the exit button.
constexpr int kNameRowY = 18;
// Used as the x where the nick must end. The texts start at x 20, so the three of them and their
// gaps share 340.
constexpr int kNameWidth = 360;  // The level, the name and the nick.
constexpr int kLeastNick = 100;  // What a long name leaves of that to the nick.
// The bar lies under the experience, so that a long number cannot run into it.
constexpr Point kExpLabelAt{20, 64};
constexpr Point kExpBarAt{20, 97};

constexpr float kCardScale = 0.8f;
constexpr Point kCardTopRight{405, 10};
constexpr Point kFirstStar{16, 20};
constexpr int kStarPitch = 43;
constexpr Point kFirstMark{40, 370};
constexpr int kMarkPitch = 40;
constexpr Point kBannerAt{20, 250};
constexpr Point kRatingAt{300, 400};

constexpr int kEquipPitch = 102;
constexpr Point kFirstEquip{65, 65};
// Covers the three slots exactly: their middles are at x 65, 167 and 269, each 102 wide, which
// runs from 14 to 320.
constexpr Rect kEquipStrip{14, 14, 306, 102};

constexpr int kRowPitch = 50;
constexpr Point kFirstCaption{20, 18};
constexpr int kValueX = 170;
constexpr Point kProtectAt{230, 180};
constexpr Point kStateValueAt{20, 226};
constexpr int kCountdownX = 120;        // From the status.
constexpr Point kRecoveryAt{320, 262};  // On the status's line, clear of the protection.

constexpr Point kAttackHelpAt{255, 30};
constexpr Point kStatsHelpAt{255, 210};
constexpr int kBaseStatY = 190;
constexpr int kStatX = 165;

constexpr Point kUnitIconAt{70, 120};
constexpr float kUnitIconScale = 0.75f;
constexpr Size kUnitIconTouch{96, 96};
constexpr Point kUnitUpgradeAt{147, 320};

constexpr int kTraitRowPitch = 210;
constexpr int kFirstTraitRow = 56;  // Clear of the reset button.
constexpr Point kTraitResetAt{600, 30};
constexpr Point kTraitIconAt{70, 90};
constexpr Point kTraitButtonAt{620, 100};
constexpr Point kTraitFootAt{140, 140};  // The turn, or the level that the trait waits for.

constexpr Color kNameColor{255, 192, 0};
constexpr Color kNickColor{238, 136, 40};
constexpr Color kBonusGreen{6, 239, 3};
constexpr Color kInjuryColor{249, 99, 85};
constexpr Color kAgonyColor{175, 123, 251};
constexpr ColorWord kGreyCard = ToColorWord({128, 128, 128});

constexpr TextStyle kLevel{.size = 40, .color = palette::kGold, .bold = true};
constexpr TextStyle kName{.size = 31, .color = kNameColor, .fit = {0, 44}};
constexpr TextStyle kNick{.size = 25, .color = kNickColor, .fit = {0, 36}};
constexpr TextStyle kSmall{.size = 21, .color = palette::kTan};
constexpr TextStyle kCaption{.size = 23, .color = palette::kTan, .fit = {150, 34}};
constexpr TextStyle kValue{.size = 23, .fit = {220, 34}};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {260, 40}};
constexpr TextStyle kBig{.size = 29, .fit = {260, 40}};
constexpr TextStyle kTraitName{.size = 27, .color = palette::kGold, .fit = {440, 36}};
constexpr TextStyle kTraitText{.size = 21, .color = palette::kBody, .fit = {440, 70}};
constexpr TextStyle kBanner{.size = 21, .align = Align::Center, .fit = {340, 30}};
constexpr CaptionStyle kButtonCaption{.size = 21};

std::string HiddenOr(bool hidden, std::int64_t value) {
  return hidden ? "?" : SZ_NumberChangeCommain64(value);
}

// A grade number of 0 still gives one star. Grade number 2 gives three, downwards at y 20, 63 and
// 106.
void AddStars(Sprite* panel, const AniFileData* file, const HeroModel& hero, ColorWord tint) {
  const int stars = GetHeroGradeNo(hero.grade) + 1;
  for (int i = 0; i < stars; ++i) {
    SpriteChangeColor(
        SpriteAddSprite(panel, file, kStar, kFirstStar + Point(0, kStarPitch * i), {.z = 3}), tint);
  }
}

// `shown` advances only for a mark that the hero has, so the badges close up without gaps. With P
// and L alone and `first` at x 40, P lands at 40 and L at 80, while the frame still follows `i`.
void AddMarks(Sprite* panel, const AniFileData* file, const HeroModel& hero, Point first,
              float scale) {
  const bool marks[] = {hero.has_P, hero.has_I, hero.has_L};
  for (int i = 0, shown = 0; i < 3; ++i) {
    if (!marks[i]) continue;
    SpriteAddSprite(panel, file, {kMarkBadgeRow, i}, first + Point(kMarkPitch * shown++, 0),
                    {.z = 3, .scale = scale});
  }
}

}  // namespace

// ---- The frame of the page ----

void HeroDetailView::_CreatePage() {
  CreateBtnExit(kExitAt);
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  SetExitTutorialId(TriggerOBJId::HERODETAILVIEW_CLOSE_BTN);
  // The scroll view must exist before the panels: _NewPanel, _AddButton and _InvisibleButton all
  // place things in it.
  scroll_ = std::make_unique<ScrollViewEx>(content(), 1);
  scroll_->SetScrollSpeeds({.deceleration_rate = 0.75f, .inset_ratio = 0.15f});
  scroll_->SetView({0, kScrollTop, kScreenWidth, ScreenHeight() - kScrollTop}, kContentHeight);
  _CreateTopBar();
  _CreateCardPanel();
  _CreateEquipPanel();
  _CreateStatusPanel();
  _CreateValuesPanel();
  _CreateUnitPanel();
  _CreateTraitPanel();
}

// Starts a panel afresh, so each builder calls it before adding anything. The sprite is held by
// panels_; the returned pointer is for the builder to draw on.
Sprite* HeroDetailView::_NewPanel(Panel panel) {
  const int index = static_cast<int>(panel);
  // Drops the buttons that the previous build of this panel left behind. They are not children of
  // the panel's sprite, and one that no longer applies, such as a level-up that has become
  // impossible, would otherwise stay on the page. Run after the builder had added its buttons,
  // this would delete the new ones.
  for (int action = 0; action < kActions; ++action) {
    if (button_panels_[action] == panel) buttons_[action].reset();
  }
  auto sprite = card_page_->SpriteAdd(kPanelFrames[index]);
  if (panel == Panel::TopBar) {
    LayerAddSprite(content(), sprite, {}, 2);
  } else {
    scroll_->AddSprite(sprite, kPanelCorners[index], 1, index);
  }
  panels_[index] = sprite;
  return sprite.get();
}

// `at` is measured from the panel's corner, but the button becomes a child of the scroll view, so
// the corner is added here. Without a `file` the frames come from the window file. An action has
// one button at a time: a second call for it replaces the first, and the returned reference then
// no longer holds.
CommonBtnText& HeroDetailView::_AddButton(Panel panel, Action action, Point at,
                                          std::string_view caption, AniFileData* file,
                                          ButtonFrames frames) {
  const Point content_at = kPanelCorners[static_cast<int>(panel)] + at;
  auto button = std::make_unique<CommonBtnText>(
      scroll_->GetScrollview(), file ? file : window_file(), frames,
      scroll_->ContentPoint(content_at), ButtonOptions{.coords = Coords::Engine});
  if (!caption.empty()) button->SetText(caption, kButtonCaption);
  const int index = static_cast<int>(action);
  // Remembers the owner panel, by which _NewPanel finds the buttons to drop and _SlidePanels those
  // to move.
  button_panels_[index] = panel;
  buttons_[index] = std::move(button);
  return *buttons_[index];
}

// A touch area over something already drawn. Unlike _AddButton, it takes a point of the whole
// content, not of a panel, and does not enter the button in buttons_; the caller keeps it and,
// where it should follow its panel, records it there.
Button HeroDetailView::_InvisibleButton(Point middle, Size size) const {
  auto button = std::make_unique<CommonBtnText>(scroll_->GetScrollview(), nullptr, ButtonFrames{},
                                                scroll_->ContentPoint(middle),
                                                ButtonOptions{.coords = Coords::Engine});
  // There is no picture to give the button its extent, so the size has to be set by hand.
  button->SetTouchSize(size);
  return button;
}

// ---- The top bar ----

void HeroDetailView::_CreateTopBar() {
  Sprite* bar = _NewPanel(Panel::TopBar);
  int x = 20;
  // `x` runs along the line: each text adds its own width and a gap, and the next one starts
  // there. The level's larger type is raised by 6 to sit level with the name.
  x += SpriteAddText(bar, StringFormat("%d", hero_.level), {x, kNameRowY - 6}, kLevel) + 14;
  // The name may take what is left after the nick's reserve. If the level is 30 wide, x is 64 and
  // the name gets 360 - 100 - 64 = 196. A name that fills this leaves x at 270 and the nick 90,
  // the reserve less the gap of 10. The max keeps the room from going below zero.
  x += SpriteAddSvLabeTTF(
           bar, hero_.name, {x, kNameRowY},
           kName.Fitted({std::max(0, kNameWidth - kLeastNick - x), kName.fit.height})) +
       10;
  const int room = std::max(0, kNameWidth - x);
  SvLabelTTF* nick = CreateSvLabelExSpr(bar, hero_.nick, {x, kNameRowY + 6},
                                        kNick.Fitted({room, kNick.fit.height}));
  nick_ = nick;

  int at = kExpLabelAt.x;
  at += SpriteAddText(bar, XeLocalizedString("EXP"), kExpLabelAt, kSmall) + 10;
  const std::string exp =
      StringFormat("%d", hero_.exp) +
      StringFormat("/%d (%d%%)", hero_.exp_max, ExpPercent(hero_.exp, hero_.exp_max));
  SpriteAddText(bar, exp, {at, kExpLabelAt.y}, kSmall.Colored(palette::kWhite));
  SpriteAddSprite(bar, card_page_.get(), kExpTrack, kExpBarAt);
  // Laid over the track at the same point and then narrowed to the share of experience gained, so
  // the track shows through for the rest.
  Sprite* fill = SpriteAddSprite(bar, card_page_.get(), kExpFill, kExpBarAt);
  if (fill) fill->SetScaleX(ExpShare(hero_.exp, hero_.exp_max));

  // This button lies on the page and not in buttons_, so _NewPanel does not drop it. Resetting it
  // before the owner check leaves no old button when the bar is built for someone else's hero.
  rename_.reset();
  if (!owner()) return;
  rename_ = MakeButton(content(), kRenameAt, XeLocalizedString("NICK_CHANGE"),
                       window_frames::kSmallButton, kButtonCaption, {.z = 3});
}

// ---- The card ----

void HeroDetailView::_CreateCardPanel() {
  Sprite* panel = _NewPanel(Panel::Card);
  const ColorWord tint = options_.in_color ? kAsStored : kGreyCard;
  const auto picture = CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(
      hero_.card_id, {hero_.has_P, hero_.has_I, hero_.has_L}));
  // Mirrored about its left edge, which puts that edge on the right.
  picture->SetAnchor(engine::anchor::kTopLeft);
  // With a negative x scale the picture extends to the left of its position, which is why it is
  // placed by its top right corner.
  picture->SetScaleX(-kCardScale);
  picture->SetScaleY(kCardScale);
  SpriteAddSprite(panel, picture, kCardTopRight, 1);
  SpriteChangeColor(picture.get(), tint);
  // Uses the plain card scale, not the sprite's own negative one, so that the width stays positive
  // for the touch area.
  const Size size{static_cast<int>(picture->GetContentSize().width * kCardScale),
                  static_cast<int>(picture->GetContentSize().height * kCardScale)};
  // The middle lies half a width to the left of the corner. A picture of 400 by 600 becomes 320 by
  // 480, and its middle in the panel is (405 - 160, 10 + 240) = (245, 250).
  const Point middle = kPanelCorners[static_cast<int>(Panel::Card)] + kCardTopRight +
                       Point(-size.width / 2, size.height / 2);
  // Kept in card_ instead of buttons_, so it is replaced by this assignment and not by _NewPanel.
  card_ = _InvisibleButton(middle, size);

  AniFileData* cards = GetAniFile(AniFile::CardCommon);
  // The stars turn grey together with the card; the marks take no tint and keep their colours.
  AddStars(panel, cards, hero_, tint);
  AddMarks(panel, cards, hero_, kFirstMark, 0.7f);

  const MsgTimeBonus& bonus = hero_.time_bonus;
  // An empty event name means that no bonus is running, and the banner is left out. The figure in
  // its second line is read from the lead bonus alone.
  if (!bonus.event_name.empty()) {
    Sprite* banner = SpriteAddSprite(panel, card_page_.get(), kBonusBanner, kBannerAt, {.z = 4});
    SpriteAddSvLabeTTF(banner, bonus.event_name, {190, 10}, kBanner);
    SpriteAddSvLabeTTF(banner,
                       StringFormat(XeLocalizedString("ALL_POWER_UP"), bonus.stat_bonus.lead),
                       {190, 42}, kBanner);
    SpriteAddSvLabeTTF(banner, XeLocalizedString("AGONY_NOT"), {190, 74}, kBanner);
  }
  // Both the page's options and the game's event switch must allow the rating, or the button is
  // not made.
  if (options_.offers_rating && Game().setting().event_switch.enable_collect_wiki) {
    _AddButton(Panel::Card, Action::Rating, kRatingAt, XeLocalizedString("RATING_VIEW", "wiki"));
  }
}

// ---- The equipment ----

void HeroDetailView::_CreateEquipPanel() {
  Sprite* panel = _NewPanel(Panel::Equipment);
  for (int slot = 0; slot < 3; ++slot) {
    const Point at = kFirstEquip + Point(kEquipPitch * slot, 0);
    SpriteAddSprite(panel, card_page_.get(), kEquipSlot, at);
    // Null for an empty slot, which then shows its kind as a word: slot 0 is the weapon, slots 1
    // and 2 are armor.
    const MsgEquip* equip = EquipInSlot(hero_, slot);
    if (equip) {
      SpriteAddSprite(panel, CreateEquipIcon(*equip), at, 2);
    } else {
      SpriteAddText(panel, XeLocalizedString(slot == 0 ? "WEAPON" : "ARMOR"), at,
                    kSmall.Aligned(Align::Center));
    }
  }
  // With a single armor slot the third place, at x 65 + 204 = 269, is locked. The lock's z of 3
  // puts it above an icon at 2.
  if (hero_.slot_count_armor == 1) {
    SpriteAddSprite(panel, card_page_.get(), kEquipLock, kFirstEquip + Point(2 * kEquipPitch, 0),
                    {.z = 3, .scale = 0.7f});
  }
  const Point middle = kPanelCorners[static_cast<int>(Panel::Equipment)] + kEquipStrip.center();
  // One touch area serves all three slots, so a touch does not tell which of them was meant.
  Button strip = _InvisibleButton(middle, kEquipStrip.size());
  strip->SetTutorialId(TriggerOBJId::HERODETAILVIEW_WEAPON_BTN);
  // _InvisibleButton records nothing, so the strip is entered by hand. Without the panel entry it
  // would neither slide with the equipment nor be dropped on a rebuild.
  buttons_[static_cast<int>(Action::Equipment)] = std::move(strip);
  button_panels_[static_cast<int>(Action::Equipment)] = Panel::Equipment;
}

// ---- The status ----

void HeroDetailView::_CreateStatusPanel() {
  Sprite* panel = _NewPanel(Panel::Status);
  // Both belong to the previous state of the hero. _CreateTaskBar refuses to work while a bar
  // exists, and an old recovery timer would run on for a hero who is no longer recovering.
  task_bar_.reset();
  recovery_.reset();
  const auto row = [&](int index, std::string_view key) {
    const Point at = kFirstCaption + Point(0, kRowPitch * index);
    SpriteAddSvLabeTTF(panel, XeLocalizedString(key), at, kCaption);
    return Point(kValueX, at.y);
  };
  SpriteAddSvLabeTTF(panel, XeLocalizedString(hero_.grade), row(0, "GRADE"), kValue);
  const Point max_at = row(1, "MAXLV");
  const bool bonus = hero_.level_max_bonus != 0;
  int x = max_at.x;
  x += SpriteAddText(panel, StringFormat("%d", hero_.level_max), max_at,
                     kValue.Colored(bonus ? kBonusGreen : palette::kWhite));
  if (bonus) {
    SpriteAddText(panel, StringFormat("(+%d)", hero_.level_max_bonus), {x + 4, max_at.y},
                  kValue.Colored(kBonusGreen));
  }
  SpriteAddSvLabeTTF(panel, XeLocalizedString("GROWTH_POLICY_" + hero_.type_growth_policy),
                     row(2, "GROW_TYPE"), kValue);
  // The returned point goes unused, because the button itself shows the state. Whoever does not
  // own the hero sees only the caption.
  row(3, "HERO_PROTECT");
  if (owner()) {
    _AddButton(Panel::Status, Action::Protect, kProtectAt, {}, card_page_.get(),
               hero_.is_protected ? kProtectOn : kProtectOff);
  }

  row(4, "STATE");
  const HeroStatusLine line =
      StatusLineOf(hero_, Game().GetTaskType(hero_.id), Game().GetPartyHero(hero_.id));
  status_for_analytics_ = hero_.status_hero;
  // A line without a key stays blank instead of looking up an empty key.
  const std::string text = line.kind == HeroStatusLine::Kind::Party
                               ? XeLocalizedString(line.key)
                               : (line.key.empty() ? "" : XeLocalizedString(line.key));
  // The countdown needs all three: a hurt hero, the owner looking, and time still to run.
  // Otherwise the status stands alone and may take 380 instead of 110.
  const bool recovering =
      line.kind == HeroStatusLine::Kind::Hurt && owner() && hero_.recovery_remain_time > 0;
  // Beside a countdown and its button, the status has only the room before them.
  SpriteAddSvLabeTTF(panel, text, kStateValueAt + Point(0, 30),
                     kValue.Fitted({recovering ? kCountdownX - 10 : 380, 34}));
  // A point of the whole content, 40 below the status text, because the task bar hangs in the
  // scroll view and not on the panel.
  const Point below = kPanelCorners[static_cast<int>(Panel::Status)] + kStateValueAt + Point(0, 70);
  if (recovering) {
    // Counts from the time that remained when the panel was built. The label is a child of this
    // panel, so it is made anew together with the timer.
    recovery_ = std::make_unique<Timer>(hero_.recovery_remain_time);
    recovery_label_ = CreateSvLabelExSpr(
        panel, GetStringSec(hero_.recovery_remain_time), kStateValueAt + Point(kCountdownX, 30),
        kValue.Colored(hero_.status_hero == g_api_constants.HERO_STATUS_AGONY ? kAgonyColor
                                                                              : kInjuryColor));
    _AddButton(Panel::Status, Action::Recovery, kRecoveryAt, XeLocalizedString("RECOVERY"));
  } else if (line.kind == HeroStatusLine::Kind::Task) {
    _CreateTaskBar(scroll_->ContentPoint(below));
  }
}

// ---- Attack, hit points and the base stats ----

void HeroDetailView::_CreateValuesPanel() {
  Sprite* panel = _NewPanel(Panel::Values);
  int y = kFirstCaption.y;
  // Attack is widened to 64 bits because both pairs in the list must have the same type. The
  // captions fall at y 18 and 98 with their values 34 lower, which ends above the base stats at
  // 190.
  for (const auto& [key, value] :
       {std::pair{"ATK", std::int64_t{hero_.atk}}, std::pair{"HP", hero_.hp_64}}) {
    SpriteAddSvLabeTTF(panel, XeLocalizedString(key), {kFirstCaption.x, y}, kCaption);
    SpriteAddSvLabeTTF(panel, HiddenOr(hidden(), value), {kFirstCaption.x, y + 34}, kBig);
    y += 80;
  }
  SpriteAddSvLabeTTF(panel, XeLocalizedString("BASE_STAT"), {kFirstCaption.x, kBaseStatY},
                     kHeading);
  const MsgGrowthPolicy* policy =
      GrowthPolicyOf(Game().setting().growth_policies, hero_.type_growing);
  // The caps come from the growth policy for the hero's type; if none is found, a default MsgStat
  // stands in, so the rows below need no null check.
  const MsgStat cap = policy ? policy->max_bonus_stat : MsgStat{};
  struct StatRow {
    const char* key;
    int value, bonus, stat_bonus, max;
  };
  const StatRow rows[] = {
      {"POW", hero_.pow, hero_.pow_bonus, hero_.pow_stat_bonus, cap.power},
      {"INT", hero_.intel, hero_.intel_bonus, hero_.intel_stat_bonus, cap.intel},
      {"LDS", hero_.lds, hero_.lds_bonus, hero_.lds_stat_bonus, cap.lead},
  };
  y = kBaseStatY + 60;
  for (const StatRow& stat : rows) {
    SpriteAddSvLabeTTF(panel, XeLocalizedString(stat.key), {kFirstCaption.x, y}, kCaption);
    const int x = SpriteAddText(panel, StringFormat("%d", stat.value), {kStatX, y}, kValue);
    SpriteAddText(panel, StringFormat("(+%d)", stat.bonus), {kStatX + 4 + x, y},
                  kValue.Colored(kBonusGreen));
    // It is the stat_bonus that is held against the cap, not the bonus printed in green. With a
    // cap of 50, a stat_bonus of 50 gets the icon and 49 does not.
    if (stat.stat_bonus >= stat.max) {
      SpriteAddSprite(panel, CreateItemIcon(kStatMaxIcon, {}, 0.5f), {260, y + 14}, 3);
    }
    y += kRowPitch;
  }
  // _AddButton returns the button it has stored, so the tutorial id can be set in the same
  // statement.
  _AddButton(Panel::Values, Action::AttackHelp, kAttackHelpAt, {}, card_page_.get(), kHelpButton)
      .SetTutorialId(TriggerOBJId::HERODETAILVIEW_ATK_BTN);
  _AddButton(Panel::Values, Action::StatsHelp, kStatsHelpAt, {}, card_page_.get(), kHelpButton)
      .SetTutorialId(TriggerOBJId::HERODETAILVIEW_POW_BTN);
}

// ---- The unit ----

void HeroDetailView::_CreateUnitPanel() {
  Sprite* panel = _NewPanel(Panel::Unit);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("HAVE_UNIT"), kFirstCaption, kHeading);
  // Without unit data the icon, kind and name are left out, but the troop count below is still
  // drawn.
  if (const MsgUnit* unit = GetUnitData(hero_.unit_id)) {
    // The touch area needs the icon's place in the whole content, while the sprite, a child of the
    // panel, uses kUnitIconAt as it is.
    const Point icon_at = kPanelCorners[static_cast<int>(Panel::Unit)] + kUnitIconAt;
    auto icon = CreateUnitIcon(unit);
    icon->SetScale(kUnitIconScale);
    SpriteAddSprite(panel, icon, kUnitIconAt, 2);
    if (owner()) {
      Button button = _InvisibleButton(icon_at, kUnitIconTouch);
      button->SetTutorialId(TriggerOBJId::HERODETAILVIEW_ARMY_BTN);
      buttons_[static_cast<int>(Action::UnitInfo)] = std::move(button);
      button_panels_[static_cast<int>(Action::UnitInfo)] = Panel::Unit;
    }
    SpriteAddSprite(panel, window_file(), UnitKindFrame(unit->type_unit), {140, 90}, {.z = 2});
    SpriteAddSvLabeTTF(panel, unit->name, {165, 78}, kValue.Fitted({120, 34}));
  }
  const bool short_of_troops = hero_.unit_count < hero_.unit_max;
  const Point count_at{140, 130};
  // Red marks missing troops, but never for a hidden hero: the colour would give away what the
  // question mark conceals. The width returned here sets where the maximum begins.
  const int x =
      SpriteAddText(panel, hidden() ? "?" : StringFormat("%d", hero_.unit_count), count_at,
                    kBig.Colored(short_of_troops && !hidden() ? palette::kRed : palette::kWhite));
  SpriteAddText(panel, hidden() ? "/ ?" : StringFormat("/%d", hero_.unit_max),
                count_at + Point(x + 4, 0), kBig);
  if (owner()) {
    _AddButton(Panel::Unit, Action::UnitUpgrade, kUnitUpgradeAt, XeLocalizedString("UNIT_UPGRADE"));
  }
}

// ---- The traits ----

void HeroDetailView::_CreateTraitPanel() {
  Sprite* panel = _NewPanel(Panel::Traits);
  int x = kFirstCaption.x;
  x += SpriteAddText(panel, XeLocalizedString("SKILL"), kFirstCaption, kHeading) + 30;
  if (owner()) {
    SpriteAddText(
        panel, StringFormat("%s: %d", XeLocalizedString("SKILL_POINT"), hero_.levelup_event_count),
        {x, kFirstCaption.y + 4}, kValue);
    _AddButton(Panel::Traits, Action::TraitReset, kTraitResetAt, XeLocalizedString("SKILL_RESET"));
  }
  for (const MsgTrait& trait : hero_.traits) {
    // The slot arrives as text. It selects both the row and the button's action, so anything
    // outside 0 to 3 is skipped before it can reach past the four trait actions.
    const int slot = std::atoi(trait.slot_id.c_str());
    if (slot < 0 || slot > 3) continue;
    _CreateTraitRow(panel, trait, slot);
  }
}

// Draws one of three kinds of row: a trait that the hero has, an offer waiting for the slot, or an
// empty slot. Each kind makes at most one button, and all of them use the slot's single action, so
// the code that handles it must look at the hero to know whether it means levelling, taking the
// offer or unlocking.
void HeroDetailView::_CreateTraitRow(Sprite* panel, const MsgTrait& trait, int slot) {
  const Point corner{10, kFirstTraitRow + kTraitRowPitch * slot};
  Sprite* row = SpriteAddSprite(panel, card_page_.get(), kTraitRow, corner);
  // Relies on the four trait actions having consecutive values from Trait0 on.
  const Action button = static_cast<Action>(static_cast<int>(Action::Trait0) + slot);
  // Buttons are placed from the panel's corner and sprites on the row from the row's, so the row's
  // corner is added for the button only. Slot 2 has its row at y 476 and its button at y 576.
  const Point button_at = corner + kTraitButtonAt;
  const auto need_level = [&](int level) {
    SpriteAddSprite(row, card_page_.get(), kTraitLock, kTraitIconAt + Point(30, 30), {.z = 3});
    SpriteAddText(
        row,
        StringFormat("%s %d %s", XeLocalizedString("HERO_LV"), level, XeLocalizedString("NEED")),
        kTraitFootAt, kSmall.Colored(palette::kRed));
  };

  if (!trait.id.empty()) {
    SpriteAddSprite(row, CreateSkillIcon(trait.id), kTraitIconAt, 2);
    SpriteAddSvLabeTTF(row, StringFormat("%s (Lv.%d)", trait.name, trait.level), {140, 14},
                       kTraitName);
    SpriteAddSvLabeTTF(row, trait.desc_simple, {140, 56}, kTraitText);
    // With all three marks the turn reads as word, number and then the badges; otherwise the
    // number comes first and no badges follow.
    const bool marked = hero_.has_P && hero_.has_I && hero_.has_L;
    std::string turn = !trait.is_active ? XeLocalizedString("PASSIVE")
                       : marked
                           ? StringFormat("%s %d", XeLocalizedString("ACTIVE_TURN"), trait.turn)
                           : StringFormat("%d %s", trait.turn, XeLocalizedString("ACTIVE_TURN"));
    // The width is needed to set the badges 20 beyond the end of the text, whatever its language.
    const int width = SpriteAddText(row, turn, kTraitFootAt, kSmall);
    if (trait.is_active && marked) {
      AddMarks(row, GetAniFile(AniFile::CardCommon), hero_, kTraitFootAt + Point(20 + width, 12),
               1);
    }
    // The order matters: a locked trait shows its level even to the owner. The marker takes the
    // button's place both when the trait cannot be levelled and when the viewer is not the owner.
    if (!trait.is_unlocked) {
      need_level(trait.unlock_level);
    } else if (owner() && CanLevelTrait(hero_, trait)) {
      _AddButton(Panel::Traits, button, button_at, {}, card_page_.get(), kLevelUpButton);
    } else {
      SpriteAddSprite(row, card_page_.get(), kLevelMarker, kTraitButtonAt, {.z = 2});
    }
    return;
  }

  if (HasOfferFor(hero_, slot)) {
    SpriteAddSprite(row, CreateSkillIcon(kOfferIcon), kTraitIconAt, 2);
    SpriteAddSvLabeTTF(row, XeLocalizedString("TEXT_SKILL_NO_SET", "skill"), {140, 40}, kTraitText);
    if (owner()) {
      _AddButton(Panel::Traits, button, button_at, XeLocalizedString("SKILL_GET3"));
    }
    return;
  }
  SpriteAddSprite(row, CreateSkillIcon(kNoTraitIcon), kTraitIconAt, 2);
  // The slot counts as open only for the owner; anyone else gets the other text and no button.
  const bool open = trait.is_unlocked && owner();
  SpriteAddSvLabeTTF(row, XeLocalizedString(open ? "SLOT_NO_TEXT" : "SLOT_NO_TEXT2", "skill"),
                     {140, 40}, kTraitText);
  if (open) _AddButton(Panel::Traits, button, button_at, XeLocalizedString("UNLOCK"));
  // Goes by the hero's level and not by is_unlocked. A hero of level 20 facing a slot for level 30
  // shows the lock and the 30; once the level is reached the lock goes, even if the slot has not
  // been unlocked.
  if (hero_.level < trait.unlock_level) need_level(trait.unlock_level);
}

// `at` is already a converted point from ContentPoint, not a panel point as for _AddButton. An
// existing bar is kept and the call only logs an error, so task_bar_ must be reset before a new
// one is wanted.
void HeroDetailView::_CreateTaskBar(Point at) {
  if (task_bar_) return engine::Log::Error("[m_pTimeBar] already exists!");
  task_bar_ =
      std::make_unique<TimeBar>(scroll_->GetScrollview(), window_file(), window_frames::kTimeGauge,
                                at, GaugeOptions{.coords = Coords::Engine});
  task_bar_->SetTimeFont(
      21, {Game().GetTaskTotalTime(hero_.id), Game().GetTaskRemainTime(hero_.id)}, {0, 26});
}

// Builds four panels again from hero_. The bar, the card and the status stay as they are, with the
// nick label, the recovery timer and the task bar. Pointers to buttons of the four panels do not
// survive this.
void HeroDetailView::_RebuildHeroPanels() {
  _CreateEquipPanel();
  _CreateValuesPanel();
  _CreateTraitPanel();
  _CreateUnitPanel();
}

// ---- Sliding ----

void HeroDetailView::_SlidePanels(bool in) {
  constexpr float kSlideSeconds = 0.1f;
  for (int index = 0; index < kPanels; ++index) {
    Point from = kSlideFrom[index];
    // Half a screen down depends on the device, so it cannot stand in the constant table, whose
    // entry for this panel is zero.
    if (static_cast<Panel>(index) == Panel::Traits) from = {0, ScreenHeight() / 2};
    // The table counts y downwards and the engine upwards, hence the sign. The bar's -200 becomes
    // +200, which is above the screen's top edge side of its place.
    const engine::Vec2 shift(from.x, -from.y);
    // The buttons are siblings of the panel in the scroll view and do not follow it, so each one
    // must be moved by the same shift.
    std::vector<engine::Node*> nodes{panels_[index].get()};
    for (int action = 0; action < kActions; ++action) {
      if (buttons_[action] && button_panels_[action] == static_cast<Panel>(index)) {
        // The two looks are separate sprites. Moving only the visible one would make the button
        // jump when pressed.
        for (auto look : {CommonBtnText::Look::Normal, CommonBtnText::Look::Pressed}) {
          nodes.push_back(buttons_[action]->GetSprite(look));
        }
      }
    }
    for (engine::Node* node : nodes) {
      if (!node) continue;
      // Coming in, a node is first set off by the shift and then moved back by the same amount,
      // ending where it started. It must therefore stand at its proper place when this is called.
      // Going out, it starts from there and stays displaced.
      if (in) node->SetPosition(node->GetPosition() + shift);
      node->Run(engine::MoveBy(kSlideSeconds, in ? -shift : shift));
    }
  }
}
