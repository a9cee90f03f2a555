/*
 * Supplies the lord's part of a rename that NameTicketWindow carries out: the item it costs, the
 * texts, the request and the handling of the reply. Story progress reserved under kRenameTag
 * travels with the request and is dropped only once the reply has arrived.
 */
#include "City/LordNameWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "messages/AuthMessages.h"

namespace {

constexpr char kRenameItem[] = "ITEM013";
constexpr int kRenameTag =
    static_cast<int>(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS);

// The result points into `items`, so it is valid only while that vector is unchanged. An entry
// with a count of 0 is passed over, and null means that the lord has no such item.
const MsgItem* RenameItem(const std::vector<MsgItem>& items) {
  const auto held = std::ranges::find_if(
      items, [](const MsgItem& item) { return item.type == kRenameItem && item.count != 0; });
  return held == items.end() ? nullptr : &*held;
}

}  // namespace

LordNameWindow::LordNameWindow(engine::Node* parent, int z)
    : NameTicketWindow(parent, z,
                       {.ticket = kRenameItem,
                        .find_ticket = RenameItem,
                        .max_length = kMaxNameLength,
                        .title = XeLocalizedString("LORD_NAME_CHANGE"),
                        .first_text = XeLocalizedString("LORD_NAME_WINDOW_TEXT1"),
                        .second_text_y = 300,
                        .prompt = XeLocalizedString("LORD_NAME_INPUT"),
                        .no_ticket = XeLocalizedString("LORD_NAME_ITEM_NO"),
                        .success = XeLocalizedString("LORD_NAME_SUCCESS")}) {}

LordNameWindow::~LordNameWindow() = default;

// The story's progress that waits for the new name goes with it.
void LordNameWindow::SendNet_Rename() {
  MsgAuthChangenameRequest request{.new_name = name()};
  // The two lists run in parallel: entry i of save_datas belongs to entry i of episode_ids, so
  // both must grow together. With nothing reserved, both stay empty.
  for (const EpisoderReservedSaveTag& saved :
       SvTriggerManager::Get()->GetReserveSaveTag(kRenameTag)) {
    request.episode_ids.push_back(saved.episode);
    request.save_datas.push_back(saved.tag);
  }
  SvNetAPI::Create().auth_changename(request, Await(&LordNameWindow::OnSuccess_ItemUse));
}

void LordNameWindow::OnSuccess_ItemUse(const MsgAuthChangenameResponse& reply) {
  // The lord's model takes the new name first, since the sheet that opened this window reads the
  // name from there.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  ShowRenamed();
  ReportTriggerClick(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS);
  // Cleared here and not at sending, so that a rename without a successful reply keeps the
  // progress for the next try.
  SvTriggerManager::Get()->ResetReserveSaveTag(kRenameTag);
}
