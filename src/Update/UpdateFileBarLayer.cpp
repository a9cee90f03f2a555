/*
 * Builds the download screen and carries progress from the download thread to the main thread. The
 * downloader's callbacks write into one Report under a mutex and do not touch the scene; OnUpdate
 * takes a copy each frame and draws from it. On a first install the prologue runs above the page,
 * and the percentage moves to the corner until the story ends. A set title_ marks that the page
 * was built and the download started, which both a second entry and the destructor check.
 */
#include "Update/UpdateFileBarLayer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/BaseText.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Common/Windows/BlockingNotice.h"
#include "Prologue/SvPrologueManager.h"
#include "Table/CommonTextTable.h"
#include "Update/FileUpdateManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Menu.h"
#include "platform-bridge/SvProgressStamper.h"

namespace {

using engine::MakeRef;
using engine::Vec2;

constexpr char kBarTrack[] = "Common/Loadingbar_bg.png";
constexpr char kBarFill[] = "Common/Loadingbar_gage.png";
constexpr char kSpinner[] = "Common/prologue/loading.png";
constexpr ButtonPictures kAgainButton{.normal = "Common/prologue/Btn/btn_again.png",
                                      .selected = "Common/prologue/Btn/btn_again_pressed.png"};
constexpr ButtonPictures kNextButton{.normal = "Common/prologue/Btn/btn_next.png",
                                     .selected = "Common/prologue/Btn/btn_next_pressed.png",
                                     .disabled = "Common/prologue/Btn/btn_next_enable.png"};
constexpr ButtonPictures kStartButton{.normal = "Common/prologue/Btn/btn_start_pressed.png",
                                      .selected = "Common/prologue/Btn/btn_start.png"};

// The prologue hides the page, and what must stay readable lies above it.
constexpr int kTextZ = 2;
constexpr int kBarZ = 3;
constexpr int kPrologueZ = 4;
constexpr int kCornerZ = 6;
constexpr int kButtonZ = 7;

// How far below the middle of the screen.
constexpr int kTipDrop = 200;
constexpr int kCompletedDrop = 280;
constexpr int kTitleDrop = 320;
constexpr int kBarDrop = 380;

constexpr Vec2 kMenuPosition{50, 50};
constexpr float kAgainX = 20;
constexpr float kNextX = 150;
constexpr float kStartX = 400;
// Ahead of the prologue's own button, which may cover the whole screen.
constexpr int kMenuPriority = engine::Menu::kDefaultTouchPriority - 1;

constexpr int kTextSize = 32;
constexpr int kSmallTextSize = 25;
constexpr Size kTipBox{560, 200};
constexpr Size kStatusBox{170, 50};
constexpr Size kCornerStatusBox{200, 50};
constexpr Color kCornerColor{239, 201, 160};
constexpr float kCornerScale = 0.7f;

constexpr float kTipSeconds = 4;
constexpr float kBlinkSeconds = 2;

// The drop is added in screen coordinates, where y grows downwards, and the sum is then converted
// to the engine's.
Vec2 BelowCenter(int drop) { return ToEngine(ScreenCenter() + Point(0, drop)); }

// Already in engine coordinates: on a screen 1000 high, y is 0.03 * 1000 + 10 = 40.
Vec2 InCorner(float x) { return {x, 0.03f * ScreenHeight() + 10}; }

SvLabelTTF* AddText(engine::Node& parent, std::string_view text, int drop, int z,
                    std::string_view font = kFontRegular, int size = kTextSize) {
  SvLabelTTF* label =
      parent.AddChild(SvLabelTTF::create(text, font, size, {}, Align::Center, VAlign::Center), z);
  label->SetPosition(BelowCenter(drop));
  return label;
}

engine::Menu* AddMenu(engine::Node& parent) {
  engine::Menu* menu = parent.AddChild(MakeRef<engine::Menu>(), kButtonZ);
  menu->SetPosition(kMenuPosition);
  menu->SetTouchPriority(kMenuPriority);
  return menu;
}

engine::MenuItem* AddButton(engine::Menu& menu, const ButtonPictures& pictures, float x,
                            std::function<void()> on_click) {
  engine::MenuItem* item = menu.AddChild(CreatePictureItem(pictures, std::move(on_click)));
  item->SetPositionX(x);
  return item;
}

}  // namespace

