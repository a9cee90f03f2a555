/*
 * Builds a panel with a preview of the emblem over three sideways-scrolling strips of choices, and
 * turns taps into a new emblem. The constructor copies the form's emblem into choice_, the one
 * state from which the preview and the marks on the strips are drawn. ProcLogic has to be polled:
 * it writes a tapped choice through ChoiceOf, then redraws that strip and the preview. A choice's
 * number and its place in the strip can differ, so the touch buttons and the pictures both take
 * their place from EmblemSlot.
 */
#include "legion/EmblemEditView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/LegionEditApi.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kPanel{46, 3};
constexpr Frame kChosen{20, 1};  // Of the card file.
// The choice that leaves a part empty, where there is one.
constexpr int kNoBackground = 14;
constexpr int kNoMark = 22;

// Down from the panel's top; across the screen.
constexpr Point kTitle{kScreenCenterX, 122};
constexpr Point kText{203, 203};
constexpr Point kPreview{114, 235};
constexpr int kLabelX = 80;
constexpr int kLabelY[] = {372, 550, 727};
constexpr int kStripX = 48;
// The strips start at 390, 570 and 750 below the window's corner, each about 20 under its label in
// kLabelY.
constexpr int kFirstStripY = 390;
constexpr int kStripPitch = 180;
constexpr int kStripHeight = 140;
constexpr int kEntryWidth = 120;
constexpr Point kPicture{58, 58};  // The middle of an entry's picture, from its corner.
constexpr Size kEntryTouch{100, 120};
constexpr Point kOk{kScreenCenterX, 964};

constexpr TextStyle kTitleStyle{.size = 31, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kTextStyle{.size = 21, .color = palette::kBody, .fit = {450, 100}};
constexpr TextStyle kLabelStyle{.size = 25, .color = palette::kOrange};
constexpr TextStyle kNone{.size = 25, .align = Align::Center};

// Indexed like kLabelY and strips_. CreateStrip casts the same index to an EmblemPart, so the
// order here has to follow that enum.
constexpr const char* kLabels[] = {"EMBLEM_FRAME", "EMBLEM_BG", "EMBLEM_MARK"};

// The result -1 stands for a part that cannot be left empty. Choices count from 0, so no entry
// equals it and such a strip gets no "None".
int EmptyChoice(EmblemPart part) {
  switch (part) {
    case EmblemPart::Background: return -1;
    case EmblemPart::Pattern: return kNoBackground;
    case EmblemPart::Symbol: return kNoMark;
  }
  return -1;
}

// The setting's maximum serves as a count: a maximum of 5 gives the choices 0 to 4.
int CountOf(EmblemPart part) {
  const MsgEmblem& emblem = Game().setting().legion_emblem;
  switch (part) {
    case EmblemPart::Background: return emblem.emblem1_max;
    case EmblemPart::Pattern: return emblem.emblem2_max;
    case EmblemPart::Symbol: return emblem.emblem3_max;
  }
  return 0;
}

}  // namespace

// The choices before the empty one move up by one to make room for it at slot 0; those after it
// keep their number. For the pattern, 14 goes to slot 0, 0 to 1 and 13 to 14, while 15 stays at
// 15, so no two choices share a slot.
int EmblemSlot(EmblemPart part, int choice) {
  const int empty = EmptyChoice(part);
  if (empty < 0 || choice > empty) return choice;
  return choice == empty ? 0 : choice + 1;
}

// The form's names do not line up with the parts: its emblem_frame is the background here, and its
// emblem_background is the pattern.
EmblemEditView::EmblemEditView(engine::Node* parent, const LegionEditApi& form, Point at, int z)
    : at_(at),
      choice_{.background = form.emblem_frame,
              .pattern = form.emblem_background,
              .symbol = form.emblem_mark},
      layer_(engine::MakeRef<engine::Layer>()) {
  WindowCensus::Count(*this);
  parent->AddChild(layer_.get(), z);
  engine::Layer* layer = layer_.get();
  LayerAddSprite(layer, GetAniFile(AniFile::WindowCommon), kPanel, at);
  CreateSvLabelEx(layer, XeLocalizedString("EMBLEM_EDIT"), {kTitle.x, at.y + kTitle.y},
                  kTitleStyle);
  CreateSvLabelEx(layer, XeLocalizedString("EMBLEM_EDIT_TEXT"), kText + Point(0, at.y), kTextStyle);
  DrawPreview();
  for (int index = 0; index < std::ssize(strips_); ++index) {
    CreateSvLabelEx(layer, XeLocalizedString(kLabels[index]), {kLabelX, at.y + kLabelY[index]},
                    kLabelStyle);
    CreateStrip(strips_[index], index);
  }
  ok_ = MakeOkButton(layer, {kOk.x, at.y + kOk.y}, window_frames::kMediumButton);
}

