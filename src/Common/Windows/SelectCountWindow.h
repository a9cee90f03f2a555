// Picks how many items to use or sell, with a preview of the hero's level or of the price.
// The owner polls it, and then reads confirmed() and count().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Windows/CountPreview.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class InputBoxWindow;
class PercentBar;

struct CountOptions {
  std::string title;
  std::string message;
  int maximum = 1;  // Normally the number of items owned.
  // Used to look up the hero for the preview, and sent with the training data request.
  std::string hero_id{};
  // When null, the window's own item keeps its default values and no training data is requested.
  const MsgItem* item = nullptr;  // Copied.
  bool sell = false;
};

class SelectCountWindow : public WindowView {
 public:
  SelectCountWindow(engine::Node* parent, int z, const CountOptions& options);
  ~SelectCountWindow() override;

  int ProcLogic();
  bool confirmed() const { return confirmed_; }
  int count() const { return count_; }

 private:
  // Chosen once, before the widgets are built. Sell shows a total price, Experience and Potential
  // show a level with a gauge, and Plain shows just the count.
  enum class Purpose { Plain, Sell, Experience, Potential };

  void SendNet_TrainInfo(const std::string& hero_id);
  void OnSuccess_TrainInfo(const MsgHeroTraininfoResponse& reply);
  void OnRefused_TrainInfo();
  void SetExpMaxUse();

  void _Build();
  bool _IsTraining() const {
    return purpose_ == Purpose::Experience || purpose_ == Purpose::Potential;
  }
  Point _CountSpot() const;
  void Refresh();
  void RefreshResult();
  void _ShowPreview(std::string_view prefix, const LevelPreview& preview,
                    std::string_view progress);
  void _SetCount(int count);

  void _PollButtons();
  void _PollInput();

  Purpose purpose_ = Purpose::Plain;
  std::string message_;
  // A copy, left at its defaults if the hero is not found.
  MsgHero hero_;
  MsgItem item_;
  std::vector<MsgExpTable> exp_table_;
  int count_ = 1;
  // Starts from the options and is worked out again for Experience and Potential by how many items
  // the hero can use.
  int maximum_;
  // Set by the level preview alone, so it stays false for Plain and Sell. While true it hides the
  // plus stepper even below maximum_.
  bool at_maximum_ = false;
  bool confirmed_ = false;

  Button ok_;
  Button cancel_;
  Button plus_;
  Button minus_;
  Button count_button_;
  HoldRepeater plus_hold_;
  HoldRepeater minus_hold_;
  Attached<SvLabelTTF> count_label_;
  Attached<SvLabelTTF> result_label_;
  // Null unless _IsTraining() held when the window was built.
  std::unique_ptr<PercentBar> gauge_;
  std::unique_ptr<InputBoxWindow> input_;
};
