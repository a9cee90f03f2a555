// The dialogue window: a darkened screen, a text box and a speaker. It takes every touch, each of
// which brings the next line; after the last it closes and calls back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Talk/TalkBase.h"
#include "Talk/TalkPlayer.h"
#include "animation/Attached.h"

class TalkCharacter;
class TalkTextBox;
struct TalkInfo;

class TalkWin : public TalkBase {
 public:
  explicit TalkWin(TalkPosition position);
  ~TalkWin() override;

  // Opens the window, or opens it anew, at that line.
  void CreateTalk(std::shared_ptr<const TriggerTalkTableBase> table, std::string line);
  // The callback that it replaces is called first.
  void SetCompleteFunctionCallBack(std::function<void()> on_end);
  void RunStep(float dt) override;
  bool IsFinished() const { return finished_; }

  // For the speaker and the text box.

  // Null when the table has no such line.
  const TalkInfo* line() const { return _Line(line_id_); }
  // How far the text box reaches above the window's position.
  float GetTalkBoxWorldHeight() const;
  bool IsSameNextCharacter() const;
  void NextTalkCharacter();
  void OnCompleteEnter() override;
  void OnCompleteLeave() override;

 private:
  void EnterStep() override;
  void UpdateStep(float dt) override;
  void LeaveStep() override;
  void OnEnter() override;
  void OnExit() override;
  bool OnTouchBegan(const engine::Touch& touch) override;

  const TalkInfo* _Line(const std::string& id) const;
  void _ShowLine(std::string id);
  void _CreateTalkCharacter();
  void _CreateTalkCustomBackground();
  engine::Node* _AddAtScreenCenter(std::string_view file, int z);
  void _CloseWindow();
  void _RunCompleteCallback();

  TalkPosition position_;
  std::shared_ptr<const TriggerTalkTableBase> table_;
  std::string line_id_;
  float time_shown_ = 0;
  bool finished_ = false;
  std::function<void()> on_end_;

  Attached<engine::Node> black_frame_;
  Attached<TalkTextBox> text_box_;
  Attached<TalkCharacter> speaker_;
};
