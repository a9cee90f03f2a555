// The mailbox: notices, battle and event reports, the deposit box of gifts, and the friend points
// that friends have sent. Received gifts and points are booked and leave their lists.
#include "standins/server/services/Mail.h"

#include <algorithm>

#include "messages/AuthMessages.h"
#include "messages/DepoboxMessages.h"
#include "messages/FriendMessages.h"
#include "messages/LegionMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/DemoAccount.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/ConquestWindows.h"
#include "standins/server/services/DefenceParty.h"
#include "standins/server/services/Rival.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

// Serves the mailbox from the account's Mailbox state: a list of reports, newest first, with the
// battles, raid histories and conquests behind them kept apart under ids. The Add methods store
// such a record under the id its report will be opened by, then hand the report to Post, which
// dates it and puts it in front. Opening a report looks for the kept record and falls back to a
// demo one where there is none. Gifts and friend points are booked to the account and then leave
// their lists, so the replies are copied last.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// The link text is set only when there is a link. The test reads the notice's own copy, because
// link has been moved from by then.
MsgNotice MakeNotice(std::string title, std::string body, std::string link = {}) {
  MsgNotice notice;
  notice.title = std::move(title);
  notice.body = std::move(body);
  notice.sender_name = "The Royal Herald";
  notice.link_url = std::move(link);
  if (!notice.link_url.empty()) notice.link_desc = "Read more";
  return notice;
}

// Ties the seeded report to its battle. LastRaidOnTheCity looks both up by this id.
constexpr std::string_view kCityRaid = "city-raid";

struct DemoReport {
  const char* kind;
  const char* sentiment;
  const char* party;
  const char* title;
  const char* desc;
  std::string_view link_id;
  // Signed as the player's report shows them, so medals lost are negative.
  int gold, food, medal;
  int hours_ago;
  bool revengable;
};

// Ordered from newest to oldest, as Post keeps the list by adding in front. The constructor also
// leaves the first two unread, so the order decides which ones those are.
constexpr DemoReport kReports[] = {
    {"BATTLE", "BAD", "DEFENSE", "Mordrek raided your city", "The walls held too briefly.",
     kCityRaid, 12000, 8000, -3, 2, true},
    {"WORLDMAP", "GOOD", "ATTACK", "Victory at the Iron Ford", "Your party took the crossing.",
     reports::kField, 5400, 0, 4, 5, false},
    {"RESOURCE",
     "SOSO",
     "ATTACK",
     "A quiet mine",
     "Your scouts found nothing worth taking.",
     {},
     0,
     0,
     0,
     9,
     false},
    {"LEGION",
     "GOOD",
     "",
     "The legion grows",
     "Seren has joined the Ashen Crown.",
     {},
     0,
     0,
     0,
     30,
     false},
    {"RAID",
     "SOSO",
     "",
     "Raid on the Hollow Keep",
     "The boss still stands.",
     {},
     0,
     0,
     0,
     50,
     false},
    {"CTF",
     "GOOD",
     "",
     "The fort of Greywatch",
     "Your legion holds the fort.",
     {},
     0,
     0,
     0,
     70,
     false},
};

// The raid that the city's report tells of, as the raider fought it: his heroes against the
// city's defenders, who fell, and his pillage and medals those that the report takes off.
// The quarry of the raid on the Hollow Keep that the seeded letter tells of, which still stands.
Opponent HollowKeepQuarry() {
  constexpr int kLevel = 30;
  constexpr int64_t kShare = 100'000;
  Opponent quarry{.id = "hollow-keep", .name = "Warden of the Hollow Keep", .level = kLevel};
  for (const char* card : {"GARRICK", "IVOR", "JORUN"}) {
    MsgHero& hero = quarry.heroes.emplace_back(MakeHero(card, kLevel));
    // Replaces the health that MakeHero gave. All three figures are equal, so each hero stands at
    // full health, 300,000 for the three together, well above the 98,000 of the two seeded blows.
    hero.hp_64 = hero.hp_max_64 = hero.original_hp_64 = kShare;
  }
  return quarry;
}

