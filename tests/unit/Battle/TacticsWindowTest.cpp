/*
 * Plays the window that leads from an enemy to a battle: tactics, party picker, request, and then
 * the battle scene or a result. A test fills in an enemy record, opens a window of one kind
 * through Show, taps its way through, and compares the request that the server received and the
 * outcome that the window reported. Client and server hold separate copies of the account, so a
 * test that changes morale, runes or opponents has to decide which side it changes, and often
 * needs both. Where several windows are opened in one test, finished_ is reset before each new
 * one.
 */
#include <gmock/gmock.h>

#include "Battle/TacticsWindow.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroPartyRules.h"
#include "engine/core/Director.h"
#include "messages/ArenaMessages.h"
#include "messages/ItemMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/WorldMap.h"
#include "support/BattleStage.h"

namespace {

using standins::Account;
using testing::ElementsAre;

constexpr int kZ = 6;

// The prefix keeps an enemy's id apart from the card id that it was made from. The hp is also the
// maximum, so 0 makes a hero who has fallen, and the fixed level is what the tests search for as
// "Lv.20".
MsgHero Enemy(std::string_view card_id, int hp = 500) {
  MsgHero hero = standins::MakeHero(card_id, 20);
  hero.id = std::string("enemy-") + std::string(card_id);
  hero.hp_64 = hero.hp_max_64 = hp;
  return hero;
}

MsgLegionScoutResponse Scout() {
  MsgLegionScoutResponse scout;
  scout.name = "Morvane";
  scout.family_name = "Ashen Crows";
  scout.level = 22;
  scout.wall_level = 4;
  scout.trap_level = 2;
  scout.heroes = {Enemy("KAEL"), Enemy("QUILL"), Enemy("LIORA")};
  // Runs parallel to heroes: KAEL stands in slot 3, QUILL in 0 and LIORA in 1.
  scout.slot_ids = {3, 0, 1};
  return scout;
}

// The server fights only the opponents that it knows: those of the field and the cave that the
// windows attack are put in place, on a boss's floor of the cave.
void PlaceOpponents(Account& account) {
  MsgDevan raiders;
  raiders.name = "Brigands";
  raiders.level = 12;
  raiders.heroes = {standins::MakeHero("KAEL", 12)};
  auto& halls = account.State<standins::DungeonHalls>();
  halls.SetFloor("CAVE", 3);
  MsgDungeon& cave = halls.Dungeon("CAVE");
  cave.devan_invader = raiders;
  // The cave's copy needs the dungeon's id in place of a field id. Field and cave hold separate
  // copies of the raiders, so the id given to one does not reach the other.
  cave.devan_invader.field_id = "CAVE";
  cave.is_set.devan_invader = true;
  auto& lands = account.State<standins::WorldLands>();
  MsgField* field = lands.FindField("field-7");
  // Adds the field to the first land if the account has none by that id; this needs at least one
  // land.
  if (field == nullptr) field = &lands.lands.front().fields.emplace_back();
  // The id goes into raiders before the next line copies them into both places, so boss and
  // invader carry it as well.
  field->field_id = raiders.field_id = "field-7";
  field->field_boss = field->devan_invader = raiders;
  field->is_set.devan_invader = true;
}

// The place id of an invader on the new world's map, with the morale to fight it.
std::string AnInvader(Account& account) {
  // Raised on the account passed in, that is on the server's side, or the attack could be refused
  // for want of morale.
  account.lord.morale = account.lord.morale_max = 10;
  for (int x = 2; x < 126; ++x) {
    for (int y = 2; y < 126; ++y) {
      // A square that the server refuses to describe is skipped, and the search goes on with the
      // next one.
      try {
        const MsgWorldMapObject object = standins::NewWorldObjectAt(account, x, y);
        if (object.type_object == "INVADER") return object.place_id;
      } catch (const standins::Refusal&) {
      }
    }
  }
  // No invader on the map gives an empty id.
  return {};
}

// The label of the running scene that reads `text`, or none.
const SvLabelTTF* LabelReading(const engine::Node& node, std::string_view text) {
  // Searches depth first, the node itself before its children, and compares the whole text. The
  // first match wins.
  const auto* label = dynamic_cast<const SvLabelTTF*>(&node);
  if (label && label->GetText() == text) return label;
  for (const auto& child : node.GetChildren()) {
    if (const SvLabelTTF* found = LabelReading(*child, text)) return found;
  }
  return nullptr;
}

// Runs one window at a time and records how it ends. window_ points at the latest window, while
// finished_ and outcome_ are written by its frame callback.
class TacticsWindowTest : public support::BattleStage {
 protected:
  TacticsWindow& Show(std::function<std::unique_ptr<TacticsWindow>()> make) {
    // A shared pointer, because the callback is stored as a copyable function and a unique pointer
    // could not be captured in one.
    auto window = std::shared_ptr<TacticsWindow>(make());
    window_ = window.get();
    // ProcLogic is called on each frame until it returns true, and never again after that. The
    // flag done belongs to this one callback: a test that resets finished_ for its next window
    // must not start the old window again. The callback also keeps the window alive, so window_
    // can still be read after the window has finished.
    EveryFrame([this, window, done = false]() mutable {
      if (done || !window->ProcLogic(&outcome_)) return;
      done = true;
      finished_ = true;
    });
    player.Settle();
    return *window;
  }
  // From the tactics to the party picker's recommended party, and on.
  void AttackWithTheRecommendedParty(std::string_view screenshot = {}) {
    // The first Attack belongs to the tactics window and the second to the party picker; "Auto"
    // shows that the picker has come up in between.
    player.Tap("Attack");
    player.WaitFor("Auto");
    if (!screenshot.empty()) player.Screenshot(screenshot);
    player.Tap("Attack");
  }
  void WaitForTheBattleScene() {
    player.WaitUntil("the battle scene", [] { return Scenes().current_kind() == SCENE_BATTLE; });
  }

