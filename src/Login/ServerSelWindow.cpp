/*
 * Shows the servers as a scrolling column of buttons and keeps one of them selected. Ids are
 * indexes into the caller's servers, while positions on screen run the other way, and _RowCenter
 * converts between them for both the rows and the marker. Polling moves the selection until OK
 * starts closing the window.
 */
#include "Login/ServerSelWindow.h"

#include "Common/Settings/BaseText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "messages/Records.h"

namespace {

constexpr char kFile[] = "Common/Select_Server";
constexpr Frame kWindow{0, 0};
constexpr ButtonFrames kRow{0, 1, kNoFrame};
constexpr Frame kMarker{0, 2};
constexpr ButtonFrames kOk{1, 0, 1};

constexpr int kWindowZ = 50;
constexpr int kListZ = 1;
constexpr int kMarkerZ = 11;
constexpr int kBadgeZ = 10;

constexpr int kTitleY = 42;
constexpr int kListMargin = 100;
constexpr int kListTop = 75;
constexpr int kHeightAroundList = 197;
constexpr int kRowHeight = 110;
constexpr int kSlackPerRow = 5;
constexpr Point kBadge{180, 0};
constexpr int kNameSize = 31;
constexpr int kOkAboveBottom = 60;

}  // namespace

ServerSelWindow::ServerSelWindow(engine::Node* parent, std::span<const MsgAddressInfo> servers)
    : file_(AniFileData::AniLoad(kFile)), count_(static_cast<int>(servers.size())) {
  Init(parent, kWindow, kWindowZ, {.file = file_.get(), .exit_button = false});
  CreateTitle(BaseText("SEL_SERVER"))
      ->SetPosition(ToEngine(BelowFrameTop({kScreenCenterX, kTitleY})));

  _CreateList();
  for (int id = count_ - 1; id >= 0; --id) AddList(servers[id].name, id);
  // Comes after the rows exist, since _Select looks up their buttons.
  _Select(count_ - 1);

  ok_ = std::make_unique<CommonBtnText>(content(), file_.get(), kOk,
                                        Point(kScreenCenterX, frame_bottom() - kOkAboveBottom));
  ok_->SetText(XeLocalizedString("OK"));
  OpenWindow();
}

void ServerSelWindow::_CreateList() {
  list_ = std::make_unique<ScrollViewEx>(content(), kListZ);
  list_->SetScrollSpeeds(kListScrollSpeeds);
  list_->SetView({kListMargin, frame_top() + kListTop, kScreenWidth - 2 * kListMargin,
                  frame().height - kHeightAroundList},
                 count_ * (kRowHeight + kSlackPerRow));
  // Without the animation file there is no marker, and the selection shows by colour alone.
  if (file_) marker_ = list_->GetScrollview()->AddChild(file_->CreateSprite(kMarker), kMarkerZ);
}

void ServerSelWindow::AddList(std::string_view name, int id) {
  CommonBtnText& row = rows_.AddBtn(
      std::make_unique<CommonBtnText>(list_->GetScrollview(), file_.get(), kRow, _RowCenter(id),
                                      ButtonOptions{.coords = Coords::Engine}),
      id);
  row.SetTextBold(name, palette::kWhite, kNameSize);
  if (id == count_ - 1) CreateAlertNew(row.GetSprite(), kBadge, kBadgeZ);
}

// Puts the last id on top. With three servers, id 2 has position 0 and its centre at 55, and id 0
// has position 2 and its centre at 275. The x is relative to the list, hence the margin taken off.
Point ServerSelWindow::_RowCenter(int id) const {
  const int position = count_ - 1 - id;
  return list_->ContentPoint(
      {kScreenCenterX - kListMargin, kRowHeight / 2 + position * kRowHeight});
}

void ServerSelWindow::_Select(int id) {
  // On the first call this is row 0, the initial value of selected_, so the list must hold at
  // least one row.
  rows_.GetBtn(selected_)->SetColor(palette::kWhite);
  selected_ = id;
  rows_.GetBtn(selected_)->SetColor(palette::kAmber);
  if (marker_) marker_->SetPosition(ToEngine(_RowCenter(id), Coords::Engine));
}

int ServerSelWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (ok_->Clicked()) {
    // Only starts the closing; the non-zero result comes from a later call, once the transition is
    // over.
    CloseWindow();
  } else if (const auto id = rows_.Clicked(list_->Band())) {
    _Select(*id);
  }
  return 0;
}
