// The replies behind the main menu's windows: gifts, quests, reports and expansions.
#include "Common/Models/FindBy.h"
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/AuthMessages.h"
#include "messages/DepoboxMessages.h"
#include "messages/QuestMessages.h"
#include "messages/ReportMessages.h"

// The lord is the only thing taken over. If the reply carried none, UpdateLord does nothing and
// the model stays as it was.
void SvPacketAdapter::ConvertPacket(const MsgDepoboxReceiveResponse& reply) {
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgQuestCompleteResponse& reply,
                                    std::vector<MsgQuest>& quests) {
  // The caller's list is replaced, not merged, so a quest that the reply leaves out disappears
  // from it.
  quests = reply.quests;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgQuestEventResponse& reply,
                                    std::vector<MsgQuest>& quests) {
  quests = reply.events;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgQuestListResponse& reply,
                                    std::vector<MsgQuest>& quests) {
  quests = reply.quests;
}

void SvPacketAdapter::ConvertPacket(const MsgReportIndexResponse& reply,
                                    std::vector<MsgReport>& reports) {
  reports = reply.reports;
}

void SvPacketAdapter::ConvertPacket(const MsgAuthExpandResponse& reply) {
  // Comes before the search below, so that the lord is updated even when the early return is
  // taken.
  adapter::UpdateLord(reply);
  const MsgExpandPair& bought = reply.expand_pair;
  // The pointer leads into the realm's own list, so the two assignments below change the stored
  // pair in place. A type that the list lacks is not added.
  auto* pair = FindBy(Game().realm.expand_pairs, &MsgExpandPair::type_expand, bought.type_expand);
  if (!pair) return;
  pair->current_expand = bought.current_expand;
  pair->next_expand = bought.next_expand;
}
