/*
 * Fits the shared ticket window to renaming a legion: the constructor hands it the ticket, the way
 * to find one, the length limit and the texts. SendNet_Rename overrides the base's hook and sends
 * the entered name, and a successful reply ends in ShowRenamed.
 */
#include "legion/LegionNameWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Network/SvNetAPI.h"
#include "messages/LegionMessages.h"

namespace {

constexpr char kTicket[] = "LEGION_NAME_TICKET";

// Looks the key up in the legion's own text table, which has to be named because it is not the
// default.
std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

// The result points into `items`, so it lasts only as long as that vector stays alive and
// unchanged. Empty stacks are passed over: with ticket stacks of 0 and 3, the second is returned.
const MsgItem* LegionNameTicket(const std::vector<MsgItem>& items) {
  const auto held = std::ranges::find_if(
      items, [](const MsgItem& item) { return item.type == kTicket && item.count > 0; });
  return held == items.end() ? nullptr : &*held;
}

LegionNameWindow::LegionNameWindow(engine::Node* parent, int z)
    : NameTicketWindow(parent, z,
                       {.ticket = kTicket,
                        .find_ticket = LegionNameTicket,
                        .max_length = kMaxNameLength,
                        .title = Legion("LEGION_NAME_CHANGE"),
                        .first_text = Legion("LEGION_NAME_WINDOW_TEXT1"),
                        .first_fit = {540, 200},
                        .second_text_y = 320,
                        .change_frames = window_frames::kPlainButton,
                        .prompt = Legion("LEGION_NAME_INPUT"),
                        .no_ticket = Legion("LEGION_NAME_ITEM_NO"),
                        .success = Legion("LEGION_NAME_SUCCESS")}) {
  DeleteOutsideBtns();
}

LegionNameWindow::~LegionNameWindow() = default;

void LegionNameWindow::SendNet_Rename() {
  SvNetAPI::Create().legion_rename({.name = name()}, Await(&LegionNameWindow::OnSuccess_Rename));
}

// The form that opened the window keeps the new name for the legion's page and its next edit.
void LegionNameWindow::OnSuccess_Rename(const MsgLegionRenameResponse&) { ShowRenamed(); }