  TacticsWindow* window_ = nullptr;
  TacticsOutcome outcome_ = TacticsOutcome::Closed;
  bool finished_ = false;
};

TEST_F(TacticsWindowTest, ALordOfTheEnemyLegionIsAttackedWithAPartyLinedUpAgainstHim) {
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 1,
                                           true, kZ);
  });
  EXPECT_TRUE(player.Sees("Lv.22  Morvane") && player.Sees("Ashen Crows"));
  EXPECT_TRUE(player.Sees("Wall Lv.4") && player.Sees("Trap Lv.2"));
  player.Screenshot("battle-tactics");
  // A touch on the last of the enemies shows him large, and the list stays as it was.
  const std::string first = player.Find("Lv.20 ")->text;
  const auto faces = player.FindAll("Lv.20");
  ASSERT_EQ(faces.size(), 3u);
  const auto last = std::ranges::max(faces, {}, [](const auto& face) { return face.bounds.y; });
  player.TapAt(last.bounds.Center());
  // The old label has gone and another of the same form has come, while the list still has its
  // three faces.
  EXPECT_FALSE(player.SeesExactly(first));
  EXPECT_TRUE(player.Sees("Lv.20 "));
  EXPECT_EQ(player.FindAll("Lv.20").size(), 3u);
  AttackWithTheRecommendedParty("battle-party");
  const auto& request = server.Last<MsgLegionBattleRequest>();
  EXPECT_EQ(request.target_lord_id, "lord-skarn");
  // The two lists are read in parallel, so they must have the same length, with the slots in
  // rising order.
  ASSERT_EQ(request.hero_ids.size(), request.slot_ids.size());
  EXPECT_EQ(request.hero_ids.size(), 5u);
  EXPECT_TRUE(std::ranges::is_sorted(request.slot_ids));
  WaitForTheBattleScene();
}

TEST_F(TacticsWindowTest, AnUnscoutedPracticeShowsNoTacticsAndHidesWhatIsUnknown) {
  // The same scouting record as in the test before, but the window is told that it was not
  // scouted: the levels that the record holds must not be shown.
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 0,
                                           false, kZ);
  });
  EXPECT_TRUE(player.Sees("A practice battle"));
  EXPECT_FALSE(player.Sees("Buy"));
  EXPECT_TRUE(player.Sees("Wall ?") && player.Sees("Trap ?") && player.Sees("Troops ?"));
  player.Screenshot("battle-tactics-practice");
  player.PressBack();
  player.WaitUntil("the window to close", [&] { return finished_; });
  EXPECT_EQ(outcome_, TacticsOutcome::Closed);
  // Leaving by Back must not have sent an attack on the way.
  EXPECT_EQ(server.Count<MsgLegionBattleRequest>(), 0);
}

