/*
 * Builds a label over a band that is sized to it, both transparent, and leaves the rest to timed
 * actions: ShowText fades them in and then sets shown_, and EraseMe fades them out and then
 * removes the box. The band is added before the label, so that the text draws on top.
 */
#include "Prologue/SvPrologueTextBox.h"

#include "Common/Util/Fonts.h"
#include "Common/Widgets/Palette.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

using engine::Delay;
using engine::Sequence;

struct Lettering {
  float size;
  Color color;
};

constexpr Lettering kLarge{40, palette::kOrange};
constexpr Lettering kOrdinary{25, {255, 244, 191}};
constexpr float kTextWidth = 600;
constexpr char kBand[] = "Common/prologue/TextBG.png";
constexpr float kBandOverText = 1.6f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

engine::RefPtr<SvPrologueTextBox> SvPrologueTextBox::Create(std::string_view text, bool large) {
  return engine::MakeRef<SvPrologueTextBox>(text, large);
}

SvPrologueTextBox::SvPrologueTextBox(std::string_view text, bool large)
    : band_(AddPicture(*this, kBand, GetCenterWin())),
      label_(AddChild(engine::MakeRef<engine::Label>())) {
  const Lettering& lettering = large ? kLarge : kOrdinary;
  label_->SetLayout({.font = kFontRegular, .size = lettering.size, .box = {kTextWidth, 0}});
  label_->SetText(text);
  label_->SetColor(lettering.color);
  label_->SetPosition(GetCenterWin());
  label_->SetOpacity(0);

  if (const engine::Size art = band_->GetContentSize(); !art.IsEmpty()) {
    // The label must have its text and font size by now, because the band's height follows from
    // it: a label 100 high and art 80 high give a scale of 1.6 * 100 / 80 = 2, so a band 160 high.
    band_->SetScale(kScreenWidth / art.width,
                    kBandOverText * label_->GetContentSize().height / art.height);
  }
  band_->SetOpacity(0);
}

void SvPrologueTextBox::ShowText() {
  // The wait of half a second is as long as EraseMe takes, so even without a text delay the
  // previous box has faded before this one appears. IsShown turns true one second after the call.
  RunOnTree(*this, Sequence(Delay(kFadeSeconds), engine::FadeIn(kFadeSeconds)));
  Run(Sequence(Delay(2 * kFadeSeconds), engine::Call([this] { shown_ = true; })));
}

void SvPrologueTextBox::EraseMe() {
  RunOnTree(*this, engine::FadeOut(kFadeSeconds));
  Run(Sequence(Delay(kFadeSeconds), engine::RemoveSelf()));
}
