// The standard rows of CityWindow.
#include "City/CityFrames.h"
#include "City/CityWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

namespace {

constexpr int kIconRow = 1;
constexpr Frame kFoodIcon{kIconRow, 1};
constexpr Frame kGoldIcon{kIconRow, 2};
constexpr int kIconRoom = 46;  // The icons hang from their top-left corner.

// Of the common card file.
constexpr Frame kFirstGradeFrame{2, 0};
constexpr Frame kStar{0, 5};
constexpr NumberStyle kLevelDigits{.zero = {5, 0}, .spacing = 18, .z = 10};
constexpr NumberStyle kStatDigits{.zero = {6, 0}, .spacing = 16, .z = 10};
// Of the common menu file: level, power, intelligence, leadership.
constexpr Frame kFirstStatIcon{6, 0};

constexpr Color kRewardColor{120, 64, 245};
constexpr Color kPlayInfoColor{35, 233, 244};

constexpr TextStyle kTitle{.size = 27, .color = palette::kSand};
constexpr TextStyle kRewardHeading{.size = 27, .color = palette::kGold, .align = Align::Right};
constexpr TextStyle kReward{.size = 27, .color = kRewardColor, .align = Align::Center};
constexpr TextStyle kAmount{.size = 31, .align = Align::Center};
constexpr TextStyle kWork{
    .size = 35, .color = palette::kGreen, .align = Align::Center, .fit = {530, 46}};
constexpr TextStyle kHeroName{.size = 31, .color = palette::kGold, .fit = {300, 50}};

// The rows' places on the content layer. They keep these places whatever the frame, as the task
// windows' pages expect them.
constexpr int kTitleX = 90;
// Added to the width that AddLabel returns, since the name's length varies.
constexpr int kLevelGap = 9;  // Between a name and its level.
constexpr int kGaugeDrop = 30;
constexpr Point kRewardText{400, 657};
constexpr int kRewardHeadingGap = 12;
constexpr Point kCost{364, 722};
constexpr Point kWarning{360, 717};
constexpr int kAmountsY = 803;
// The right edge when only gold or only food is given; with both, the row starts further right to
// fit the second amount.
constexpr int kAmountsRight = 460;
constexpr int kTwoAmountsRight = 540;
constexpr int kAmountGap = 80;
constexpr int kPlayInfoY = 656;
constexpr int kPlayInfoX = 360;
constexpr int kPlayInfoBesideIconX = 400;
constexpr Point kConditionDrop{0, 2};
constexpr Point kHeroNameOffset{140, -5};
// From this scale up a hero's name takes the large style.
constexpr float kLargeHeroScale = 0.7f;
constexpr int kSmallHeroNameSize = 21;

// A hero's card face, by its top.
constexpr int kPortraitX = 97;
constexpr Point kGradeFrame{86, -11};
constexpr Point kFirstStar{241, 7};
constexpr int kStarStep = 55;
constexpr Point kCardName{330, 67};
struct StatPlace {
  Point icon;
  Point number;
};
// Level, power, intelligence, leadership.
constexpr StatPlace kStats[] = {{{250, 83}, {280, 77}},
                                {{246, 123}, {293, 119}},
                                {{372, 123}, {432, 119}},
                                {{500, 123}, {544, 119}}};
// The values array in CreateHeroCardFace takes its size from this table. A fifth place without a
// fifth value would compile there and draw a zero.
static_assert(std::size(kStats) == 4, "one place for each of the four figures");

}  // namespace

// For pictures from the city file at the rows' usual depth; the sprite is handed back for callers
// that want to change it.
engine::Sprite* CityWindow::_AddSprite(Frame frame, Point at) {
  return sprites().AddSprite(content(), CityFile(), frame, at, {.z = 1}).GetSprite();
}

void CityWindow::CreateDevTabTitle(int y, int percent) {
  // The level follows the name: a name 120 wide puts it at 90 + 120 + 9 = 219.
  const int width = fixed_labels_.AddLabel(GetSiteName(place_.slot), {kTitleX, y}, kTitle);
  fixed_labels_.AddLabel(LevelText(building().level), {kTitleX + width + kLevelGap, y}, kTitle);
  CreateGauge(percent, {kTitleX, y + kGaugeDrop});
}

