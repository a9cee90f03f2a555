// The download screen: starts the downloader, shows its progress, and on a first install plays the
// prologue over it. The download ends with the layer.
#pragma once

#include <mutex>

#include "Update/FileStorer.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class ProgressBar;
}  // namespace engine
class SvLabelTTF;
class SvPrologueManager;

class UpdateFileBarLayer : public engine::Layer {
 public:
  UpdateFileBarLayer();
  ~UpdateFileBarLayer() override;

 private:
  enum class Page { None, Update, Failed, Completed };
  enum class Unpacking { NotYet, Running, Done };

  // What the download thread leaves for the next frame.
  struct Report {
    Page page = Page::None;
    STORE_FILE_INFO record;
    double transfer_bytes = 0;  // Received of the archive that is being fetched.
    Unpacking unpacking = Unpacking::NotYet;
    DownloadFailure failure = DownloadFailure::Other;

    float Percentage() const;
  };

  void OnEnterTransitionFinished() override;
  void OnUpdate(float dt) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  void _GoBack();

  // The pages.
  void _CreateBeginPage();
  void _ShowNextTip();
  void _ShowUpdatePage(const Report& report);
  void _ShowCompletedPage();
  void _ShowFailedPage(DownloadFailure failure);

  // The download. Its callbacks run on its thread.
  void _StartDownload();
  Report _TakeReport();
  void OnUpdateFileUpdateBar(const STORE_FILE_INFO& record);
  void OnProgressUpdate(double total, double received);
  void OnStartUnZip();
  void OnEndUnZip();
  void OnCompleteUpdate();
  void OnFaildUpdate(DownloadFailure failure);

  // The prologue.
  void _CreatePrologueButtons();
  void _StartPrologue();
  void _NextProloguePage();
  void OnStartPrologue();
  void OnEndPrologue();
  void _ShowCorner(bool shown);

  std::mutex report_mutex_;
  Report report_;

  engine::Label* title_ = nullptr;
  SvLabelTTF* tip_ = nullptr;
  engine::Label* percent_ = nullptr;
  SvLabelTTF* status_ = nullptr;
  Attached<engine::Node> spinner_;  // Until the download is complete.
  engine::ProgressBar* bar_ = nullptr;

  // These three exist only on a first install.
  Attached<SvPrologueManager> prologue_;
  engine::MenuItem* next_button_ = nullptr;
  engine::Menu* start_menu_ = nullptr;

  bool leaving_ = false;
};
