/*
 * Builds a dialog that sets the books an upgrade needs against the books held, and turns a click
 * into an answer. The constructor lays everything out and opens the window; from then on ProcLogic
 * is to be called repeatedly until it returns nonzero. The answer is a member that keeps its
 * initial value, Closed, unless one of the two buttons is clicked.
 */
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

// Measured from the frame's top-left corner, 700 wide: the texts stand on their points, the
// book's icon and the buttons are centred on theirs.
constexpr struct {
  Point question{350, 150};
  Point book_icon{250, 284};
  Point book_name{330, 234};
  Point needed{330, 274};
  Point held{330, 308};
  Point note{350, 400};
  int go_without_x = 200;
  int use_x = 500;
} kPage;

}  // namespace

UnitBookWindow::UnitBookWindow(engine::Node* parent, const MsgUnit& next, int book_count, int z) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("UNIT_UPGRADE"));
  _CreateText(XeLocalizedString("UNITBOOK_UPGRADE"), kPage.question, kQuestion);
  _CreateBookCount(next.need_book_count, book_count);
  _CreateText(XeLocalizedString("UNIT_UPGRADE_TEXT2"), kPage.note, kNote);
  go_without_ = MakeButton(content(), ButtonSpot(frame_left() + kPage.go_without_x),
                           XeLocalizedString("IGNORE_GO"));
  use_ = MakeButton(content(), ButtonSpot(frame_left() + kPage.use_x), XeLocalizedString("USE"));
  // Holding exactly enough is enough: with 3 needed the button shows for 3 held and is hidden for
  // 2, which leaves going without or the exit.
  use_->SetVisible(book_count >= next.need_book_count);
  OpenWindow();
}

void UnitBookWindow::_CreateBookCount(int needed, int held) {
  content()->AddChild(CreateItemIcon(kUnitBookItem, InFrame(kPage.book_icon)), 1);
  _CreateText(XeLocalizedString("UNITBOOK"), kPage.book_name, kBookName);
  _CreateText(XeLocalizedString("NEED") + " " + std::to_string(needed), kPage.needed, kCount);
  _CreateText(XeLocalizedString("HAVE") + " " + std::to_string(held), kPage.held,
              kCount.Colored(held < needed ? palette::kRed : palette::kWhite));
}

int UnitBookWindow::ProcLogic() {
  // While a transition is being processed no click is read, and the result is nonzero once the
  // window has closed.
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
  // Stored before the closing starts, so the answer is in place by the time ProcLogic reports the
  // window closed.
  answer_ = answer;
  CloseWindow();
}