void CityWindow::CreateGauge(int percent, Point at) {
  // A second call replaces the gauge, so the window has one at most.
  gauge_ = std::make_unique<PercentBar>(content(), CityFile(), city_frames::kDevelopmentGauge, at);
  gauge_->SetData(percent);
}

void CityWindow::_CreateReward(std::string_view text) {
  // Without a text the heading is left out as well.
  if (text.empty()) return;
  const int width = labels().AddLabel(text, kRewardText, kReward);
  // The text is centred on x 400 and the heading ends left of it: a text 200 wide gives 400 - 100
  // - 12 = 288.
  labels().AddLabel(XeLocalizedString("REWARD"),
                    kRewardText - Point(width / 2 + kRewardHeadingGap, 0), kRewardHeading);
}

void CityWindow::CreateRewardInfo(std::string_view text, int cost, Resource resource) {
  _CreateReward(text);
  const bool food = resource == Resource::Food;
  // Whatever is not food is counted and drawn as gold.
  const int owned = food ? Game().lord().food : Game().lord().gold;
  // Owning exactly the cost is enough: red appears only when the lord has less.
  const int width =
      labels().AddLabel(SZ_NumberChangeCommain(cost), kCost,
                        kAmount.Colored(owned < cost ? palette::kRed : palette::kLime));
  // The number is centred, so half its width and the icon's room are taken off: 80 wide gives 364
  // - 40 - 46 = 278.
  _AddSprite(food ? kFoodIcon : kGoldIcon, kCost - Point(width / 2 + kIconRoom, 0));
}

// Laid out from right to left, each part starting where the last one ended. With gold 100 wide and
// food 60 wide, gold spans 440 to 540 with its icon at 394, food spans 300 to 360 with its icon at
// 254, and the heading ends at 220. A zero amount takes no room; if both are zero, the heading
// stands alone, ending at 460.
void CityWindow::CreateRewardInfo(int gold, int food) {
  int right = gold != 0 && food != 0 ? kTwoAmountsRight : kAmountsRight;
  if (gold != 0) right = _CreateRewardAmount(gold, kGoldIcon, right);
  if (food != 0) right = _CreateRewardAmount(food, kFoodIcon, right);
  labels().AddLabel(XeLocalizedString("REWARD"), {right, kAmountsY}, kRewardHeading);
}

// Returns where the next thing to its left ends.
int CityWindow::_CreateRewardAmount(int amount, Frame icon, int right) {
  const int left = right - labels().AddLabel(SZ_NumberChangeCommain(amount), {right, kAmountsY},
                                             kReward.Aligned(Align::Right));
  _AddSprite(icon, {left - kIconRoom, kAmountsY});
  // The gap is measured from the number and not from the icon, so it must stay wider than the
  // icon's 46; 34 remain free.
  return left - kAmountGap;
}

void CityWindow::CreateRewardInfo(std::string_view text, std::string_view warning) {
  _CreateReward(text);
  // Drawn even when the reward's text is empty.
  labels().AddLabel(warning, kWarning, kReward.Colored(palette::kRed));
}

void CityWindow::CreatePlayInfo(std::string_view text, int icon) {
  // With an icon the text's centre moves 40 to the right, which keeps text and icon together near
  // the middle.
  const Point at(icon == kNoFrame ? kPlayInfoX : kPlayInfoBesideIconX, kPlayInfoY);
  const int width = labels().AddLabel(text, at, kReward.Colored(kPlayInfoColor));
  // The caller's icon is a number within the icon row, not a whole frame.
  if (icon != kNoFrame) _AddSprite({kIconRow, icon}, at - Point(width / 2 + kIconRoom, 0));
}

// Shows only the needed amount; the owned one decides nothing but the colour. The number ends at
// the given point and grows to the left.
void CityWindow::CreateCondition(int needed, int owned, Point at) {
  const Color color = owned >= needed ? palette::kGreen : palette::kRed;
  labels().AddLabel(SZ_NumberChangeCommain(needed), at + kConditionDrop,
                    kAmount.Colored(color).Aligned(Align::Right));
}

