/*
 * Shows the speaker of a dialogue line, a portrait with a name plate, and slides it in from the
 * side of the screen and out again. TalkBase drives the steps, while the owning window supplies
 * the line, the height and the word on whether the next line has the same speaker. If it has, the
 * speaker stays in place and the window moves on at once.
 */
#include "Talk/TalkCharacter.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/Fonts.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxImage.h"
#include "Table/Trigger/TriggerTalkTable.h"
#include "Talk/TalkWin.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kEdgeMargin = 20;
constexpr char kNamePlateImage[] = "ETC/name_farme.png";
constexpr float kNameSize = 31;

// Moves by one screen width, to the right for 1 and to the left for -1.
engine::Action Slide(float direction) {
  return EaseExponentialInOut(engine::MoveBy(kSlideSeconds, {direction * kScreenWidth, 0}));
}

std::string PortraitFile(const std::string& cell) {
  return cell == "#THIS#" ? SvPathGetter::Get()->GetCardFileName_Mid(Game().lord().card_id) : cell;
}

std::string SpeakerName(const std::string& cell) {
  if (cell == "#LORDNAME#") return Game().lord().name;
  if (cell != "#THISNAME#") return cell;
  const HeroModel* hero = Game().GetHero(Game().lord().head_hero_id);
  return hero ? hero->name : std::string();
}

SvFxBase* CreatePlate(const std::string& cell) {
  // A cell that names a file of a known type is the whole plate; other text is written on the
  // stock plate.
  if (SvFileCreator::GetFileType(cell) != SvFileCreator::FileType::Unknown) {
    return SvFileCreator::CreateFx(cell);
  }
  SvFxBase* plate = SvFileCreator::CreateFx(kNamePlateImage);
  plate->AddChild(engine::MakeRef<engine::Label>(SpeakerName(cell), kFontRegular, kNameSize));
  return plate;
}

}  // namespace

void TalkCharacter::EnterStep() {
  // Without a slide the step stays Entering, from which OnCompleteUpdate can still dismiss the
  // speaker.
  if (slides_) _MoveInCharacter();
}

void TalkCharacter::LeaveStep() {
  // Kept for the next EnterStep too, so a speaker that did not leave does not slide in again.
  slides_ = !owner_.IsSameNextCharacter();
  if (slides_) {
    _MoveOutCharacter();
  } else {
    owner_.NextTalkCharacter();
  }
}

void TalkCharacter::OnCompleteLeave() {
  const engine::RefPtr<TalkCharacter> keep_alive(this);  // The next speaker takes this one's place.
  TalkBase::OnCompleteLeave();
  owner_.NextTalkCharacter();
}

// The speaker can be dismissed from the start of the slide.
void TalkCharacter::_MoveInCharacter() {
  if (!container_) _CreateCharacter();
  container_->Run(Slide(inward_));
  OnCompleteEnter();
}

void TalkCharacter::_MoveOutCharacter() {
  // With nothing on the screen there is no slide to wait for, so the step ends directly.
  if (!container_) return OnCompleteLeave();
  container_->Run(Sequence(Slide(-inward_), engine::Call([this] { OnCompleteLeave(); })));
}

void TalkCharacter::_CreateCharacter() {
  // Made before the line is looked up, so that even without a line there is a node to slide and
  // the round can finish.
  container_ = AddChild(engine::MakeRef<engine::Node>());
  const TalkInfo* line = owner_.line();
  if (!line) return engine::Log::Warning("A dialogue names a line that its table lacks");
  // With x = 0 in the middle and a screen 640 wide, a left speaker starts at 20 - 960 = -940 and
  // slides by 640 to -300, which is 20 inside the edge at -320.
  inward_ = line->side == SvDirection::Left ? 1 : -1;
  // A screen's width outside its place, which is just inside the edge.
  container_->SetPositionX(inward_ * (kEdgeMargin - 1.5f * kScreenWidth));
  Fit();
  if (!line->speaker.empty()) _CreatePortrait(*line);
  if (!line->name_plate.empty()) _CreateNamePlate(*line);
}

void TalkCharacter::_CreatePortrait(const TalkInfo& line) {
  SvFxBase* portrait = container_->AddChild(SvFileCreator::CreateFx(PortraitFile(line.speaker)));
  float facing = inward_;
  // Unlike an animated portrait, a picture is drawn around its centre, and looks to the left.
  if (dynamic_cast<SvFxImage*>(portrait)) {
    const engine::Size size = MaxContentSize(*portrait);
    // Half its size inward and up puts the picture's outer lower corner on the container's origin.
    portrait->SetPosition(inward_ * size.width / 2, size.height / 2);
    // On the left, inward_ is 1 and the picture is mirrored to look right; on the right it stays
    // as drawn.
    facing = -facing;
  }
  portrait->SetScale(facing * line.scale, line.scale);
}

void TalkCharacter::_CreateNamePlate(const TalkInfo& line) {
  SvFxBase* plate = container_->AddChild(CreatePlate(line.name_plate));
  const engine::Size size = MaxContentSize(*plate);
  plate->SetPosition(inward_ * size.width / 2, size.height / 2);
}

void TalkCharacter::Fit() {
  // Before the container exists there is nothing to place; _CreateCharacter calls this itself.
  if (container_) container_->SetPositionY(owner_.GetTalkBoxWorldHeight());
}
