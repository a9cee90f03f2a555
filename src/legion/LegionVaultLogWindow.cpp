/*
 * Fills a window with the vault's log from a single server request. The constructor builds the
 * title, headings, an empty list and the OK button, then sends the request; the reply is stored,
 * turned into lines, and then the window opens. One table of columns places both the headings and
 * the texts of each line, which keeps them in step. After that ProcLogic just waits for the player
 * to leave.
 */
#include "legion/LegionVaultLogWindow.h"

#include <ctime>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{11, 1};
// Of the legion file: the vault's marks of taking out and storing, which begin a line.
constexpr Frame kTakeMark{38, 1};
constexpr Frame kGiveMark{38, 2};

constexpr int kLineHeight = 60;
constexpr int kListAbove = 155;
constexpr int kListBelow = 145;
constexpr int kHeadingsY = 120;

// The headings stand over their columns, x on the screen; a line's texts begin 33 further right
// than its heading, measured from its mark's left edge.
struct Column {
  // The key of a localised string; InitView looks the text up.
  const char* heading;
  int x;
  int heading_width;
  // The room for a line's text, separate from the heading's: LOG gives its heading 200 and its
  // texts 240.
  int width;
};
constexpr Column kColumns[] = {{"DATE", 100, 140, 140},
                               {"VAULT_LOG_TIME", 250, 70, 70},
                               {"LORD", 330, 100, 100},
                               {"LOG", 440, 200, 240}};
// CreateLogLine walks this table beside an array of four texts, so a fifth column without a fifth
// text would read past that array.
static_assert(std::size(kColumns) == 4);
constexpr Point kMarkAt{40, 30};  // In a line, the middle of its left edge.
constexpr int kMarkToText = 33;
constexpr int kTextY = 0;  // Level with the mark's middle.

constexpr TextStyle kHeading{.size = 31, .color = palette::kAmber};
constexpr TextStyle kText{.size = 25, .valign = VAlign::Center};

// A failed or refused log ends the window, which never showed; the failure after its popup.
constexpr AwaitOptions kLog{.refusal = OnRefusal::Close, .failure = OnFailure::Close};

// Takes seconds since the epoch. localtime_r writes into the caller's struct, so two calls share
// no buffer.
std::tm LocalTime(int created_at) {
  const std::time_t time = created_at;
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

}  // namespace

std::string VaultLogDate(int created_at) {
  const std::tm local = LocalTime(created_at);
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 print as 2026-12.
  return StringFormat("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string VaultLogTime(int created_at) {
  const std::tm local = LocalTime(created_at);
  return StringFormat("%02d:%02d", local.tm_hour, local.tm_min);
}

LegionVaultLogWindow::LegionVaultLogWindow(engine::Node* parent, int z) {
  // InitView needs the frame's measures, and the reply needs the list, hence this order of the
  // three calls.
  Init(parent, kWindowFrame, z);
  InitView();
  SendNet();
}

LegionVaultLogWindow::~LegionVaultLogWindow() = default;

void LegionVaultLogWindow::InitView() {
  CreateTitle(XeLocalizedString("LEGION_VAULT_LOG"));
  for (const Column& column : kColumns) {
    // The table's x is on the screen, so the frame's left edge is subtracted.
    _CreateText(XeLocalizedString(column.heading), {column.x - frame_left(), kHeadingsY},
                kHeading.Fitted({column.heading_width, 40}));
  }
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListAbove, kListBelow), kLineHeight);
  ok_ = MakeOkButton(content(), ButtonSpot(), window_frames::kPlainButton);
}

void LegionVaultLogWindow::CreateLog() {
  list_->SetRows(static_cast<int>(logs_.size()),
                 [this](const ScrollList::Row& row) { CreateLogLine(row); });
  RefreshOwnLists();
}

void LegionVaultLogWindow::CreateLogLine(const ScrollList::Row& row) {
  // A row beyond the log stays empty instead of reading outside the vector.
  if (row.index >= std::ssize(logs_)) return;
  const MsgVaultLog& log = logs_[row.index];
  // Whatever is not a take gets the storing mark.
  const bool take = log.type_log == g_api_constants.VAULT_LOG_TAKE;
  engine::Sprite* mark =
      row.AddFrame(GetAniFile(AniFile::LegionCommon), take ? kTakeMark : kGiveMark, kMarkAt);
  // In the order of kColumns, since both are read with the same index.
  const std::string texts[] = {VaultLogDate(log.created_at), VaultLogTime(log.created_at),
                               log.lord_name,
                               StringFormat("%s x%d", log.item.name, log.item.value)};
  for (int column = 0; column < std::ssize(kColumns); ++column) {
    // Relative to the first column: the time stands at 33 + 250 - 100 = 183 from the mark, the
    // date at 33.
    const int x = kMarkToText + kColumns[column].x - kColumns[0].x;
    SpriteAddSvLabeTTF(mark, texts[column], {x, kTextY},
                       kText.Fitted({kColumns[column].width, 50}));
  }
}

void LegionVaultLogWindow::_PauseOwnLists(bool paused) {
  // The list is null until InitView has made it; a pause before that does nothing.
  if (list_) list_->SetTouchEnabled(!paused);
}

int LegionVaultLogWindow::ProcLogic() {
  // While a transition runs no button is read, and the result tells whether the window has closed;
  // otherwise it is 0.
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}

void LegionVaultLogWindow::SendNet() {
  SvNetAPI::Create().legion_vaultlog(Await(&LegionVaultLogWindow::OnSuccessLog, kLog));
}

void LegionVaultLogWindow::OnSuccessLog(const MsgLegionVaultlogResponse& reply) {
  // The lines are built from logs_, so it is set before CreateLog.
  logs_ = reply.logs;
  CreateLog();
  OpenWindow();
}
