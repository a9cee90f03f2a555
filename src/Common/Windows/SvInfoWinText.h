// A band of text across the running scene,
// which goes away at the first touch or after four seconds.
#pragma once

#include <string_view>

#include "Common/Windows/SvInfoWindowBase.h"

class SvInfoWinText : public SvInfoWindowBase {
 public:
  static constexpr int kDefaultFontSize = 48;
  static constexpr int kTag = 10002;

  // The window adds itself to `parent`, or to the running scene.
  static SvInfoWinText* Create(std::string_view text, int font_size = kDefaultFontSize,
                               engine::Node* parent = nullptr);

  SvInfoWinText();
  ~SvInfoWinText() override;

 private:
  void _Init(std::string_view text, int font_size, engine::Node* parent);
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnUpdate(float dt) override;

  float elapsed_ = 0;
};
