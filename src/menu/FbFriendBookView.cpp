/*
 * Offers a limited set of friends in a grid and sends one message to those the player marks. The
 * constructor chooses them and starts fetching their pictures; ProcLogic waits for the fetch, then
 * builds the grid and opens the window. chosen_ does not change after that, so a tile's number is
 * its index there for the window's whole life. Marks are kept by id in selected_ids_, from which
 * the rows are redrawn. Sending is polled too, and ends in a bonus popup or a warning, after which
 * the window is usable again.
 */
#include "menu/FbFriendBookView.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menu/FriendRules.h"
#include "menu/SocialPictures.h"

namespace {

constexpr Frame kWindowFrame{11, 1};
constexpr Frame kCheck{20, 1};  // Of the common card file.
constexpr Frame kNoPicture{61, 19};
constexpr int kCheckTag = 3001;

constexpr int kColumns = 5;
constexpr int kTileRowHeight = 160;
// Measured from the frame's top-left corner.
constexpr int kListTop = 107;
constexpr int kListBelow = 145;
constexpr int kEmptyY = 460;

// Measured from a row's top-left corner.
constexpr int kTileLeft = 14;
// The five columns start at 14, 142, 270, 398 and 526. With tap areas 108 wide, 20 stays free
// between neighbours.
constexpr int kTilePitch = 128;
constexpr Size kTile{108, 140};  // What takes a tap.
constexpr Point kPicture{0, 5};
constexpr Point kName{60, 120};
constexpr Point kCheckAt = kPicture + Point(60, 20);  // Over the middle of the picture's top.
constexpr float kPictureWidth = 120;
constexpr float kCheckSeconds = 0.2f;

constexpr TextStyle kNameStyle{.size = 21, .align = Align::Center, .fit = {100, 40}};
constexpr TextStyle kEmptyStyle{.size = 25, .align = Align::Center, .valign = VAlign::Center};

}  // namespace

FbFriendBookView::FbFriendBookView(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("FRIEND_FB_INVITE", text_table::kFriend));
  // Has to come before the ids are gathered: the fetch covers only the friends chosen here, not
  // everyone who could be invited.
  SetFriend();
  std::vector<std::string> ids;
  for (const fbFriend& entry : chosen_) ids.push_back(entry.id);
  pictures_ = std::make_unique<SocialPictures>(std::move(ids), true);
}

FbFriendBookView::~FbFriendBookView() {
  // Dropped before the pictures came, the view never reached the Off() in ProcLogic, and the
  // caller's wait screen would stay up.
  if (state_ == State::FetchingPictures) SvWaitWindowGlobal::Get()->Off();
}

void FbFriendBookView::SetFriend() {
  FacebookManager* social = FacebookManager::Get();
  // Without the manager chosen_ stays empty, and InitView then shows the notice instead of a grid.
  if (!social) return;
  const std::vector<fbFriend> invitable = social->friends(true);
  std::vector<std::string> ids;
  for (const fbFriend& entry : invitable) ids.push_back(entry.id);
  // The draw returns indexes into ids, which runs parallel to invitable. A list within the limit
  // comes back whole and in order; a longer one is drawn at random, no id twice.
  const std::vector<int> drawn = DrawInvitees(ids, [] { return lrand48(); });
  const bool random = std::ssize(invitable) > kInviteLimit;
  for (int draw = 0; draw < std::ssize(drawn); ++draw) {
    chosen_.push_back(invitable[drawn[draw]]);
    if (random) engine::Log::Debug("%d:%s", draw, chosen_.back().name);
  }
}

// --- The picture ---

void FbFriendBookView::InitView() {
  if (chosen_.empty()) {
    // list_ stays null on this path, which is why _PollIdle and _PauseOwnLists test it. Taking off
    // frame_left() turns the screen's centre into a place within the frame.
    labels().AddLabel(CreateSvLabelEx(content(), XeLocalizedString("FACEBOOK FAIL"),
                                      InFrame({kScreenCenterX - frame_left(), kEmptyY}),
                                      kEmptyStyle));
    return;
  }
  // Rounds up, so that a part-filled last row counts: 12 friends give (12 + 4) / 5 = 3 rows.
  const int rows = (std::ssize(chosen_) + kColumns - 1) / kColumns;
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBelow), kTileRowHeight);
  list_->SetRows(rows, [this](const ScrollList::Row& row) { _CreateRow(row); });
  invite_ = MakeOkButton(content(), ButtonSpot());
  RefreshOwnLists();
}

