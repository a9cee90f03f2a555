// The player's legion at home: its page, the legions to join, founding and editing one, the
// applicants, the ranks that its leader gives, leaving it and the cool-down that follows.

#include "standins/server/services/LegionHome.h"

#include <algorithm>
#include <map>

#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/DemoAccount.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"

namespace standins {
namespace {

// Runs the legion the lord belongs to, which is kept in the Battlefield state as the legion
// itself, its members and the medals of members not listed. LegionHome adds the applicants, the
// legions to join and the allies' meeting. A request checks the lord's rank or cool-down, changes
// that state, and in most cases answers through Single, which first calls SyncLord to bring the
// members' and the lord's own records into line. Replies that carry the lord therefore copy it
// after that call.
constexpr int kMoveCoolDown = 24 * 60 * 60;
constexpr char kTrainingId[] = "legion-training";
constexpr char kMoveTicket[] = "ITEM024";
constexpr char kNameTicket[] = "LEGION_NAME_TICKET";

// Might and emblems are derived, not chosen: 2 members give 20000 + 2 * 3100 = 26200, and rank 0
// gives emblem 0 three times. The leader's id is "lord-" with the name as written, capitals and
// spaces included, so a caller whose leader has another id must set it afterwards.
MsgLegion MakeLegion(const char* id, const char* name, const char* leader, int members,
                     bool auto_join, int rank) {
  MsgLegion legion;
  legion.id = id;
  legion.name = name;
  legion.leader_id = std::string("lord-") + leader;
  legion.leader_name = leader;
  legion.member_count = members;
  legion.member_count_max = 30;
  legion.might = 20000 + 3100 * members;
  legion.rank = rank;
  legion.type_legion = "LEGION_USER";
  legion.desc = std::string("The ") + name + " take lords of every level.";
  legion.auto_join = auto_join;
  legion.emblem1 = rank % 12;
  legion.emblem2 = rank % 15;
  legion.emblem3 = rank % 23;
  return legion;
}

// Also used for leaders who have to be made up. The odd medal goes to pvp, so that raid and pvp
// always add up to the total: 7 medals are 3 and 4.
MsgLegionMember Applicant(const char* id, const char* name, const char* card, int level,
                          int medals) {
  MsgLegionMember lord;
  lord.id = id;
  lord.name = name;
  lord.level = level;
  lord.medal_raid = medals / 2;
  lord.medal_pvp = medals - lord.medal_raid;
  lord.medal_remains = medals;
  lord.head_hero.card_id = card;
  lord.head_hero.grade = "RARE";
  lord.head_hero.level = level;
  return lord;
}

// A reference into the account's state, so what is written through it stays. Leaving or joining a
// legion overwrites this same object and does not make another.
Battlefield& Own(Account& account) { return account.State<Battlefield>(); }

// The meeting lasts until its hour, however often the legion's page is opened; 0 once it is over.
int AllianceMeetingLeft(Account& account) {
  const LegionHome& home = account.State<LegionHome>();
  if (!home.alliance_meeting) return 0;
  // Once the hour has passed the difference is negative, so it is raised to 0: 300 seconds after
  // the end gives 0 and not -300. Callers take 0 to mean that there is no meeting.
  return static_cast<int>(std::max<int64_t>(home.alliance_meeting_ends_at - account.now, 0));
}

// Rank is read from the legion's ids and not from the is_leader flags, which are only as fresh as
// the last SyncLord.
bool IsManager(Account& account) {
  const MsgLegion& legion = Own(account).own;
  return legion.leader_id == account.lord.id ||
         std::ranges::count(legion.vice_leader_ids, account.lord.id) > 0;
}

void RequireManager(Account& account) {
  if (!IsManager(account)) throw Refusal{"Only the leader and the vice leaders may do that."};
}

void RequireLeader(Account& account) {
  if (Own(account).own.leader_id != account.lord.id)
    throw Refusal{"Only the legion's leader may do that."};
}

void RequireNoCoolDown(Account& account) {
  if (account.lord.legion_move_cool > 0)
    throw Refusal{"You left a legion too recently to join another."};
}

// The lord's record follows the legion that the lord is in.
void SyncLord(Account& account) {
  Battlefield& field = Own(account);
  // The members' legion, family name and leader flag are derived from the legion, so whoever
  // changes its id, name or leader_id need only change it there and then sync.
  for (MsgLegionMember& member : field.members) {
    member.legion_id = field.own.id;
    member.family_name = field.own.name;
    member.is_leader = member.id == field.own.leader_id;
  }
  // The name is taken from the member who leads. If leader_id matches nobody in the list, the name
  // stays empty and does not keep that of a former leader.
  field.own.leader_name.clear();
  for (const MsgLegionMember& member : field.members) {
    if (member.is_leader) field.own.leader_name = member.name;
  }
  account.lord.legion_id = field.own.id;
  account.lord.family_name = field.own.name;
  account.lord.is_leader = field.own.leader_id == account.lord.id;
  // Comes last, when the legion, its members and the lord's record agree.
  field.Tally(account);
}

MsgLegionMember PlayerAsMember(Account& account) { return LordAsMember(account.lord); }

// The usual end of a request that changed the legion: it syncs first and copies after, so the
// reply cannot show a former name or leader. It changes account.lord as well as reading it.
MsgLegionSingle Single(Account& account) {
  SyncLord(account);
  MsgLegionSingle single;
  single.legion = Own(account).own;
  single.members = Own(account).members;
  single.applicants_count = static_cast<int>(account.State<LegionHome>().applicants.size());
  single.is_set.applicants_count = true;
  return single;
}

// The reference points into the member vector and is lost once a member is added or erased.
// Callers that need the id for longer copy it or use the one in the request.
MsgLegionMember& Member(Account& account, std::string_view id) {
  return Find(Own(account).members, &MsgLegionMember::id, id, "member");
}

// An id that is not in the list is no error, so ranks can be cleared without asking whether the
// member held them. The view must not point into the same list, whose strings move while it is
// being erased from.
void Erase(std::vector<std::string>& ids, std::string_view id) { std::erase(ids, id); }

// Into a legion of another lord, as its newest member: its members are the world's lords of it,
// the leader first, and its trophies stay what they were, now with the player's medals.
void MoveInto(Account& account, const MsgLegion& legion) {
  Battlefield& field = Own(account);
  field.own = legion;
  // The ranks that came with the copied legion are dropped, so the player enters as neither vice
  // leader nor regular member.
  field.own.vice_leader_ids.clear();
  field.own.regular_member_ids.clear();
  field.members.clear();
  int listed = 0;
  for (const World::Lord& lord : account.State<World>().lords) {
    if (lord.lord.legion_id != legion.id) continue;
    // The leader is put at the front whenever the loop meets him, and the others keep the world's
    // order behind. The position is worked out anew each time, since an insert can invalidate
    // older iterators.
    const auto at = lord.lord.id == legion.leader_id ? field.members.begin() : field.members.end();
    field.members.insert(at, lord.lord);
    listed += lord.lord.medal_raid + lord.lord.medal_pvp;
  }
  // No lord of the world belongs to this legion, so its leader is made up from the legion's own
  // record. All 64 of his medals count as listed, as they would for a lord found above.
  if (field.members.empty()) {
    field.members.push_back(
        Applicant(legion.leader_id.c_str(), legion.leader_name.c_str(), "MAGNUS", 28, 64));
    listed = field.members.front().medal_remains;
  }
  // What the listed lords do not account for is kept as a remainder: a legion of 500 medals whose
  // lords hold 320 leaves 180. This is done before the player is added, whose medals must not be
  // taken off it. If the lords hold more than the legion's count, the remainder is 0.
  field.unlisted_medals = std::max(legion.medal_count - listed, 0);
  field.members.push_back(PlayerAsMember(account));
}

// ---- The page and the list ----

MsgLegionMylegionResponse MyLegion(Account& account) {
  MsgLegionMylegionResponse reply;
  reply.legion_single = Single(account);
  // Read once, so that the flag and the time left in one reply cannot disagree.
  const int meeting_left = AllianceMeetingLeft(account);
  reply.has_allience_meeting = meeting_left > 0;
  reply.allience_meeting_expires_in = meeting_left;
  reply.is_vault_available = true;
  return reply;
}

MsgLegionRecommendResponse Recommend(Account& account) {
  MsgLegionRecommendResponse reply;
  reply.legions = LegionsToJoin(account);
  return reply;
}

MsgLegionSearchResponse Search(Account& account, const MsgLegionSearchRequest& request) {
  MsgLegionSearchResponse reply;
  for (const MsgLegion& legion : LegionsToJoin(account)) {
    // Matches any part of the name, with capitals told apart: "hall" does not find "Hall". An
    // empty keyword finds every legion on offer.
    if (legion.name.find(request.keyword) != std::string::npos) reply.legions.push_back(legion);
  }
  return reply;
}

MsgLegionApplyResponse Apply(Account& account, const MsgLegionApplyRequest& request) {
  RequireNoCoolDown(account);
  // A leader or vice leader may not simply walk out into another legion, except from the training
  // legion.
  if (IsManager(account) && Own(account).own.id != kTrainingId)
    throw Refusal{"Hand your legion over before you join another."};
  std::vector<MsgLegion> legions = LegionsToJoin(account);
  const MsgLegion legion = Find(legions, &MsgLegion::id, request.legion_id, "legion");
  MsgLegionApplyResponse reply;
  reply.auto_joined = legion.auto_join;
  // Without auto_join the lord stays in the present legion, and the reply says so in auto_joined.
  // Joining sets no cool-down; that comes from JoinTrainingLegion.
  if (legion.auto_join) MoveInto(account, legion);
  SyncLord(account);
  reply.lord = account.lord;
  return reply;
}

MsgLegionLeaveResponse Leave(Account& account, const MsgLegionLeaveRequest&) {
  RequireNoCoolDown(account);
  if (Own(account).own.id == kTrainingId) throw Refusal{"You are in no legion of your own."};
  JoinTrainingLegion(account);
  MsgLegionLeaveResponse reply;
  // Must come before the lord is copied, since Single syncs the lord's record with the legion.
  reply.legion_single = Single(account);
  reply.lord = account.lord;
  return reply;
}

MsgLegionResetmovecoolResponse ResetMoveCool(Account& account) {
  // The ticket is paid before the wait is lifted, so a refusal to spend it leaves the cool-down as
  // it was.
  account.SpendItem(kMoveTicket, 1);
  account.lord.legion_move_cool = 0;
  account.lord.is_set.legion_move_cool = true;
  MsgLegionResetmovecoolResponse reply;
  reply.lord = account.lord;
  return reply;
}

// ---- Founding and editing ----

MsgLegionCreateResponse Create(Account& account, const MsgLegionCreateRequest& request) {
  RequireNoCoolDown(account);
  if (request.name.empty()) throw Refusal{"A legion needs a name."};
  // Only an exact match with a legion of the world counts as taken; a name that differs in one
  // capital is free.
  for (const World::Legion& other : account.State<World>().legions) {
    if (other.legion.name == request.name) throw Refusal{"That name is taken."};
  }
  // Paid only after the cool-down and the name have passed, so a refusal above costs no gold.
  account.Spend({.gold = account.setting.legion_create_cost});
  Battlefield& field = Own(account);
  // Starts from a blank legion, so that no rank, medal or description of the former one is carried
  // over.
  field.own = MsgLegion{};
  field.own.id = account.NewId("legion");
  field.own.name = request.name;
  field.own.desc = request.desc;
  field.own.emblem1 = request.emblem1;
  field.own.emblem2 = request.emblem2;
  field.own.emblem3 = request.emblem3;
  field.own.auto_join = request.auto_join;
  field.own.leader_id = account.lord.id;
  field.own.member_count_max = 30;
  field.own.type_legion = "LEGION_USER";
  field.members = {PlayerAsMember(account)};
  field.unlisted_medals = 0;
  // These lords applied to the legion that was led before, not to the new one.
  account.State<LegionHome>().applicants.clear();
  MsgLegionCreateResponse reply;
  reply.legion_single = Single(account);
  reply.lord = account.lord;
  return reply;
}

MsgLegionEditResponse Edit(Account& account, const MsgLegionEditRequest& request) {
  RequireManager(account);
  MsgLegion& legion = Own(account).own;
  // The request carries the name along with the other fields, and it must be the present one,
  // letter for letter.
  if (request.name != legion.name) throw Refusal{"A legion is renamed with a charter."};
  legion.desc = request.desc;
  legion.emblem1 = request.emblem1;
  legion.emblem2 = request.emblem2;
  legion.emblem3 = request.emblem3;
  legion.auto_join = request.auto_join;
  legion.is_set.auto_join = true;
  MsgLegionEditResponse reply;
  reply.legion_single = Single(account);
  return reply;
}

MsgLegionRenameResponse Rename(Account& account, const MsgLegionRenameRequest& request) {
  RequireLeader(account);
  if (request.name.empty()) throw Refusal{"A legion needs a name."};
  account.SpendItem(kNameTicket, 1);
  // Only the legion's own name is set here; Single then carries it into the family name of the
  // members and of the lord.
  Own(account).own.name = request.name;
  MsgLegionRenameResponse reply;
  reply.legion_single = Single(account);
  return reply;
}

// ---- The applicants ----

MsgLegionApplylistResponse ApplyList(Account& account) {
  RequireManager(account);
  MsgLegionApplylistResponse reply;
  reply.members = account.State<LegionHome>().applicants;
  return reply;
}

// Accepting and rejecting differ only in the type of the reply and in whether the lord joins the
// members. Either way the applicant leaves the list, and the reply holds those still waiting.
template <class Reply, class Request>
Reply Decide(Account& account, const Request& request, bool accepted) {
  RequireManager(account);
  auto& applicants = account.State<LegionHome>().applicants;
  // A copy, as the entry it is found in is erased next while its id is still compared and the lord
  // may yet be added to the members.
  const MsgLegionMember lord =
      Find(applicants, &MsgLegionMember::id, request.apply_lord_id, "applicant");
  std::erase_if(applicants, [&](const MsgLegionMember& one) { return one.id == lord.id; });
  if (accepted) Own(account).members.push_back(lord);
  Reply reply;
  reply.members = applicants;
  return reply;
}

MsgLegionAcceptResponse Accept(Account& account, const MsgLegionAcceptRequest& request) {
  return Decide<MsgLegionAcceptResponse>(account, request, true);
}

MsgLegionRejectResponse Reject(Account& account, const MsgLegionRejectRequest& request) {
  return Decide<MsgLegionRejectResponse>(account, request, false);
}

// ---- Ranks ----

template <class Reply>
Reply WithLegion(Account& account) {
  Reply reply;
  reply.legion_single = Single(account);
  return reply;
}

MsgLegionKickResponse Kick(Account& account, const MsgLegionKickRequest& request) {
  RequireManager(account);
  MsgLegion& legion = Own(account).own;
  const MsgLegionMember& member = Member(account, request.kick_lord_id);
  if (member.id == legion.leader_id) throw Refusal{"The leader cannot be expelled."};
  // Both rank lists are cleared too, or the id would keep its rank after the member has gone. The
  // erasing below compares with the request's id, because the member reference does not survive
  // it.
  Erase(legion.vice_leader_ids, request.kick_lord_id);
  Erase(legion.regular_member_ids, request.kick_lord_id);
  std::erase_if(Own(account).members,
                [&](const MsgLegionMember& one) { return one.id == request.kick_lord_id; });
  return WithLegion<MsgLegionKickResponse>(account);
}

MsgLegionAppointleaderResponse AppointLeader(Account& account,
                                             const MsgLegionAppointleaderRequest& request) {
  RequireLeader(account);
  MsgLegion& legion = Own(account).own;
  // The id is looked up among the members first, so the leader is taken from the list that
  // SyncLord later searches. The former leader gets no other rank in exchange.
  legion.leader_id = Member(account, request.appoint_lord_id).id;
  Erase(legion.vice_leader_ids, request.appoint_lord_id);
  return WithLegion<MsgLegionAppointleaderResponse>(account);
}

MsgLegionViceleaderResponse ViceLeader(Account& account,
                                       const MsgLegionViceleaderRequest& request) {
  RequireManager(account);
  MsgLegion& legion = Own(account).own;
  const std::string id = Member(account, request.appoint_lord_id).id;
  if (request.is_vice_leader) {
    // Giving the rank is for the leader alone, while taking it away needs only a manager, so a
    // vice leader may do that.
    RequireLeader(account);
    // Erased before it is added, so that appointing the same lord twice leaves the id in the list
    // once.
    Erase(legion.vice_leader_ids, id);
    legion.vice_leader_ids.push_back(id);
  } else {
    Erase(legion.vice_leader_ids, id);
  }
  return WithLegion<MsgLegionViceleaderResponse>(account);
}

MsgLegionPromotememberResponse PromoteMember(Account& account,
                                             const MsgLegionPromotememberRequest& request) {
  RequireManager(account);
  MsgLegion& legion = Own(account).own;
  const std::string id = Member(account, request.appoint_lord_id).id;
  // The same erasing serves both ways: a promotion then adds the id back once, a demotion leaves
  // it out.
  Erase(legion.regular_member_ids, id);
  if (request.is_promote) legion.regular_member_ids.push_back(id);
  return WithLegion<MsgLegionPromotememberResponse>(account);
}

// ---- The allies ----

MsgLegionAlliencemeetingResponse AllianceMeeting(Account& account) {
  LegionHome& home = account.State<LegionHome>();
  // Refuses both a meeting whose hour has passed and one already held, since either leaves 0
  // seconds.
  if (AllianceMeetingLeft(account) == 0) throw Refusal{"The allies are not gathered."};
  // Ends the meeting for good, so that its gold is given only once.
  home.alliance_meeting = false;
  MsgLegionAlliencemeetingResponse reply;
  reply.rewards = {MakeReward("GOLD", 5000)};
  for (const MsgReward& reward : reply.rewards) account.Give(reward);
  reply.result_desc = "The allies feasted, and left you 5,000 gold as a parting gift.";
  reply.lord = account.lord;
  return reply;
}

// The lord leads the legion from the start, as the login tells the game.
const DemoSeed kLeaderSeed{[](Account& account) { account.State<LegionHome>(); }};

const Service kLegionHome{
    MyLegion, Recommend,     Search,     Apply,         Leave,           ResetMoveCool,
    Create,   Edit,          Rename,     ApplyList,     Accept,          Reject,
    Kick,     AppointLeader, ViceLeader, PromoteMember, AllianceMeeting,
};

}  // namespace

// Building this state also changes the Battlefield: the lord becomes the leader of the legion
// found there. The meeting ends two hours, 7200 seconds, after the state is first built.
LegionHome::LegionHome(Account& account) : alliance_meeting_ends_at(account.now + 2 * 60 * 60) {
  applicants = {Applicant("lord-edda", "Edda", "GARRICK", 14, 6),
                Applicant("lord-finn", "Finn", "HILDE", 9, 0)};
  // When the members were last seen, which their friends see too: Mira has been away for days.
  constexpr int kHour = 60 * 60;
  const std::map<std::string, int> kSeenAgo = {
      {"lord-aldwyn", 2 * kHour}, {"lord-mira", 9 * 24 * kHour}, {"lord-tobin", 15 * kHour}};
  for (MsgLegionMember& member : Own(account).members) {
    const auto seen = kSeenAgo.find(member.id);
    // A member missing from the map counts as seen just now; Mira's nine days are 777600 seconds.
    member.last_login_ago = seen == kSeenAgo.end() ? 0 : seen->second;
  }
  MsgLegion& own = Own(account).own;
  own.leader_id = account.lord.id;
  own.type_legion = "LEGION_USER";
  own.desc = "Sworn to hold the northern passes. We raid every evening; all levels welcome.";
  // Needs the new leader_id, from which the leader flags and name follow. Single would not do
  // here, as it asks for the LegionHome state that is still being built.
  SyncLord(account);
}

std::vector<MsgLegion> LegionsToJoin(Account& account) {
  Battlefield& field = Own(account);
  // The own legion is tallied first, because it goes into the ranking with those of the world.
  field.Tally(account);
  const std::vector<MsgLegion> ranked = RankedLegions(field, account.State<World>());
  const Ladder ladder(Trophies(ranked));
  std::vector<MsgLegion> legions;
  for (const std::string& id : account.State<LegionHome>().to_join) {
    const World::Legion& other = account.State<World>().LegionOf(id);
    // A copy for the caller, so the rank and its change are written there and not into the world's
    // record.
    MsgLegion& legion = legions.emplace_back(other.legion);
    const auto entry = std::ranges::find(ranked, id, &MsgLegion::id);
    // The ladder is built from the trophies in the order of ranked, so a legion's position there
    // is what it takes. One that is not ranked gets 0.
    legion.rank = entry == ranked.end() ? 0 : ladder.RankOf(entry - ranked.begin());
    legion.rank_delta = RankChange(field.dawn.legions, id, legion.rank);
  }
  return legions;
}

void JoinTrainingLegion(Account& account) {
  account.State<LegionHome>();  // Its first use would make the lord the own legion's leader again.
  Battlefield& field = Own(account);
  field.own = MakeLegion(kTrainingId, "Recruits' Hall", "Marshal Oren", 2, true, 0);
  field.own.type_legion = "LEGION_TRAIN";
  // Replaces the "lord-Marshal Oren" that MakeLegion derives, which would match no member and
  // leave the legion without a leader's name.
  field.own.leader_id = "lord-oren";
  field.unlisted_medals = 0;
  field.members = {Applicant("lord-oren", "Marshal Oren", "MAGNUS", 40, 0),
                   PlayerAsMember(account)};
  account.lord.legion_move_cool = kMoveCoolDown;
  SyncLord(account);
}

}  // namespace standins