// A tactic that costs nothing reads as free and has nothing to buy; a priced one shows its runes
// and its Buy.
TEST_F(TacticsWindowTest, AFreeTacticOffersNothingToBuy) {
  const auto& tactics = Game().setting().pvp_tactics;
  // Both entries are indexed below, so a shorter list has to stop the test here.
  ASSERT_GE(tactics.size(), 2u);
  ASSERT_EQ(tactics[0].need_rune, 0);
  const std::string priced = std::to_string(tactics[1].need_rune) + " Runes";
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 1,
                                           true, kZ);
  });
  EXPECT_TRUE(player.SeesExactly("Free"));
  EXPECT_FALSE(player.Sees("0 Runes"));
  EXPECT_FALSE(player.Sees("Buy"));
  // Selecting only changes the window's state; the labels are compared after it has settled.
  window_->SelectTactics(1);
  player.Settle();
  EXPECT_TRUE(player.SeesExactly(priced));
  // The description and the effect are fitted into their boxes of 380 x 80 and 380 x 50.
  const engine::Node& shown = *engine::Director::Get().GetRunningScene();
  const SvLabelTTF* desc = LabelReading(shown, tactics[1].desc);
  const SvLabelTTF* effect = LabelReading(shown, tactics[1].effect);
  // Stops before the pointers are used if either text was not found.
  ASSERT_TRUE(desc && effect);
  EXPECT_EQ(desc->fitted_box(), Size(380, 80));
  EXPECT_EQ(effect->fitted_box(), Size(380, 50));
  player.Tap("Buy");
  EXPECT_TRUE(player.Sees("Cancel")) << "the booster's question";
}

TEST_F(TacticsWindowTest, ABoosterIsBoughtUpToTheLastRune) {
  const int price = Game().setting().pvp_tactics[1].need_rune;
  ASSERT_GT(price, 0);
  // The price is set on both sides: the window checks the client's runes, and the purchase is
  // charged to the server's account.
  Game().lord().rune = price;
  server.Edit([&](Account& account) { account.lord.rune = price; });
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 1,
                                           true, kZ);
  });
  window_->SelectTactics(1);
  player.Tap("Buy");
  // Two buttons read Buy now, one in the window and one in the question over it. The one next to
  // Cancel is the question's.
  player.TapBeside("Buy", "Cancel");
  EXPECT_EQ(server.Count<MsgItemBuytacticRequest>(), 1);
  player.Settle();
  EXPECT_EQ(Game().lord().rune, 0);

  // One rune short: the shop is offered for that one rune, not for the price.
  Game().lord().rune = price - 1;
  player.Tap("Buy");
  player.TapBeside("Buy", "Cancel");
  EXPECT_EQ(server.Count<MsgItemBuytacticRequest>(), 1);
  EXPECT_TRUE(player.Sees("You need 1 more runes."));
  player.Screenshot("battle-tactics-rune-shortage");
}

TEST_F(TacticsWindowTest, AWorldMapTargetKeepsOnlyTheHeroesWhoCanFight) {
  MsgWorldmapInvaderdetailResponse detail;
  detail.name = "Gravewing";
  detail.level = 30;
  MsgHero fallen = Enemy("KAEL", 0);
  MsgHero dying = Enemy("QUILL");
  // Alive by his hp of 500 but in agony, so he is left out of the fight by his status alone.
  dying.status_hero = "AGONY";
  detail.heroes = {fallen, dying, Enemy("LIORA", 700)};
  std::string invader;
  // The server accepts only an invader that stands on its own map, so the id is looked up there
  // before the target is built.
  server.Edit([&](Account& account) { invader = AnInvader(account); });
  const TargetApi target(detail, "event-1", invader);
  // The total still counts the hero in agony: 0 + 500 + 700. Who can fight is decided separately.
  EXPECT_EQ(target.total_hp, 1200);

  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_NEWWORLD_INVADER, target, 0, kZ);
  });
  EXPECT_TRUE(player.Sees("700"));
  AttackWithTheRecommendedParty();
  const auto& request = server.Last<MsgWorldmapInvaderattackRequest>();
  EXPECT_EQ(request.event_id, "event-1");
  EXPECT_EQ(request.invader_id, invader);
  // This battle is pushed on top of the stage instead of replacing it. The window therefore
  // survives, and it reports its outcome only once the battle has been left.
  player.WaitUntil("the pushed battle", [] { return !Scenes().IsRunningScene(); });
  Scenes().SceneBack();
  player.WaitUntil("the window to finish", [&] { return finished_; });
  EXPECT_EQ(outcome_, TacticsOutcome::PushedBack);
}

TEST_F(TacticsWindowTest, AMarchOnlyHandsThePartyBack) {
  MsgWorldmapInvaderdetailResponse detail;
  detail.heroes = {Enemy("KAEL")};
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_NEWWORLD,
                                           TargetApi(detail, "", ""), 0, kZ);
  });
  AttackWithTheRecommendedParty();
  player.WaitUntil("the window to finish", [&] { return finished_; });
  // With this kind the window ends as soon as the party is picked. Its caller reads the party from
  // the picker, and no battle request goes out.
  EXPECT_EQ(outcome_, TacticsOutcome::PartyChosen);
  EXPECT_NE(window_->party_picker()->GetSelectedHero(0), nullptr);
  EXPECT_EQ(server.Count("legion.battle") + server.Count("worldmap.invaderattack"), 0);
}

