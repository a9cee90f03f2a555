/*
 * Shows the realm window: a header built once, a row of tabs, and one page that is swapped as tabs
 * are chosen. A choice goes from _PollButtons through _SelectTab to ViewInit, which replaces the
 * page; production goes to the server first, and ViewInit then runs from the reply. The first
 * ViewInit opens the window, so a window that starts on production stays unopened until the reply
 * arrives.
 */
#include "menu/ProductView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "menu/MenuFrames.h"
#include "menu/MenuNumbers.h"
#include "menu/ProductPage.h"
#include "messages/AuthMessages.h"

namespace {

constexpr Frame kWindow{11, 0};
constexpr TextStyle kFame{.size = 23, .color = palette::kBody};
constexpr TextStyle kLordName = kFame.Sized(31);
constexpr int kHeaderRight = 610;  // The exit button begins here.

// Indexed by the value of ProductTab, so the rows must keep the order of the enum.
constexpr struct {
  std::string_view key;
  std::unique_ptr<ProductPage> (*create)(engine::Node* parent, int top);
} kTabs[] = {{"GOLDANDFOOD", CreateInfoText},
             {"APANDSHIELD", CreateBattleInfoText},
             {"VIEW_TYPE_2", CreateArmyInfoText}};

// Long numbers push the header to the left.
int FameTextX(const MsgLord& lord) {
  // With 1200 of 5000 there are 8 digits, so x is 270 - 64 = 206; up to 5 digits stay at 230.
  const int digits = SZ_GetNumberOfDigit(lord.fame) + SZ_GetNumberOfDigit(lord.fame_max);
  return digits < 6 ? 230 : 270 - 8 * digits;
}

}  // namespace

ProductView::ProductView(engine::Node* parent, ProductTab tab, int z) : tab_(tab) {
  Init(parent, kWindow, z);
  RegisterTriggerObject(exit_button()->GetSprite(), TriggerOBJId::CITY_INFO_WIN_OK_BTN);
  _CreateHeader();
  _SelectTab(tab);
}

ProductView::~ProductView() = default;

void ProductView::_CreateHeader() {
  const LordModel& lord = Game().lord();
  const Point at(FameTextX(lord), frame_top());
  LayerAddSprite(content(), menu_file(), menu_frames::kLevelMark, at + Point(-80, 50));
  level_ = std::make_unique<AniNumber>(content(), menu_file(), lord.level, at + Point(-44, 52),
                                       menu_frames::kSmallNumber);
  fame_ = std::make_unique<PercentBar>(content(), menu_file(), menu_frames::kFameGauge,
                                       at + Point(-88, 70));
  fame_->SetData(static_cast<int>(PercentOf(lord.fame, lord.fame_max)));
  const int name_x =
      at.x + labels().AddLabel(CountOf(lord.fame, lord.fame_max), at + Point(0, 52), kFame) + 10;
  labels().AddSvLabelTTF(lord.name, BelowFrameTop({name_x, 44}),
                         kLordName.Fitted({kHeaderRight - name_x, 44}));
}

void ProductView::_CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), {.text_size = 23});
  for (const auto& tab : kTabs) tabs_.Add(XeLocalizedString(tab.key));
}

void ProductView::_SelectTab(ProductTab tab) {
  tab == ProductTab::Production ? SendNet_Info() : ViewInit(tab);
}

void ProductView::ViewInit(ProductTab tab) {
  // A null page_ marks the first showing, so this test must come before page_ is filled below.
  if (!page_) OpenWindow();
  tab_ = tab;
  _CreateTabs();
  // The new page is built before the old one is destroyed, so both layers are in the content for a
  // moment.
  page_ = kTabs[static_cast<int>(tab)].create(content(), frame_top());
}

int ProductView::ProcLogic() {
  // Runs ahead of the transition check, so the page keeps updating while the window opens or
  // closes.
  if (page_) page_->Update();
  if (ProcTransition()) return IsClosed();
  _PollButtons();
  return 0;
}

void ProductView::_PollButtons() {
  // To the tutorial, a tap outside is as good as the exit button.
  if (TouchExit()) return ReportTriggerClick(TriggerOBJId::CITY_INFO_WIN_OK_BTN);
  if (const auto tab = tabs_.Poll()) _SelectTab(static_cast<ProductTab>(*tab));
}

// A refusal closes the window that it was to open, and leaves an open one on the tab it showed.
void ProductView::SendNet_Info() {
  SvNetAPI::Create().auth_city(Await(&ProductView::OnSuccess_Info));
}

void ProductView::OnSuccess_Info(const MsgAuthCityResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The production page reads this model in its constructor, so it must be filled before ViewInit.
  SvPacketAdapter::ConvertPacket(reply.city, Game().production());
  ViewInit(ProductTab::Production);
}