void FbFriendBookView::_CreateRow(const ScrollList::Row& row) {
  for (int column = 0; column < kColumns; ++column) {
    const int tile = row.index * kColumns + column;
    // The last row may be short: with 12 friends, row 2 holds tiles 10 and 11 and stops at 12.
    if (tile >= std::ssize(chosen_)) return;
    const fbFriend& entry = chosen_[tile];
    const Point corner{kTileLeft + kTilePitch * column, 0};
    if (entry.picture) {
      auto picture = engine::MakeRef<engine::Sprite>(entry.picture);
      picture->SetAnchor({0, 1});
      // Brings any picture to the same width, 200 wide being scaled by 0.6. The lower bound of 1
      // keeps an empty picture from dividing by zero.
      picture->SetScale(kPictureWidth / std::max(picture->GetContentSize().width, 1.0f));
      SpriteAddSprite(row.sprite, picture, corner + kPicture);
    } else {
      SpriteAddSprite(row.sprite, window_file(), kNoPicture, corner + kPicture);
    }
    SpriteAddSvLabeTTF(row.sprite, entry.name, corner + kName, kNameStyle);
    if (std::ranges::find(selected_ids_, entry.id) != selected_ids_.end()) {
      engine::Sprite* check = SpriteAddSprite(row.sprite, GetAniFile(AniFile::CardCommon), kCheck,
                                              corner + kCheckAt, {.z = 12});
      // Only the tile marked last gets the entrance, shrinking from three times its size while it
      // fades in. Other marks in the rebuilt row appear at once.
      if (check && tile == just_marked_) {
        check->SetTag(kCheckTag);
        check->SetScale(3);
        check->SetOpacity(0);
        check->Run(engine::Together(engine::ScaleTo(kCheckSeconds, 1),
                                    engine::FadeTo(kCheckSeconds, 255)));
      }
    }
    row.AddTapArea({corner, kTile}, column);
  }
}

// Toggles the tile's mark. The selection and just_marked_ are both set before the rebuild, because
// _CreateRow reads them; only the tile's own row is redrawn, so tile 13 rebuilds row 2.
void FbFriendBookView::CheckHeroCard(int tile) {
  const std::string& id = chosen_[tile].id;
  if (const auto marked = std::ranges::find(selected_ids_, id); marked != selected_ids_.end()) {
    selected_ids_.erase(marked);
    just_marked_ = -1;
  } else {
    selected_ids_.push_back(id);
    just_marked_ = tile;
  }
  list_->RebuildRow(tile / kColumns);
}

// --- Input ---

int FbFriendBookView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::FetchingPictures:
      if (!pictures_->CreateFbFriend_down()) break;
      pictures_.reset();
      InitView();
      SvWaitWindowGlobal::Get()->Off();
      // Leaving FetchingPictures also tells the destructor that the wait screen is already hidden.
      state_ = State::Idle;
      OpenWindow();
      break;
    case State::Idle: _PollIdle(); break;
    case State::Sending: _PollSending(); break;
    case State::ShowingResult:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void FbFriendBookView::_PollIdle() {
  if (TouchExit()) return;
  // One poll handles one thing: a tap in the list goes before a click on the invite button.
  if (const auto click = list_ ? list_->Poll() : std::nullopt) {
    // Undoes the numbering of _CreateRow, whose tap areas report their column as the action: row
    // 2, column 3 is tile 13.
    const int tile = click->row * kColumns + click->action;
    if (tile < std::ssize(chosen_)) CheckHeroCard(tile);
  } else if (Clicked(invite_) && !selected_ids_.empty()) {
    // The marks are not cleared by sending, so after a failure the player can send to the same
    // friends again.
    FacebookManager::Get()->SendMessageFriend(
        XeLocalizedString("FRIEND_FB_MESSAGE_TITLE", text_table::kFriend),
        XeLocalizedString("FRIEND_FB_MESSAGE", text_table::kFriend), selected_ids_);
    state_ = State::Sending;
  }
}

void FbFriendBookView::_PollSending() {
  const FacebookManager* social = FacebookManager::Get();
  // A missing manager counts as a failure, so the window cannot wait in Sending for good.
  const auto result = social ? social->send_result() : FacebookManager::SendResult::Failed;
  if (result == FacebookManager::SendResult::Sending) return;
  // Holds for a failure; a sent message replaces it below with ShowingResult once the popup
  // exists.
  state_ = State::Idle;
  if (result == FacebookManager::SendResult::Sent) {
    bonus_ =
        std::make_unique<BonusWindow>(XeLocalizedString("FRIEND_FB_CALL", text_table::kFriend));
    state_ = State::ShowingResult;
  } else {
    CreateWarningWindow(XeLocalizedString("FRIEND_FB_INVITE_FAIL", text_table::kFriend));
  }
}

void FbFriendBookView::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}
