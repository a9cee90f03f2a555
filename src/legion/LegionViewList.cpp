// The legion view's list of legions to join: the recommended ones or those found by name, and
// the ways in and out of a legion, each behind the cool-down of a move.

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/DesignSpace.h"
#include "engine/ui/NineSlice.h"
#include "legion/LegionCard.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionView.h"
#include "legion/LegionViewLayout.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

using namespace legion_view;

namespace {

constexpr int kRowHeight = 340;
constexpr Point kRowCard{6, 20};
// The cards' drawing starts this far down in CreateLegionCard; the row button at y 72 is measured
// on the same card.
constexpr int kRowCardTop = 60;
constexpr Point kRowButton{570, 72};  // In the card's top right corner, above its kind's text.

// From the frame's top-left corner; a training legion's list has no header of its own.
struct ListPlace {
  // Handed to ListArea as the top of the scrolling rows.
  int list_top;
  // Added to the frame's top in CreateSearchFamily, so the box, the search button and the refresh
  // button share one line.
  int search_y;
};
constexpr ListPlace kPlainList{.list_top = 300, .search_y = 280};
constexpr ListPlace kTrainingList{.list_top = 204, .search_y = 172};
constexpr Point kHeader{12, 98};
constexpr Point kTrainingHeader{22, 98};
constexpr Scale kTrainingHeaderScale{0.94f, 1};
constexpr Point kRegularTitle{40, 112};
constexpr Point kRegularText{40, 148};
constexpr Point kUserTitle{40, 206};
constexpr Point kTrainingTitle{40, 104};
constexpr int kMoveX = 600;
constexpr int kMoveY = 138;
constexpr int kSearchBoxX = 430;  // Across the screen.
constexpr int kSearchX = 600;
constexpr int kRefreshX = 235;  // From the frame's left.
constexpr Size kSearchBox{190, 40};
constexpr int kSearchLength = 8;
constexpr char kSearchBackground[] = "Common/chat_test.png";
constexpr Color kSearchText{105, 63, 17};

constexpr TextStyle kHeaderTitle{.size = 25, .color = palette::kBody, .fit = {420, 36}};
constexpr TextStyle kHeaderText{.size = 19, .color = palette::kBody, .fit = {460, 50}};

// The confirmation's lines, measured from its frame's top.
constexpr Frame kConfirmFrame{13, 9};
constexpr int kLineX = 70;
constexpr TextStyle kHeading{.size = 25, .color = palette::kAmber, .fit = {580, 80}};
constexpr TextStyle kWarning{.size = 25, .color = palette::kWhite, .fit = {580, 80}};
constexpr TextStyle kLastLine{.size = 25, .align = Align::Center, .fit = {580, 80}};

// Looks at the lord's own legion, not at one in the list: it picks the page's layout and adds a
// warning line to the confirmation.
bool InTrainingLegion(const MsgLegion& own) {
  return own.type_legion == g_api_constants.LEGION_TRAIN;
}

}  // namespace

// ---- The page ----

void LegionView::CreateSearchFamily() {
  // A training legion's page has one title and no move button, so its search line sits at 172
  // rather than 280 and its list begins at 204 rather than 300.
  const bool training = InTrainingLegion(legion_.legion);
  const ListPlace& place = training ? kTrainingList : kPlainList;
  if (training) {
    sprites().AddSprite(content(), legion_file_.get(), kTrainingListHeader,
                        InFrame(kTrainingHeader), {.scale = kTrainingHeaderScale});
    _CreateText(XeLocalizedString("LEGION_USER", text_table::kLegion), kTrainingTitle,
                kHeaderTitle);
  } else {
    sprites().AddSprite(content(), legion_file_.get(), kListHeader, InFrame(kHeader));
    _CreateText(XeLocalizedString("LEGION_REGULAR", text_table::kLegion), kRegularTitle,
                kHeaderTitle);
    _CreateText(XeLocalizedString("LEGION_REGULAR_TEXT2", text_table::kLegion), kRegularText,
                kHeaderText);
    _CreateText(XeLocalizedString("LEGION_USER", text_table::kLegion), kUserTitle, kHeaderTitle);
    move_ = MakeButton(content(), BelowFrameTop({kMoveX, kMoveY}), XeLocalizedString("MOVE"),
                       window_frames::kSmallButton, kButtonCaption);
  }
  const int search_y = frame_top() + place.search_y;
  // Makes the box, so it has to come before the line that places it.
  SetNameBox();
  search_box_->SetPosition(ToEngine(Point(kSearchBoxX, search_y)));
  search_ = MakeButton(content(), {kSearchX, search_y}, XeLocalizedString("FAMILY_CREATE_BTN2"),
                       window_frames::kSmallButton, kButtonCaption);
  // Its x counts from the frame's left edge, while the box and the search button beside it are
  // placed across the screen.
  refresh_ = std::make_unique<CommonBtnText>(content(), legion_file_.get(), kRefreshFrames,
                                             Point(frame_left() + kRefreshX, search_y));

  list_ = std::make_unique<ScrollList>(content(), ListArea(place.list_top, 54), kRowHeight,
                                       ScrollListOptions{.padding = 20});
  // The row count is taken here and the rows are built through the callback, so a change to
  // legions_ shows properly only after the page is built again.
  list_->SetRows(std::ssize(legions_),
                 [this](const ScrollList::Row& row) { CreateSearchFamilyList(row); });
}