UpdateFileBarLayer::UpdateFileBarLayer() = default;

UpdateFileBarLayer::~UpdateFileBarLayer() {
  FileStorer* downloader = FileStorer::Get();
  // Without a title this layer has started no download, so the downloader and its callbacks are
  // left alone.
  if (!downloader || !title_) return;
  // Cancel joins the thread, so it must come before the members go: the callbacks hold a plain
  // pointer to this layer. Clearing them afterwards keeps a later run from calling into it.
  downloader->Cancel();
  downloader->SetCallbacks({});
}

void UpdateFileBarLayer::OnEnterTransitionFinished() {
  // Entering again must not build a second page or restart the download.
  if (title_) return;
  // Asked before the download starts, so nothing that the run stores can change the answer.
  const bool first_install = GameController::IsFirstFIleUpdate();
  _CreateBeginPage();
  _StartDownload();
  if (!first_install) return;
  _CreatePrologueButtons();
  _StartPrologue();
}

void UpdateFileBarLayer::OnUpdate(float dt) {
  const Report report = _TakeReport();
  // A last page passes through here too: the final record is drawn first, and the page's own texts
  // then replace it.
  if (report.page != Page::None) _ShowUpdatePage(report);
  if (report.page == Page::Completed) _ShowCompletedPage();
  if (report.page == Page::Failed) _ShowFailedPage(report.failure);

  // The next button is made before the first prologue, so it exists wherever this check passes.
  if (!prologue_) return;
  prologue_->update(dt);
  next_button_->SetEnabled(prologue_->IsReadyForNext());
}

bool UpdateFileBarLayer::OnTouchBegan(const engine::Touch& /*touch*/) {
  // While the story runs, a tap does not leave the screen, even if the download is over.
  if (!prologue_ || prologue_->IsEnd()) _GoBack();
  return false;
}

// Going back twice would leave the file load scene as well.
void UpdateFileBarLayer::_GoBack() {
  if (!std::exchange(leaving_, true)) Scenes().SceneBack();
}

// ---- The pages ----

void UpdateFileBarLayer::_CreateBeginPage() {
  SvProgressStamper::Get()->StampStep(PROGRESS_STEP::FILE_UPDATE_START);

  title_ = AddText(*this, BaseText("FILE_UPDATE_ING"), kTitleDrop, kTextZ, kFontBold);
  title_->Run(engine::RepeatForever(
      engine::Sequence(engine::FadeTo(kBlinkSeconds, 0), engine::FadeTo(kBlinkSeconds, 255))));

  tip_ = AddText(*this, "", kTipDrop, kTextZ, kFontRegular, kSmallTextSize);
  _ShowNextTip();
  Schedule([this](float) { _ShowNextTip(); }, kTipSeconds);

  // Begins on top of the bar, but lies above the prologue because it moves to the corner during
  // the story.
  percent_ = AddText(*this, "0%", kBarDrop, kCornerZ);
  status_ = AddText(*this, BaseText("FILE_UPDATE_ING"), kTitleDrop, kCornerZ, kFontRegular,
                    kSmallTextSize);
  status_->FitRect(kStatusBox);
  spinner_ = AddPicture(*this, kSpinner, InCorner(kScreenWidth - 60), kCornerZ);
  spinner_->Run(engine::RepeatForever(engine::RotateBy(0.5f, 720)));
  // The status and the spinner belong to the story's corner and stay hidden until a prologue
  // starts.
  _ShowCorner(false);

  AddPicture(*this, kBarTrack, BelowCenter(kBarDrop));
  bar_ = AddChild(MakeRef<engine::ProgressBar>(CreatePicture(kBarFill)), kBarZ);
  bar_->SetPosition(BelowCenter(kBarDrop));
  // OnUpdate uses the title, the percentage and the bar, so frames are requested once all three
  // exist.
  ScheduleUpdate();
}