void CityWindow::CreateCondition(int needed, int owned, Point at, Resource paid) {
  const Color color = owned >= needed ? palette::kGreen : palette::kRed;
  const int width = labels().AddLabel(SZ_NumberChangeCommain(needed), at + kConditionDrop,
                                      kAmount.Colored(color).Aligned(Align::Right));
  // Stands left of the number, so the number's width decides its place: at x 330 a number 90 wide
  // puts the icon at 330 - 90 - 46 = 194.
  _AddSprite(paid == Resource::Food ? kFoodIcon : kGoldIcon,
             at + kConditionDrop - Point(width + kIconRoom, 0));
}

void CityWindow::CreateWorkInfo(std::string_view status, Point at, std::string_view in_progress_key,
                                std::string_view can_complete_key) {
  // Stays for a status that is neither in progress nor ready to complete, so the row always has a
  // text.
  std::string_view key = "NONE";
  if (status == g_api_constants.TASK_STATUS_INPROGRESS) key = in_progress_key;
  if (status == g_api_constants.TASK_STATUS_CANCOMPLETE) key = can_complete_key;
  labels().AddSvLabelTTF(XeLocalizedString(key), at, kWork);
}

void CityWindow::CreateHeroInfo(std::string_view hero_id, engine::Node* page, Point at,
                                float scale) {
  const HeroModel* hero = Game().GetHero(hero_id);
  // A hero the controller does not know leaves the row empty.
  if (!hero) return;
  labels().AddSvLabelTTF(
      LevelAndName(hero->level, hero->name), at + kHeroNameOffset,
      scale >= kLargeHeroScale ? kHeroName : kHeroName.Sized(kSmallHeroNameSize));
  // The face goes on the caller's page, while the name goes through labels(), so only the face has
  // frame_offset_ taken off its height.
  CreateHeroCard_face(page, hero, at - Point(0, frame_offset_),
                      {.scale = scale, .show_level = true});
}

void CityWindow::CreateHeroCardFace(std::string_view hero_id, int y) {
  const HeroModel* hero = Game().GetHero(hero_id);
  // Nothing has been drawn yet at this point, so an unknown hero leaves no half-made card.
  if (!hero) return;
  AniFileData* cards = GetAniFile(AniFile::CardCommon);
  // Moves each place down by the card's top; the places in the tables are relative to it.
  const auto add = [&](AniFileData* file, Frame frame, Point at) {
    sprites().AddSprite(content(), file, frame, at + Point(0, y), {.z = 2});
  };
  // The three flags take part in choosing the file, so one card can have several portraits.
  const std::string portrait = SvPathGetter::Get()->GetCardFileName_Thumb(
      hero->card_id, {hero->has_P, hero->has_I, hero->has_L});
  // One layer above the grade frame and the stars, which add() puts at 2.
  sprites().AddSprite(content(), portrait, {kPortraitX, y}, {.z = 3});
  const int grade = GetHeroGradeNo(hero->grade);
  add(cards, kFirstGradeFrame + grade, kGradeFrame);
  // Grades count from 0, so the loop includes the grade itself: grade 2 shows three stars, at x
  // 241, 296 and 351.
  for (int star = 0; star <= grade; ++star)
    add(cards, kStar, kFirstStar + Point(kStarStep * star, 0));
  labels().AddLabel(hero->name, kCardName + Point(0, y), {.size = 31});

  // The order must match kStats and the icons in the menu file, because one index runs through all
  // three.
  const int values[std::size(kStats)] = {hero->level, hero->pow, hero->intel, hero->lds};
  for (int index = 0; const StatPlace& stat : kStats) {
    add(GetAniFile(AniFile::MenuCommon), kFirstStatIcon + index, stat.icon);
    // Does not go through add(), so the card's top is added by hand. The level, at index 0, has
    // the larger digits.
    numbers_.AddNumber(cards, values[index], stat.number + Point(0, y),
                       index == 0 ? kLevelDigits : kStatDigits);
    ++index;
  }
}