// The kinds that open the party picker at once; leaving it leaves the window.
TEST_F(TacticsWindowTest, ARaidAWorldBossAndAFortressGoStraightToTheParty) {
  LegionEliteApi elite;
  elite.name = "Iron Host";
  elite.heroes = {Enemy("KAEL")};
  MsgWorldBoss boss;
  boss.boss_id = "boss-argoth";  // The development server's boss, and its part.
  boss.parts.emplace_back().part_id = "HEAD";
  boss.parts.back().heroes = {Enemy("DAGNA", 90000)};
  MsgLegion legion;
  legion.name = "Ashen Crows";
  MsgLegionFortressResponse fortress;
  fortress.heroes = {Enemy("KAEL")};

  // Functions rather than windows, so that each window is created only when its turn comes, after
  // the one before has finished.
  const std::vector<std::function<std::unique_ptr<TacticsWindow>()>> kinds = {
      [&] { return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_RAID, elite, 1, kZ); },
      [&] {
        return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_WORLD_BOSS, boss, 0, kZ);
      },
      [&] {
        auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_FORTRESS, true, kZ);
        // A fortress window is created without an enemy and gets one here, before its first frame.
        window->SetTarget(legion, fortress);
        return window;
      }};
  for (const auto& make : kinds) {
    // Without the reset, the wait below would pass on the result of the window before.
    finished_ = false;
    Show(make);
    EXPECT_FALSE(player.Sees("Battle Tactics"));
    EXPECT_TRUE(player.Sees("Auto"));
    player.PressBack();
    player.WaitUntil("the window to finish", [&] { return finished_; });
    EXPECT_EQ(outcome_, TacticsOutcome::Closed);
  }
  EXPECT_EQ(server.Count("legion.raid") + server.Count("worldboss.battle") +
                server.Count("legion.fortressbattle"),
            0);
}

TEST_F(TacticsWindowTest, TheWorldBossIsFoughtWithTheRaidTacticAndItsBattleIsPushed) {
  MsgWorldBoss boss;
  boss.boss_id = "boss-argoth";  // The development server's boss, and its part.
  boss.parts.emplace_back().part_id = "HEAD";
  boss.parts.back().heroes = {Enemy("DAGNA", 90000)};
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_WORLD_BOSS, boss, 0, kZ);
  });
  // One tap is enough here: the window opens on the party picker, so this is already the picker's
  // Attack.
  player.Tap("Attack");
  const auto& request = server.Last<MsgWorldbossBattleRequest>();
  EXPECT_EQ(request.boss_id, "boss-argoth");
  EXPECT_EQ(request.part_id, "HEAD");
  // No tactic was chosen on the way, so the first of the raid list is sent.
  EXPECT_EQ(request.type_tactic, Game().setting().raid_tactics[0].type_tactic);
  player.WaitUntil("the battlefield", [this] { return IsFighting(); });
  ChooseTopSpeed();
  PlayToResult();
  // The result is on screen, but the window waits until the battle has been left.
  EXPECT_FALSE(finished_);
  LeaveBattle();
  player.WaitUntil("the window to finish", [&] { return finished_; });
  EXPECT_EQ(outcome_, TacticsOutcome::PushedBack);
}

TEST_F(TacticsWindowTest, ARefusedBattleClosesTheWindow) {
  // Set before the window opens; the refusal answers the one request that the attack sends.
  server.Break("arena.battle", standins::Fault::Refuse("The arena is closed."));
  MsgLegionMember member;
  member.name = "Morvane";
  Show([&] {
    auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_ARENA, true, kZ);
    window->SetTarget(member, {Enemy("KAEL")});
    return window;
  });
  EXPECT_FALSE(player.Sees("Wall"));
  AttackWithTheRecommendedParty();
  player.WaitUntil("the window to finish", [&] { return finished_; });
  // A refusal reports the same outcome as leaving by Back, and not a lost battle.
  EXPECT_EQ(outcome_, TacticsOutcome::Closed);
}