void UpdateFileBarLayer::_ShowNextTip() {
  tip_->SetText(GetGameTip());
  tip_->FitRect(kTipBox, kSmallTextSize);
}

float UpdateFileBarLayer::Report::Percentage() const {
  // Gives 0 until a total is known, which also avoids a division by zero. With a total of 200, 50
  // in whole archives and 30 of the current one, the result is 40. The clamp holds the bar at 100
  // if more arrives than was announced.
  if (record.total_bytes <= 0) return 0;
  const double share = (record.received_bytes + transfer_bytes) / record.total_bytes;
  return static_cast<float>(std::clamp(share * 100, 0.0, 100.0));
}

void UpdateFileBarLayer::_ShowUpdatePage(const Report& report) {
  title_->SetText(
      BaseText(report.unpacking == Unpacking::Running ? "COMPRESSION_ING" : "FILE_UPDATE_ING"));
  // The bar stands still during and after unpacking, until the next transfer reports progress and
  // sets NotYet again.
  if (report.unpacking != Unpacking::NotYet) return;
  percent_->SetText(StringFormat("%.2f%%", report.Percentage()));
  bar_->SetPercentage(report.Percentage());
}

void UpdateFileBarLayer::_ShowCompletedPage() {
  SvProgressStamper::Get()->StampStep(PROGRESS_STEP::FILE_UPDATE_END);
  status_->SetText(BaseText("COMPLETE_END"));
  // The story may still be running and call _ShowCorner later, which is why that method tests the
  // spinner first.
  spinner_.reset();
  // The menu exists on a first install and is empty until now, so the story cannot be left through
  // it before the download is complete.
  if (start_menu_) AddButton(*start_menu_, kStartButton, kStartX, [this] { _GoBack(); });
  // Set directly, because _ShowUpdatePage leaves the number and the bar alone once the last
  // archive is unpacked.
  percent_->SetText("100%");
  bar_->SetPercentage(100);
  AddText(*this, BaseText("COMPLETE_END"), kCompletedDrop, kTextZ);
  title_->SetText(BaseText("SCREEN_TOUCH"));
  // FileUpdateManager belongs to the main thread, so this is done here and not in
  // OnCompleteUpdate.
  FileUpdateManager::Get()->ResetUserVersionData();
  EnableTouch();
}

// A full disk is the one failure that the player mends, by making room: it is named.
void UpdateFileBarLayer::_ShowFailedPage(DownloadFailure failure) {
  title_->SetText(BaseText("SCREEN_TOUCH"));
  std::string reason = CommonText("DownLoadFaild");
  if (failure == DownloadFailure::NoRoom) reason += "\n" + CommonText("DownLoadNoRoom");
  ReportFailureThenGoToTitle(reason);
  EnableTouch();
}

// ---- The download ----

void UpdateFileBarLayer::_StartDownload() {
  using Self = UpdateFileBarLayer;
  // Must come before SaveFiles, because a run takes its copy of the callbacks when it starts. The
  // sizes and a finished archive share one handler, as both deliver a whole record.
  FileStorer::Get()->SetCallbacks({
      .sizes_known = std::bind_front(&Self::OnUpdateFileUpdateBar, this),
      .progress = std::bind_front(&Self::OnProgressUpdate, this),
      .file_done = std::bind_front(&Self::OnUpdateFileUpdateBar, this),
      .unpack_start = std::bind_front(&Self::OnStartUnZip, this),
      .unpack_end = std::bind_front(&Self::OnEndUnZip, this),
      .complete = std::bind_front(&Self::OnCompleteUpdate, this),
      .failed = std::bind_front(&Self::OnFaildUpdate, this),
  });
  FileUpdateManager::Get()->SetSuccessCallback({});
  FileUpdateManager::Get()->SaveFiles();
}

// The update page is redrawn every frame, and the two last pages are built once.
UpdateFileBarLayer::Report UpdateFileBarLayer::_TakeReport() {
  const std::scoped_lock lock(report_mutex_);
  Report report = report_;
  // Reset under the same lock as the copy; otherwise a last page reported in between would be
  // wiped out before it was shown. The other fields stay, so the next frame can draw the progress
  // again.
  if (report_.page != Page::Update) report_.page = Page::None;
  return report;
}

