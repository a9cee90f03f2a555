/*
 * Checks the pictures and captions that cards, reward icons, price icons and unit icons put on
 * screen. A test builds a sprite, hangs it on the fixture's page node and asks the scripted player
 * which picture names and texts it finds. The page is emptied between sprites, since the searches
 * run over what is on screen and would count leftovers too. Pictures that the pack lacks are first
 * copied into the writable directory and then looked up by texture name, in engine coordinates,
 * whose y axis runs upwards, unlike the player's.
 */
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Widgets/HeroCard.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/SvImageFinder.h"
#include "Fx/NodeTree.h"
#include "Hero/HeroBigCard.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

constexpr char kSmallStar[] = "Card_Common:8:0";
constexpr char kLargeStar[] = "Big_Card_Eft:0:30";

class CardsAndIconsTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // The scene holds the reference; page is a plain pointer, good for as long as the node stays
    // in the scene.
    page = scene().AddChild(engine::MakeRef<engine::Node>());
    hero.grade = "LEGEND";
    hero.has_P = hero.has_I = hero.has_L = true;
  }

  // Alone on the page.
  void Show(const engine::RefPtr<engine::Sprite>& sprite) {
    // Clearing comes first even for a null sprite, so a factory that made nothing leaves an empty
    // page, which the price test relies on.
    page->RemoveAllChildren();
    if (sprite) page->AddChild(sprite)->SetPosition(ToEngine(ScreenCenter()));
  }
  size_t Count(std::string_view name) const { return player.FindAll(name).size(); }
  // Finds gauges by size, as they are looked for without a picture name. It walks the whole scene,
  // not just the page, and wants an exact match, so the size asked for must be one that no other
  // node has.
  int CountOfSize(Size size) {
    int count = 0;
    ForEachInTree(
        scene(), [&](engine::Node& node) { count += node.GetContentSize() == ToEngineSize(size); });
    return count;
  }

  // Gives the phone a picture that the pack lacks.
  void InstallCopy(std::string_view of, const std::string& as) {
    using engine::FileSystem;
    // The picture to copy must exist, because value() throws on an empty result. A failed ASSERT
    // leaves this helper but not the test, which then goes on without the copy.
    ASSERT_TRUE(FileSystem::WriteAtomically(FileSystem::GetWritablePath() + as,
                                            FileSystem::Read(of).value()));
    // Comes after the write, so that the next search for a path starts afresh with the copy in
    // place.
    SvPathGetter::Get()->ResetPaths();
  }
  // The player knows only the pack's pictures by name. In engine coordinates.
  std::optional<engine::Rect> BoundsOfCopy(std::string_view name) {
    std::optional<engine::Rect> bounds;
    ForEachInTree(*page, [&](engine::Node& node) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
      // A plain node fails the cast, and a sprite may have no texture. The end of the name is
      // compared because a directory may stand before it. With several matches the last one
      // visited wins, and with none the result stays empty.
      if (sprite && sprite->GetTexture() && sprite->GetTexture()->GetName().ends_with(name)) {
        bounds = sprite->GetWorldBounds();
      }
    });
    return bounds;
  }

  engine::Node* page = nullptr;
  MsgHero hero = standins::MakeHero("ALDRIC", 24);
};

TEST(CardIdTest, TheFirstGradeMarkInGradeOrderCounts) {
  EXPECT_EQ(GetGradeFromCardId("HC_LEG_012"), "LEGEND");
  // This id holds both RAR and NOR. NOR wins although it stands later in the id, because the
  // grades are tried in their own order.
  EXPECT_EQ(GetGradeFromCardId("RAR_NORA"), "NORMAL");
  EXPECT_EQ(GetGradeFromCardId("ALDRIC"), "");
}