// The keyword of a search stays in the box over its results.
void LegionView::SetNameBox() {
  using engine::EditBox;
  search_box_ = engine::MakeRef<EditBox>(ToEngineSize(kSearchBox),
                                         engine::NineSlice::FromFile(kSearchBackground));
  search_box_->SetPlaceholder(XeLocalizedString("FAMILY_TAB_2B"));
  search_box_->SetMaxLength(kSearchLength);
  search_box_->SetKeyboard(
      {.mode = EditBox::InputMode::SingleLine, .return_key = EditBox::ReturnKey::Done});
  search_box_->SetFontColor(kSearchText);
  search_box_->SetPlaceholderFontSize(21);
  // Filled before the delegate is attached, so putting the old keyword back does not reach the
  // view as if the player had typed it.
  search_box_->SetText(keyword_);
  search_box_->SetDelegate(this);
  content()->AddChild(search_box_.get(), 5);
}

// Builds one row: the legion's card and, for those who may move, its button.
void LegionView::CreateSearchFamilyList(const ScrollList::Row& row) {
  // The count given to SetRows may be older than legions_, so an index past its end draws nothing.
  if (row.index >= std::ssize(legions_)) return;
  const MsgLegion& legion = legions_[row.index].legion;
  engine::Sprite* card = row.AddFrame(legion_file_.get(), kListCard, kRowCard);
  CreateLegionCard(card, legion, kRowCardTop, LegionCardKind::Listed);
  // The leader and the vice leaders of the own legion see the cards without a button to move or
  // apply.
  if (Game().lord().is_leader || GetViceLeader(legion_.legion, Game().lord().id)) return;
  // A legion with auto_join is entered at once and reads as a move; the others take an
  // application. The confirmation makes the same distinction.
  row.AddButton(window_file(), window_frames::kSmallButton, kRowButton)
      .SetText(XeLocalizedString(legion.auto_join ? "MOVE" : "APPLY"), kButtonCaption);
}

// Handles at most one click per call. Row -1 stands for no legion of the list, which is how
// leaving is told from joining.
void LegionView::_PollList() {
  if (Clicked(move_)) return StartJoin(Pending::Leave, -1);
  if (Clicked(search_)) return SendNetSearchFamily(search_box_->GetText());
  if (Clicked(refresh_)) return SendNet_Recommend();
  if (const auto click = list_ ? list_->Poll() : std::nullopt) StartJoin(Pending::Join, click->row);
}

// ---- Joining and leaving ----

void LegionView::StartJoin(Pending pending, int row) {
  // Kept in a member because the move window and the question are answered in later polls.
  chosen_row_ = row;
  if (pending == Pending::Leave) refresh_after_popup_ = true;
  // With a cool-down of 0 the question opens at once; from 1 up the move window comes first, and
  // _PollMoveWindow goes on from there.
  if (Game().lord().legion_move_cool >= 1) return OpenMoveWindow(pending);
  pending_ = pending;
  CreateWindowLegionChangeWarning(row < 0 ? nullptr : &legions_[row]);
}

// Records the pending action itself, since _SubmitForm comes here directly without StartJoin.
void LegionView::OpenMoveWindow(Pending pending) {
  pending_ = pending;
  move_window_ = std::make_unique<LegionChangeWindow>(parent(), z_order() + 1);
  state_ = State::Moving;
}

// Once the cool-down has been reset, what it stood in the way of goes on. A legion is founded only
// once its form has passed its tests.
void LegionView::_PollMoveWindow() {
  const auto window = PollDialog(move_window_);
  if (!window) return;
  // Set before going on, because the next step may open a window with a state of its own, which a
  // later Idle would overwrite.
  state_ = State::Idle;
  if (!window->changed()) return;
  switch (pending_) {
    // Runs the whole submission again, including its look at the cool-down.
    case Pending::Create: return _SubmitForm();
    case Pending::Leave: return CreateWindowLegionChangeWarning(nullptr);
    case Pending::Join:
      if (chosen_row_ >= 0 && chosen_row_ < std::ssize(legions_))
        CreateWindowLegionChangeWarning(&legions_[chosen_row_]);
      return;
  }
}

