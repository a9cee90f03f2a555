#include "Common/Models/GameController.h"
#include "Common/Util/LevelText.h"
#include "Conquest/ConquestHeroSelView.h"
#include "Hero/PartyFace.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Account;

class ConquestHeroSelViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    Account account = server.account();
    ctf_ = standins::ConquestRecord(account);
    fort_ = standins::FindFort(account, "F06");
  }

  MsgCtf ctf_;
  MsgFort fort_;
};

// A free slot opens with the line-up already made, and OK sends the filled places in their order.
TEST_F(ConquestHeroSelViewTest, AFreeSlotSendsTheLineUpWithItsPlaces) {
  auto& view = OpenAndKeep<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_,
                                                nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Screenshot("conquest-party-pick");
  EXPECT_EQ(view.result(), 1);
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& sent = server.Last<MsgLegionSetctfpartyRequest>();
  EXPECT_EQ(sent.fort_id, "F06");
  EXPECT_EQ(sent.slot_id, 2);
  ASSERT_FALSE(sent.hero_ids.empty());
  EXPECT_EQ(sent.hero_ids.size(), sent.party_slot_ids.size());
  for (size_t i = 0; i < sent.party_slot_ids.size(); ++i) {
    EXPECT_EQ(sent.party_slot_ids[i], static_cast<int>(i));
  }
  EXPECT_EQ(view.result(), 2);
  EXPECT_EQ(ctf_.my_party_count, 1);
  EXPECT_EQ(fort_.ally_members.size(), 1u);
}

// Five heroes free to go, in the strip's order, with levels 40 to 44 to find their cards by.
std::vector<MsgHero> FiveFreeHeroes(standins::DevServer& server) {
  std::vector<MsgHero> heroes;
  server.Edit([&](Account& account) {
    account.heroes.resize(std::min<size_t>(account.heroes.size(), 5));
    account.tasks.clear();
    for (size_t i = 0; i < account.heroes.size(); ++i) {
      MsgHero& hero = account.heroes[i];
      hero.is_locked = hero.is_ctf_party = hero.is_map_party = false;
      hero.status_hero = "USUAL";
      hero.unit_count = 10;
      hero.atk = 1000 - static_cast<int>(i);
      hero.level = 40 + static_cast<int>(i);
    }
    heroes = account.heroes;
  });
  Game().heroes().clear();
  return heroes;
}

// The middle of a hero's card in the strip, found by the level under it: the lowest of that text,
// below the card of the place he may stand in.
engine::Vec2 StripCard(const support::Player& player, int level) {
  std::vector<support::Seen> seen = player.FindAll(LevelText(level));
  if (seen.empty()) return {};
  const auto& lowest =
      std::ranges::max(seen, {}, [](const support::Seen& s) { return s.bounds.Center().y; });
  return lowest.bounds.Center() - engine::Vec2{0, 60};
}

// A tap on a placed hero's card takes him out and leaves the cursor where it was: tapped again,
// he goes to the cursor's place, not back to the one he left.
TEST_F(ConquestHeroSelViewTest, ATappedOutHeroLeavesTheCursorWhereItWas) {
  const std::vector<MsgHero> heroes = FiveFreeHeroes(server);
  ASSERT_EQ(heroes.size(), 5u);
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Settle();
  // Five heroes fill the five places in the strip's order; the cursor rests on the first place.
  const engine::Vec2 card = StripCard(player, 42);
  player.TapAt(card);
  player.Settle();
  player.TapAt(card);
  player.Settle();
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& sent = server.Last<MsgLegionSetctfpartyRequest>();
  const auto at = std::ranges::find(sent.hero_ids, heroes[2].id) - sent.hero_ids.begin();
  ASSERT_LT(at, std::ssize(sent.hero_ids));
  EXPECT_EQ(sent.party_slot_ids[at], 0);
  EXPECT_EQ(sent.hero_ids.size(), 4u);
}