TEST_F(CardsAndIconsTest, AFaceShowsGradeMarksAndLevel) {
  Show(CreateHeroCard_face(&hero, {.show_level = true}));
  // The LEGEND grade gives five marks; the level text comes from the 24 given to the fixture's
  // hero.
  EXPECT_EQ(Count(kSmallStar), 5u);
  EXPECT_TRUE(player.Sees("Card_Common:16:2") && player.Sees("Lv.24"));

  // An unknown card and grade still give a usable face: one mark and the not-found picture. No
  // level shows, as show_level is left at its default.
  Show(CreateHeroCard_face({.card_id = "NOBODY", .grade = "ODD"}));
  EXPECT_EQ(Count(kSmallStar), 1u);
  EXPECT_TRUE(player.Sees(kNotFoundImage));
  EXPECT_FALSE(player.Sees("Lv."));

  // The null has a type so that it stands for a hero in these overloaded calls. A missing hero or
  // an empty frame name gives a null result, not an empty sprite.
  const MsgHero* nobody = nullptr;
  EXPECT_FALSE(CreateHeroCard_face(page, nobody, {}) || CreateBattleHeroCard(nobody, {}) ||
               CreateHeroCard_SeasonFrame(""));
}

TEST_F(CardsAndIconsTest, TheLargeCardShowsItsDetailsUntilATap) {
  constexpr Size kQuarterGauge{115, 16};
  // 50 of 200 is a quarter, so the filled part is 115 wide where a full gauge would be about 460.
  // The values are set before the window opens, since it is given the hero at that moment.
  hero.exp = 50;
  hero.exp_max = 200;
  hero.time_bonus.event_name = "Harvest";
  Open<HeroBigCard>(&scene(), hero, 10);
  player.Screenshot("card-large");
  EXPECT_EQ(Count(kLargeStar), 5u);
  EXPECT_EQ(CountOfSize(kQuarterGauge), 1);
  EXPECT_TRUE(player.Sees("Time bonus"));
  player.TapAt({360, 640});
  EXPECT_EQ(open_windows(), 0);

  Show(CreateHeroCard(hero, {.stars = false}));
  EXPECT_EQ(Count(kLargeStar), 0u);
  // The stars option counts only while details are shown. With details off, the five stars appear
  // although stars is false, and the gauge goes away with the details.
  Show(CreateHeroCard(hero, {.details = false, .stars = false}));
  EXPECT_EQ(Count(kLargeStar), 5u);
  EXPECT_EQ(CountOfSize(kQuarterGauge), 0);
}

TEST_F(CardsAndIconsTest, ACardWithoutLargeArtIsFilledWithItsBattleArt) {
  constexpr char kBattleArt[] = "HERO_Battle/BATTLE_NEWCOMER.jpg";
  InstallCopy("HERO_Battle/BATTLE_ALDRIC.jpg", kBattleArt);
  hero = standins::MakeHero("ALDRIC", 1);
  // With the three flags off and a battle picture as the one file installed for this card id, the
  // card must stretch that picture over its full size. The id is changed after MakeHero, so the
  // rest of the record stays that of a known hero.
  hero.has_P = hero.has_I = hero.has_L = false;
  hero.card_id = "NEWCOMER";
  Show(CreateHeroCard(hero));
  const auto art = BoundsOfCopy(kBattleArt);
  ASSERT_TRUE(art);
  EXPECT_NEAR(art->width, kHeroCardSize.width, 2);
  EXPECT_NEAR(art->height, kHeroCardSize.height, 2);
}

TEST_F(CardsAndIconsTest, ASeasonFrameLiesOnTheMiddleOfItsFace) {
  constexpr char kLaurel[] = "Season/LAUREL.png";
  InstallCopy("Item/FAME.png", kLaurel);
  // Compares two kinds of bounds: the player's run down from the top of the screen, the copy's run
  // up from the bottom, hence the flip by ScreenHeight(). The 70 is half of a face 140 wide and
  // high. A failed ASSERT here leaves just the lambda.
  const auto expect_centred = [&](std::string_view face_frame) {
    const auto face = player.Find(face_frame);
    const auto laurel = BoundsOfCopy(kLaurel);
    ASSERT_TRUE(face && laurel) << face_frame;
    EXPECT_NEAR(laurel->Center().x, face->bounds.x + 70, 1);
    EXPECT_NEAR(ScreenHeight() - laurel->Center().y, face->bounds.y + 70, 1);
  };
  const auto face = CreateHeroCard_face(&hero);
  CreateHeroCard_SeasonFrame(face.get(), "LAUREL");
  Show(face);
  expect_centred("Card_Common:2:4");

  // As a reward in the tutorial, it is tried on the lord's own face.
  Show(nullptr);
  // RAR in the id makes the lord's grade RARE, which has the frame 2:1, where the LEGEND hero
  // above had 2:4. The id must be set before the reward icon is made, as the face is drawn from it
  // then.
  Game().lord().card_id = "HC_RAR_001";
  CreateRewardIcon2(page, {.kind = "SEASON_FRAME", .id = "LAUREL"}, {200, 400});
  expect_centred("Card_Common:2:1");
}

