#include "legion/LegionChangeWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindow{13, 4};
constexpr char kTicket[] = "ITEM024";
// A refusal of either request ends the window; a failed transfer is the request object's, back to
// the title.
constexpr AwaitOptions kEnds{.refusal = OnRefusal::Close};

// From the frame's top-left corner.
constexpr Point kWait{68, 140};
constexpr Point kHint{68, 340};
constexpr Point kHeld{68, 410};
constexpr int kButtonApart = 160;

constexpr TextStyle kWaitStyle{.size = 25, .color = palette::kBody, .fit = {570, 200}};
constexpr TextStyle kHintStyle{.size = 25, .color = palette::kOrange, .fit = {600, 80}};
constexpr TextStyle kHeldStyle{.size = 25, .color = palette::kOrange};

}  // namespace

int MoveTicketCount(const std::vector<MsgItem>& items) {
  const auto ticket = std::ranges::find(items, kTicket, &MsgItem::type);
  return ticket == items.end() ? 0 : ticket->count;
}

LegionChangeWindow::LegionChangeWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  DeleteOutsideBtns();
  CreateTitle(XeLocalizedString("LEGION_MOVE"));
  SvNetAPI::Create().item_inventory(Await(&LegionChangeWindow::OnSuccess_Inventory, kEnds));
}

LegionChangeWindow::~LegionChangeWindow() = default;

void LegionChangeWindow::OnSuccess_Inventory(const MsgItemInventoryResponse& reply) {
  tickets_ = MoveTicketCount(reply.items);
  CreateContent();
  OpenWindow();
}

void LegionChangeWindow::CreateContent() {
  const std::string wait =
      SARVOTH::MathUtil::retDHMS2_inTime2(Game().lord().legion_move_cool, {.words = true});
  _CreateText(XeLocalizedString("LEGION_MOVE_TEXT2") + wait, kWait, kWaitStyle);
  _CreateText(XeLocalizedString("LEGION_MOVE_TEXT3"), kHint, kHintStyle);
  Point at = InFrame(kHeld);
  at.x += labels().AddSvLabelTTF("(" + XeLocalizedString("HAVE_NOW") + " : ", at, kHeldStyle);
  at.x +=
      labels().AddSvLabelTTF(std::to_string(tickets_), at,
                             kHeldStyle.Colored(tickets_ > 0 ? palette::kGreen : palette::kRed));
  labels().AddSvLabelTTF(")", at, kHeldStyle);

  // Across the screen, from half the window's width.
  const int middle = frame().width / 2;
  cancel_ = MakeButton(content(), ButtonSpot(middle + kButtonApart), XeLocalizedString("CANCEL"),
                       window_frames::kPlainButton, {.size = 31});
  // Without a pass there is only the way back.
  if (tickets_ <= 0) return;
  change_ = MakeButton(content(), ButtonSpot(middle - kButtonApart),
                       XeLocalizedString("CHANGE_NOW"), window_frames::kPlainButton, {.size = 31});
}

int LegionChangeWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      if (TouchExit()) break;
      if (cancel_->Clicked()) {
        CloseWindow();
      } else if (Clicked(change_)) {
        SendNet_Reset();
      }
      break;
    case State::ShowingResult:
      if (PollDialog(result_)) CloseWindow();
      break;
  }
  return 0;
}

void LegionChangeWindow::SendNet_Reset() {
  SvNetAPI::Create().legion_resetmovecool(Await(&LegionChangeWindow::OnSuccess_Reset, kEnds));
}

// The wait is over even when the reply leaves the lord out: what the wait stood in the way of
// must not find it again and ask for another pass.
void LegionChangeWindow::OnSuccess_Reset(const MsgLegionResetmovecoolResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  Game().lord().legion_move_cool = 0;
  changed_ = true;
  result_ = std::make_unique<BonusWindow>("ITEM", XeLocalizedString("COOL_RESET_SUCCESS"), kTicket);
  state_ = State::ShowingResult;
}