// Each placed hero's card stands in the middle of its place, and the place takes taps in a box
// whose corner lies 54 left of and above that middle: a tap near the corner takes the hero out. The
// strip's cards take taps in boxes of their own.
TEST_F(ConquestHeroSelViewTest, CardsStandWhereThePickerPlacesThemAndTakeTapsInTheirBoxes) {
  FiveFreeHeroes(server);
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Settle();
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  const std::vector<support::DrawnNode> dialog =
      support::DrawnFrames("Window_Common:68:0", {.match = support::SourceMatch::Within});
  ASSERT_FALSE(dialog.empty());
  const engine::Vec2 corner{std::stof(dialog.front().at("left")),
                            std::stof(dialog.front().at("top"))};
  const engine::Vec2 places[] = {{223, 210}, {475, 210}, {97, 260}, {349, 260}, {601, 260}};
  std::vector<engine::Vec2> faces;
  for (const support::DrawnNode& node : nodes) {
    if (node.at("kind") != "frame" || !node.at("source").starts_with("Card_Common:2:") ||
        node.at("scale_x") != "0.719")
      continue;
    // A face hangs from its corner, half its size up and left of its middle.
    faces.push_back({std::stof(node.at("left")) + kPartyFaceSize / 2.0f,
                     std::stof(node.at("top")) + kPartyFaceSize / 2.0f});
  }
  ASSERT_EQ(faces.size(), 5u);
  for (const engine::Vec2 place : places) {
    const engine::Vec2 want = corner + place;
    EXPECT_TRUE(std::ranges::any_of(faces,
                                    [&](const engine::Vec2& face) {
                                      return std::abs(face.x - want.x) <= 1.5f &&
                                             std::abs(face.y - want.y) <= 1.5f;
                                    }))
        << "no card on the place at " << place.x << ", " << place.y;
  }
  // The strip's band begins 50 into the frame; its first card is touched in a box from 90 into
  // the frame and 447 below its top, 125 square: a tap near that box's foot takes the strongest
  // hero out of the first place.
  const auto strip = std::ranges::find_if(nodes, [](const support::DrawnNode& node) {
    return node.at("class") == "engine::ScrollView";
  });
  ASSERT_NE(strip, nodes.end());
  EXPECT_FLOAT_EQ(std::stof(strip->at("left")), corner.x + 50);
  player.TapAt(corner + engine::Vec2{93, 447 + 122});
  player.Settle();
  player.TapAt(corner + places[1] - engine::Vec2{50, 50});
  player.Settle();
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& sent = server.Last<MsgLegionSetctfpartyRequest>();
  EXPECT_EQ(sent.hero_ids.size(), 3u);
  EXPECT_EQ(std::ranges::count(sent.party_slot_ids, 0), 0);
  EXPECT_EQ(std::ranges::count(sent.party_slot_ids, 1), 0);
}

// The strip runs on well past its last card, so that even a short one scrolls.
TEST_F(ConquestHeroSelViewTest, AShortStripStillScrolls) {
  FiveFreeHeroes(server);
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Settle();
  const engine::Vec2 before = StripCard(player, 44);
  player.Drag(before, before - engine::Vec2{250, 0}, 8);
  player.Settle();
  EXPECT_LT(StripCard(player, 44).x, before.x - 100);
}

// A tap beside the frame leaves as the exit does, sending nothing; a hero dragged out of the
// strip and let go beside the frame does not.
TEST_F(ConquestHeroSelViewTest, ATapBesideTheFrameLeavesWithoutAParty) {
  auto& view = OpenAndKeep<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_,
                                                nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Settle();
  // The strip of cards runs below the sort buttons.
  const engine::Vec2 sort = player.Find("Auto")->bounds.Center();
  const engine::Vec2 card{200.f, sort.y + 110};
  player.Drag(card, {200.f, ScreenHeight() - 4.f}, 30);
  player.Settle();
  ASSERT_EQ(open_windows(), 1);
  player.TapAt({360.f, ScreenHeight() - 4.f});
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_EQ(server.Count<MsgLegionSetctfpartyRequest>(), 0);
  EXPECT_EQ(view.result(), 2);
}

