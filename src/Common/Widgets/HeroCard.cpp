/*
 * Assembles a card as a bare root sprite that holds the art and, over it, the frame of the hero's
 * grade. Names, stars, marks, numbers and the unit icon are children of the frame, so their points
 * are measured on the frame and not on the card. The detailed and the simple variant share the
 * same Add helpers and differ in the name's colour and in which helpers run. Without a frame
 * picture the card comes back with no decoration.
 */
#include "Common/Widgets/HeroCard.h"

#include <string>

#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Common/Widgets/SimpleNumber.h"
#include "animation/CommonAniFiles.h"

using engine::RefPtr;
using engine::Sprite;

namespace {

constexpr Point kCenter{kHeroCardSize.width / 2, kHeroCardSize.height / 2};
constexpr float kBattleArtScale = 2.44f;
constexpr Color kDimmed{102, 102, 102};
constexpr Color kDetailedName{255, 222, 36};
constexpr Color kSimpleName{254, 221, 46};
// The name keeps room for the nick, which follows it on the band over the portrait.
constexpr TextStyle kName{.size = 31, .valign = VAlign::Bottom, .fit = {300, 43}, .z = 10};
constexpr TextStyle kNick{.size = 28, .color = {238, 136, 40}, .valign = VAlign::Center, .z = 10};

constexpr int kOrnamentZ = 2;
constexpr Frame kStar{0, 30};
constexpr Frame kExpGauge{0, 31};
constexpr int kExpGaugeWidth = 462;
constexpr Frame kTimeBonus{2, 1};
constexpr DigitStyle kLevelDigits{.zero = {0, 0}, .step = 26};
constexpr DigitStyle kLevelMaxDigits{.zero = {0, 10}, .step = 16};
constexpr DigitStyle kStatDigits{.zero = {0, 20}, .step = 26, .align = Align::Center};
// Larger than the card's height of 830, since it is a point of the frame.
constexpr int kStatY = 930;
constexpr int kStatGlowY = 900;

// A mark shows as a seal at the card's edge and as a glow on its stat.
struct Mark {
  // A pointer to the hero's flag, which lets AddMarks() test all three marks in one loop.
  bool MsgHero::* held;
  Frame seal;
  Point seal_at;
  Frame glow;
  int glow_x;
};
// The columns do not follow the order of the rows: has_I takes pictures 2 and 5, has_L takes 1 and
// 4.
constexpr Mark kMarks[] = {{&MsgHero::has_P, {1, 0}, {576, 600}, {1, 3}, 44},
                           {&MsgHero::has_I, {1, 2}, {576, 672}, {1, 5}, 256},
                           {&MsgHero::has_L, {1, 1}, {576, 744}, {1, 4}, 462}};
static_assert(std::size(kMarks) == 3);

const AniFileData* CardFile() { return GetAniFile(AniFile::BigCardEffect); }

void AddOrnament(Sprite& frame, Frame picture, Point at) {
  SpriteAddSprite(&frame, CardFile(), picture, at, {.z = kOrnamentZ});
}

RefPtr<Sprite> CreateArt(const MsgHero& hero, bool colored) {
  const SvPathGetter& paths = *SvPathGetter::Get();
  const CardArtMarks marks{hero.has_P, hero.has_I, hero.has_L};
  const std::string large = paths.GetCardFileName(hero.card_id, marks);
  // When the large picture is not found, the battle picture of the same card stands in, enlarged
  // to fill the place.
  const bool missing = large == kNotFoundImage;
  auto art = Sprite::FromFile(missing ? paths.GetCardFileName_Battle(hero.card_id, marks) : large);
  if (!art) return nullptr;
  if (missing) art->SetScale(kBattleArtScale);
  // This tints the art alone; the frame is its sibling and keeps its colours.
  if (!colored) art->SetColor(kDimmed);
  return art;
}

void AddNames(Sprite& frame, const MsgHero& hero, Color color) {
  const int width = SpriteAddSvLabeTTF(&frame, hero.name, {200, 64}, kName.Colored(color));
  // The nick starts 10 after the name and gets what is left up to x = 670. A name 150 wide puts it
  // at 360 with 310 to fill. The name's own fit of 300 leaves the nick at least 160.
  SpriteAddSvLabeTTF(&frame, hero.nick, {width + 210, 46}, kNick.Fitted({460 - width, 39}));
}

void AddStars(Sprite& frame, const MsgHero& hero) {
  // The bound is inclusive, so grade number 0 has one star; number 2 has three, at y 120, 220 and
  // 320.
  for (int star = 0; star <= GetHeroGradeNo(hero.grade); ++star) {
    AddOrnament(frame, kStar, {550, 120 + 100 * star});
  }
}

void AddMarks(Sprite& frame, const MsgHero& hero) {
  for (const Mark& mark : kMarks) {
    if (!(hero.*mark.held)) continue;
    AddOrnament(frame, mark.seal, mark.seal_at);
    AddOrnament(frame, mark.glow, {mark.glow_x, kStatGlowY});
  }
}

void AddNumbers(Sprite& frame, const MsgHero& hero) {
  const AniFileData* file = CardFile();
  SprSimpleDrawNum(hero.level, &frame, file, {66, 24}, kLevelDigits);
  SprSimpleDrawNum(hero.level_max, &frame, file, {86, 77}, kLevelMaxDigits);
  SprSimpleDrawNum(hero.pow, &frame, file, {153, kStatY}, kStatDigits);
  SprSimpleDrawNum(hero.intel, &frame, file, {352, kStatY}, kStatDigits);
  SprSimpleDrawNum(hero.lds, &frame, file, {577, kStatY}, kStatDigits);

  Sprite* gauge = SpriteAddSprite(&frame, file, kExpGauge, {198, 80}, {.z = kOrnamentZ});
  // The gauge is added as a whole picture first, then its width is set from the hero's experience.
  file->SpriteChangeW(gauge, kExpGauge,
                      {.width = GaugeWidth(kExpGaugeWidth, hero.exp, hero.exp_max)});
}

void CreateHeroCard_details(Sprite& frame, const MsgHero& hero, const HeroCardOptions& options) {
  AddNames(frame, hero, kDetailedName);
  AddNumbers(frame, hero);
  if (options.stars) AddStars(frame, hero);
  if (options.marks) AddMarks(frame, hero);
}

void CreateHeroCard_simple(Sprite& frame, const MsgHero& hero) {
  AddNames(frame, hero, kSimpleName);
  AddStars(frame, hero);
  AddMarks(frame, hero);
}

}  // namespace

RefPtr<Sprite> CreateHeroCard(const MsgHero& hero, const HeroCardOptions& options) {
  auto card = engine::MakeRef<Sprite>();
  // The root has no picture to take a size from. The size must be set here for its centre to match
  // kCenter.
  card->SetContentSize(ToEngineSize(kHeroCardSize));
  SpriteAddSprite(card.get(), CreateArt(hero, options.colored), kCenter);
  const auto frame = Sprite::FromFile(SvPathGetter::Get()->GetCardFrameFileName(hero.grade));
  if (!frame) return card;
  SpriteAddSprite(card.get(), frame, kCenter);

  // Both variants decorate the frame after it is attached; the unit icon and the time bonus below
  // are common to them.
  if (options.details) {
    CreateHeroCard_details(*frame, hero, options);
  } else {
    CreateHeroCard_simple(*frame, hero);
  }
  SpriteAddSprite(frame.get(), CreateUnitIcon(GetUnitData(hero.unit_id)), {110, 840}, kOrnamentZ);
  if (!hero.time_bonus.event_name.empty()) AddOrnament(*frame, kTimeBonus, {100, 190});
  return card;
}