void UpdateFileBarLayer::OnUpdateFileUpdateBar(const STORE_FILE_INFO& record) {
  // The record and the transfer bytes change under one lock, so no frame counts a finished archive
  // twice.
  const std::scoped_lock lock(report_mutex_);
  report_.record = record;
  report_.transfer_bytes = 0;  // The record counts them now.
  report_.page = Page::Update;
}

void UpdateFileBarLayer::OnProgressUpdate(double total, double received) {
  // A call without a known size changes nothing, so after an unpacking the bar waits for the first
  // usable numbers.
  if (total == 0) return;
  const std::scoped_lock lock(report_mutex_);
  report_.unpacking = Unpacking::NotYet;
  report_.transfer_bytes = received;
}

void UpdateFileBarLayer::OnStartUnZip() {
  const std::scoped_lock lock(report_mutex_);
  report_.unpacking = Unpacking::Running;
}

void UpdateFileBarLayer::OnEndUnZip() {
  const std::scoped_lock lock(report_mutex_);
  report_.unpacking = Unpacking::Done;
}

void UpdateFileBarLayer::OnCompleteUpdate() {
  // Finished before any frame can see the Completed page, and done without holding the report's
  // lock.
  SvClientUserDataManager::Get()->Change(
      [](SvClientUserData& data) { data.file_updated_list.clear(); });
  const std::scoped_lock lock(report_mutex_);
  report_.page = Page::Completed;
}

void UpdateFileBarLayer::OnFaildUpdate(DownloadFailure failure) {
  const std::scoped_lock lock(report_mutex_);
  // The page and its reason are set under one lock, so the frame that shows the failure also has
  // the right cause.
  report_.page = Page::Failed;
  report_.failure = failure;
}

// ---- The prologue ----

void UpdateFileBarLayer::_CreatePrologueButtons() {
  engine::Menu* menu = AddMenu(*this);
  AddButton(*menu, kAgainButton, kAgainX, [this] { _StartPrologue(); });
  next_button_ = AddButton(*menu, kNextButton, kNextX, [this] { _NextProloguePage(); });
  // A menu of its own, so that _ShowCorner can hide the start button while the again and next
  // buttons stay.
  start_menu_ = AddMenu(*this);
}

void UpdateFileBarLayer::_StartPrologue() {
  // The again button comes here too, and each call puts a new manager in place of the one before.
  prologue_ = SvPrologueManager::Create(this, kPrologueZ);
  prologue_->SetEndCallback([this] { OnEndPrologue(); });
  OnStartPrologue();
  prologue_->InitStory();
  // Runs one step with no time passed, so the story does not wait for the next frame.
  prologue_->update(0);
}

void UpdateFileBarLayer::_NextProloguePage() {
  // Must precede Next: if that ends the story, OnEndPrologue moves the progress back to the
  // middle, and the reverse order would undo it.
  OnStartPrologue();
  prologue_->Next();
}

// The progress makes way for the story.
void UpdateFileBarLayer::OnStartPrologue() {
  percent_->SetPosition(InCorner(0.7f * kScreenWidth + 80));
  percent_->SetScale(kCornerScale);
  percent_->SetColor(kCornerColor);
  status_->SetPosition(InCorner(0.7f * kScreenWidth - 70));
  status_->FitRect(kCornerStatusBox);
  status_->SetColor(kCornerColor);
  _ShowCorner(true);
}

void UpdateFileBarLayer::OnEndPrologue() {
  // Undoes the corner look of the percentage. The status keeps its corner place and colour, since
  // it is merely hidden.
  percent_->SetPosition(BelowCenter(kBarDrop));
  percent_->SetScale(1);
  percent_->SetColor(palette::kWhite);
  _ShowCorner(false);
}

void UpdateFileBarLayer::_ShowCorner(bool shown) {
  status_->SetVisible(shown);
  // The spinner is gone after completion, and the start menu is missing on later updates and while
  // the begin page is being built.
  if (spinner_) spinner_->SetVisible(shown);
  if (start_menu_) start_menu_->SetVisible(shown);
}
