/*
 * Fills the loading screen in its constructor: a preloading one gets a backdrop and, if the
 * catalogue has heroes, a random hero's card; the other gets the file indicator. The card picture
 * is drawn twice, once multiplied and once added as a glow. Stars, names, unit mark, group and tip
 * all hang on the multiplied sprite, so their positions are relative to it and not to the window.
 */
#include "scenes/LoadingSceneSimple.h"

#include <cstdlib>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Common/Windows/SvLoadingImg.h"
#include "messages/Constants.h"

namespace {

using engine::Sprite;

constexpr char kBackground[] = "Common/Loading/Loading_BG.jpg";
constexpr char kStar[] = "Common/Star.png";

constexpr int kCardLift = 148;
constexpr int kGlowOpacity = 128;
constexpr Point kFirstStar{430, 100};
constexpr int kStarStep = 72;
constexpr float kStarScale = 0.8f;
constexpr int kNameY = 525;
constexpr int kNameRowWidth = 430;

constexpr Color kNameColor{255, 177, 85};
constexpr Color kGroupColor{254, 137, 0};
constexpr TextStyle kName{.size = 50,
                          .color = kNameColor,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .bold = true};
constexpr TextStyle kNick{
    .size = 40, .color = kNameColor, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kGroupHeading{
    .size = 25, .color = kGroupColor, .align = Align::Center, .fit = {640, 40}};
constexpr TextStyle kGroup{
    .size = 25, .color = kGroupColor, .align = Align::Center, .fit = {640, 40}, .bold = true};
constexpr TextStyle kTip{.size = 25, .align = Align::Center, .box = {560, 200}};

// The card and its marks darken the backdrop, like ink on it.
engine::RefPtr<Sprite> Inked(std::string_view picture) {
  auto sprite = Sprite::FromFile(picture);
  if (sprite) sprite->SetBlend(engine::blend::kMultiply);
  return sprite;
}

// The third picture serves every other type, and also a unit id without data.
const char* UnitPicture(std::string_view unit_id) {
  const MsgUnit* unit = GetUnitData(unit_id);
  if (unit && unit->type_unit == g_api_constants.UNIT_MELEE) return "Common/Unit_01.png";
  if (unit && unit->type_unit == g_api_constants.UNIT_RANGE) return "Common/Unit_02.png";
  return "Common/Unit_03.png";
}

void AddStars(Sprite& card, int count) {
  for (int i = 0; i < count; ++i) {
    auto star = Inked(kStar);
    // Each star uses the same picture, so once it is missing there is no point in trying the rest.
    if (!star) return;
    star->SetScale(kStarScale);
    // Only y changes from star to star: three of them sit at y 100, 172 and 244.
    SpriteAddSprite(&card, std::move(star), kFirstStar + Point(0, kStarStep * i), 2);
  }
}

// The nick gets what the name leaves of the row.
void AddNames(Sprite& card, const MsgHeroData& hero) {
  const auto name = CreateSvLabelEx2(hero.name, {}, kName);
  SpriteAddNode(&card, name, {80, kNameY}, 1);
  // A name 200 wide gives half_name 100, so the nick gets 430 - 100 = 330 and is placed at x 90 +
  // 100 + 165 = 355.
  const int half_name = static_cast<int>(name->GetContentSize().width) / 2;
  const int nick_width = kNameRowWidth - half_name;
  SpriteAddNode(&card, CreateSvLabelEx2(hero.nick, {}, kNick.Fitted({nick_width, 60})),
                {90 + half_name + nick_width / 2, kNameY}, 1);
  // This comes last because half_name must be taken from the unfitted width. The limit is below
  // the name's own width only beyond 340: a name 400 wide is given 370.
  name->FitWidth(170 + half_name);
}

void AddGroupAndTip(Sprite& card, int center_x, const std::string& pack) {
  // A pack without a localized text is shown by its own key.
  const std::string group = FindLocalizedString(pack).value_or(pack);
  SpriteAddNode(&card, CreateSvLabelEx2(XeLocalizedString("PICK_GROUP"), {}, kGroupHeading),
                {center_x, 590}, 1);
  SpriteAddNode(&card, CreateSvLabelEx2(group, {}, kGroup), {center_x, 630}, 1);
  SpriteAddNode(&card, CreateLabelEx2(GetGameTip(), {}, kTip), {center_x, 690}, 1);
}

}  // namespace

LoadingSceneSimple::LoadingSceneSimple(Target target, float fade_seconds, bool preload)
    : LoadingSceneBase(std::move(target), fade_seconds, preload) {
  if (preload) {
    CreateTipView();
  } else {
    AddChild(SvLoadingImg::create())->On(LOADING_TYPE::File);
  }
}

void LoadingSceneSimple::CreateTipView() {
  if (Sprite* background = AddChild(Sprite::FromFile(kBackground)))
    background->SetPosition(GetCenterWin());
  const auto& heroes = Game().config.loading.hero_datas;
  // lrand48 is never negative, so the remainder is a valid index; an empty catalogue must be ruled
  // out first, or the modulo would divide by zero.
  if (!heroes.empty()) CreateLoadingHero(heroes[lrand48() % heroes.size()]);
}

void LoadingSceneSimple::CreateLoadingHero(const MsgHeroData& hero) {
  const std::string picture = SvPathGetter::Get()->GetCardFileName_Mid(hero.card_id);
  Sprite* card = AddChild(Inked(picture));
  Sprite* glow = AddChild(Sprite::FromFile(picture));
  // The details need both sprites; if either is missing, the stars, names and tip are skipped.
  if (!card || !glow) return;
  card->SetPosition(GetCenterWin() + engine::Vec2(0, kCardLift));
  glow->SetPosition(card->GetPosition());
  glow->SetBlend(engine::blend::kAddByAlpha);
  glow->SetOpacity(kGlowOpacity);

  const int center_x = static_cast<int>(card->GetContentSize().width / 2);
  // One star more than the grade number, so that number 0 still shows a star.
  AddStars(*card, GetHeroGradeNo(hero.grade) + 1);
  AddNames(*card, hero);
  // The mark's y follows the card's width: for a card 500 wide, center_x is 250 and y is 2 * 225 =
  // 450.
  SpriteAddSprite(card, Inked(UnitPicture(hero.unit_id)), {20, 2 * (center_x - 25)}, 1);
  AddGroupAndTip(*card, center_x, hero.type_pack);
}
