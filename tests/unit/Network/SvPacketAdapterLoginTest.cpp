/*
 * Checks what a login reply leaves in the game's models. The first tests sign in against a test
 * server whose account or reply they have altered beforehand, and then read the models; the later
 * ones hand a parsed reply straight to ConvertPacket. Logging in or converting again within one
 * test shows what a second login clears and what it keeps.
 */
#include <map>

#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/SvPacketAdapter.h"
#include "messages/AuthMessages.h"
#include "support/FromJson.h"
#include "support/ResourceTest.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using support::FromJson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Login = MsgAuthLogin2Response;

class AdapterLoginTest : public support::Stage {};

TEST_F(AdapterLoginTest, FillsTheModelsFromTheServersAccount) {
  server.Edit([](Account& account) {
    account.StartTask("DEVELOP", "WAREHOUSE", account.HeroNamed("Aldric").id, 600);
    account.lord.boosters = {
        FromJson<MsgBooster>(R"({"item_id": "GOLD_BOOST", "expires_in": 90})")};
  });
  server.EditReply<Login>([](Login& reply) {
    reply.has_attend_reward = true;
    reply.is_vault_available = true;
  });
  SignIn();

  Account account = server.account();
  GameController& game = Game();
  EXPECT_EQ(game.lord().name, "Ravenna");
  EXPECT_EQ(game.lord().gold, account.lord.gold);
  // Time left is compared to within 1, since the clock may move on between the sign-in and this
  // read.
  EXPECT_NEAR(game.GetNextTurnTime(), account.lord.next_turn_in, 1);
  EXPECT_TRUE(game.lord().has_attend_reward);
  EXPECT_TRUE(game.legion.vault_available);
  EXPECT_EQ(game.heroes().size(), account.heroes.size());
  EXPECT_EQ(game.realm.buildings.size(), account.buildings.size());
  EXPECT_EQ(game.production().total_gold, account.city.total_gold);
  EXPECT_EQ(game.setting().channel_max, account.setting.channel_max);
  EXPECT_FALSE(game.realm.champs_pending);
  EXPECT_NEAR(game.GetTaskRemainTime(account.HeroNamed("Aldric").id), 600, 1);
  // The booster is looked up like a task, by its item id, and the 90 comes from expires_in.
  EXPECT_NEAR(game.GetTaskRemainTime("GOLD_BOOST", std::nullopt), 90, 1);

  EXPECT_THAT(java.Calls("setUserLevel"), ElementsAre("setUserLevel(24)"));
  ASSERT_NE(game.GetMyVipGrade(), nullptr);
  EXPECT_THAT(java.Calls("setUserCohortVariable"),
              ElementsAre(HasSubstr(game.GetMyVipGrade()->name)));
}

TEST_F(AdapterLoginTest, ASecondLoginLeavesNothingOfTheFirst) {
  server.EditReply<Login>([](Login& reply) {
    reply.supporter_heroes.emplace_back().id = "lent";
    reply.tasks.emplace_back().due_to = 600;
    reply.parties.resize(1);
    reply.package_banners.resize(1);
    reply.cash_banners.resize(1);
    reply.chaos_cube_on_sale = reply.is_vault_available = true;
  });
  SignIn();
  GameController& game = Game();
  // Proves that the first login filled something in; otherwise the empty list of supporters below
  // would show nothing.
  ASSERT_NE(game.GetSupporterHero("lent"), nullptr);
  // This call and the next set state directly rather than through the reply; the second login has
  // to clear it as well.
  game.SetSearch({});
  game.SetGameTargetData(game_target::kRaid, 1, 0);

  server.Mend();
  // Names a lord and one hero and no more, so other content found in the models afterwards is left
  // over from before.
  server.Reply(FromJson<Login>(R"({"lord": {"name": "Corvin"}, "heroes": [{"id": "only"}]})"));
  SignIn();

  EXPECT_EQ(game.lord().name, "Corvin");
  EXPECT_EQ(game.lord().gold, 0);
  EXPECT_FALSE(game.lord().chaos_cube_on_sale);
  EXPECT_THAT(game.heroes(), ElementsAre(testing::Field(&HeroModel::id, "only")));
  // Keyed by name so that a failure says which list was not emptied.
  const std::map<std::string, std::size_t> sizes{
      {"supporters", game.supporter_heroes().size()},
      {"tasks", game.tasks().size()},
      {"parties", game.realm.parties.size()},
      {"buildings", game.realm.buildings.size()},
      {"expansions", game.realm.expand_pairs.size()},
      {"VIP grades", game.config.vips.size()},
      {"push settings", game.config.push_settings.size()},
      {"package banners", game.config.package_banners.size()},
      {"cash banners", game.config.cash_banners.size()}};
  EXPECT_THAT(sizes, testing::Each(testing::Pair(testing::_, 0u)));
  EXPECT_EQ(game.production().total_gold, 0);
  EXPECT_EQ(game.setting().channel_max, 0);
  EXPECT_FALSE(game.legion.vault_available);
  EXPECT_EQ(game.GetSerach(), nullptr);
  EXPECT_TRUE(game.IsNowGameTargetType(game_target::kNone));
}

