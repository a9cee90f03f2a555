/*
 * Asks the server for a cube's winners as soon as it is constructed and fills the window when they
 * arrive. The reply is copied into winners_, from which the list builds its rows on demand. Until
 * then there is only the frame, with no title, button or list. ProcLogic then waits for the player
 * to leave and returns non-zero once the window has closed.
 */
#include "Item/CubeHistoryView.h"

#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr std::string_view kChaos = text_table::kChaos;
constexpr Frame kWindowFrame{13, 10};
constexpr char kCubeFile[] = "Common/chaos_cube";
constexpr Frame kRowPlate{0, 7};

// From the frame's top, and from a row's top-left corner.
constexpr int kListTop = 120;
constexpr int kListBottom = 140;
constexpr int kRowHeight = 146;
constexpr int kIconSize = 112;
constexpr int kIconPitch = 120;
constexpr Point kFirstIconAt{66, 73};
constexpr Point kNameAt{320, 40};
constexpr Point kFamilyAt{320, 84};
constexpr Point kAgoAt{640, 110};

constexpr TextStyle kName{.size = 25, .color = palette::kLordName, .fit = {300, 36}};
constexpr TextStyle kFamily{.size = 21, .color = palette::kBody, .fit = {300, 32}};
constexpr TextStyle kAgo{.size = 19, .color = palette::kGrey, .align = Align::Right};
constexpr TextStyle kNobody{.size = 29,
                            .color = palette::kGrey,
                            .align = Align::Center,
                            .valign = VAlign::Center,
                            .fit = {500, 80}};

}  // namespace

CubeHistoryView::CubeHistoryView(engine::Node* parent, const MsgChaosCube& cube, int z)
    : cube_file_(AniFileResourceManager::Get()->GetAnifileData(kCubeFile)) {
  Init(parent, kWindowFrame, z);
  // A list that did not get through closes the window, after the network failure popup.
  SvNetAPI::Create().item_chaoscubehistory(
      {.cube_id = cube.id},
      Await(&CubeHistoryView::OnSuccess_History, {.failure = OnFailure::Close}));
}

CubeHistoryView::~CubeHistoryView() = default;

void CubeHistoryView::OnSuccess_History(const MsgItemChaoscubehistoryResponse& reply) {
  // Copied before the list is set up, because the row builder reads winners_ by index long after
  // the reply is gone. The vector must not shrink while the list is alive.
  winners_ = reply.winners;
  CreateTitle(XeLocalizedString("CHAOSCUBE_HISTORY", kChaos));
  ok_ = MakeOkButton(content(), ButtonSpot());
  // With no winners a notice stands in the middle of the frame. The list is still created, with
  // zero rows, so the rest of the set-up is the same in both cases.
  if (winners_.empty()) {
    labels().AddLabel(CreateSvLabelEx(content(), XeLocalizedString("NO_CHAOSCUBE", kChaos),
                                      frame().center(), kNobody));
  }
  // Rows are built as they scroll into view.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kRowHeight);
  list_->SetRows(std::ssize(winners_), [this](const ScrollList::Row& row) { _BuildRow(row); });
  OpenWindow();
}

void CubeHistoryView::_BuildRow(const ScrollList::Row& row) {
  const MsgChaosCubeWinner& winner = winners_[row.index];
  engine::Sprite* plate = row.AddFrame(cube_file_.get(), kRowPlate);
  for (int i = 0; i < std::ssize(winner.rewards); ++i) {
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(winner.rewards[i]), kIconSize);
    if (!picture.sprite) continue;
    // The place follows the reward's position, so one without a picture leaves a gap and the
    // others do not move up. Centres start at 66 and go on at 186 and 306, each shifted by the
    // picture's own offset on both axes.
    const Point at = kFirstIconAt + Point(kIconPitch * i + picture.offset, picture.offset);
    SpriteAddSprite(plate, picture.sprite, at);
  }
  // Level 12 reads "Lv.12 " followed by the name. All texts hang on the plate, so they move and
  // vanish with the row.
  SpriteAddSvLabeTTF(plate, "Lv." + std::to_string(winner.member.level) + " " + winner.member.name,
                     kNameAt, kName);
  SpriteAddSvLabeTTF(plate, "[" + winner.member.family_name + "]", kFamilyAt, kFamily);
  SpriteAddSvLabeTTF(
      plate, SARVOTH::MathUtil::retDHMS2_inTime2(winner.rewarded_ago, {.words = true, .ago = true}),
      kAgoAt, kAgo);
}

int CubeHistoryView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // A touch that already counts as leaving is not tested against the button as well, so
  // CloseWindow is not asked for twice in one poll.
  if (!TouchExit() && Clicked(ok_)) CloseWindow();
  return 0;
}
