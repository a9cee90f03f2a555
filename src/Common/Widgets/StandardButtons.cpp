/*
 * Builds buttons from the WindowCommon animation file: MakeBlankButton fetches the file and makes
 * the button, MakeButton adds a caption, and the OK and cancel forms fill in a localized one.
 */
#include "Common/Widgets/StandardButtons.h"

#include "Common/Settings/XeLocalizedString.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"

namespace {

Button MakeBlankButton(engine::Node* parent, Point at, ButtonFrames frames,
                       const ButtonOptions& options) {
  AniFileData* file = AniFileResourceManager::Get()->GetAnifileData(AniFile::WindowCommon);
  return std::make_unique<CommonBtnText>(parent, file, frames, at, options);
}

}  // namespace

Button MakeButton(engine::Node* parent, Point at, std::string_view caption, ButtonFrames frames,
                  const CaptionStyle& style, const ButtonOptions& options) {
  Button button = MakeBlankButton(parent, at, frames, options);
  button->SetText(caption, style);
  return button;
}

Button MakeOkButton(engine::Node* parent, Point at, ButtonFrames frames) {
  return MakeButton(parent, at, XeLocalizedString("OK"), frames);
}

Button MakeCancelButton(engine::Node* parent, Point at, ButtonFrames frames) {
  // The empty braces keep the default caption style, so that besides the caption only the sound
  // differs from an OK button.
  return MakeButton(parent, at, XeLocalizedString("CANCEL"), frames, {},
                    {.sound = EFFECT_SOUND_TYPE::Cancel});
}

// Sets no caption, so the frames alone must show what it is for.
Button MakeExitButton(engine::Node* parent, Point at, ButtonFrames frames) {
  return MakeBlankButton(parent, at, frames, {.sound = EFFECT_SOUND_TYPE::Cancel});
}