TEST_F(AdapterLoginTest, OptionalPartsOfTheLogin) {
  const RealmState& realm = Game().realm;
  SvPacketAdapter::ConvertPacket(FromJson<Login>(R"({"supporter_heroes": [{"id": "lent"}]})"),
                                 false);
  EXPECT_THAT(Game().supporter_heroes(), IsEmpty());
  EXPECT_FALSE(realm.champs_pending) << "no arena record is no match";

  auto busy = FromJson<Login>(R"({"champs": {"status": "PICK", "link_id": "match"}})");
  busy.is_set.personal_attend = busy.personal_attend.is_set.gained_reward = true;
  busy.personal_attend.gained_reward.value = 5;
  SvPacketAdapter::ConvertPacket(busy, true);
  EXPECT_TRUE(realm.personal_attend.is_set.gained_reward);

  SvPacketAdapter::ConvertPacket(FromJson<Login>(R"({"champs": {"status": "NONE"}})"), true);
  // The NONE record does not replace the match, so link_id is still the one from the PICK reply.
  // For personal_attend, which this reply lacks, the flag is cleared but the old 5 stays, so the
  // flag has to be read before the value.
  EXPECT_TRUE(realm.champs_pending);
  EXPECT_EQ(realm.champs.link_id, "match");
  EXPECT_FALSE(realm.personal_attend.is_set.gained_reward);
  EXPECT_EQ(realm.personal_attend.gained_reward.value, 5);
}

class AdapterLoginHooksTest : public support::ResourceTest {};

TEST_F(AdapterLoginHooksTest, HandsOnTheEpisodesAndPrefersTheStoredChatChannel) {
  // Both hooks write to one list, so the final check covers their order too: episodes first, then
  // the chat channel.
  struct Features : GameServices {
    void AddEpisodes(const std::vector<MsgEpisode>& episodes) override {
      for (const MsgEpisode& episode : episodes) told.push_back(episode.id);
    }
    void InitChatChannel(int channel, int channel_max) override {
      told.push_back(std::to_string(channel) + " of " + std::to_string(channel_max));
    }
    std::vector<std::string> told;
  } features;
  SvClientUserDataManager settings;
  GameController::CreateGameController(&features);

  auto login = FromJson<Login>(R"({"episodes": [{"id": "tutorial"}], "channel_id": 7})");
  login.setting.channel_max = 9;
  SvPacketAdapter::ConvertPacket(login, true);
  // From now on the stored 3 wins over the reply's 7; the maximum of 9 still comes from the reply.
  settings.Change([](auto& data) { data.chat_channel = "3"; });
  SvPacketAdapter::ConvertPacket(login, true);

  EXPECT_THAT(features.told, ElementsAre("tutorial", "7 of 9", "tutorial", "3 of 9"));
  // The controller was given a pointer to features, a local, so it is destroyed before this
  // function ends.
  GameController::DestroyGameController();
}

}  // namespace
