/*
 * Shows a ranking list that is fetched anew for each tab. The constructor requests the damage
 * ranking; each reply stores its rankers and has SetView rebuild the tabs, the toggle and the
 * list. Polling then either flips the toggle, which rebuilds from the rankers at hand, or requests
 * another tab's ranking, which changes nothing on view until the reply arrives.
 */
#include "World/WorldBossLegionRankWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Network/SvNetAPI.h"
#include "World/WorldBossRankRow.h"
#include "animation/CommonAniFiles.h"
#include "legion/BattleFieldView.h"
#include "messages/Constants.h"

namespace {

// Of the window file and the legion file.
constexpr Frame kWindowFrame{85, 0};
constexpr ButtonFrames kToggleButton{30, 4, 5};

// Measured from the frame's top-left corner.
constexpr int kListTop = 190;
constexpr Point kToggleAt{615, 139};

constexpr TextStyle kNoRanking{.size = 27, .color = palette::kGrey, .align = Align::Center};
constexpr Color kToggleColor{19, 65, 71};

constexpr const char* kTabs[] = {"WORLDBOSS_RANK_TAB2", "WORLDBOSS_RANK_TAB3"};

}  // namespace

WorldBossLegionRankWindow::WorldBossLegionRankWindow(engine::Node* parent,
                                                     const AniFileData* rank_file, int z)
    : rank_file_(rank_file) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("LEGION_MEMBER_RANK", text_table::kWorldBoss));
  SendNet(Tab::Damage);
}

WorldBossLegionRankWindow::~WorldBossLegionRankWindow() = default;

void WorldBossLegionRankWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}

// Rebuilds the view from tab_, own_rank_ and rankers_, so these must be up to date before the
// call. The old labels and list go first, or the new ones would be laid over them.
void WorldBossLegionRankWindow::SetView() {
  labels().Clear();
  list_.reset();
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* caption : kTabs) tabs_.Add(XeLocalizedString(caption, text_table::kWorldBoss));
  own_rank_toggle_ = std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::LegionCommon),
                                                     kToggleButton, InFrame(kToggleAt));
  own_rank_toggle_->SetText(XeLocalizedString(own_rank_ ? "LEGION_INFO_BTN8" : "LEGION_INFO_BTN9"),
                            {.size = 21, .color = kToggleColor});
  if (rankers_.empty()) {
    labels().AddSvLabelTTF(XeLocalizedString("NO_RANKING", text_table::kWorldBoss),
                           frame().center(), kNoRanking);
    // With no rankers list_ stays null, which is why _PauseOwnLists checks it.
    return;
  }
  const std::string_view value_key = tab_ == Tab::Damage ? "WORLDBOSS_RANK_1" : "WORLDBOSS_RANK_2";
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, 40), kWorldBossRankRowHeight);
  list_->SetRows(std::ssize(rankers_), [this, value_key](const ScrollList::Row& row) {
    // The builder reads rankers_ through this, not a copy, and a reply replaces rankers_ before
    // SetView drops the old list. The check keeps a row index of the longer old ranking from
    // reading past the end of a shorter new one.
    if (row.index < std::ssize(rankers_)) {
      CreateWorldBossRankRow(row, rankers_[row.index], value_key, rank_file_);
    }
  });
  // The own row is -1 when the player is not among the rankers; the list then stays where it
  // starts, even with the toggle on.
  if (const int own = OwnRankerRow(rankers_); own_rank_ && own >= 0) {
    list_->ScrollTo(ScrollRowForOwn(own, list_->size()));
  }
  RefreshOwnLists();
}

int WorldBossLegionRankWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  _PollIdle();
  return 0;
}

void WorldBossLegionRankWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(own_rank_toggle_)) {
    own_rank_ = !own_rank_;
    return SetView();
  }
  if (const auto tab = tabs_.Poll()) SendNet(static_cast<Tab>(*tab));
}

void WorldBossLegionRankWindow::SendNet(Tab tab) {
  // Held apart from tab_ until the reply comes, so that a toggle click in between still draws the
  // old rankers under their own tab and value caption.
  asked_ = tab;
  SvNetAPI::Create().ranking_worldbosslegion(
      {.type_ranking =
           tab == Tab::Damage ? g_api_constants.RANKING_DAMAGE : g_api_constants.RANKING_COUNT},
      Await(&WorldBossLegionRankWindow::OnSuccess_Ranking));
}

void WorldBossLegionRankWindow::OnSuccess_Ranking(const MsgRankingWorldbosslegionResponse& reply) {
  tab_ = asked_;
  rankers_ = reply.rankers;
  SetView();
}
