// The buttons of the common window file, each in one line.
// All are centred on `at`; Button is how a screen holds one.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/CommonFrames.h"

using Button = std::unique_ptr<CommonBtnText>;

Button MakeButton(engine::Node* parent, Point at, std::string_view caption,
                  ButtonFrames frames = window_frames::kButton, const CaptionStyle& style = {},
                  const ButtonOptions& options = {});
Button MakeOkButton(engine::Node* parent, Point at, ButtonFrames frames = window_frames::kButton);
Button MakeCancelButton(engine::Node* parent, Point at,
                        ButtonFrames frames = window_frames::kButton);
Button MakeExitButton(engine::Node* parent, Point at,
                      ButtonFrames frames = window_frames::kExitButton);

// Polls a button that a page may not have.
inline bool Clicked(const Button& button) { return button && button->Clicked(); }
