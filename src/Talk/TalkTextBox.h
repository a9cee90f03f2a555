// The frame in which a dialogue's lines are written.
// It tells its window when it has faded in and out.
#pragma once

#include <string_view>

#include "Common/Windows/SvTextWindowBase.h"

class TalkWin;

class TalkTextBox : public SvTextWindowBase {
 public:
  explicit TalkTextBox(TalkWin& owner);

  void ShowText(std::string_view line);
  // The frame grows with its text, and is drawn around the box's position.
  float GetHeight() const;
  float GetWorldHeight() const { return GetHeight() / 2; }

 private:
  void _CreateBackground();
  void OnCompleteOpenWin() override;
  void OnCompleteCloseWin() override;

  TalkWin& owner_;
};
