/*
 * Decides how mailbox entries are ordered, named, pictured and acted on, working only from the
 * fields of the records passed in. Most rules compare the report's type string, then its sentiment
 * or party, and end in a default for values they don't know. ReportLoadOf builds on
 * IsBattleReport, so a change to what counts as a battle also changes what is loaded.
 */
#include "menu/MailRules.h"

#include <algorithm>
#include <ctime>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"

namespace {

constexpr int kKindIcons = 1;  // The row of report icons.
constexpr Frame kDeclareWarIcon{0, 6};

bool Is(std::string_view value, std::initializer_list<std::string_view> any) {
  return std::ranges::find(any, value) != any.end();
}

}  // namespace

MailTab FirstMailTab(const MsgAlert& alert) {
  if (alert.has_new_notice) return MailTab::Notices;
  if (alert.has_new_report) return MailTab::Reports;
  if (alert.has_new_deposit) return MailTab::Gifts;
  return alert.has_new_exchange ? MailTab::FriendPoints : MailTab::Reports;
}

void SortReports(std::vector<MsgReport>& reports) {
  // The sort isn't stable, so reports with the same time may change places.
  std::ranges::sort(reports, std::ranges::greater{}, &MsgReport::created_at);
}

void SortGifts(std::vector<MsgDeposit>& gifts) {
  std::ranges::sort(gifts, std::ranges::greater{}, &MsgDeposit::expires_in);
}

Frame ReportIconFrame(const MsgReport& report) {
  const std::string_view kind = report.type_report;
  const std::string_view mood = report.type_sentiment;
  const bool bad = mood == "BAD";
  if (Is(kind, {"BATTLE", "WORLDMAP"})) {
    // Only "BAD" picks the losing icon; another mood, "SOSO" included, gets the winning one. An
    // attack uses 0 or 1, any other party 2 or 3.
    if (report.type_party == "ATTACK") return {kKindIcons, bad ? 1 : 0};
    return {kKindIcons, bad ? 3 : 2};
  }
  if (kind == "WONDER_ATTACK") return {kKindIcons, 4};
  if (kind == "RESOURCE") return {kKindIcons, 10};
  // The default is the other way round here: whatever isn't "GOOD" gets icon 9.
  if (kind == "CTF") return {kKindIcons, mood == "GOOD" ? 8 : 9};
  if (kind == "RAID") return {kKindIcons, bad ? 6 : mood == "SOSO" ? 5 : 4};
  if (kind == "CHAMPS") return {kKindIcons, 0};
  if (kind == "DECLARE_WAR") return kDeclareWarIcon;
  return {kKindIcons, 7};
}

// A war declaration with the sentiment "BAD" gives "DECLARE_WAR_BAD", while a battle gives
// "REPORT_BATTLE" whatever its sentiment.
std::string ReportHeadingKey(const MsgReport& report) {
  if (report.type_report == "DECLARE_WAR") {
    return StringFormat("%s_%s", report.type_report, report.type_sentiment);
  }
  return "REPORT_" + report.type_report;
}

std::string ReportDate(int created_at) {
  const std::time_t time = created_at;
  std::tm local{};
  localtime_r(&time, &local);
  // tm_mon counts from 0, so July is 6 and needs the 1 added.
  return StringFormat("%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min);
}

std::string GiftRewardLine(const MsgReward& reward) {
  const std::string_view kind = reward.type_reward;
  if (kind == "PRISONER") return StringFormat("%s: %s", XeLocalizedString("PRISONER"), reward.name);
  if (kind == "CUSTOM_MAIL") return reward.name;
  const std::string heading = XeLocalizedString("REWARD");
  // Amounts below 2 are left out. From there an item of 3 reads "x3" and another kind "+3".
  if (reward.value < 2) return StringFormat("%s: %s", heading, reward.name);
  if (kind == "ITEM") return StringFormat("%s: %s x%d", heading, reward.name, reward.value);
  return StringFormat("%s: %s +%d", heading, reward.name, reward.value);
}

bool IsBattleReport(const MsgReport& report) {
  const std::string_view kind = report.type_report;
  return Is(kind, {"BATTLE", "WORLDMAP", "WONDER_ATTACK"}) ||
         (kind == "RESOURCE" && !report.link_id.empty());
}

ReportLoad ReportLoadOf(const MsgReport& report, bool link_id_carried) {
  if (IsBattleReport(report)) return ReportLoad::Battle;
  // A championship report without a carried link falls through to None, as does a resource report
  // whose link_id is empty.
  if (report.type_report == "CHAMPS" && link_id_carried) return ReportLoad::Battle;
  if (report.type_report == "RAID") return ReportLoad::RaidHistory;
  if (report.type_report == "CTF") return ReportLoad::Ctf;
  return ReportLoad::None;
}

ReportThird ReportThirdButton(const MsgReport& report, bool player_attacked,
                              bool map_target_known) {
  const bool on_map = Is(report.type_report, {"WORLDMAP", "RESOURCE"}) && map_target_known;
  // A known map target wins over revenge and is offered even if the player attacked. A "WORLDMAP"
  // report without one falls back to revenge, provided the player didn't attack and the report
  // allows it.
  if (!on_map && (player_attacked || !report.is_revengable)) return ReportThird::None;
  return on_map ? ReportThird::MapTarget : ReportThird::Revenge;
}
