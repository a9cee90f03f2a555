// Base of the dialogue box: a window that fades in and out, and a rich text that sets its height.
// Its owner calls Update every frame.
#pragma once

#include <string_view>

#include "Common/Util/SvTimer.h"
#include "Common/Widgets/LabelEx.h"
#include "Fx/SvActionManager.h"
#include "animation/Attached.h"

class SvTextWindowBase : public engine::Layer {
 public:
  SvTextWindowBase();

  virtual void Init();
  void Update(float dt);

  void OpenWin();
  void CloseWin();

  void SetText(std::string_view text);
  void OpenText();
  void CloseText();
  // True shortly after OpenText.
  bool IsFinishTextRender() const { return render_timer_.IsArrive(); }
  void FinishTextRender() {}

  float width() const { return width_; }
  float height() const { return height_; }

 protected:
  virtual void OnCompleteOpenWin() {}
  virtual void OnCompleteCloseWin() {}

  // For a background 200 high: it is stretched to the text's height. Null before Init.
  engine::Layer* window_layer() const { return window_layer_; }
  LabelEx* text() const { return text_.get(); }

 private:
  void _CreateText();
  void _InsertText(std::string_view text);
  void _DeleteText() { text_.reset(); }

  float width_;
  float height_ = 1000;
  engine::Layer* window_layer_ = nullptr;
  Attached<LabelEx> text_;
  SvActionManager window_actions_;
  SvActionManager text_actions_;
  SvTimer render_timer_;
};
