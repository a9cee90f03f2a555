/*
 * Shows the sub menu as a panel of buttons and runs the screen that a button opens. The layout is
 * worked out once from the current offers, and each entry's enum value serves as its button id.
 * ProcLogic moves between three states: waiting for a touch, polling an open screen, and waiting
 * for the notice pages to close. The callbacks given to screen_ lead back to the first state.
 */
#include "menu/SubMenuWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/AlertBadge.h"
#include "Fx/ShineEffects.h"
#include "Item/ChaoscubeWindow.h"
#include "SlotMachine/SlotMachineSelView.h"
#include "animation/CommonAniFiles.h"
#include "arena/ChampsHighlight.h"
#include "engine/actions/Actions.h"
#include "menu/AppleTree.h"
#include "menu/AttendanceWindow.h"
#include "menu/FriendView.h"
#include "menu/PictureBookView.h"
#include "menu/SettingView.h"
#include "platform-bridge/NotiWebView.h"
#include "platform-bridge/WebView.h"
#include "platform-library/FZConstants.h"

namespace {

using Entry = SubMenuEntry;

constexpr Frame kPanelBox{52, 0};
constexpr Frame kPanel{52, 1};
constexpr int kPanelRise = 350;  // Clears the button that it springs from.
constexpr engine::Vec2 kSpringPoint{0.04f, 0.22f};
constexpr float kSpringSeconds = 0.15f;
constexpr float kFadeSeconds = 0.1f;

constexpr Frame kNoAttendance{13, 2};
constexpr Frame kChaosCubeShine{15, 2};
constexpr Frame kFacebookMark{101, 7};  // Of the window file.
constexpr Point kBadgeAt{32, -32};
constexpr int kBadgeZ = 10;

constexpr TextStyle kCaption{.size = 21, .color = palette::kBody};
constexpr struct {
  std::string_view key;
  int y;
} kSections[] = {{"SUBMENU_1", 24}, {"SUBMENU_3", 174}, {"SUBMENU_4", 324}};

// Of AniFile::MenuLanguage.
ButtonFrames FramesOf(Entry entry) {
  switch (entry) {
    case Entry::Attendance: return {13, 0, 1};
    case Entry::SlotMachine: return {14, 0, 1};
    case Entry::ChaosCube: return {15, 0, 1};
    case Entry::AppleTree: return {27, 0, 1};
    case Entry::Highlights: return {29, 0, 1};
    case Entry::PictureBook: return {24, 0, 1};
    case Entry::Friends: return {17, 0, 1};
    case Entry::FriendPoints: return {18, 0, 1};
    case Entry::SocialPage: return {19, 2, 3};
    case Entry::Community: return {19, 4, 5};
    case Entry::Forum: return {19, 0, 1};
    case Entry::Help: return {20, 0, 1};
    case Entry::Settings: return {9, 0, 1};
    case Entry::Notices: return {16, 0, 1};
  }
  return {};
}

const MsgUrlSetting& Links() { return Game().setting().url_setting; }

// A snapshot of the settings and the lord at the time of the call. The window takes it when built,
// so a switch that changes later shows up when the menu is next opened.
SubMenuOffers CurrentOffers() {
  const MsgEventSwitch& switches = Game().setting().event_switch;
  return {.chaos_cube = Game().lord().chaos_cube_on_sale,
          .apple_tree = switches.enable_apple_tree,
          .picture_book = switches.enable_collect_wiki,
          .community = switches.enable_menu_cafe,
          .korean = GetCountryCode() == COUNTRY_CODE::KR,
          .forum = switches.enable_menu_forum,
          .help = switches.enable_menu_help,
          .notices = !Links().notice_banners.empty()};
}

bool HasNews(Entry entry) {
  const LordModel& lord = Game().lord();
  // The cube's entry exists only while the cube is on sale, so its presence alone is the news. The
  // other two depend on a reward.
  return entry == Entry::ChaosCube || (entry == Entry::Attendance && lord.has_attend_reward) ||
         (entry == Entry::Friends && lord.alert.has_recommended_reward);
}

// Lets a web view be polled like a window.
struct WebPage {
  WebView view;
  int ProcLogic() const { return view.isEnd(); }
};

}  // namespace

