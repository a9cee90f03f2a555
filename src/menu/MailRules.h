// The rules of the mailbox and of its report and gift window, as plain functions: which tab opens
// first, how rows are sorted, which icon and words a row shows, and which buttons a report has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/Frame.h"
#include "messages/Records.h"

enum class MailTab { Notices = 0, Reports = 1, Gifts = 2, FriendPoints = 3 };

// Notices when there are new ones; else reports, unless only gifts or friend points are new.
MailTab FirstMailTab(const MsgAlert& alert);

// Newest first.
void SortReports(std::vector<MsgReport>& reports);
// The longest-lasting first.
void SortGifts(std::vector<MsgDeposit>& gifts);

// The report's icon in the mail file.
Frame ReportIconFrame(const MsgReport& report);
// The key of a report's heading.
std::string ReportHeadingKey(const MsgReport& report);
// "07/14 09:05", in local time.
std::string ReportDate(int created_at);
// What a gift's row says it holds.
std::string GiftRewardLine(const MsgReward& reward);

// A battle report loads its battle: a fight, or a resource report that links to one.
bool IsBattleReport(const MsgReport& report);

// What a report window asks the server for when it opens.
enum class ReportLoad { None, Battle, RaidHistory, Ctf };
ReportLoad ReportLoadOf(const MsgReport& report, bool link_id_carried);

// The third button of a battle report.
enum class ReportThird { None, MapTarget, Revenge };
ReportThird ReportThirdButton(const MsgReport& report, bool player_attacked, bool map_target_known);
