#include "Common/Widgets/StandardButtons.h"

#include "Common/Settings/XeLocalizedString.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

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
  return MakeButton(parent, at, XeLocalizedString("CANCEL"), frames, {},
                    {.sound = EFFECT_SOUND_TYPE::Cancel});
}

Button MakeExitButton(engine::Node* parent, Point at, ButtonFrames frames) {
  return MakeBlankButton(parent, at, frames, {.sound = EFFECT_SOUND_TYPE::Cancel});
}

void AddNoteExit(engine::Node* layer, const Rect& note) {
  constexpr Point kFromCorner{-58, 58};  // From the note's top-right corner, as a window's exit.
  constexpr ButtonFrames kExit = window_frames::kExitButton;
  LayerAddSprite(layer, GetAniFile(AniFile::WindowCommon), {kExit.row, kExit.normal},
                 Point(note.right(), note.y) + kFromCorner);
}