// Fights the seeded raid from the rival's side, with the heroes that ScoutRival shows against the
// city's present defence party. The signs turn with the side: the letter's -3 medals go into the
// clash as 3 won by the attacker, and the defender's -3 is written into the finished report.
MsgBattleReport RaidOnTheCity(Account& account, const DemoReport& demo) {
  MsgLegionScoutResponse raider;
  // The result can be ignored, because this is the one id that ScoutRival accepts.
  ScoutRival(kRivalId, raider);
  MsgLord attacker;
  attacker.id = kRivalId;
  attacker.name = kRivalName;
  attacker.level = raider.level;
  Clash clash{
      .type_battle = "PVP",
      .party = raider.heroes,
      .slots = raider.slot_ids,
      .opponent = {.id = account.lord.id, .name = account.lord.name, .level = account.lord.level},
      .medals = -demo.medal,
      .gold = demo.gold,
      .food = demo.food};
  // Builds each id from the raider and the card, which keeps the ids apart as long as no card is
  // in the party twice.
  for (MsgHero& hero : clash.party) hero.id = std::string(kRivalId) + "-" + hero.card_id;
  const DefenceParty& defence = account.State<DefenceParty>();
  // Added in the order of hero_ids, since the slots copied below go with the heroes by position.
  for (const std::string& id : defence.hero_ids) clash.opponent.heroes.push_back(account.Hero(id));
  clash.opponent.slots = defence.slot_ids;
  MsgBattleReport report = ClashReport(attacker, clash);
  // The city's lord's medals, as the letter has them.
  report.battle_party_defense.medal_acquired = demo.medal;
  return report;
}

}  // namespace

Mailbox::Mailbox(Account& account) {
  notices = {MakeNotice("Harvest Festival", "Gold and food flow freely for three days."),
             MakeNotice("New heroes", "Four new heroes wait in the tavern.",
                        "https://news.example.test/heroes")};
  int index = 0;
  for (const DemoReport& demo : kReports) {
    MsgReport& report = reports.emplace_back();
    report.id = "mail-report-" + std::to_string(++index);
    report.type_report = demo.kind;
    report.type_sentiment = demo.sentiment;
    report.type_party = demo.party;
    report.title = demo.title;
    report.desc = demo.desc;
    report.link_id = demo.link_id;
    // Ctf finds its report by this link, so the conquest needs one although the table gives none.
    if (demo.kind == std::string_view("CTF")) report.link_id = "ctf-greywatch";
    report.pillage_gold = demo.gold;
    report.pillage_food = demo.food;
    report.pillage_medal = demo.medal;
    report.created_at = static_cast<int32_t>(account.now - demo.hours_ago * kHour);
    // The index has already been raised for this report, so numbers 1 and 2 are unread and the
    // rest are read.
    report.is_read = index > 2;
    report.is_revengable = demo.revengable;
    // Only the raid on the city gets a battle of its own here. The Iron Ford's link is left to
    // StoredBattle, which falls back to a canned report.
    if (demo.link_id == kCityRaid) battles[report.link_id] = RaidOnTheCity(account, demo);
  }
  AddGift(account, MakeReward("RUNE", 50), "Welcome gift", "Fifty runes to begin your reign.",
          3 * kDay);
  AddGift(account, MakeReward("ITEM", 3, "AP_POTION"), "Festival gift",
          "Three vigour potions for the festival.", 20 * kHour);
  AddGift(account, MakeReward("GOLD", 20000), "Tribute", "Your vassals send their dues.", 7 * kDay);
  // A letter carries no amount. ReceiveAll knows it by this type and leaves it in the box.
  MsgReward letter;
  letter.type_reward = "CUSTOM_MAIL";
  letter.name = "A letter from the council";
  AddGift(account, letter, "Council letter",
          "The council thanks you for your patience during the repairs.", 2 * kDay);
  for (const char* name : {"Seren", "Tobin"}) {
    MsgExchange& gift = exchanges.emplace_back();
    gift.id = account.NewId("exchange");
    gift.title = std::string(name) + " sent you friend points.";
    // What the gift's button promises for taking it, sent back or not.
    gift.qp_amount = account.setting.friend_setting.sarvoth_point_take;
    gift.expires_in = 5 * kDay;
    // One gift of each sort: taking Seren's uses up a sending, taking Tobin's does not.
    gift.can_send = std::string_view(name) == "Seren";
  }
  exchange_count = 3;
}