TEST_F(CardsAndIconsTest, UnitsHaveTheIconOfTheirKind) {
  EXPECT_EQ(SvImageFinder::GetUnitIcon_Number("icon_Archer"), 9);
  EXPECT_EQ(SvImageFinder::GetUnitIcon_Number("icon_High_Necromancer"), 53);
  // An unknown kind gives 0 and is no error, whereas an unknown unit id below gives no icon at
  // all.
  EXPECT_EQ(SvImageFinder::GetUnitIcon_Number("no kind"), 0);
  Show(CreateUnitIcon(GetUnitData("RANGER")));
  EXPECT_TRUE(player.Sees("Icons_Unit:0:10") && player.Sees("Icons_Unit:1:1"));
  EXPECT_FALSE(CreateUnitIcon_Battle("NO_SUCH_UNIT"));
}

TEST_F(CardsAndIconsTest, PricesHaveALargeAndASmallIcon) {
  // A null name in the table means that no icon is made. ITEM and LEGION_SEAL take their large
  // picture from the cost id, while the small ITEM icon is a fixed picture whatever the id.
  const struct {
    const char *kind, *large, *small;
  } cases[] = {{"ITEM", "Item/EXP_TOME.png", "Item/SOUL_S.png"},
               {"GOLD", "Window_Common:45:0", "Item/GOLD_S.png"},
               {"RUNE", "Window_Common:45:2", "Window_Common:76:8"},
               {"LEGION_SEAL", "Item/EXP_TOME.png", nullptr},
               {"CASH", nullptr, nullptr}};
  for (const auto& [kind, large, small] : cases) {
    MsgCost cost;
    cost.type_cost = kind;
    // Set for all kinds, so the GOLD and RUNE rows also show that an id does not change their
    // picture.
    cost.cost_id = "EXP_TOME";
    Show(CreateCostIcon(cost));
    EXPECT_TRUE(large ? player.Sees(large) : page->GetChildren().empty()) << kind;
    Show(CreateCostSmallIcon(cost));
    EXPECT_TRUE(small ? player.Sees(small) : page->GetChildren().empty()) << kind;
  }
}

TEST_F(CardsAndIconsTest, ARewardsPictureIsCentredAtTheSizeAskedFor) {
  // The rows sit on the edges of the choice: 6999 runes keep the ordinary picture and 7000 get the
  // big one. Without a picture of its own, a HERO_BOX falls back to that of its kind, but an EQUIP
  // to the not-found image.
  const std::pair<RewardLook, const char*> cases[] = {
      {{.kind = "RUNE", .count = 6999}, "Window_Common:45:2"},
      {{.kind = "RUNE", .count = 7000}, "Item/BIGRUNE.png"},
      {{.kind = "MEDAL_RAID"}, "reward_popup:1:13"},
      {{.kind = "HERO_BOX", .id = "NO_PICTURE"}, "Item/HERO_BOX.png"},
      {{.kind = "EQUIP", .id = "NO_PICTURE", .grade = "EPIC"}, kNotFoundImage},
      {{.kind = "CARD", .id = "ALDRIC", .grade = "RARE"}, "Card_Common:2:1"},
      {{.kind = "FAME"}, "Item/FAME.png"}};
  for (const auto& [reward, name] : cases) {
    const RewardPicture picture = CreateRewardSpr(reward, 60);
    Show(picture.sprite);
    // Replaces the position given by Show. The picture's offset is needed to bring its middle onto
    // the point, and it is added before ToEngine because it is in screen coordinates.
    picture.sprite->SetPosition(ToEngine(ScreenCenter() + Point(picture.offset, picture.offset)));
    const auto seen = player.Find(name);
    ASSERT_TRUE(seen) << name;
    EXPECT_NEAR(seen->bounds.width, 60, 1) << name;
    EXPECT_NEAR(seen->bounds.Center().x, kScreenCenterX, 1) << name;
  }
}

