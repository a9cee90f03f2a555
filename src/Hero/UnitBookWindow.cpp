#include "Hero/UnitBookWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "messages/Records.h"

namespace {

constexpr Frame kWindow{13, 1};
constexpr char kUnitBookItem[] = "ITEM029";

constexpr TextStyle kQuestion{.size = 27, .align = Align::Center, .fit = {600, 80}};
constexpr TextStyle kBookName{.size = 27, .color = palette::kGold, .fit = {300, 40}};
constexpr TextStyle kCount{.size = 23, .fit = {300, 34}};
constexpr TextStyle kNote{
    .size = 23, .color = palette::kBody, .align = Align::Center, .fit = {600, 70}};

}  // namespace

UnitBookWindow::UnitBookWindow(engine::Node* parent, const MsgUnit& next, int book_count, int z) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("UNIT_UPGRADE"));
  const int middle = frame().width / 2;
  _CreateText(XeLocalizedString("UNITBOOK_UPGRADE"), {middle, 150}, kQuestion);
  _CreateBookCount(next.need_book_count, book_count);
  _CreateText(XeLocalizedString("UNIT_UPGRADE_TEXT2"), {middle, 400}, kNote);
  go_without_ = MakeButton(content(), ButtonSpot(210), XeLocalizedString("IGNORE_GO"));
  use_ = MakeButton(content(), ButtonSpot(510), XeLocalizedString("USE"));
  use_->SetVisible(book_count >= next.need_book_count);
  OpenWindow();
}

void UnitBookWindow::_CreateBookCount(int needed, int held) {
  content()->AddChild(CreateItemIcon(kUnitBookItem, {260, frame_top() + 284}), 1);
  _CreateText(XeLocalizedString("UNITBOOK"), {330, 234}, kBookName);
  _CreateText(XeLocalizedString("NEED") + " " + std::to_string(needed), {330, 274}, kCount);
  _CreateText(XeLocalizedString("HAVE") + " " + std::to_string(held), {330, 308},
              kCount.Colored(held < needed ? palette::kRed : palette::kWhite));
}

int UnitBookWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (go_without_->Clicked()) {
    _Answer(Answer::GoWithout);
  } else if (use_->Clicked()) {
    _Answer(Answer::Use);
  }
  return 0;
}

void UnitBookWindow::_Answer(Answer answer) {
  answer_ = answer;
  CloseWindow();
}