// Adds at the end under a new id, which is what Receive later asks for. The constructor uses it as
// well, so it works on the members directly and not through the account's state.
void Mailbox::AddGift(Account& account, MsgReward reward, std::string title, std::string desc,
                      int expires_in) {
  MsgDeposit& gift = depos.emplace_back();
  gift.depo_id = account.NewId("depo");
  gift.sender_name = "The Crown";
  gift.title = std::move(title);
  gift.desc = std::move(desc);
  gift.expires_in = expires_in;
  gift.reward = std::move(reward);
}

namespace {

// A new report, dated by the game's clock, goes first and is told as new.
MsgReport& Post(Account& account, std::vector<MsgReport>& reports, MsgReport report) {
  report.created_at = static_cast<int32_t>(account.now);
  account.lord.alert.has_new_report = true;
  // The reference points into the list, so it holds only until the list next changes. The insert
  // also moves the older reports, which ends references to them.
  return *reports.insert(reports.begin(), std::move(report));
}

}  // namespace

// Files a fought battle as a report seen from the player's side, and keeps the battle under the
// report's link. A link that is already in use has its older battle replaced.
MsgReport& Mailbox::AddBattle(Account& account, MsgBattleReport battle, std::string title,
                              std::string desc, std::string_view kind, std::string link_id) {
  // The player counts as the attacker unless the defending side bears their id.
  const bool attacked = battle.battle_party_defense.lord_id != account.lord.id;
  const MsgBattlePartyInfo& side =
      attacked ? battle.battle_party_attack : battle.battle_party_defense;
  MsgReport report;
  report.id = account.NewId("fought-report");
  report.link_id = link_id.empty() ? account.NewId("battle") : std::move(link_id);
  report.type_report = kind;
  report.type_party = attacked ? "ATTACK" : "DEFENSE";
  // The winner is named by side, so it can be compared with the player's own: an ATTACK win is
  // GOOD in a report of type ATTACK and BAD in one of type DEFENSE.
  report.type_sentiment = battle.type_party_winner == report.type_party ? "GOOD" : "BAD";
  report.title = std::move(title);
  report.desc = std::move(desc);
  // Loot may come in several entries, and the report shows their sum.
  for (const MsgBattlePillageInfo& loot : battle.battle_pillage_infos) {
    report.pillage_gold += loot.gold;
    report.pillage_food += loot.food;
  }
  // Read before the battle is moved away below, because side refers into it.
  report.pillage_medal = side.medal_acquired;
  // Stored before the report is moved into Post, since the key is the report's link.
  battles[report.link_id] = std::move(battle);
  return Post(account, reports, std::move(report));
}

// Keeps the histories under the report's own id, not a link, and RaidHistory looks them up by it.
// Their ages must be counted up to this moment, because the time since the report is added on
// reading.
MsgReport& Mailbox::AddRaid(Account& account, std::vector<MsgRaidHistory> histories, bool fallen,
                            std::string title, std::string desc) {
  MsgReport report;
  report.id = account.NewId("raid-report");
  report.type_report = "RAID";
  report.type_sentiment = fallen ? "GOOD" : "SOSO";
  report.title = std::move(title);
  report.desc = std::move(desc);
  raids[report.id] = std::move(histories);
  return Post(account, reports, std::move(report));
}

// Gives null when no battle is kept under the link, which callers use to choose a fallback. The
// pointer leads to the kept battle and not to a copy.
const MsgBattleReport* Mailbox::Kept(std::string_view link_id) const {
  const auto kept = battles.find(link_id);
  return kept == battles.end() ? nullptr : &kept->second;
}

// Writes a single blow of a raid as a battle of its own: the lord's head hero alone in the first
// slot against the quarry, with the damage passed to the clash. Returns the link it is kept under,
// which is a new one when none was given.
std::string Mailbox::KeepBlow(Account& account, const MsgLegionMember& lord, int64_t damage,
                              const Opponent& quarry, std::string link_id) {
  if (link_id.empty()) link_id = account.NewId("raid-blow");
  MsgLord attacker;
  attacker.id = lord.id;
  attacker.name = lord.name;
  attacker.level = lord.level;
  MsgHero hero = MakeHero(lord.head_hero.card_id, lord.head_hero.level);
  hero.id = lord.id + "-" + lord.head_hero.card_id;
  const Clash clash{.type_battle = "RAID",
                    .party = {std::move(hero)},
                    .slots = {0},
                    .opponent = quarry,
                    .endured = damage};
  // A reference to the stored battle, so that what JudgeBlow changes is kept.
  MsgBattleReport& battle = battles[link_id] = ClashReport(attacker, clash);
  JudgeBlow(battle);
  return link_id;
}