EmblemEditView::~EmblemEditView() = default;

// Returns a reference so that ProcLogic can assign through it straight into choice_.
int& EmblemEditView::ChoiceOf(EmblemPart part) {
  switch (part) {
    case EmblemPart::Background: return choice_.background;
    case EmblemPart::Pattern: return choice_.pattern;
    case EmblemPart::Symbol: return choice_.symbol;
  }
  return choice_.background;
}

// Draws choice_ as it stands at the call, so it has to run again after each change to it.
void EmblemEditView::DrawPreview() {
  preview_ = engine::MakeRef<engine::Layer>();
  layer_->AddChild(preview_.get(), 2);
  CreateEmblem(preview_.get(), choice_, kPreview + Point(0, at_.y));
}

void EmblemEditView::CreateStrip(Strip& strip, int index) {
  strip.part = static_cast<EmblemPart>(index);
  strip.count = CountOf(strip.part);
  const Rect view{kStripX, at_.y + kFirstStripY + kStripPitch * index, kScreenWidth - 2 * kStripX,
                  kStripHeight};
  strip.view = std::make_unique<ScrollViewEx>(layer_.get(), 3,
                                              ScrollBars{.vertical = false, .horizontal = true});
  strip.view->SetScrollSpeeds(kListScrollSpeeds);
  // A strip with few entries still gets content as wide as its view; 20 entries make it 2400 wide.
  strip.view->SetSize(std::max(kEntryWidth * strip.count, view.width), kScreenWidth - view.width,
                      view.height, ScreenHeight() - view.height);
  strip.view->ScrollViewInitSizeW(view);
  const auto root = engine::MakeRef<engine::Sprite>();
  strip.view->AddSprite(root, {}, 0, 0);
  // A plain pointer: the local reference ends with this function, and the scroll view was given
  // the sprite to hold.
  strip.root = root.get();
  // A button stands at its choice's slot but carries the choice itself as its id, so a click needs
  // no mapping back. The buttons are made once and stay through every redraw of the pictures.
  for (int choice = 0; choice < strip.count; ++choice) {
    const Point middle{kEntryWidth * EmblemSlot(strip.part, choice) + kPicture.x, kPicture.y};
    auto button = std::make_unique<CommonBtnText>(strip.view->GetScrollview(), nullptr,
                                                  ButtonFrames{}, strip.view->ContentPoint(middle),
                                                  ButtonOptions{.coords = Coords::Engine});
    strip.buttons.AddBtn(std::move(button), choice).SetTouchSize(kEntryTouch);
  }
  DrawEntries(strip);
}

// The pictures of a strip, with the mark on its choice; a part's missing picture is left out.
void EmblemEditView::DrawEntries(Strip& strip) {
  strip.entries = engine::MakeRef<engine::Sprite>();
  strip.root->AddChild(strip.entries.get(), 1);
  const int chosen = ChoiceOf(strip.part);
  for (int choice = 0; choice < strip.count; ++choice) {
    const Point middle{kEntryWidth * EmblemSlot(strip.part, choice) + kPicture.x, kPicture.y};
    if (const auto picture = CreateEmblem(strip.part, choice))
      SpriteAddSprite(strip.entries.get(), picture, middle);
    if (choice == EmptyChoice(strip.part))
      SpriteAddSvLabeTTF(strip.entries.get(), "None", middle - Point(0, 16), kNone);
    if (choice == chosen)
      SpriteAddSprite(strip.entries.get(), GetAniFile(AniFile::CardCommon), kChosen,
                      middle + Point(26, 26), {.z = 5, .scale = 0.6f});
  }
}

int EmblemEditView::ProcLogic() {
  // OK comes first and returns at once, so no strip can change the choice in the same call.
  if (ok_->Clicked()) return 1;
  for (Strip& strip : strips_) {
    int choice = 0;
    if (!strip.buttons.TouchBtnScrollW(strip.view->Band()) || !strip.buttons.ProcBtn(choice))
      continue;
    // The choice has to be stored before the two redraws, which both read it back from choice_.
    ChoiceOf(strip.part) = choice;
    DrawEntries(strip);
    DrawPreview();
    break;
  }
  return 0;
}