TEST_F(CardsAndIconsTest, TheFirstRewardOfAKindIsFoundAndNamed) {
  using standins::MakeReward;
  const std::vector rewards = {MakeReward("FOOD", 7), MakeReward("GOLD", 50),
                               MakeReward("GOLD", 9)};
  EXPECT_EQ(GetReward(rewards, "RUNE"), nullptr);
  // The result points into the vector itself and is the earlier of the two GOLD entries, so it is
  // good only while the vector lives unchanged. A kind that is absent gives null.
  ASSERT_EQ(GetReward(rewards, "GOLD"), &rewards[1]);
  page->SetPosition(ToEngine(ScreenCenter()));
  CreateRewardInfoText(page, rewards[1], {}, palette::kWhite, 200);
  EXPECT_TRUE(player.SeesExactly("Gold x 50"));
}

TEST_F(CardsAndIconsTest, TheSimpleIconOfSomeKindsIsNothing) {
  EXPECT_FALSE(CreateRewardIcon(page, "NONE", "", {}));
  // A true result does not promise a picture: EQUIP is accepted here, yet the page is still empty
  // at the end, and the sprite variant gives null for the same kind.
  EXPECT_TRUE(CreateRewardIcon(page, "EQUIP", "SWORD", {}));
  EXPECT_FALSE(CreateRewardIcon_Spr(page, "EQUIP", "SWORD", {}));
  EXPECT_TRUE(page->GetChildren().empty());
}

TEST_F(CardsAndIconsTest, BothFullLayoutsCaptionEveryKind) {
  // Captions differ by kind: an ITEM gets "x3", MORALE gets "+2", and PRISONER_BOX ignores the
  // name it is given.
  const std::pair<RewardLook, const char*> cases[] = {
      {{.kind = "EQUIP", .grade = "EPIC", .name = "Oathkeeper", .special = true}, "Oathkeeper"},
      {{.kind = "ITEM", .id = "EXP_TOME", .name = "Tome", .count = 3}, "Tome x3"},
      {{.kind = "CARD", .id = "BRENNA", .grade = "EPIC", .name = "Brenna"}, "Brenna"},
      {{.kind = "PRISONER", .id = "CORVIN", .grade = "RARE", .name = "Corvin"}, "Corvin"},
      {{.kind = "PRISONER_BOX", .name = "Unused"}, "Prisoner Box"},
      {{.kind = "MORALE", .name = "Morale", .count = 2}, "Morale +2"}};
  // The two layouts stand side by side at x 90 and 450, in rows 160 apart. Nothing is cleared
  // between rows, so a caption must be found exactly twice, once in either column.
  int y = 90;
  for (const auto& [reward, caption] : cases) {
    CreateRewardIcon(page, reward, {90, y}, {.text_size = 25});
    CreateRewardIcon2(page, reward, {450, y}, {.text_size = 25});
    EXPECT_EQ(Count(caption), 2u) << caption;
    y += 160;
  }
  // From here on the sprites serve the screenshot and have no expectations of their own.
  page->AddChild(CreateHeroCard_face(&hero, {.show_level = true}))->SetPosition(30, 240);
  page->AddChild(CreateBattleHeroCard(&hero, {270, 1175}));
  page->AddChild(CreateUnitIcon(GetUnitData("KNIGHT")))->SetPosition(440, 170);
  page->AddChild(CreateEquipIcon({.level = 12, .grade = "LEGEND"}))->SetPosition(600, 170);
  player.Screenshot("reward-icons");
}

}  // namespace
