// The replies of the legion service: the battlefield, the raid, visitors, skills and the conquest.
#include "Common/Models/LegionApi.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Models/LegionModel.h"
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

// Copies a record into a view's own, but for the presence flags and the `kept` fields.
template <typename Record, typename... Field>
void CopyExcept(Record source, Record& record, Field Record::*... kept) {
  // `source` is a private copy. The view's flags, then its kept fields, are put into it first, so
  // that the final assignment carries them back unchanged. With no kept fields the fold expands to
  // nothing.
  source.is_set = record.is_set;
  ((source.*kept = std::move(record.*kept)), ...);
  // Assigns the whole record, so a field added to the message later is copied without a change
  // here, unless a caller lists it as kept.
  record = std::move(source);
}

std::shared_ptr<LegionApi> MakeSummary(const MsgLegion& legion) {
  auto summary = std::make_shared<LegionApi>();
  SvPacketAdapter::ConvertPacket(legion, *summary);
  return summary;
}

// Fresh summaries replace both legions together, so a view holding an earlier pointer keeps the
// earlier figures.
void ReplaceLegions(const MsgLegion& own, const MsgLegion& opponent) {
  Game().legion.own = MakeSummary(own);
  Game().legion.opponent = MakeSummary(opponent);
}

std::shared_ptr<LegionEliteApi> MakeRaidTarget(const MsgDevanElite& elite) {
  auto target = std::make_shared<LegionEliteApi>();
  SvPacketAdapter::ConvertPacket(elite, *target);
  target->own_damage_percent = elite.mylegion_damage_pct;
  // The two shares are taken to make up 100: if the own legion dealt 35 percent, the opposing one
  // is given 65. Before any damage is dealt, 0 therefore shows as 100 on the other side.
  target->opposing_damage_percent = 100 - elite.mylegion_damage_pct;
  return target;
}

// A raid counts as over in either of two states, reward or flee; any other status text means that
// it is not.
bool IsRaidOver(const std::string& status) {
  return status == g_api_constants.RAID_STATUS_REWARD || status == g_api_constants.RAID_STATUS_FLEE;
}

}  // namespace

void SvPacketAdapter::ConvertPacket(const MsgLegionIndexResponse& reply) {
  ReplaceLegions(reply.legion_pair.legion, reply.legion_pair.opp_legion);
  // The complete pair is kept as well, since the summaries carry just a part of each legion
  // record.
  Game().legion.pair = reply.legion_pair;
}

// Once the raid is over, the target shown is the elite the reward is for; until then it is the
// active one.
void SvPacketAdapter::ConvertPacket(const MsgLegionRaidinfoResponse& reply) {
  ReplaceLegions(reply.legion, reply.opp_legion);
  Game().legion.raid_target =
      MakeRaidTarget(IsRaidOver(reply.status_raid) ? reply.reward_elite : reply.active_elite);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionRaidrewardResponse& reply) {
  // Once the reward is taken, a target exists only if the next raid is already in battle.
  // Otherwise the pointer is cleared, so readers of raid_target have to allow for null.
  const bool next_raid_is_on = reply.status_raid == g_api_constants.RAID_STATUS_BATTLE;
  Game().legion.raid_target = next_raid_is_on ? MakeRaidTarget(reply.active_elite) : nullptr;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionVisitorResponse& reply,
                                    std::vector<MsgVisitor>& visitors) {
  visitors = reply.visitors;
  adapter::UpdateLord(reply);
}

// The view's visitor_id survives the copy, so the entry can still be found by the id under which
// it was listed. Using a ticket follows the same rule.
void SvPacketAdapter::ConvertPacket(const MsgLegionInvestResponse& reply, MsgVisitor& visitor) {
  adapter::UpdateLord(reply);
  CopyExcept(reply.visitor, visitor, &MsgVisitor::visitor_id);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionUseticketResponse& reply, MsgVisitor& visitor) {
  adapter::UpdateLord(reply);
  CopyExcept(reply.visitor, visitor, &MsgVisitor::visitor_id);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionSetctfpartyResponse& reply) {
  ChangePartyHeroModel(reply.party_heroes);
  adapter::UpdateLord(reply);
}

// A retreat changes the heroes but takes over no lord, unlike setting the party.
void SvPacketAdapter::ConvertPacket(const MsgLegionRetreatctfpartyResponse& reply) {
  ChangePartyHeroModel(reply.party_heroes);
}

void SvPacketAdapter::ConvertPacket(const MsgLegion& legion, LegionApi& summary) {
  summary.id = legion.id;
  summary.name = legion.name;
  summary.image = legion.image;
  summary.leader_name = legion.leader_name;
  summary.member_count = legion.member_count;
  summary.rank = legion.rank;
  summary.rank_delta = legion.rank_delta;
  summary.medal_count = legion.medal_count;
  summary.battle_power = legion.battle_pow;
  summary.emblem_frame = legion.emblem1;
  summary.emblem_background = legion.emblem2;
  summary.emblem_mark = legion.emblem3;
  summary.might = legion.might;
}

void SvPacketAdapter::ConvertPacket(const MsgLegion& legion, LegionModel& model) {
  model.SetLegion(legion);
}

// The damage shares are not set here. MakeRaidTarget adds them, so a target filled by this
// overload alone lacks them.
void SvPacketAdapter::ConvertPacket(const MsgDevanElite& elite, LegionEliteApi& target) {
  target.name = elite.name;
  target.id = elite.elite_id;
  target.level = elite.level;
  target.hp_max = elite.hp_max;
  target.hp = elite.hp;
  target.remaining_seconds = elite.expires_in;
  target.life_seconds = elite.life_time;
  target.heroes = elite.heroes;
  target.raid_log = elite.histories;
}

// The two member id lists stay as the view has them; the rest of the legion is replaced, apart
// from the presence flags.
void SvPacketAdapter::ConvertPacket(const MsgLegion& source, MsgLegion& legion) {
  CopyExcept(source, legion, &MsgLegion::vice_leader_ids, &MsgLegion::regular_member_ids);
}

// The conquest keeps its own field_type whatever the source says.
void SvPacketAdapter::ConvertPacket(const MsgCtf& source, MsgCtf& conquest) {
  CopyExcept(source, conquest, &MsgCtf::field_type);
}

// There is no comparison of ids here, so the caller must already have paired the two forts. The
// overloads below do compare them.
void SvPacketAdapter::ConvertPacket(const MsgFort& source, MsgFort& fort) {
  CopyExcept(source, fort);
}

void SvPacketAdapter::ConvertPacket(const MsgFortSimple& source, MsgFortSimple& fort) {
  // A record with another id is left alone, so a caller may offer one update to each entry of a
  // list: of entries 1, 2 and 3, an update with id 2 changes the second. The skills and shop items
  // below work alike.
  if (source.id == fort.id) CopyExcept(source, fort);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionActiveSkill& source,
                                    MsgLegionActiveSkill& skill) {
  if (source._id == skill._id) CopyExcept(source, skill);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionSkill& source, MsgLegionSkill& skill) {
  if (source._id == skill._id) CopyExcept(source, skill);
}

void SvPacketAdapter::ConvertPacket(const MsgSoulshopItem& source, MsgSoulshopItem& item) {
  if (source.id == item.id) CopyExcept(source, item);
}