// The conquest's id serves as both the report's link and the key of the record, so Ctf can find
// the two with one id.
MsgReport& Mailbox::AddConquest(Account& account, MsgCtf ended, bool won, std::string title,
                                std::string desc) {
  MsgReport report;
  report.id = account.NewId("ctf-report");
  report.link_id = ended.id;
  report.type_report = "CTF";
  report.type_sentiment = won ? "GOOD" : "BAD";
  report.title = std::move(title);
  report.desc = std::move(desc);
  // The key is copied into the map before the assignment empties ended. Reading the id after this
  // line would not be reliable.
  conquests[ended.id] = std::move(ended);
  return Post(account, reports, std::move(report));
}

// Chooses in order: a battle that was really kept, then the boss's waking battle for its two
// links, then a canned one. The kept battle must be asked for first, or a fight that took place
// would be hidden by a demo.
MsgBattleReport StoredBattle(Account& account, std::string_view link_id) {
  const MsgBattleReport* fought = account.State<Mailbox>().Kept(link_id);
  // Before its first fight the boss's latest battle is the one that woke it.
  if (!fought && (link_id == reports::kWorldBoss || link_id == reports::kWorldBossWaking))
    return WorldBossBattle(account);
  return fought ? *fought : CannedReport(account, link_id);
}

// Returns the stored report and not a copy, so a change that the caller makes to it stays in the
// mailbox.
MsgReport& ReportToAvenge(Account& account, std::string_view report_id) {
  MsgReport& report = Find(account.State<Mailbox>().reports, &MsgReport::id, report_id, "report");
  if (!report.is_revengable) throw Refusal{"That battle has been avenged."};
  return report;
}

// Needs both the report and its battle, and returns an empty result if either is gone. The list is
// newest first, so the first match is the latest raid, and the battle under the link is the latest
// one too. The pointer to the report holds only until the list changes.
CityRaid LastRaidOnTheCity(Account& account) {
  const Mailbox& mail = account.State<Mailbox>();
  const auto report = std::ranges::find(mail.reports, kCityRaid, &MsgReport::link_id);
  const MsgBattleReport* battle = mail.Kept(kCityRaid);
  if (report == mail.reports.end() || battle == nullptr) return {};
  return {&*report, battle};
}

