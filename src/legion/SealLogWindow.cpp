/*
 * Lays the donors of a received ranking out as a stack of bands inside a single scrolling row. The
 * constructor copies donors and peerages out of the reply, since the row callback reads them from
 * the window; with no donors it writes a notice and makes no list. The list's height comes from
 * SealRankingHeight, and CreateHistoryList then hangs the bands at the fixed places of kSealBands,
 * with titles and donor lines as their children.
 */
#include "legion/SealLogWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionSkillRules.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{91, 0};
constexpr Frame kLine{91, 1};
constexpr int kBandRow = 91;

constexpr int kNoDonationY = 460;  // From the frame's top.
constexpr int kIntroY = 120;
constexpr int kListTop = 178;
constexpr int kListBelow = 54;
constexpr int kBandX = 13;

// On a band: the rank's title on the ribbon across its top edge, the bonus under it.
constexpr Point kRankAt{350, -11};
constexpr Point kBonusAt{330, 75};
constexpr int kLineX = 70;
constexpr int kFirstBandLineY = 105;
constexpr int kLineY = 115;
constexpr int kLineStep = 55;
// On a line.
constexpr Point kNameAt{30, 20};
constexpr Point kPointsAt{490, 20};

constexpr TextStyle kNoDonation{.size = 25, .align = Align::Center};
constexpr TextStyle kIntro{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kRank{.size = 25,
                          .color = palette::kBlack,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {180, 40}};
constexpr TextStyle kBonus{.size = 21,
                           .color = palette::kBody,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {580, 60}};
constexpr TextStyle kDonor{
    .size = 25, .color = palette::kGold, .valign = VAlign::Center, .fit = {220, 34}};

// The height of the list after the last of so many donors.
constexpr struct {
  // Exclusive, and ascending through the table, because the first entry that fits is taken: 3
  // donors fail 3 < 2, pass 3 < 4 and get 548.
  int below;
  int height;
} kHeights[] = {{2, 252}, {4, 548}, {8, 956}, {13, 1484}, {19, 2072}};
constexpr int kTallest = 2540;

std::string WorldBoss(std::string_view key) {
  return XeLocalizedString(key, text_table::kWorldBoss);
}

}  // namespace

int SealRankingHeight(int donors) {
  for (const auto& [below, height] : kHeights) {
    if (donors < below) return height;
  }
  return kTallest;
}

// Takes each band's capacity off the count until nothing is left. With 5 donors the bands of 1 and
// 2 leave 2, the band of 4 takes these, and the result is 3. A partly filled band counts, 0 donors
// give 0, and the table's end caps the result at 6.
int SealBandCount(int donors) {
  int bands = 0;
  for (const SealBand& band : kSealBands) {
    if (donors <= 0) break;
    donors -= band.donors;
    ++bands;
  }
  return bands;
}

SealLogWindow::SealLogWindow(engine::Node* parent, const MsgLegionSealdonaterankingResponse& reply,
                             int z)
    : donors_(reply.donaters), peerages_(reply.peerages) {
  Init(parent, kWindowFrame, z);
  ViewInit();
  if (donors_.empty()) {
    _CreateText(XeLocalizedString("NO_DONATION"), {frame().width / 2, kNoDonationY}, kNoDonation);
  } else {
    list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBelow),
                                         SealRankingHeight(static_cast<int>(donors_.size())));
    // One row holds all the bands, as their y in kSealBands is measured within that row.
    list_->SetRows(1, [this](const ScrollList::Row& row) { CreateHistoryList(row); });
  }
  OpenWindow();
}

SealLogWindow::~SealLogWindow() = default;

void SealLogWindow::ViewInit() {
  CreateTitle(WorldBoss("DONATE_RANKING"));
  _CreateText(WorldBoss("DONATION_RANK_TEXT"), {frame().width / 2, kIntroY}, kIntro);
}

// The donors are dealt out in order, band by band; those beyond the last band are not shown.
void SealLogWindow::CreateHistoryList(const ScrollList::Row& row) {
  // Runs on across the bands, while line starts again in each. With 5 donors the first band takes
  // index 0, the second 1 and 2, the third 3 and 4, and the third's other two lines stay empty.
  int next = 0;
  for (int index = 0; index < SealBandCount(static_cast<int>(donors_.size())); ++index) {
    const SealBand& band = kSealBands[index];
    engine::Sprite* sprite = row.AddFrame(window_file(), {kBandRow, band.frame}, {kBandX, band.y});
    // Bands and peerages are paired by index; a band beyond the peerages received keeps its donors
    // but has no title or bonus.
    if (index < std::ssize(peerages_)) _CreateRankTitle(sprite, peerages_[index]);
    for (int line = 0; line < band.donors && next < std::ssize(donors_); ++line) {
      _CreateHistoryLine(sprite, index, line, donors_[next++]);
    }
  }
}

void SealLogWindow::_CreateRankTitle(engine::Sprite* band, const MsgPeerage& peerage) {
  SpriteAddSvLabeTTF(band, PeerageRankText(peerage, WorldBoss("LEGION_RANK")), kRankAt, kRank);
  SpriteAddSvLabeTTF(band, StringFormat(WorldBoss("LEGION_BONUS"), peerage.rune_present_bonus),
                     kBonusAt, kBonus);
}

void SealLogWindow::_CreateHistoryLine(engine::Sprite* band, int band_index, int line,
                                       const MsgSealDonater& donor) {
  // The first band holds a single donor, so its line has a fixed place; in the others the third
  // line, for example, lies at 115 + 55 * 2 = 225.
  const int y = band_index == 0 ? kFirstBandLineY : kLineY + kLineStep * line;
  engine::Sprite* plate = SpriteAddSprite(band, window_file(), kLine, {kLineX, y});
  // The player's own line is found by name and drawn in green, points included.
  const bool own = donor.lord_name == Game().lord().name;
  const TextStyle style = kDonor.Colored(own ? palette::kGreen : palette::kGold);
  SpriteAddSvLabeTTF(plate, StringFormat("%d. %s", donor.rank, donor.lord_name), kNameAt, style);
  SpriteAddSvLabeTTF(plate, SZ_NumberChangeCommain(donor.count) + XeLocalizedString("POINT"),
                     kPointsAt, style.Aligned(Align::Right));
}

void SealLogWindow::_PauseOwnLists(bool paused) {
  // Without donors there is no list to pause.
  if (list_) list_->SetTouchEnabled(!paused);
}

int SealLogWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // The result is not needed here: a closed window is reported by the transition branch above, on
  // a later call.
  TouchExit();
  return 0;
}