SubMenuWindow::SubMenuWindow(engine::Node* parent, int z)
    : places_(LayOutSubMenu(CurrentOffers())) {
  // Measured with the height of kPanelBox, although the window itself is drawn with kPanel. On a
  // screen 1280 high with a box of 600, the top is 1280 - 600 - 350 = 330.
  const int top = ScreenHeight() - GetFrameHeight(menu_file(), kPanelBox) - kPanelRise;
  Init(parent, kPanel, z, {.file = menu_file(), .exit_button = false, .top = top});
  CreateBtnExit({-28, 28}, /*alternate=*/true);
  CreateBtn();
  // Set before the window opens, since the scaling grows out of the anchor.
  content()->SetAnchor(kSpringPoint);
  OpenWindow(engine::EaseElasticOut(engine::ScaleTo(kSpringSeconds, 1)), kFadeSeconds);
}

void SubMenuWindow::CreateBtn() {
  for (const auto& [key, y] : kSections)
    CreateSvLabelEx(content(), XeLocalizedString(key), frame().corner() + Point(20, y), kCaption);
  for (const auto& [entry, at] : places_) _CreateEntry(entry, at);
}

// The id must be the entry's own value: TouchButton casts it back, and UpdateBtnAttendance deletes
// by it.
void SubMenuWindow::_CreateEntry(Entry entry, Point at) {
  auto button =
      std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::MenuLanguage), FramesOf(entry),
                                      frame().corner() + at, ButtonOptions{.z = 1});
  _Decorate(entry, entries_.AddBtn(std::move(button), static_cast<int>(entry)));
}

void SubMenuWindow::_Decorate(Entry entry, CommonBtnText& button) {
  engine::Sprite* face = button.GetSprite();
  // Without an attendance event the button switches to its substitute frame and its invisible
  // state. The entry keeps its place in the row.
  if (entry == Entry::Attendance && !Game().lord().has_attend_event) {
    button.SetUnVisibleSprite(kNoAttendance);
    button.SetVisible(false);
  }
  if (entry == Entry::ChaosCube)
    EffectShineRepeatCreate(face, GetAniFile(AniFile::MenuLanguage), kChaosCubeShine);
  if (entry == Entry::Friends && Game().account.provider == FZ::TYPE_PROVIDER_FACEBOOK)
    SpriteAddSprite(face, window_file(), kFacebookMark, {-37, -37}, {.scale = 0.7f});
  if (HasNews(entry)) CreateAlertNew(face, kBadgeAt, kBadgeZ);
}

// Deletes and rebuilds the button, so that its badge follows the lord's current state. If the
// event is over, the place stays empty, and the neighbours don't move because places_ is not
// worked out again.
void SubMenuWindow::UpdateBtnAttendance() {
  entries_.DelBtn(static_cast<int>(Entry::Attendance));
  if (Game().lord().has_attend_event) _CreateEntry(Entry::Attendance, places_[Entry::Attendance]);
}

// Touches are ignored while the panel opens or closes, and while a screen or notice is up. The
// result is nonzero only when the closing has finished.
int SubMenuWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: TouchButton(); break;
    case State::Screen: screen_.Poll(); break;
    case State::Notices:
      if (NotiWebView::Get()->open_pages().empty()) state_ = State::Idle;
      break;
  }
  return 0;
}

void SubMenuWindow::TouchButton() {
  // The exit comes first, so a touch on it can't open an entry as well.
  if (TouchExit()) {
    ProcExit();
    CloseWindow(kFadeSeconds);
  } else if (const auto entry = entries_.Clicked()) {
    ProcButton(static_cast<Entry>(*entry));
  }
}

void SubMenuWindow::ProcButton(SubMenuEntry entry) {
  _Go(entry);
  entries_.InitBtnScroll();  // Or a neighbour that shared the touch would click afterwards.
}