// A refused party closes the window, and nothing is changed.
TEST_F(ConquestHeroSelViewTest, ARefusedPartyClosesTheWindow) {
  server.Break("legion.setctfparty", standins::Fault::Refuse("The fort's gates are shut."));
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 2);
  player.WaitFor("Auto");
  player.Tap("OK");
  player.WaitFor("The fort's gates are shut.");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_EQ(ctf_.my_party_count, 0);
}

// A tactic is chosen by its icon, and its booster bought with the runes or, short of them, the
// shop is offered for what is missing; the row counts the boosters held.
TEST_F(ConquestHeroSelViewTest, ATacticsBoosterIsBoughtOrTheMissingRunesOffered) {
  const std::vector<MsgTactic>& tactics = Game().setting().ctf_tactics;
  ASSERT_GE(tactics.size(), 2u);
  const MsgTactic& second = tactics[1];
  ASSERT_GT(second.need_rune, 0);
  const int held = Game().GetBoostAmount(second.type_tactic);
  Game().lord().rune = second.need_rune;
  server.Edit([&](Account& account) { account.lord.rune = second.need_rune; });
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 0);
  player.WaitFor("Auto");
  EXPECT_TRUE(player.Sees(tactics[0].name));
  player.Tap("TacticsIcon/" + second.type_tactic + ".PNG");
  EXPECT_TRUE(player.Sees(second.name) && player.Sees(second.effect));
  EXPECT_FALSE(player.Sees(tactics[0].name));
  player.Tap("Buy");
  // The question names what is bought and what it costs.
  EXPECT_TRUE(player.Sees("Buy one " + second.name +
                          " booster for your conquest parties? It costs " +
                          std::to_string(second.need_rune) + " runes."));
  player.TapBeside("Buy", "Cancel");
  player.Settle();
  ASSERT_EQ(server.Count<MsgItemBuytacticRequest>(), 1);
  EXPECT_EQ(server.Last<MsgItemBuytacticRequest>().type_tactic, second.type_tactic);
  EXPECT_EQ(server.Last<MsgItemBuytacticRequest>().amount, 1);
  EXPECT_EQ(Game().GetBoostAmount(second.type_tactic), held + 1);
  EXPECT_EQ(Game().lord().rune, 0);
  const engine::Rect icon = player.Find("TacticsIcon/" + second.type_tactic + ".PNG")->bounds;
  const auto counts = player.FindAll(std::to_string(held + 1));
  EXPECT_TRUE(std::ranges::any_of(counts, [&](const support::Seen& count) {
    return icon.Contains(count.bounds.Center());
  })) << "the icon counts the booster";
  player.Screenshot("conquest-party-booster");

  Game().lord().rune = second.need_rune - 3;
  player.Tap("Buy");
  player.TapBeside("Buy", "Cancel");
  EXPECT_TRUE(player.Sees("You need 3 more runes."));
  EXPECT_EQ(server.Count<MsgItemBuytacticRequest>(), 1);
  player.Screenshot("conquest-party-rune-shortage");
}

