/*
 * Builds its window once from a list of prison events, then only waits to be closed. The
 * constructor takes over the events, makes the title, button and list, and opens the window. The
 * list asks _CreateRow for its rows, which looks the event up by the row's index, so the events
 * stay unchanged for as long as the list exists.
 */
#include "City/EscapeInfoView.h"

#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"

namespace {

constexpr Frame kWindow{11, 1};
constexpr Frame kRow{11, 11};  // Of the city's file.
constexpr int kZ = 6;

// The list lies between these margins of the frame; points of a row from its top-left corner.
constexpr int kListAbove = 108;
constexpr int kListBelow = 145;
constexpr int kRowHeight = 76;
constexpr Point kRowCorner{12, 5};
constexpr Point kEvent{30, 10};
constexpr Point kTimeAgo{620, 10};

// From x 30 and fitted to a width of 380, the event ends by 410, which leaves 210 for the time,
// right-aligned at 620.
constexpr TextStyle kEventText{.size = 31, .color = palette::kGold, .fit = {380, 50}};
constexpr TextStyle kTimeAgoText{.size = 31, .color = palette::kGold, .align = Align::Right};

}  // namespace

EscapeInfoView::EscapeInfoView(engine::Node* parent, AniFileData* city_file,
                               std::vector<MsgPrisonHistory> histories)
    : histories_(std::move(histories)), city_file_(city_file) {
  Init(parent, kWindow, kZ);
  CreateTitle(XeLocalizedString("ESCAPE_INFO"));
  ok_ = MakeOkButton(content(), ButtonSpot());
  CreateHistoryList();
  OpenWindow();
}

void EscapeInfoView::CreateHistoryList() {
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListAbove, kListBelow), kRowHeight);
  list_->SetRows(std::ssize(histories_), [this](const ScrollList::Row& row) { _CreateRow(row); });
}

// An event without a time keeps its place in the list, empty.
void EscapeInfoView::_CreateRow(const ScrollList::Row& row) {
  const MsgPrisonHistory& event = histories_[row.index];
  // Only a negative value means that there is no time; 0 still gets its row.
  if (event.registered_ago < 0) return;
  engine::Sprite* plate = row.AddFrame(city_file_.get(), kRow, kRowCorner);
  // An action without a localized string is shown by its raw key instead of being left out.
  const std::string what = StringFormat(
      "%s (Lv%d) %s", event.hero_name, event.hero_lv,
      FindLocalizedString(event.type_prison_action).value_or(event.type_prison_action));
  SpriteAddSvLabeTTF(plate, what, kEvent, kEventText);
  SpriteAddText(
      plate,
      SARVOTH::MathUtil::retDHMS2_inTime2(event.registered_ago, {.words = true, .ago = true}),
      kTimeAgo, kTimeAgoText);
}

int EscapeInfoView::ProcLogic() {
  // The call that closes the window still returns 0; the non-zero answer comes from this branch on
  // a later call.
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