// Out of sight behind the picker, the window waits for as long as the battle's answer takes, and a
// failed transfer leads back to the title.
TEST_F(TacticsWindowTest, ABattleIsAwaitedOutOfSightAndItsFailureLeadsToTheTitle) {
  // Morale for both attacks.
  server.Edit([](Account& account) { account.lord.morale = account.lord.morale_max = 10; });
  // Opened twice: once for an answer that comes late and once for one that fails.
  const auto show = [&] {
    Show([&] {
      return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 1,
                                             true, kZ);
    });
  };
  show();
  server.Break("legion.battle", standins::Fault::Stall());
  AttackWithTheRecommendedParty();
  // Waits until the request is held by the server, so that the frames below really pass without an
  // answer.
  player.WaitForThread("the stall", [this] { return server.IsStalling(); });
  player.WaitFrames(120);
  // 120 frames without an answer must neither finish the window nor bring it back into view.
  EXPECT_FALSE(finished_);
  EXPECT_FALSE(window_->IsInView());
  server.Release();
  WaitForTheBattleScene();

  // The battle has replaced the stage, which has to come back before another window can be opened
  // on it.
  ReturnToStage();
  finished_ = false;
  show();
  server.Break("legion.battle", standins::Fault::Fail());
  AttackWithTheRecommendedParty();
  // The first battle has left the party short of troops.
  player.WaitFor("Attack anyway?");
  player.Tap("OK");
  player.WaitFor("Returning to the title screen.");
  // The way to the title goes past the window: it never reports an outcome for a failed transfer.
  EXPECT_FALSE(finished_);
}

}  // namespace

namespace {

// The kinds not played above, each from its window to its request and into its battle, which
// is always the one of the reply, never the battle that came before.
TEST_F(TacticsWindowTest, EveryOtherKindSendsItsRequestAndEntersItsBattle) {
  // The first three heroes of the account form the party for both camps.
  std::vector<std::string> party;
  for (const HeroModel& hero : Game().heroes()) {
    if (party.size() < 3) party.push_back(hero.id);
  }
  const auto camp_at = [&](std::string area) {
    MsgParty camp;
    camp.area_name = std::move(area);
    camp.hero_ids = party;
    return camp;
  };
  // Brings server and client into the same starting position. Kinds that replace the scene end
  // with a restart, so this is run again after each of them.
  const auto deploy = [&] {
    server.Edit(PlaceOpponents);
    Game().realm.parties = {camp_at("FIELD-7"), camp_at("CAVE")};
    Game().InitLabyrinthHero("CAVE");
    // The cave remembers only the last of the three heroes, so it can be told afterwards whether a
    // battle replaced the remembered party.
    Game().SetLabyrinthHero("CAVE", party.back(), 4);
    // Leaves an old battle in place: a window that entered its battle without the reply's data
    // would still show this id.
    Game().InitBattleData("earlier");
    // Gives the field's invader a running time, which the first kind looks for as "Time left".
    Game().AddTask("INVADER", "FIELD-7", "", 90);
  };
  deploy();
  MsgDevan devan;
  devan.field_id = "field-7";
  devan.name = "Brigands";
  devan.level = 12;
  devan.hp = 300;
  devan.hp_max = 1200;
  devan.heroes = {Enemy("KAEL"), Enemy("QUILL", 0)};  // The second has fallen.
  MsgDevan dweller = devan;
  dweller.field_id = "CAVE";
  MsgDungeon boss_floor;
  boss_floor.is_boss_floor = true;
  const MsgDungeon floor;
  const PlaceData field{.id = "FIELD-7", .name = "Red Hills"};
  // The two places differ only in the floor they point to. PlaceData keeps a plain pointer, so
  // both floors have to outlive the windows.
  const PlaceData cave{.id = "CAVE", .name = "Cave", .is_dungeon = true, .dungeon = &boss_floor};
  const PlaceData cave_floor{.id = "CAVE", .name = "Cave", .is_dungeon = true, .dungeon = &floor};
  LegionEliteApi elite;
  elite.name = "Iron Host";
  elite.heroes = {Enemy("KAEL")};
  MsgLegion legion;
  legion.name = "Ashen Crows";
  MsgLegionFortressResponse fortress;
  fortress.heroes = {Enemy("KAEL")};
  // What a dungeon remembers of the party: the one sent from a floor, the old one from the boss.
  const auto remembered = [] {
    std::vector<std::string> ids;
    for (const LabyrinthSlot& slot : Game().GetLabyrinthHero("CAVE")) ids.push_back(slot.hero_id);
    return ids;
  };
  const auto on_land = [&](E_BATTLE_VIEW kind, const PlaceData& place, const MsgDevan& enemy) {
    // kind is a parameter of this helper and would be gone when the window is made, so it is
    // copied. place and enemy refer to objects of the test itself, which last through the loop,
    // and can be captured by reference.
    return [&, kind] { return std::make_unique<TacticsWindow>(&scene(), kind, place, enemy, kZ); };
  };

  // One way to a battle. method names the request to count, attack is the button that leads to the
  // picker, and shows is a text of the tactics window that comes before it. pushed tells whether
  // the battle comes on top of the stage or replaces it.
  struct Kind {
    const char* method;
    std::function<std::unique_ptr<TacticsWindow>()> make;
    const char* attack = "Attack";  // Null: the party picker comes at once.
    bool pushed = false;
    std::function<void()> check = [] {};
    const char* shows = "Battle Tactics";
  };
  // land.dungeonboss appears twice on purpose. On the boss's floor the cave still remembers its
  // one old hero afterwards; on an ordinary floor, where the button reads Battle, it remembers the
  // three who were sent.
  const Kind kinds[] = {
      {"land.invader", on_land(BATTLE_VIEW_FIELD_INVADER, field, devan), "Attack", false, [] {},
       "Time left"},
      {"land.boss", on_land(BATTLE_VIEW_FIELD_BOSS, field, devan), "Attack", false, [] {},
       "Red Hills Boss  Brigands"},
      {"land.dungeoninvader", on_land(BATTLE_VIEW_FIELD_INVADER, cave, dweller)},
      {"land.dungeonboss", on_land(BATTLE_VIEW_FIELD_BOSS, cave, dweller), "Attack", false,
       [&] { EXPECT_THAT(remembered(), ElementsAre(party.back())); }},
      {"land.dungeonboss", on_land(BATTLE_VIEW_FIELD_BOSS, cave_floor, dweller), "Battle", false,
       [&] { EXPECT_THAT(remembered(), testing::UnorderedElementsAreArray(party)); }},
      {"legion.raid",
       [&] { return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_RAID, elite, 2, kZ); },
       nullptr, false,
       [&] {
         // The 2 is the amount given to the raid window above.
         EXPECT_THAT(java.Calls(),
                     testing::Contains("trackEvent(BATTLEFIELD, MORALE_USE, RAID, 2)"));
       }},
      {"legion.fortressbattle",
       [&] {
         auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_FORTRESS, true, kZ);
         window->SetTarget(legion, fortress);
         return window;
       },
       nullptr},
      {"arena.battle",
       [&] {
         auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_ARENA, true, kZ);
         window->SetTarget(MsgLegionMember{}, {Enemy("KAEL")});
         return window;
       },
       "Attack", true},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.method);
    finished_ = false;
    // Requests add up over the whole test, and one method is used twice, so each kind is measured
    // against the count before it.
    const int sent = server.Count(kind.method);
    Show(kind.make);
    // The kinds without a button open the picker by themselves and never show the tactics.
    if (kind.attack) {
      EXPECT_TRUE(player.Sees(kind.shows));
      player.Tap(kind.attack);
    }
    player.WaitFor("Auto");
    EXPECT_EQ(player.FindAll("Lv.20").size(), 1u);  // The one enemy who can fight.
    player.Tap("Attack");
    player.WaitUntil("the request", [&] { return server.Count(kind.method) == sent + 1; });
    if (kind.pushed) {
      player.WaitUntil("the pushed battle", [] { return !Scenes().IsRunningScene(); });
      EXPECT_NE(Game().battle_data()->id, "earlier");
      Scenes().SceneBack();
      player.WaitUntil("the window to finish", [&] { return finished_; });
      EXPECT_EQ(outcome_, TacticsOutcome::PushedBack);
    } else {
      WaitForTheBattleScene();
      EXPECT_NE(Game().battle_data()->id, "earlier");
      // Has to come before the restart, which would wipe the remembered party that it reads.
      kind.check();
      Restart();
      SignIn();
      deploy();
    }
  }
  // The request carries the id as the enemy's record spells it, not the FIELD-7 of the place.
  EXPECT_EQ(server.Last<MsgLandInvaderRequest>().field_id, "field-7");
  EXPECT_THAT(server.Last<MsgLandBossRequest>().hero_ids, testing::SizeIs(3));
  EXPECT_EQ(server.Last<MsgLandDungeonbossRequest>().dungeon_id, "CAVE");
}