// `args` go between the screen's parent and its z-order.
template <typename Screen, typename... Args>
void SubMenuWindow::_Open(Args... args) {
  // The screen becomes a sibling of this window, one layer above it, and the menu takes touches
  // again when it ends.
  screen_.Open(std::make_unique<Screen>(parent(), args..., z_order() + 1),
               [this] { state_ = State::Idle; });
}

void SubMenuWindow::_Go(Entry entry) {
  // Set before the switch because GoEventMenu replaces it with State::Notices. Set afterwards, it
  // would undo that, and the notices would never be waited for.
  state_ = State::Screen;
  switch (entry) {
    case Entry::Attendance: return GoAttendanceMenu();
    case Entry::SlotMachine: return GoRouletteMenu();
    case Entry::ChaosCube: return GoChaoucubeMenu();
    case Entry::AppleTree: return GoAppleTree();
    case Entry::Highlights: return GoHighlight();
    case Entry::PictureBook: return GoPictureBookMenu();
    case Entry::Friends: return GoFriendMenu();
    case Entry::FriendPoints: return GoFriendQPMenu();
    case Entry::SocialPage: return GoFacebook();
    case Entry::Community: return GoCafeMenu();
    case Entry::Forum: return GoForumMenu();
    case Entry::Help: return GoHelpMenu();
    case Entry::Settings: return GoSettingMenu();
    case Entry::Notices: return GoEventMenu();
  }
}

void SubMenuWindow::GoChaoucubeMenu() { _Open<ChaoscubeWindow>(); }
void SubMenuWindow::GoAppleTree() { _Open<AppleTree>(); }
void SubMenuWindow::GoHighlight() { _Open<ChampsHighlight>(); }
void SubMenuWindow::GoPictureBookMenu() { _Open<PictureBookView>(); }
void SubMenuWindow::GoFriendMenu() { _Open<FriendView>(FriendView::kFriendsTab); }
void SubMenuWindow::GoFriendQPMenu() { _Open<FriendView>(FriendView::kPointsTab); }
void SubMenuWindow::GoSettingMenu() { _Open<SettingView>(); }
void SubMenuWindow::GoFacebook() { _GoWebPage(Links().fb_url); }
void SubMenuWindow::GoCafeMenu() { _GoWebPage(Links().cafe_url); }
void SubMenuWindow::GoForumMenu() { _GoWebPage(Links().forum_url); }
void SubMenuWindow::GoHelpMenu() { _GoWebPage(Links().help_url); }

// The page is handed to screen_ like any window, and its ProcLogic reports the end of the web
// view.
void SubMenuWindow::_GoWebPage(std::string_view address) {
  auto page = std::make_unique<WebPage>();
  page->view.createWebView(address);
  screen_.Open(std::move(page), [this] { state_ = State::Idle; });
}

void SubMenuWindow::GoAttendanceMenu() {
  // Doesn't use _Open, because the visit may change the rewards or the event, and the button has
  // to be rebuilt on return.
  screen_.Open(std::make_unique<AttendanceWindow>(parent(), z_order() + 1), [this] {
    state_ = State::Idle;
    UpdateBtnAttendance();
  });
}

void SubMenuWindow::GoRouletteMenu() {
  // The chooser is made without a parent and then added as a child, unlike the screens that take
  // the parent in their constructor.
  Attached<SlotMachineSelView> chooser =
      parent()->AddChild(SlotMachineSelView::Create(), z_order() + 1);
  screen_.Open(std::move(chooser), [this] { state_ = State::Idle; });
}

// Opens a page for every banner at once. They belong to NotiWebView rather than screen_, so
// ProcLogic waits until its list of open pages is empty.
void SubMenuWindow::GoEventMenu() {
  state_ = State::Notices;
  for (const MsgNoticeBanner& banner : Links().notice_banners) {
    NotiWebView::Get()->createNotiWebView({.picture_address = banner.banner_img,
                                           .link_address = banner.banner_link,
                                           .id = banner.banner_id,
                                           .first_caption = XeLocalizedString("NOTIVIEW_DONT"),
                                           .second_caption = XeLocalizedString("NOTIVIEW_OK"),
                                           .flag = true});
  }
}
