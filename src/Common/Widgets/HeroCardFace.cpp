/*
 * Builds a hero's small portraits out of the common card file and thumbnail images. FaceOf()
 * reduces either kind of hero message to a CardFace, and the face overloads all end in the one
 * that takes it, which lays portrait, stars, marks and level over the grade's frame. The overloads
 * with a parent go through AddFace(), which also places and attaches the result. The battle card
 * shares the portrait and star helpers but stands on its foot.
 */
#include "Common/Widgets/HeroCardFace.h"

#include <string>
#include <utility>

#include "Common/Models/GameLookups.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"

using engine::Node;
using engine::RefPtr;
using engine::Sprite;

namespace {

constexpr Frame kFaceFrame{2, 0};     // One for each grade.
constexpr Frame kBattleFrame{24, 0};  // Likewise.
constexpr Frame kLevelBadge{15, 0};
constexpr Frame kFirstMark{16, 0};
constexpr int kStarStep = 20;
constexpr TextStyle kLevel{.size = 25, .align = Align::Center, .z = 12};

template <typename Hero>
CardFace FaceOf(const Hero& hero, bool show_level = false) {
  return {.card_id = hero.card_id,
          .grade = hero.grade,
          .marks = {hero.has_P, hero.has_I, hero.has_L},
          .level = show_level ? std::optional(hero.level) : std::nullopt};
}

template <typename Hero>
Sprite* AddFace(Node* parent, const Hero* hero, Point at, const FaceOptions& options) {
  if (!parent || !hero) return nullptr;
  const auto face = CreateHeroCard_face(FaceOf(*hero, options.show_level), options.scale);
  // `at` has y down and the engine has y up, hence the sign: {10, 20} becomes (10, -20).
  if (face) face->SetPosition(at.x, -at.y);
  return parent->AddChild(face, 1);
}

void AddPortrait(Sprite& frame, const CardFace& face, engine::Vec2 anchor, Point at) {
  const auto portrait =
      Sprite::FromFile(SvPathGetter::Get()->GetCardFileName_Thumb(face.card_id, face.marks));
  // The anchor is the point of the portrait that lands on `at`: the top-left corner for a face,
  // the foot for a battle card.
  if (portrait) portrait->SetAnchor(anchor);
  SpriteAddSprite(&frame, portrait, at, 1);
}

void AddStars(Sprite& frame, int grade, Point first, int z) {
  // Inclusive, so grade number 0 still shows one star. On a face, number 3 gives four, at y 12,
  // 32, 52 and 72.
  for (int star = 0; star <= grade; ++star) {
    SpriteAddSprite(&frame, GetAniFile(AniFile::CardCommon), card_frames::kStar,
                    first + Point(0, kStarStep * star), {.z = z});
  }
}

}  // namespace

RefPtr<Sprite> CreateHeroCard_face(const CardFace& face, float scale) {
  const AniFileData* file = GetAniFile(AniFile::CardCommon);
  const int grade = GetHeroGradeNo(face.grade);
  auto frame = file->CreateSprite(kFaceFrame + grade);
  if (!frame) return nullptr;
  frame->SetScale(scale);
  AddPortrait(*frame, face, engine::anchor::kTopLeft, {8, 7});
  // Drawn at 2, above the portrait and the marks at 1.
  AddStars(*frame, grade, {114, 12}, 2);

  // The order must match the pictures that follow kFirstMark. Each mark has a fixed place, x 70,
  // 96 or 122, so an absent one leaves a gap.
  const bool marks[] = {face.marks.first, face.marks.second, face.marks.third};
  for (int i = 0; i < std::ssize(marks); ++i) {
    if (marks[i]) SpriteAddSprite(frame.get(), file, kFirstMark + i, {70 + 26 * i, 122}, {.z = 1});
  }
  // An empty level hides the badge; a level of 0 would still be drawn.
  if (face.level) {
    SpriteAddSprite(frame.get(), file, kLevelBadge, {8, 92}, {.z = 1});
    SpriteAddText(frame.get(), LevelText(*face.level), {70, 100}, kLevel);
  }
  return frame;
}

RefPtr<Sprite> CreateHeroCard_face(const MsgHero* hero, const FaceOptions& options) {
  return hero ? CreateHeroCard_face(FaceOf(*hero, options.show_level), options.scale) : nullptr;
}

Sprite* CreateHeroCard_face(Node* parent, const MsgHero* hero, Point at,
                            const FaceOptions& options) {
  return AddFace(parent, hero, at, options);
}

Sprite* CreateHeroCard_face(Node* parent, const MsgHeadHero* hero, Point at,
                            const FaceOptions& options) {
  return AddFace(parent, hero, at, options);
}

RefPtr<Sprite> CreateHeroCard_face(const MsgHeadHero& hero, const FaceOptions& options) {
  return CreateHeroCard_face(FaceOf(hero, options.show_level), options.scale);
}

RefPtr<Sprite> CreateHeroCard_SeasonFrame(std::string_view name) {
  if (name.empty()) return nullptr;
  return Sprite::FromFile(SvPathGetter::Get()->GetImageName("Season", name));
}

void CreateHeroCard_SeasonFrame(Node* face, std::string_view name) {
  // Half of kCardFaceSize each way, {70, 70}, is the middle of the face.
  SpriteAddSprite(face, CreateHeroCard_SeasonFrame(name), {kCardFaceSize / 2, kCardFaceSize / 2},
                  1);
}

std::string_view GetGradeFromCardId(std::string_view card_id) {
  const auto& api = g_api_constants;
  const std::pair<std::string_view, std::string_view> grades[] = {{"NOR", api.GRADE_NORMAL},
                                                                  {"RAR", api.GRADE_RARE},
                                                                  {"SPE", api.GRADE_SPECIAL},
                                                                  {"EPI", api.GRADE_EPIC},
                                                                  {"LEG", api.GRADE_LEGEND}};
  // The mark may stand anywhere in the id, in capitals, and the first match in table order wins.
  // The result is a view of the API constant, not of the id.
  for (const auto& [mark, grade] : grades) {
    if (card_id.find(mark) != card_id.npos) return grade;
  }
  return {};
}

RefPtr<Sprite> CreateBattleHeroCard(const MsgHero* hero, Point at, Coords coords, float scale) {
  if (!hero) return nullptr;
  const int grade = GetHeroGradeNo(hero->grade);
  auto frame = GetAniFile(AniFile::CardCommon)->CreateSprite(kBattleFrame + grade);
  if (!frame) return nullptr;
  constexpr engine::Vec2 kFoot{0.5f, 0};
  frame->SetAnchor(kFoot);
  frame->SetPosition(ToEngine(at, coords));
  frame->SetScale(scale);
  AddPortrait(*frame, FaceOf(*hero), kFoot, {});
  // With y down, negative values lie above the origin, so the stars begin 125 up and run downwards
  // from there.
  AddStars(*frame, grade, {39, -125}, 1);
  // An unknown unit leaves the card without a kind mark but is no failure.
  if (const MsgUnit* unit = GetUnitData(hero->unit_id)) {
    SpriteAddSprite(frame.get(), GetAniFile(AniFile::WindowCommon), UnitKindFrame(unit->type_unit),
                    {-37, -102}, {.z = 1, .scale = 1.2f});
  }
  return frame;
}