TEST_F(TacticsWindowTest, ARevengeTakesASupporterFirstAndSendsItApart) {
  Show([&] {
    auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_REVENGE, Scout(),
                                                  "lord-skarn", 1, true, kZ);
    // The request names the report that is avenged, so its id is given before the window starts.
    window->SetReportId("mail-report-1");
    return window;
  });
  // In a revenge the choice of a lent hero comes between the tactics and the party picker.
  player.Tap("Attack");
  player.TapHeroCard("Thorne");
  player.Tap("Select");
  player.WaitFor("Auto");
  // The lent hero goes into the place that the cursor stands on, in the place of a recommended one.
  const HeroModel* lent = Game().chosen_supporter();
  ASSERT_NE(lent, nullptr);
  ASSERT_EQ(lent->id, "lord-Thorne");  // A lent hero goes by his lord's id.
  // The strip of candidates, below the party, is scrolled to the lent hero's card.
  const std::string level = "Lv." + std::to_string(lent->level);
  // The picker's "Chosen" label serves as the anchor: the strip's height is measured from it
  // rather than fixed.
  const float strip = player.Find("Chosen")->bounds.Center().y + 40;
  std::optional<support::Seen> card;
  // Looks first and swipes only if nothing was found, at most 8 times. Party members can have the
  // same level, so a match counts only if it lies no more than 100 below the line of the strip and
  // ends left of 700.
  for (int swipe = 0; swipe < 8 && !card; ++swipe) {
    for (const support::Seen& seen : player.FindAll(level)) {
      if (seen.bounds.y > strip - 100 && seen.bounds.MaxX() < 700) card = seen;
    }
    if (!card) player.Drag({600, strip}, {200, strip}, 30);
  }
  ASSERT_TRUE(card) << "the lent hero's card";
  // The level is written under the card, outside its touch box: the tap lands on the card.
  player.TapAt({card->bounds.Center().x, card->bounds.y - 30});
  player.Tap("Attack");
  player.WaitUntil("the request", [&] { return server.Count("legion.revenge") == 1; });
  const auto& request = server.Last<MsgLegionRevengeRequest>();
  EXPECT_EQ(request.report_id, "mail-report-1");
  EXPECT_EQ(request.support_lord_id, "lord-Thorne");
  ASSERT_GE(request.support_slot_id, 0);
  // The lent hero travels in fields of his own. Neither his slot nor his id may turn up in the
  // ordinary lists, which hold the other four: 4 + 1 = 5.
  EXPECT_THAT(request.slot_ids, testing::Not(testing::Contains(request.support_slot_id)));
  EXPECT_THAT(request.hero_ids, testing::Not(testing::Contains("lord-Thorne")));
  EXPECT_EQ(request.hero_ids.size() + 1, 5u);
  WaitForTheBattleScene();
}

