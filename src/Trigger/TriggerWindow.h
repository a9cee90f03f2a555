// A chapter's window: its goal and its rewards, to claim when it is completed or else to give up.
// It lies over whatever screen is open, so it takes the engine's touches and is not polled.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Common/Widgets/CommonBtnTextCustom.h"
#include "Trigger/RewardData.h"
#include "engine/scene/Layer.h"

class TriggerSetManager;
struct TriggerWindowInfo;
enum class ChapterEnd;

class TriggerWindow : public engine::Layer {
 public:
  static constexpr int kTag = 11;

  enum class TriggerWindowType { InProgress, Completed };

  TriggerWindow(TriggerSetManager& episode, const TriggerWindowInfo& row, TriggerWindowType type,
                std::span<const RewardData> rewards);

 private:
  // What a touch asks for is done in the next update.
  enum class State { Shown, CloseAsked, GiveUpAsked, RewardAsked, Closing };
  using Button = std::unique_ptr<CommonBtnTextCustom>;

  void _CreateTexts(const TriggerWindowInfo& row);
  void _CreateRewards(std::span<const RewardData> rewards);
  void _CreateButtons(TriggerWindowType type);
  Button _CreateButton(ButtonFrames frames, int x, std::string_view text_key);
  void _AddEffect(std::string_view file, Point at);

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float dt) override;
  bool OnTouchBegan(const engine::Touch& touch) override;

  void _GiveUp();
  void GiveUp();
  void _CloseChapter(ChapterEnd how);
  void _EndWindow();

  engine::WeakPtr<TriggerSetManager> episode_;
  std::string chapter_;
  State state_ = State::Shown;
  int frame_top_ = 0;
  int frame_bottom_ = 0;

  Button ok_;
  Button give_up_;
  Button reward_;
  Button close_;
  std::unique_ptr<CommonBtnText> above_;
  std::unique_ptr<CommonBtnText> below_;
};
