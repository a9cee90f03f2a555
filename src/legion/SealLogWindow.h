// The ranking of the legion's seal donors, dealt into peerage bands with their titles and rune
// bonuses. It shows a reply that its opener received; its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

// A band of the ranking: its picture, where it lies in the list, and how many donors it holds.
struct SealBand {
  int frame;
  int y;
  int donors;
};
inline constexpr SealBand kSealBands[] = {{2, 50, 1},  {3, 272, 2},  {4, 568, 4},
                                          {5, 976, 6}, {6, 1504, 7}, {7, 2092, 5}};
static_assert(std::size(kSealBands) == 6);
// The height of the list for so many donors.
int SealRankingHeight(int donors);
// How many bands so many donors fill.
int SealBandCount(int donors);

class SealLogWindow : public WindowView {
 public:
  SealLogWindow(engine::Node* parent, const MsgLegionSealdonaterankingResponse& reply, int z);
  ~SealLogWindow() override;

  int ProcLogic();

 private:
  void ViewInit();
  void CreateHistoryList(const ScrollList::Row& row);
  void _CreateRankTitle(engine::Sprite* band, const MsgPeerage& peerage);
  void _CreateHistoryLine(engine::Sprite* band, int band_index, int line,
                          const MsgSealDonater& donor);
  void _PauseOwnLists(bool paused) override;

  std::vector<MsgSealDonater> donors_;
  std::vector<MsgPeerage> peerages_;
  std::unique_ptr<ScrollList> list_;
};