// A floor of a dungeon is fought at once with the party it remembers, and the window shows the
// result itself: from the player's side, whoever's replay was watched last.
TEST_F(TacticsWindowTest, AQuickAttackOnAFloorIsShownInTheWindow) {
  // The screen size is set before the restart, so the game comes up with it.
  phone.SetScreenSize({720, 1440});
  Restart();
  SignIn();
  std::vector<std::string> party;
  for (const HeroModel& hero : Game().heroes()) {
    if (party.size() < 2) party.push_back(hero.id);
  }
  MsgParty camp;
  camp.area_name = "CAVE";
  camp.hero_ids = party;
  Game().realm.parties = {camp};
  MsgDevan dweller;
  dweller.field_id = "CAVE";
  dweller.name = "Cave Troll";
  dweller.heroes = {Enemy("KAEL")};
  const MsgDungeon floor;
  const PlaceData cave{.id = "CAVE", .name = "Cave", .is_dungeon = true, .dungeon = &floor};
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_FIELD_BOSS, cave, dweller, kZ);
  });
  player.Screenshot("battle-tactics-floor-1440");

  // The changes build on each other. As things stand, Quick is refused for simple mode; once that
  // and the right to skip are granted, the next obstacle is that the cave remembers no party.
  const std::pair<std::function<void()>, const char*> kRefusals[] = {
      {[] {}, "simple mode"},
      {[] {
         SvClientUserDataManager::Get()->Change([](auto& data) { data.simple_mode = true; });
         for (MsgVip& vip : Game().config.vips) vip.can_land_skip = true;
       },
       "Deploy a party"},
  };
  for (const auto& [change, refusal] : kRefusals) {
    change();
    player.Tap("Quick");
    EXPECT_TRUE(player.Sees(refusal));
    player.Screenshot("battle-tactics-refused-1440");
    player.Tap("OK");
  }
  // Refusals are made by the client alone, without asking the server.
  EXPECT_EQ(server.Count<MsgLandDungeonbossRequest>(), 0);

  for (int slot = 0; slot < std::ssize(party); ++slot) {
    // Heroes 0 and 1 go into slots 2 and 3, numbers that differ from their positions in the list,
    // so a mix-up would show in the request.
    Game().SetLabyrinthHero("CAVE", party[slot], slot + 2);
  }
  server.Edit(PlaceOpponents);
  const MsgBattleReport report =
      standins::CannedReport(server.account(), standins::reports::kField);
  // Left over from a replay seen through the defender's eyes. The result must ignore it and still
  // be told from the attacker's side.
  Game().handover.replay_viewpoint = report.battle_party_defense.lord_name;
  player.Tap("Quick");
  player.WaitFor("Details");
  player.WaitFrames(80);
  player.Screenshot("battle-tactics-quick-result");
  const auto& request = server.Last<MsgLandDungeonbossRequest>();
  EXPECT_EQ(request.dungeon_id, "CAVE");
  EXPECT_EQ(request.hero_ids, party);
  EXPECT_THAT(request.slot_ids, ElementsAre(2, 3));
  player.Tap("Close");
  player.WaitUntil("the window to finish", [&] { return finished_; });
  // The expected outcome is read from the canned report, so the test holds whichever side wins in
  // it.
  EXPECT_EQ(outcome_, report.type_party_winner == "ATTACK" ? TacticsOutcome::QuickWon
                                                           : TacticsOutcome::QuickLost);
}

