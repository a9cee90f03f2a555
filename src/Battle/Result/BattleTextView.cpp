/*
 * Runs the report window: it settles the side from which the battle is read, then builds the
 * chosen tab's page and puts it in a scroll view. Each change of tab goes through _ShowTab, which
 * rebuilds both the tab row and the page from the current battle data. ProcLogic is to be called
 * repeatedly, and returns nonzero once the window has closed.
 */
#include "Battle/Result/BattleTextView.h"

#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleTextPages.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Network/SvNetAPI.h"

namespace {

constexpr Frame kWindow{11, 4};
constexpr TextStyle kNothingToShow{.size = 31, .color = palette::kBody, .align = Align::Center};
constexpr int kPageZ = 5;

}  // namespace

// The initializer of defending_ reads other_lord_, so other_lord_ must stay declared before it.
// Naming the lords means the defender's side only while no replay viewpoint is set; otherwise the
// viewer's id decides.
BattleTextView::BattleTextView(engine::Node* parent, int z, const BattleTextOptions& options)
    : file_(options.file ? engine::RefPtr(options.file) : AniFileData::AniLoad(kBattlePopupFile)),
      other_lord_(options.other_lord),
      defending_((other_lord_ && Game().handover.replay_viewpoint.empty()) ||
                 IsViewerDefending(CurrentBattle(), options.viewer_id)) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("BATTLE_TEXT_VIEW"));
  if (options.share) {
    share_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("SHARE"), window_frames::kButton,
                        {.size = 31});
    share_->SetUnVisibleSprite(window_frames::kDisabledButton, {.color = palette::kBlack},
                               XeLocalizedString("SHARE_END"));
  }
  _ShowTab(Tab::Heroes);
  OpenWindow();
}

BattleTextView::~BattleTextView() = default;

void BattleTextView::_ShowTab(Tab tab) {
  tab_ = tab;
  _CreateTabs();
  _CreatePage();
}

void BattleTextView::_CreateTabs() {
  // The tabs must be added in the order of the Tab enum, because ProcLogic casts the polled index
  // straight to a Tab.
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  tabs_.Add(XeLocalizedString("BATTLE_TEXT_TAB_1"));
  tabs_.Add(XeLocalizedString("BATTLE_TEXT_TAB_2"));
  tabs_.Add(XeLocalizedString("BATTLE_TEXT_TAB_3"), /*alerted=*/!CurrentBattle().prisoners.empty());
}

void BattleTextView::_CreatePage() {
  // The notice of an empty tab is a label and not part of page_, so both have to go before the
  // next page is built.
  labels().Clear();
  page_.reset();
  const ReportReader reader{CurrentBattle(), file_, defending_, other_lord_};
  const ReportPage page = tab_ == Tab::Heroes ? CreatePage_Heroes(reader)
                          : tab_ == Tab::Duel ? CreatePage_Duel(reader)
                                              : CreatePage_Prisoners(reader);
  if (!page.sheet) {
    // The heroes' page always has a sheet, so only the other two tabs need a notice.
    labels().AddLabel(XeLocalizedString(tab_ == Tab::Duel ? "DUAL_NO_TEXT" : "PRISONER_NO_TEXT"),
                      BelowFrameTop({kScreenCenterX, 400}), kNothingToShow);
    return;
  }
  page_ = std::make_unique<ScrollViewEx>(content(), kPageZ);
  page_->SetScrollSpeeds(kListScrollSpeeds);
  // The view starts 188 below the frame's top and is 348 shorter than the frame, which leaves 160
  // free at the bottom.
  page_->SetView({25, frame_top() + 188, kScreenWidth - 50, frame().height - 348}, page.height);
  page_->AddSprite(page.sheet, {0, 0}, 0, 0);
}

int BattleTextView::ProcLogic() {
  // While the window is in transition, no touch is looked at.
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (const auto tab = tabs_.Poll()) {
    _ShowTab(static_cast<Tab>(*tab));
  } else if (Clicked(share_)) {
    SendNet_Share();
  }
  return 0;
}

// A failure is the request object's, back to the title.
void BattleTextView::SendNet_Share() {
  SvNetAPI::Create().chat_tlshare(MakeShareRequest(), Await(&BattleTextView::OnSuccess_Share));
}

void BattleTextView::OnSuccess_Share(const messages::None& /*reply*/) { share_->SetVisible(false); }
