// The login reply: the only one that builds the client state from nothing.
#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/StringUtil.h"
#include "Network/SvPacketAdapter.h"
#include "messages/AuthMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/SvUserCohortAnalysis.h"

namespace {

// The four extras travel beside reply.lord, not inside it, so they are written onto the model that
// ResetLord hands back. Written before the reset, they would not be sure to last.
void RebuildLord(const MsgAuthLogin2Response& reply) {
  LordModel& lord = Game().ResetLord(reply.lord);
  lord.rune_event_expires_in = reply.rune_event_expires_in;
  lord.chaos_cube_on_sale = reply.chaos_cube_on_sale;
  lord.has_attend_reward = reply.has_attend_reward;
  lord.has_attend_event = reply.has_attend_event;
}

// Both lists are emptied before they are filled, so a second login does not double the heroes. The
// supporters go even when take_supporters is false; the flag only decides whether the reply's own
// supporters take their place.
void RebuildHeroes(const MsgAuthLogin2Response& reply, bool take_supporters) {
  GameController& game = Game();
  game.DelAllHero();
  for (const MsgHero& hero : reply.heroes) game.heroes().emplace_back(hero);
  game.DelAllSupporterHeroes();
  if (!take_supporters) return;
  for (const MsgHero& hero : reply.supporter_heroes) game.supporter_heroes().emplace_back(hero);
}

void RebuildTasks(const MsgAuthLogin2Response& reply) {
  GameController& game = Game();
  game.DelAllTasks();
  for (const MsgTask& task : reply.tasks) game.tasks().emplace_back(task);
  // The booster's task is derived from the lord and is not among reply.tasks, so it is made after
  // the old list has been dropped.
  game.CreateTask_Booster(reply.lord);
}

void ReplaceRealm(const MsgAuthLogin2Response& reply, RealmState& realm) {
  realm.parties = reply.parties;
  realm.buildings = reply.buildings;
  realm.expand_pairs = reply.expand_pairs;
  // A reply that says nothing of the arena has no match to rejoin either.
  const std::string& arena = reply.champs.status;
  // Without a match to rejoin, realm.champs and champs_pending are left as they stand.
  if (!arena.empty() && arena != g_api_constants.CHAMPS_STATUS_NONE) {
    realm.champs = reply.champs;
    realm.champs_pending = true;
  }
  if (reply.is_set.personal_attend) {
    realm.personal_attend = reply.personal_attend;
  } else {
    // Only the mark of a gained reward is withdrawn; the other fields of personal_attend keep
    // their values.
    realm.personal_attend.is_set.gained_reward = false;
  }
}

// Reads the level and the grade from the game's model, not from the reply, so it has to run after
// RebuildLord. A lord without a grade sends the level alone.
void ReportLordToAnalytics() {
  SvUserCohortAnalysis::setUserLevel(Game().lord().level);
  if (const MsgVip* grade = Game().GetMyVipGrade())
    SvUserCohortAnalysis::setUserCohortVariable(SvUserCohortAnalysis::kCohortVipGrade, grade->name);
}

// The channel that the player chose earlier, or else the one that the server suggests.
int ChatChannel(int suggested) {
  const auto* settings = SvClientUserDataManager::Get();
  if (!settings || settings->data().chat_channel.empty()) return suggested;
  // The stored choice is text, hence the conversion. Once it is non-empty it wins over the
  // server's suggestion.
  return SARVOTH::StringUtil::ToNum(settings->data().chat_channel);
}

}  // namespace

void SvPacketAdapter::ConvertPacket(const MsgAuthLogin2Response& reply, bool take_supporters) {
  GameController& game = Game();
  game.InitGameTargetData();
  game.InitData();

  RebuildLord(reply);
  RebuildHeroes(reply, take_supporters);
  RebuildTasks(reply);
  ChangeCityModel(reply.city);
  ReplaceRealm(reply, game.realm);
  // The whole config is assigned at once: a member that is not named here falls back to its
  // default instead of keeping the value of an earlier login.
  game.config = {.setting = reply.setting,
                 .loading = reply.loading,
                 .vips = reply.vips,
                 .push_settings = reply.push_settings,
                 .package_banners = reply.package_banners,
                 .cash_banners = reply.cash_banners};
  game.legion.vault_available = reply.is_vault_available;

  ConvertPacket(reply.episodes);
  ReportLordToAnalytics();
  game.services().InitChatChannel(ChatChannel(reply.channel_id), reply.setting.channel_max);
}

void SvPacketAdapter::ConvertPacket(const std::vector<MsgEpisode>& episodes) {
  Game().services().AddEpisodes(episodes);
}
