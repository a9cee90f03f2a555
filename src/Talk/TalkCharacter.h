// Whoever speaks in a dialogue: a portrait and a name plate that slide in from one side and stand
// on the text box. A speaker with several lines in a row stays for all of them.
#pragma once

#include "Talk/TalkBase.h"

class TalkWin;
struct TalkInfo;

class TalkCharacter : public TalkBase {
 public:
  explicit TalkCharacter(TalkWin& owner) : owner_(owner) {}

  bool IsStaying() const { return !slides_; }
  // Stands on the text box again, after that has changed its height.
  void Fit();

 private:
  void EnterStep() override;
  void LeaveStep() override;
  void OnCompleteLeave() override;

  void _CreateCharacter();
  void _CreatePortrait(const TalkInfo& line);
  void _CreateNamePlate(const TalkInfo& line);
  void _MoveInCharacter();
  void _MoveOutCharacter();

  TalkWin& owner_;
  engine::Node* container_ = nullptr;  // What slides. Its origin is on the text box's top edge.
  float inward_ = 1;                   // 1 on the left, -1 on the right.
  bool slides_ = true;
};
