// A band across the running scene that asks a question.
// Only its buttons close it, and only the first answer counts.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Common/Windows/SvInfoWindowBase.h"

class SvInfoWinYESNO : public SvInfoWindowBase {
 public:
  // In its parent: look for it first, so as not to ask twice.
  static constexpr int kTag = 10003;

  enum class Answer { None, Ok, Cancel };

  // The window adds itself to `parent`, or to the running scene.
  static SvInfoWinYESNO* Create(std::string_view text, int font_size,
                                engine::Node* parent = nullptr);

  SvInfoWinYESNO();

  // These run at the tap, before the band closes.
  void SetOkFunction(std::function<void()> function) { ok_function_ = std::move(function); }
  void SetCancelFunction(std::function<void()> function) { cancel_function_ = std::move(function); }
  Answer answer() const { return answer_; }

 private:
  void _Init(std::string_view text, int font_size, engine::Node* parent);
  void OnEnter() override;
  void OnExit() override;
  void OnTouchEvent() override {}
  void menuCallbackYES() { _Answer(Answer::Ok, ok_function_); }
  void menuCallbackNO() { _Answer(Answer::Cancel, cancel_function_); }
  void _Answer(Answer answer, const std::function<void()>& function);

  Answer answer_ = Answer::None;
  std::function<void()> ok_function_;
  std::function<void()> cancel_function_;
};
