/*
 * Runs a hero's page over a picker in timed steps: Open hides the picker after a delay, and once
 * the page ends Poll shows the picker at once and frees the page a moment later.
 */
#include "Hero/PartyHeroPage.h"

#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kHideDelay = 0.3f;     // Once the page has slid over the picker.
constexpr float kReleaseDelay = 0.2f;  // Once the page has slid away.
constexpr int kHideAction = 2;

}  // namespace

PartyHeroPage::PartyHeroPage() = default;
PartyHeroPage::~PartyHeroPage() = default;

void PartyHeroPage::Open(engine::Node* picker, engine::Node* parent, int z, HeroModel& hero,
                         const HeroDetailOptions& options) {
  picker_ = picker;
  page_ = std::make_unique<HeroDetailView>(parent, hero, z, options);
  closing_ = gone_ = sent_away_ = false;
  picker_->Run(Delayed(kHideDelay, engine::Hide()), kHideAction);
}

bool PartyHeroPage::Poll() {
  // Set by the scheduled callback and cleared by this read, so the end is reported once.
  if (std::exchange(gone_, false)) return true;
  if (!page_ || closing_ || !page_->ProcLogic()) return false;
  // A page left within 0.3 s would otherwise have its pending hide fire after the picker is shown
  // again.
  picker_->StopAction(kHideAction);
  picker_->SetVisible(true);
  closing_ = true;
  picker_->ScheduleOnce(
      [this] {
        page_.reset();
        closing_ = false;
        gone_ = true;
      },
      kReleaseDelay);
  return false;
}

void PartyHeroPage::Close() {
  if (!page_ || closing_ || std::exchange(sent_away_, true)) return;
  page_->CloseWindow();
}