// Null means leaving the own legion. The window only asks; _PollConfirmation acts on pending_ and
// chosen_row_, so both must be set beforehand.
void LegionView::CreateWindowLegionChangeWarning(const LegionModel* legion) {
  // Leaving and joining an auto_join legion share the move wording; a legion that takes applicants
  // gets the entry wording.
  const bool moving = !legion || legion->legion.auto_join;
  const bool training = InTrainingLegion(legion_.legion);
  const auto text = [](const char* key) { return XeLocalizedString(key, text_table::kLegion); };
  question_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = text(moving ? "LEGION_MOVE_APPLY" : "LEGION_ENTRY_APPLY"),
                    .left = XeLocalizedString("CANCEL"),
                    .right = moving ? XeLocalizedString("MOVE") : text("ENTRY_APPLY"),
                    .frame = kConfirmFrame});
  question_->AddLabel2(text(moving ? "LEGION_MOVE_TITLE" : "LEGION_ENTRY_TITLE"), {kLineX, 140},
                       kHeading);
  // The three warnings land at 220, 300 and 380, which leaves 460 for the training legion's extra
  // line.
  int y = 220;
  for (const char* key :
       {"LEGION_ENTRY_WARNING1", "LEGION_ENTRY_WARNING2", "LEGION_ENTRY_WARNING3"}) {
    question_->AddLabel2(text(key), {kLineX, y}, kWarning);
    y += 80;
  }
  if (training) {
    question_->AddLabel2(text("LEGION_ENTRY_WARNING_R"), {kLineX, 460},
                         kWarning.Colored(palette::kRed));
  }
  // The closing line stands at 500 without the training warning; with it, at 580 for a move and
  // 560 for an application.
  const int last_y = !training ? 500 : moving ? 580 : 560;
  question_->AddLabel2(text(moving ? "LEGION_MOVE_CONFIRM" : "LEGION_ENTRY_CONFIRM"),
                       {kScreenCenterX, last_y}, kLastLine);
  state_ = State::Confirming;
}

void LegionView::_PollConfirmation() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  state_ = State::Idle;
  if (!answered->confirmed()) {
    // Takes back the mark StartJoin made for a leave, as nothing has changed.
    refresh_after_popup_ = false;
    return;
  }
  if (pending_ == Pending::Leave) return SendNetExitFamily();
  // The row is an index into legions_, so it is tested again before use; -1 sends nothing.
  if (chosen_row_ >= 0 && chosen_row_ < std::ssize(legions_))
    SendNetApplyFamily(legions_[chosen_row_]);
}

// ---- Requests ----

void LegionView::SendNet_Recommend() {
  // Recommended legions belong to no search, so the rebuilt box comes up empty.
  keyword_.clear();
  SvNetAPI::Create().legion_recommend(Await(&LegionView::OnSuccess_SendRecommend));
}

void LegionView::SendNetSearchFamily(const std::string& keyword) {
  // Stored before the reply, since OnSuccess_SendSearch rebuilds the page and SetNameBox writes
  // the keyword back.
  keyword_ = keyword;
  SvNetAPI::Create().legion_search({.keyword = keyword}, Await(&LegionView::OnSuccess_SendSearch));
}

void LegionView::SendNetApplyFamily(const LegionModel& legion) {
  if (legion.legion.auto_join) refresh_after_popup_ = true;
  SvNetAPI::Create().legion_apply({.legion_id = legion.legion.id},
                                  Await(&LegionView::OnSuccess_SendApply));
}

void LegionView::SendNetExitFamily() {
  SvNetAPI::Create().legion_leave({.to_auto_join = false}, Await(&LegionView::OnSuccess_SendLeave));
}

// Replaces the whole list, so pointers into legions_ end here and a kept row number may mean
// another legion. An empty reply leaves an empty list.
void LegionView::SetLegionList(const std::vector<MsgLegion>& legions) {
  legions_.clear();
  for (const MsgLegion& legion : legions) legions_.emplace_back().SetLegion(legion);
}

void LegionView::OnSuccess_SendRecommend(const MsgLegionRecommendResponse& reply) {
  // The tab and the list are both set before InitView, which draws from them.
  ShowTab(Tab::List);
  SetLegionList(reply.legions);
  InitView();
}

void LegionView::OnSuccess_SendSearch(const MsgLegionSearchResponse& reply) {
  SetLegionList(reply.legions);
  InitView();
}

void LegionView::OnSuccess_SendApply(const MsgLegionApplyResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The wording follows what the reply says happened, not the auto_join flag the list held when
  // the request was sent.
  ShowResult(XeLocalizedString(reply.auto_joined ? "FAMILY_APPLY_NOW" : "FAMILY_APPLY"));
}

void LegionView::OnSuccess_SendLeave(const MsgLegionLeaveResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The reply's legion replaces the left one before the page is rebuilt; the result window opens
  // after that.
  legion_.SetModel(reply.legion_single);
  InitView();
  ShowResult(XeLocalizedString("FAMILY_EXIT_TEXT"));
}