namespace {

// Works out three of the alerts from what the mailbox holds. It reads the finished Mailbox state,
// so it cannot be part of that state's constructor.
void SeedAlerts(Account& account) {
  const Mailbox& mail = account.State<Mailbox>();
  MsgAlert& alert = account.lord.alert;
  alert.has_new_report = std::ranges::any_of(mail.reports, [](auto& r) { return !r.is_read; });
  alert.has_new_deposit = !mail.depos.empty();
  alert.has_new_exchange = !mail.exchanges.empty();
}

MsgAuthNoticeResponse Notices(Account& account) {
  account.lord.alert.has_new_notice = false;
  MsgAuthNoticeResponse reply;
  reply.notices = account.State<Mailbox>().notices;
  return reply;
}

MsgReportIndexResponse Reports(Account& account) {
  // Seeing the list puts out the alert, but each report stays unread until it is opened.
  account.lord.alert.has_new_report = false;
  MsgReportIndexResponse reply;
  reply.reports = account.State<Mailbox>().reports;
  return reply;
}

// The report is found by its id and the battle by the request's own link. The two may differ: a
// blow in a raid's history has a link of its own and is opened under the raid's report.
MsgReportBattleResponse Battle(Account& account, const MsgReportBattleRequest& request) {
  MsgReport& report =
      Find(account.State<Mailbox>().reports, &MsgReport::id, request.report_id, "report");
  report.is_read = true;
  MsgReportBattleResponse reply;
  reply.battle_report = StoredBattle(account, request.link_id);
  // Only a battle in which the player defended can call for revenge, so the other replies leave
  // these fields alone.
  if (report.type_party == "DEFENSE") {
    reply.need_morale = kRevengeMorale;
    reply.revenge_factor = 20;
  }
  return reply;
}

MsgReportRaidhistoryResponse RaidHistory(Account& account,
                                         const MsgReportRaidhistoryRequest& request) {
  MsgReport& report =
      Find(account.State<Mailbox>().reports, &MsgReport::id, request.report_id, "report");
  report.is_read = true;
  // The raid was the player's legion's: its lords as its member list shows them.
  Battlefield& field = account.State<Battlefield>();
  // Done before the legion and its members are read below.
  field.Tally(account);
  MsgReportRaidhistoryResponse reply;
  reply.my_legion_id = field.own.id;
  Mailbox& mail = account.State<Mailbox>();
  // A raid that was really fought has its histories kept, and they are used as they stand apart
  // from their age.
  if (const auto fought = mail.raids.find(report.id); fought != mail.raids.end()) {
    reply.histories = fought->second;
    for (MsgRaidHistory& line : reply.histories) {
      // Ages the reply's copy: a blow 600 seconds before the report, read an hour after it, shows
      // 4,200. Changing the kept lines instead would add the time again at each reading.
      line.created_ago += static_cast<int32_t>(account.now - report.created_at);
    }
    return reply;
  }
  // A comrade's blow, then the player's.
  std::vector<std::pair<MsgLegionMember, int>> hits;
  // Asks for one comrade at most, so a legion with nobody else in it shows only the player's blow.
  for (const MsgLegionMember& comrade : Comrades(field, account.lord.id, 1)) {
    hits.emplace_back(comrade, 42000);
  }
  hits.emplace_back(PlayerAmongMembers(field, account.lord.id), 56000);
  for (const auto& [lord, damage] : hits) {
    MsgRaidHistory& entry = reply.histories.emplace_back();
    entry.name = lord.name;
    entry.legion_id = reply.my_legion_id;
    entry.card_id = lord.head_hero.card_id;
    entry.level = lord.level;
    entry.type_raid_history = "ATTACK";
    entry.damage = damage;
    entry.morale = 2;
    // The blows came in the raid's last hours, before the report that ended it.
    entry.created_ago = static_cast<int32_t>(account.now - report.created_at) + 3 * kHour;
    // Each blow was a battle, written the first time the history is read and kept from then on.
    entry.link_id = report.id + "-" + lord.id;
    // The link is the same at each reading, so the battle written the first time is found again.
    // Without this check it would be fought anew whenever the history is opened.
    if (!mail.battles.contains(entry.link_id)) {
      mail.KeepBlow(account, lord, damage, HollowKeepQuarry(), entry.link_id);
    }
  }
  return reply;
}

MsgReportCtfResponse Ctf(Account& account, const MsgReportCtfRequest& request) {
  // Found by link, because the request names the conquest and not the report.
  Find(account.State<Mailbox>().reports, &MsgReport::link_id, request.ctf_id, "report").is_read =
      true;
  MsgReportCtfResponse reply;
  reply.is_valid = true;
  const auto& conquests = account.State<Mailbox>().conquests;
  const auto fought = conquests.find(request.ctf_id);
  // A conquest that was kept comes first, and a seeded one such as Greywatch is made up on
  // request.
  reply.ctf =
      fought != conquests.end() ? fought->second : FinishedConquest(account, request.ctf_id);
  return reply;
}

MsgDepoboxListResponse Gifts(Account& account) {
  account.lord.alert.has_new_deposit = false;
  MsgDepoboxListResponse reply;
  reply.depos = account.State<Mailbox>().depos;
  reply.lord = account.lord;
  return reply;
}

// Books a gift and takes it from the box. A letter has nothing to book.
template <typename Reply>
void ReceiveGift(Account& account, const MsgDeposit& gift, Reply& reply) {
  const MsgReward& reward = gift.reward;
  // A card becomes a hero, which the reply must show, while other rewards are booked by the
  // account. A template, because the replies for one gift and for all of them are separate types.
  if (reward.type_reward == "CARD") {
    reply.pick_results.emplace_back().picked_hero = account.AddHero(reward.id);
  } else {
    account.Give(reward);
  }
}

MsgDepoboxReceiveResponse Receive(Account& account, const MsgDepoboxReceiveRequest& request) {
  auto& depos = account.State<Mailbox>().depos;
  const auto gift = std::ranges::find(depos, request.depo_id, &MsgDeposit::depo_id);
  if (gift == depos.end()) throw Refusal{"That gift is no longer in the box."};
  MsgDepoboxReceiveResponse reply;
  // Booked before the erase, because the reward is read from the box itself. If the booking
  // throws, the gift is still there.
  ReceiveGift(account, *gift, reply);
  depos.erase(gift);
  reply.depos = depos;
  reply.lord = account.lord;
  return reply;
}

MsgDepoboxReceiveallResponse ReceiveAll(Account& account) {
  auto& depos = account.State<Mailbox>().depos;
  if (depos.empty()) throw Refusal{"The box is empty."};
  MsgDepoboxReceiveallResponse reply;
  // Letters stay, to be read and put away one by one.
  std::erase_if(depos, [&](const MsgDeposit& gift) {
    // The test also does the booking. It runs once for each gift, so none is booked twice, and the
    // seeded letter stays while the runes, potions and gold leave.
    if (gift.reward.type_reward == "CUSTOM_MAIL") return false;
    ReceiveGift(account, gift, reply);
    return true;
  });
  reply.depos = depos;
  reply.lord = account.lord;
  return reply;
}

MsgFriendExchangelistResponse FriendGifts(Account& account) {
  account.lord.alert.has_new_exchange = false;
  const Mailbox& mail = account.State<Mailbox>();
  MsgFriendExchangelistResponse reply;
  reply.exchanges = mail.exchanges;
  reply.exchange_count = mail.exchange_count;
  reply.is_set.exchange_count = true;
  return reply;
}

// Must be called after the points have left the list, because the reply copies what remains. The
// lord is copied after the gain is added, so the reply shows the new total.
template <typename Reply>
Reply AfterPoints(Account& account, int gained) {
  const Mailbox& mail = account.State<Mailbox>();
  account.lord.sarvoth_point += gained;
  Reply reply;
  reply.qp_gain = gained;
  reply.is_set.qp_gain = true;
  reply.exchanges = mail.exchanges;
  reply.exchange_count = mail.exchange_count;
  reply.is_set.exchange_count = true;
  reply.lord = account.lord;
  return reply;
}

MsgFriendReceiveResponse ReceivePoints(Account& account, const MsgFriendReceiveRequest& request) {
  Mailbox& mail = account.State<Mailbox>();
  const auto gift = std::ranges::find(mail.exchanges, request.exchange_id, &MsgExchange::id);
  if (gift == mail.exchanges.end()) throw Refusal{"Those points have already been taken."};
  // Taken out first, since the erase below ends the iterator.
  const int gained = gift->qp_amount;
  // Sending points back uses one of the day's sendings.
  if (gift->can_send && mail.exchange_count > 0) --mail.exchange_count;
  mail.exchanges.erase(gift);
  return AfterPoints<MsgFriendReceiveResponse>(account, gained);
}

// Adds up the gifts before the list is cleared. The count of sendings does not change here, unlike
// when a gift that can be sent back is taken singly.
MsgFriendReceiveallResponse ReceiveAllPoints(Account& account) {
  Mailbox& mail = account.State<Mailbox>();
  if (mail.exchanges.empty()) throw Refusal{"No friend has sent points."};
  int gained = 0;
  for (const MsgExchange& gift : mail.exchanges) gained += gift.qp_amount;
  mail.exchanges.clear();
  return AfterPoints<MsgFriendReceiveallResponse>(account, gained);
}

// Nothing else here calls these handlers, so a new one must be added to this list to be used.
const Service kMail{Notices,    Reports,     Battle,        RaidHistory,     Ctf, Gifts, Receive,
                    ReceiveAll, FriendGifts, ReceivePoints, ReceiveAllPoints};
const DemoSeed kMailAlerts{SeedAlerts};

}  // namespace

// Returns false and leaves the reply untouched for any other lord. The heroes are added to the end
// of the reply's list, so it should come in empty, and the slots go with them by position, so the
// cards and slots must be changed together.
bool ScoutRival(std::string_view lord_id, MsgLegionScoutResponse& reply) {
  if (lord_id != kRivalId) return false;
  reply.name = kRivalName;
  reply.level = kRivalLevel;
  reply.family_name = "House Vor";
  reply.wall_level = 6;
  reply.trap_level = 4;
  reply.total_might = 48000;
  for (std::string_view card : kRivalCards) reply.heroes.push_back(MakeHero(card, kRivalHeroLevel));
  reply.slot_ids = {0, 1, 2};
  return true;
}

}  // namespace standins