// Before the party is chosen: the peace shield, the troops of the camp, the morale.
TEST_F(TacticsWindowTest, AnAttackIsHeldBackUntilItCanBeFought) {
  phone.SetScreenSize({720, 1080});
  Restart();
  SignIn();
  Game().lord().is_peace_mode = true;
  // The shield still has an hour to run, so the attack would break it.
  Game().lord().shield_ends_at = WallTimeNow() + 3600;
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_PVP, Scout(), "lord-skarn", 1,
                                           true, kZ);
  });
  player.Tap("Attack");
  EXPECT_TRUE(player.Sees(Game().lord().name + ", your peace shield breaks"));
  player.Screenshot("battle-tactics-peace-1080");
  // Cancel returns to the tactics without opening the picker. The second attempt confirms with OK
  // and goes on.
  player.Tap("Cancel");
  EXPECT_FALSE(player.Sees("Auto"));
  player.Tap("Attack");
  player.Tap("OK");
  player.WaitFor("Auto");
  player.PressBack();
  player.WaitUntil("the window to finish", [&] { return finished_; });
  EXPECT_EQ(outcome_, TacticsOutcome::Closed);

  MsgDevan devan;
  devan.field_id = "field-7";
  devan.heroes = {Enemy("KAEL")};
  finished_ = false;
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_FIELD_INVADER,
                                           PlaceData{.id = "NOBODY-CAMPS-HERE"}, devan, kZ);
  });
  player.Tap("Attack");
  EXPECT_TRUE(player.Sees("The party has no troops."));
  player.Tap("OK");
  EXPECT_FALSE(player.Sees("Auto"));
  player.PressBack();
  player.WaitUntil("the window to finish", [&] { return finished_; });

  // The window below asks for 3 morale, one more than the lord has.
  Game().lord().morale = 2;
  MsgWorldmapInvaderdetailResponse detail;
  detail.heroes = {Enemy("KAEL")};
  finished_ = false;
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_NEWWORLD_INVADER,
                                           TargetApi(detail, "event-1", "invader-1"), 3, kZ);
  });
  player.Screenshot("battle-tactics-invader-1080");
  player.Tap("Attack");
  player.WaitFor("Restore Morale");
  // Back closes only the offer to restore morale; the tactics window under it stays open.
  player.PressBack();
  EXPECT_FALSE(player.Sees("Auto"));
  EXPECT_TRUE(player.Sees("Battle Tactics"));
  // Covers all three windows above: none of them got as far as a request.
  EXPECT_EQ(server.Count("worldmap.invaderattack") + server.Count("legion.battle"), 0);
}

// Lists that the settings leave empty offer nothing to buy and send no tactic.
TEST_F(TacticsWindowTest, EmptyListsGiveNoTacticAndNoHero) {
  Game().config.setting.raid_tactics.clear();
  Game().config.setting.arena_tactics.clear();
  Show([&] {
    auto window = std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_ARENA, true, kZ);
    window->SetTarget(MsgLegionMember{}, {Enemy("KAEL")});
    return window;
  });
  // The button is still there, but with no tactic behind it the tap must neither ask nor buy.
  player.Tap("Buy");
  EXPECT_FALSE(player.Sees("Buy one booster"));
  EXPECT_EQ(server.Count<MsgItemBuytacticRequest>(), 0);
  player.PressBack();
  player.WaitUntil("the window to finish", [&] { return finished_; });

  MsgWorldBoss boss;
  boss.boss_id = "boss-argoth";  // The development server's boss, and its part.
  boss.parts.emplace_back().part_id = "HEAD";
  // A part without heroes gives a null hero instead of reading past the end of the list.
  EXPECT_EQ(TargetApi(boss, 0).GetHero(0), nullptr);
  // There is one part, so index 7 is out of range; it counts as having no heroes.
  EXPECT_EQ(TargetApi(boss, 7).GetHeroMax(), 0);
  finished_ = false;
  Show([&] {
    return std::make_unique<TacticsWindow>(&scene(), BATTLE_VIEW_WORLD_BOSS, boss, 0, kZ);
  });
  player.Tap("Attack");
  // An empty list of tactics does not stop the attack: the request still goes out.
  player.WaitUntil("the request", [&] { return server.Count("worldboss.battle") == 1; });
  EXPECT_EQ(server.Last<MsgWorldbossBattleRequest>().type_tactic, "");
}

}  // namespace