// Why a hero stays, under his card: the strip writes each reason, and the line-up passes him by.
TEST_F(ConquestHeroSelViewTest, TheStripSaysWhyAHeroStays) {
  struct Case {
    const char* shown;
    std::function<void(MsgHero&)> make;
  };
  const std::vector<Case> cases = {
      {"Conquest", [](MsgHero& hero) { hero.is_ctf_party = true; }},
      {"Marching", [](MsgHero& hero) { hero.is_map_party = true; }},
      {"Injured", [](MsgHero& hero) { hero.status_hero = "INJURY"; }},
      {"In agony", [](MsgHero& hero) { hero.status_hero = "AGONY"; }},
      {"No troops", [](MsgHero& hero) { hero.unit_count = 0; }},
      {"Forest", [](MsgHero& hero) { hero.is_locked = true; }},  // In a party there, no task.
  };
  std::vector<std::string> stayed;
  size_t may_go = 0;
  server.Edit([&](Account& account) {
    account.heroes.resize(std::min<size_t>(account.heroes.size(), 6));
    may_go = account.heroes.size() - cases.size() + 1;
    for (size_t i = 0; i < cases.size(); ++i) {
      cases[i].make(account.heroes[i]);
      if (i != 2) stayed.push_back(account.heroes[i].id);  // The injured may go.
    }
  });
  Game().heroes().clear();  // The strip shows the heroes of the reply: few enough to be in view.
  MsgParty& party = Game().realm.parties.emplace_back();
  party.area_name = "FOREST";
  party.hero_ids = {server.account().heroes[5].id};
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Empty, ctf_, nullptr, fort_, 0);
  player.WaitFor("Auto");
  player.Settle();
  // The strip shows four cards and a half; the last is seen once it has scrolled.
  for (size_t i = 0; i + 1 < cases.size(); ++i) {
    EXPECT_TRUE(player.SeesExactly(cases[i].shown)) << cases[i].shown;
  }
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  const auto strip = std::ranges::find_if(nodes, [](const support::DrawnNode& node) {
    return node.at("class") == "engine::ScrollView";
  });
  ASSERT_NE(strip, nodes.end());
  const float strip_y = std::stof(strip->at("top")) + 60;
  player.Drag({600, strip_y}, {200, strip_y});
  player.Settle();
  EXPECT_TRUE(player.SeesExactly(cases.back().shown)) << cases.back().shown;
  player.Screenshot("conquest-party-busy");
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& sent = server.Last<MsgLegionSetctfpartyRequest>().hero_ids;
  EXPECT_EQ(sent.size(), may_go);  // The injured hero and those left untouched.
  for (const std::string& id : stayed) EXPECT_EQ(std::ranges::count(sent, id), 0) << id;
}

// The player's own party shows the tactics it went with, and says so when it has none.
TEST_F(ConquestHeroSelViewTest, AnOwnPartyShowsItsTactics) {
  server.Edit([](Account& account) {
    account.lord.tactics.clear();
    MsgTacticBooster& booster = account.lord.tactics.emplace_back();
    booster.type_tactic = account.setting.ctf_tactics[2].type_tactic;
    booster.amount = 1;
    standins::StationParty(account, standins::FindFort(account, "F06"), 1,
                           {account.heroes.front().id}, {0});
  });
  Account account = server.account();
  fort_ = standins::FindFort(account, "F06");
  ASSERT_EQ(fort_.ally_members.size(), 1u);
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Own, ctf_,
                            &fort_.ally_members[0], fort_, 1);
  player.WaitFor("OK");
  EXPECT_TRUE(player.Sees(Game().setting().ctf_tactics[2].name));
  EXPECT_FALSE(player.Sees("No tactic"));
  // The party's totals stand as they do while choosing.
  const MsgHero& hero = account.heroes.front();
  EXPECT_TRUE(player.SeesExactly(PartyAttackText({.attack = hero.atk, .hp = hero.hp_64})));
  EXPECT_TRUE(player.SeesExactly(PartyHpText({.attack = hero.atk, .hp = hero.hp_64})));
  player.Screenshot("conquest-party-own-tactics");
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });

  server.Edit([](Account& account) {
    account.State<standins::Conquest>().parties[0].tactic_ids = {"NOT_OURS"};
  });
  Open<ConquestHeroSelView>(&scene(), 10, HERO_CONQUEST_VIEW_TYPE::Own, ctf_,
                            &fort_.ally_members[0], fort_, 1);
  player.WaitFor("OK");
  EXPECT_TRUE(player.Sees("No tactic"));
}

}  // namespace
