/*
 * Plays a draw's results as a state machine: ProcLogic reads the tap, runs the current state's
 * handler and returns 1 when the view is over. Some states end when their handler sees an
 * animation finish, others through a callback queued on the layer or a card. index_ picks the
 * result being revealed, and the steps that store a hero read it through current(), so they must
 * run before it advances. After the last card HeroGetResultCtrl takes over with a smaller state
 * machine of its own. In a selection the index it chose goes to the server, and the reply restarts
 * the reveal.
 */
#include "Hero/HeroGetView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/HeroCard.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroGetRules.h"
#include "Hero/HeroGrowUpView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "messages/HeroMessages.h"
#include "messages/Records.h"

namespace {

constexpr char kDoorFile[] = "Common/card_door";
constexpr char kDoorBackgroundFile[] = "Common/card_door_bg";
constexpr char kPickCardFile[] = "Common/pick_card";
constexpr char kLevelUpFile[] = "Common/max_levelup";
constexpr char kCardEffectFile[] = "Common/Big_Card_Eft";

// Rows of the pick-card file.
constexpr int kHoldRow = 0;
constexpr int kStarRow = 1;
constexpr int kMergeGlowRow = 2;
constexpr int kDuplicateRow = 3;
constexpr int kNewHeroRow = 4;
constexpr int kNextCardRow = 5;
constexpr Frame kMergedBadge{6, 0};
constexpr Frame kNewBadge{6, 1};
constexpr Frame kLevelCapPicture{6, 2};
constexpr Frame kSkillMarker{6, 3};
constexpr Frame kChoiceFrame{7, 0};
constexpr Frame kShine{7, 1};
// Not a frame of the pick-card file: this one is drawn from the door background file, and kSparkle
// and kMergeReplayRow below belong to the level-up file.
constexpr Frame kBackground{0, 0};
constexpr Frame kSparkle{3, 0};
constexpr int kMergeReplayRow = 2;

// The door runs a quarter faster than its file: one tick more every fourth frame.
constexpr int kDoorQuickenEvery = 4;

// The reveal, on the large card (640 x 830) at full scale.
constexpr float kCardScale = 0.71f;
constexpr float kSpinSeconds = 0.5f;
// Shorter than the spin, so the hold animation starts 0.2 s before the card has finished turning.
constexpr float kHoldDelay = 0.3f;
constexpr Point kStarOrigin{568, 741};
constexpr int kStarStep = 100;
constexpr float kMarkSeconds = 0.1f;
// The seal of a mark, and the glow on its stat, measured from the large card's top-left corner.
struct MarkPlace {
  Frame seal;
  Point seal_at;
  Frame glow;
  Point glow_at;
};
// The three seals share one column at x 546, 72 apart in y (580, 652, 724), while the glows share
// one row at y 815.
constexpr MarkPlace kMarkP{{1, 0}, {546, 580}, {1, 3}, {14, 815}};
constexpr MarkPlace kMarkI{{1, 2}, {546, 652}, {1, 5}, {226, 815}};
constexpr MarkPlace kMarkL{{1, 1}, {546, 724}, {1, 4}, {432, 815}};
constexpr float kSlideWait = 2.0f;
constexpr int kSlideBack = 100;
constexpr int kSlideOut = 900;
constexpr int kMergeCardTop = 297;
constexpr int kMergeLeftX = 107;
constexpr int kMergeRightX = 413;
constexpr float kMergeScale = 0.3f;
constexpr Point kMergeCardMiddle{110, 140};  // Of a card at the merge's scale, from its corner.
constexpr float kMergeGlowDelay = 0.4f;
constexpr float kMergeGlowSeconds = 0.3f;
constexpr float kSparkleScale = 2.8235f;
// After the glow has begun, the two cards part: a step towards each other, then away.
constexpr float kPartDelay = 0.9f;
constexpr int kPartStep = 200;
constexpr int kPartAway = 800;
constexpr float kDropScale = 0.8f;
// Counted in polls of ProcLogic, not in seconds; at 60 polls a second it is a little over three
// seconds.
constexpr int kResultsWaitFrames = 200;
constexpr int kZ = 0;

// The closing list.
// Faces hang from their top-left corner.
constexpr float kListFaceScale = 1.4f;
constexpr Point kListFaceOffset{14, 10};
constexpr Point kListBadgeOffset{115, 235};
constexpr Point kListSkillOffset{56, 44};
constexpr float kSkillPulseSeconds = 0.4f;
constexpr Size kListCell = DrawListLayout::kCell;
constexpr Point kListExit{650, 60};
constexpr Point kChoiceExit{630, 47};
constexpr float kChoiceScale = 0.34f;
constexpr Size kChoiceButton{200, 250};
constexpr int kChoiceSelectBelow = 200;
constexpr int kChoiceTitleY = 120;
constexpr float kChoiceFrameSeconds = 0.2f;

Point Middle() { return ScreenCenter(); }

// The three candidates, around the screen's middle.
Point ChoicePlace(int index) {
  // The x offsets are absolute and only y is measured from the middle: on a screen 1280 high,
  // index 1 gives (200, 640 + 160) = (200, 800). The index is not checked and must be 0 to 2.
  const int middle = ScreenHeight() / 2;
  constexpr Point offsets[] = {{360, -270}, {200, 160}, {520, 160}};
  return {offsets[index].x, middle + offsets[index].y};
}

// Reading the press also resets it, so a caller must ask once per poll and keep the answer, as
// _PollInput does.
bool TakeBackKey() {
  if (!IsBackKeyPressed()) return false;
  BackBtnManager::Get()->ResetBtnState();
  return true;
}

// The band of a refusal's message, which goes at a touch or after a while, or the popup of a
// failed transfer.
bool IsMessageShown() {
  // Without a running scene there is no band to look for, and the popup alone decides.
  const engine::Scene* scene = engine::Director::Get().GetRunningScene();
  return (scene && scene->GetChildByTag(SvInfoWinText::kTag)) ||
         CustomPopupWin::IsExistSinglePopUp();
}

void StopEffects() {
  if (SvSoundManager* sound = SvSoundManager::Get()) sound->StopEffect();
}

}  // namespace

// ---- The closing list ----

HeroGetResultCtrl::HeroGetResultCtrl(E_HEROCARD_VIEW kind, AniFileData* pick_card,
                                     engine::Node* parent,
                                     const std::vector<MsgPickResult>& results, int z)
    : kind_(kind),
      z_(z),
      pick_card_(pick_card),
      layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), z)),
      results_(kind == HEROCARD_SELECT ? results : DrawListEntries(results)) {
  // A selection keeps its results in the order given, without DrawListEntries, because chosen_ is
  // later used as an index into the view's own results_.
  if (kind_ == HEROCARD_SELECT) {
    _CreateChoice();
    return;
  }
  // This counts the results passed in, not results_, which has been through DrawListEntries and
  // may differ from them.
  if (results.size() != 1) {
    _CreateList();
    return;
  }
  // A single hero: its page, whose exit leaves the scene. There is nothing to show of one that
  // the player does not hold; the scene is left at once.
  if (HeroModel* own = Game().GetHero(ResultHero(results.front()).id)) {
    // The page goes on the parent, one above this list's layer. On this path exit_ and scroll_
    // stay null, which _PollInput has to allow for.
    page_ = std::make_unique<HeroDetailView>(parent, *own, z_ + 1,
                                             HeroDetailOptions{.exit = HeroDetailExit::SceneBack});
    state_ = State::Page;
    return;
  }
  engine::Log::Warning("HeroGetResultCtrl: no hero %s", ResultHero(results.front()).id);
  state_ = State::Closed;  // The view finishes, and its scene goes with it.
}

// Defined here because the header only forward-declares some of the window types, and unique_ptr
// needs the complete type to destroy them.
HeroGetResultCtrl::~HeroGetResultCtrl() = default;

void HeroGetResultCtrl::_CreateList() {
  scroll_ = std::make_unique<ScrollViewEx>(layer_.get(), 1);
  scroll_->SetScrollSpeeds({.deceleration_rate = 0.75f,
                            .stop_distance = 1.0f,
                            .bounce_duration = 0.15f,
                            .inset_ratio = 0.1f});
  // The view fills the screen, and the content height follows from the number of entries, so
  // results_ must be final before this call.
  scroll_->SetView({0, 0, kScreenWidth, ScreenHeight()},
                   DrawListLayout::ContentHeight(static_cast<int>(results_.size())));
  for (int i = 0; i < static_cast<int>(results_.size()); ++i) {
    const MsgPickResult& result = results_[i];
    const MsgHero& hero = ResultHero(result);
    const Point corner = DrawListLayout::Place(i);
    // The touch area is centred on the cell, while the face, the badge and the marker are placed
    // from its corner.
    const Point middle = corner + Point(kListCell.width / 2, kListCell.height / 2);
    if (auto card = CreateHeroCard_face(&hero, {.show_level = true})) {
      card->SetPosition(ToEngine(scroll_->ContentPoint(corner + kListFaceOffset), Coords::Engine));
      scroll_->AddSprite(card, 1, i);
      card->SetScale(kListFaceScale);
    }
    if (auto badge = pick_card_->CreateSprite(IsMerge(result) ? kMergedBadge : kNewBadge)) {
      const Point below = corner + kListBadgeOffset;
      badge->SetPosition(ToEngine(scroll_->ContentPoint(below), Coords::Engine));
      scroll_->AddSprite(badge, 2, i);
    }
    if (hero.levelup_event_count > 0) _AddSkillMarker(corner, i);
    // A button without frames of its own, which only catches touches over the whole cell. One is
    // added per entry even when its face or badge could not be made, so cards_[i] keeps matching
    // results_[i].
    auto button = std::make_unique<CommonBtnText>(scroll_->GetScrollview(), nullptr, ButtonFrames{},
                                                  scroll_->ContentPoint(middle),
                                                  ButtonOptions{.coords = Coords::Engine});
    button->SetTouchSize(kListCell);
    cards_.push_back(std::move(button));
  }
  exit_ = MakeExitButton(layer_.get(), kListExit);
}

// Skill points to spend: a marker that swells and shrinks on the card.
void HeroGetResultCtrl::_AddSkillMarker(Point corner, int index) {
  auto marker = pick_card_->CreateSprite(kSkillMarker);
  if (!marker) return;
  marker->SetPosition(ToEngine(scroll_->ContentPoint(corner + kListSkillOffset), Coords::Engine));
  scroll_->AddSprite(marker, 3, index);
  // One pulse lasts 0.8 s: 0.4 s up to 1.25 and 0.4 s back to 1. It repeats for as long as the
  // marker exists.
  marker->Run(engine::RepeatForever(engine::Sequence(engine::ScaleTo(kSkillPulseSeconds, 1.25f),
                                                     engine::ScaleTo(kSkillPulseSeconds, 1.0f))));
}

void HeroGetResultCtrl::_CreateChoice() {
  LayerAddSprite(layer_.get(), pick_card_.get(), kShine, Middle());
  CreateLabelEx(layer_.get(), XeLocalizedString("HERO_SEL_TEXT"), {kScreenCenterX, kChoiceTitleY},
                {.size = 40, .color = palette::kGold, .align = Align::Center});
  // ChoicePlace knows three places, so further results are left out. With fewer than three, the
  // remaining places stay empty.
  for (int i = 0; i < std::min<int>(3, static_cast<int>(results_.size())); ++i) {
    const Point at = ChoicePlace(i);
    auto card = CreateHeroCard(results_[i].picked_hero);
    card->SetScale(kChoiceScale);
    card->SetPosition(ToEngine(at));  // A large card hangs from its middle.
    layer_->AddChild(card, 2);
    // The rectangle is given by its corner, so half the size is taken off the middle: a card at x
    // 360 gets a touch area from 260 to 460. The card itself is slightly larger, about 218 x 282
    // at scale 0.34.
    auto button = std::make_unique<CommonBtnText>(
        layer_.get(), Rect{at.x - kChoiceButton.width / 2, at.y - kChoiceButton.height / 2,
                           kChoiceButton.width, kChoiceButton.height});
    cards_.push_back(std::move(button));
    // The card reaches about 141 below its middle, so a button 200 below it stands clear of the
    // card. selects_ and cards_ grow together, and _PollInput uses one index for both.
    selects_.push_back(MakeButton(layer_.get(), at + Point(0, kChoiceSelectBelow),
                                  XeLocalizedString("SELECT"), window_frames::kSmallButton));
  }
  exit_ = MakeExitButton(layer_.get(), kChoiceExit);
  ok_ = MakeOkButton(layer_.get(), {kScreenCenterX, ScreenHeight() - 90});
  // Shown by _Choose once a candidate has been picked.
  ok_->SetVisible(false);
}

// Picking only marks a candidate and can be repeated; the last one marked counts when OK is
// pressed.
void HeroGetResultCtrl::_Choose(int index) {
  chosen_ = index;
  // The frame is created at the first pick and then moved from card to card, so there is at most
  // one.
  if (!frame_) frame_ = LayerAddSprite(layer_.get(), pick_card_.get(), kChoiceFrame, {}, {.z = 3});
  if (frame_) {
    frame_->SetPosition(ToEngine(ChoicePlace(index)));
    // The frame starts at double size and shrinks onto the card in 0.2 s, at a repeated pick too.
    frame_->SetScale(2.0f);
    frame_->Run(engine::ScaleTo(kChoiceFrameSeconds, 1.0f));
  }
  ok_->SetVisible(true);
}

// VIEW_INFO_OPEN shows the hero as the player holds it now, and opens nothing when the player has
// none with that id. Other kinds show the hero as the message describes it, which suits a
// candidate that is not owned yet.
void HeroGetResultCtrl::_OpenPage(const MsgHero& hero, int z_above, E_VIEW_INFO_TYPE info) {
  HeroModel* own = info == VIEW_INFO_OPEN ? Game().GetHero(hero.id) : nullptr;
  if (info == VIEW_INFO_OPEN && !own) return;
  // The model built from the message is kept in a member declared before page_, so it exists for
  // as long as the page does.
  page_hero_ = own ? *own : HeroModel(hero);
  page_ = std::make_unique<HeroDetailView>(
      layer_->GetParent(), own ? *own : page_hero_, z_ + z_above,
      HeroDetailOptions{.info = info, .exit = HeroDetailExit::AfterFade});
  // Keeps the list from scrolling under the page; ProcLogic turns touches on again when the page
  // closes.
  if (scroll_) scroll_->SetTouchEnabled(false);
  state_ = State::Page;
}

int HeroGetResultCtrl::ProcLogic() {
  switch (state_) {
    case State::Idle: _PollInput(); break;
    case State::Page:
      // PollDialog is true once the page is done, and the list or the choice then takes input
      // again.
      if (!PollDialog(page_)) break;
      if (scroll_) scroll_->SetTouchEnabled(true);
      state_ = State::Idle;
      break;
    case State::Asking: {
      SelectResult answer{};
      if (!ProcWindowSelect(warning_.get(), answer)) break;
      // The answer has to be read before the window is destroyed on the next line.
      const bool leave = warning_->confirmed();
      warning_.reset();
      state_ = State::Idle;
      if (leave) {
        // A candidate may have been marked before the player chose to leave. Without this reset
        // the view would take the closing for a confirmed choice and send it.
        chosen_ = -1;
        state_ = State::Closed;
      }
      break;
    }
    // Reached on the poll after the one that set Closed, and the answer stays 1 on later polls.
    case State::Closed: return 1;
  }
  return 0;
}

void HeroGetResultCtrl::_PollInput() {
  const bool back = TakeBackKey();
  if (kind_ == HEROCARD_SELECT) {
    // Leaving a selection gives up the choice, so exit and back ask first. In the plain list
    // below, both close at once.
    if (exit_->Clicked() || back) {
      warning_ = CreateSelectWindow(XeLocalizedString("WARNING"),
                                    XeLocalizedString("HERO_SELECT_WARNING"));
      state_ = State::Asking;
      return;
    }
    // chosen_ is tested as well as the button, so closing this way guarantees a valid index for
    // the view.
    if (chosen_ >= 0 && ok_->Clicked()) return void(state_ = State::Closed);
    for (int i = 0; i < static_cast<int>(selects_.size()); ++i) {
      if (selects_[i]->Clicked()) return _Choose(i);
      if (cards_[i]->Clicked()) {
        // Opens the candidate's page without marking it; only the button below the card does that.
        return _OpenPage(results_[i].picked_hero, 10, VIEW_INFO_HIDDEN);
      }
    }
    return;
  }
  // exit_ is null when a single hero's page was opened, as that page has its own way out.
  if (exit_ && (exit_->Clicked() || back)) return void(state_ = State::Closed);
  if (!scroll_) return;
  for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
    if (cards_[i]->Clicked(scroll_->Band())) {
      return _OpenPage(ResultHero(results_[i]), 1, VIEW_INFO_OPEN);
    }
  }
}

// ---- The reveal ----

HeroGetView::HeroGetView(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results,
                         engine::Node* parent, int z)
    : kind_(kind),
      z_(z),
      results_(results),
      door_file_(AniFileResourceManager::Get()->GetAnifileData(kDoorFile)),
      door_bg_file_(AniFileResourceManager::Get()->GetAnifileData(kDoorBackgroundFile)),
      pick_card_file_(AniFileResourceManager::Get()->GetAnifileData(kPickCardFile)),
      levelup_file_(AniFileResourceManager::Get()->GetAnifileData(kLevelUpFile)),
      card_effect_file_(AniFileResourceManager::Get()->GetAnifileData(kCardEffectFile)),
      layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), kZ)) {
  WindowCensus::Count(*this);
  // This layer sits at kZ, not at z_; z_ is kept for the closing list, which is attached to the
  // same parent.
  LayerAddSprite(layer_.get(), GetAniFile(AniFile::WindowCommon), window_frames::kDim, {});
  LayerAddSprite(layer_.get(), door_bg_file_.get(), kBackground, Middle(), {.z = 1});
  if (SvSoundManager* sound = SvSoundManager::Get()) sound->StopBGM();
  // Without results there is no current() to reveal, so the door is skipped and the first poll
  // ends the view.
  if (results_.empty()) {
    engine::Log::Warning("HeroGetView: a draw without results");
    state_ = State::ResultsWait;
    return;
  }
  // A gained hero comes without the door: its card spins in at once.
  if (kind_ == HEROCARD_GAIN) {
    _StartCard();
    return;
  }
  _Play(door_, door_file_.get(), 0, Middle(), 1);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetting);
  state_ = State::Door;
}

HeroGetView::~HeroGetView() {
  // The windows go before the layer, since the growth view was built on it.
  list_.reset();
  growth_.reset();
  popup_.reset();
  // Pushing this scene left the kind of the one beneath as the current one.
  if (Scenes().current_kind() == SCENE_CITY) {
    if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateUnitGauge();
  }
  // Stores the gained heroes whatever the reveal got to, including those whose cards were not
  // reached when the view was closed. Heroes already stored on the way are simply stored again.
  if (kind_ == HEROCARD_GAIN) {
    for (const MsgPickResult& result : results_) Game().ChangeHeroModel(ResultHero(result));
  }
  // The large cards and the reveal's pictures are needed by nothing else.
  layer_.reset();
  engine::Director& director = engine::Director::Get();
  director.GetSpriteFrameCache().RemoveAll();
  director.GetTextureCache().RemoveAll();
  director.PurgeCachedData();
}

void HeroGetView::_Play(std::unique_ptr<AniCtrl>& player, AniFileData* file, int row, Point at,
                        int z) {
  // Assigning destroys the animation that was in this player, so main_ can go from one state's row
  // to the next without a reset.
  player = std::make_unique<AniCtrl>(file);
  player->AniNoInit(layer_.get(), row, at, z);
}

// True once the animation has ended, or a tap has ended it. A quickened one takes a tick more.
bool HeroGetView::_PollAnimation(std::unique_ptr<AniCtrl>& player, bool tapped, bool quicken) {
  // An empty player counts as ended. This lets a caller go on polling one that has finished, but
  // it then gets true at every poll.
  if (!player) return true;
  const bool moved = quicken && player->AniProc();
  // A quickened poll advances twice, once in AniProc and once here. A tap still draws this last
  // step before the player is dropped.
  player->AniDraw(1, moved);
  if (!tapped && player->IsAniPlay()) return false;
  player.reset();
  return true;
}

void HeroGetView::_StartCard() {
  const MsgPickResult& result = current();
  drawn_ = HeroModel(result.picked_hero);
  // The stars were placed on the previous card, so they go before the new one is revealed.
  stars_.clear();
  stars_shown_ = 0;
  // Grade numbers start below the star count: a grade number of 2 gives three stars.
  stars_wanted_ = GetHeroGradeNo(drawn_.grade) + 1;
  // Its stars and its mark are revealed one after another.
  auto card = CreateHeroCard(drawn_, {.stars = false, .marks = false});
  card->SetPosition(ToEngine(Middle()));
  card->SetScale(0.01f);
  layer_->AddChild(card, 2);
  // Two full turns while the card grows from almost nothing to 0.71 of its size.
  card->Run(engine::Together(engine::ScaleTo(kSpinSeconds, kCardScale),
                             engine::RotateBy(kSpinSeconds, 720)));
  card_ = card;
  // The callback, not a poll, ends CardEntering, so a tap has no effect until the hold begins.
  layer_->Run(engine::Sequence(engine::Delay(kHoldDelay), engine::Call([this] { _StartHold(); })));
  state_ = State::CardEntering;
}

void HeroGetView::_StartHold() {
  _Play(main_, pick_card_file_.get(), kHoldRow, Middle(), 3);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate);
  state_ = State::Hold;
}

void HeroGetView::_ShowStar() {
  // The number already shown sets the place, so the count is raised last: the first star is at y
  // 741, the second at 641, the third at 541.
  const Point at = kStarOrigin - Point(0, kStarStep * stars_shown_);
  auto& star = stars_.emplace_back(std::make_unique<AniCtrl>(pick_card_file_.get()));
  star->AniNoInitOnSprite(card_.get(), kStarRow,
                          {static_cast<float>(at.x), static_cast<float>(at.y)}, 5);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardStatUp);
  ++stars_shown_;
}

void HeroGetView::_ShowAllStars() {
  while (stars_shown_ < stars_wanted_) _ShowStar();
  // Covers stars that were still playing when the tap came as well as those just added.
  for (auto& star : stars_) star->AniNoEndSet();
}

// Only the first of the three marks is shown: its seal lands, and then its stat glows.
void HeroGetView::_ShowMark() {
  // Set before the mark is looked up: without a mark _AfterMark runs at once and sets the next
  // state, which must not be overwritten.
  state_ = State::Mark;
  const MarkPlace* mark = drawn_.has_P   ? &kMarkP
                          : drawn_.has_I ? &kMarkI
                          : drawn_.has_L ? &kMarkL
                                         : nullptr;
  if (!mark) return _AfterMark();
  AniFileData* file = card_effect_file_.get();
  if (engine::Sprite* seal =
          SpriteAddSprite(card_.get(), file, mark->seal, mark->seal_at, {.z = 6})) {
    // The seal drops from five times its size in 0.1 s, and the glow waits exactly that long
    // before it fades in.
    seal->SetScale(5.0f);
    seal->Run(engine::ScaleTo(kMarkSeconds, 1.0f));
  }
  if (engine::Sprite* glow =
          SpriteAddSprite(card_.get(), file, mark->glow, mark->glow_at, {.z = 6})) {
    glow->SetOpacity(0);
    glow->Run(engine::Sequence(engine::Delay(kMarkSeconds), engine::FadeIn(kMarkSeconds)));
  }
  // 0.1 x 2 + 0.2 = 0.4 s: seal and glow take 0.2 s, and the finished mark stands for another 0.2
  // s. Taps are ignored meanwhile.
  layer_->Run(engine::Sequence(engine::Delay(kMarkSeconds * 2 + 0.2f), engine::Call([this] {
                                 PlayEffectSound(EFFECT_SOUND_TYPE::CardStatUp);
                                 _AfterMark();
                               })));
}

void HeroGetView::_AfterMark() {
  // The merge is tested first, so it applies to every kind of view. A candidate that is no merge
  // then moves on without the new-hero step, which would store a hero the player has not chosen
  // yet.
  if (IsMerge(current())) return _StartMerge();
  if (kind_ == HEROCARD_SELECT) return _NextOrResults(false);
  _StartNewHero();
}

void HeroGetView::_StartNewHero() {
  _Play(main_, pick_card_file_.get(), kNewHeroRow, Middle() + Point(0, -380), 4);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
  state_ = State::NewHero;
}

void HeroGetView::_SlideCard() {
  if (!card_) return;
  // The card stands for 2 s, draws back 100 to the left and shoots 900 to the right, ending 800
  // from where it was after 2.6 s. The moves run beside whatever main_ is playing.
  card_->Run(engine::Sequence(engine::Delay(kSlideWait),
                              engine::MoveBy(0.2f, {-static_cast<float>(kSlideBack), 0}),
                              engine::MoveBy(0.4f, {static_cast<float>(kSlideOut), 0})));
}

void HeroGetView::_NextOrResults(bool slide) {
  // On the last card index_ stays where it is, so current() remains valid: with three results it
  // stops at 2.
  if (index_ + 1 >= static_cast<int>(results_.size())) return _StartResults();
  ++index_;
  // Without a slide the next card starts in this same poll. With one, the old card is kept until
  // the transition has played, and _StartNextCard drops it.
  if (!slide) {
    card_ = nullptr;
    owned_card_ = nullptr;
    return _StartCard();
  }
  _SlideCard();
  _Play(main_, pick_card_file_.get(), kNextCardRow, Middle(), 4);
  state_ = State::NextCard;
}

void HeroGetView::_StartMerge() {
  // Must be set before _CreateOwnedCard, which looks the owned hero up by this id.
  merged_ = HeroModel(current().merged_hero);
  _SlideCard();
  _Play(main_, pick_card_file_.get(), kDuplicateRow, Middle() + Point(0, -380), 4);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
  state_ = State::Merge;
}

// The card of the hero the duplicate goes into, as the player holds it before the merge.
void HeroGetView::_CreateOwnedCard() {
  // Game() still holds the hero's old state here because the merge is stored later. If the player
  // has no such hero, the merged one is drawn so that there is a second card to work with.
  const HeroModel* own = Game().GetHero(merged_.id);
  auto owned = CreateHeroCard(own ? *own : merged_);
  layer_->AddChild(owned, 2);
  owned_card_ = owned;
}

// Both cards fly in from above and stand side by side, the drawn one on the left.
void HeroGetView::_StartMergeCards() {
  _CreateOwnedCard();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardCompose);
  const struct {
    engine::Sprite* card;
    int x;
    float delay;
  } flights[] = {{card_.get(), kMergeLeftX, 0}, {owned_card_.get(), kMergeRightX, 0.2f}};
  for (const auto& flight : flights) {
    // The drawn card may still be in the middle of _SlideCard's moves, which would pull it away
    // from its new place.
    flight.card->StopAllActions();
    flight.card->SetRotation(0);
    flight.card->SetPosition(ToEngine(Point(flight.x, -400)));
    flight.card->SetOpacity(0);
    const Point place = Point(flight.x, kMergeCardTop) + kMergeCardMiddle;
    // The middles are at 107 + 110 = 217 and 413 + 110 = 523, both at y 297 + 140 = 437. The left
    // card lands after 0.3 s, the right one after 0.5 s.
    flight.card->Run(engine::Sequence(
        engine::Delay(flight.delay),
        engine::Together(engine::MoveTo(0.3f, ToEngine(place)), engine::ScaleTo(0.3f, kMergeScale),
                         engine::FadeIn(0.3f))));
  }
  // The glow starts at 0.4 s, just before the right card lands.
  layer_->Run(engine::Sequence(engine::Delay(kMergeGlowDelay),
                               engine::Call([this] { _StartMergeGlow(); })));
  state_ = State::MergeCards;
}

// The two glows, and a sparkle on each card, fade in; a while later the cards part.
void HeroGetView::_StartMergeGlow() {
  // 255 / (0.3 x 60) is about 14.2, cut to 14 and raised to 15. The added one makes up for the
  // cut, so full opacity is reached in 17 steps instead of falling short after 18.
  constexpr int kFadeStep = static_cast<int>(255 / (kMergeGlowSeconds * 60)) + 1;
  for (int row = 0; row < 2; ++row) {
    _Play(merge_[row], levelup_file_.get(), row, Middle(), 5);
    merge_[row]->SpriteChangeAlphaTo(true, kFadeStep);
  }
  // Cleared for each merge, as a draw can hold several duplicates.
  merge_replayed_ = false;
  const struct {
    engine::Sprite* card;
    int x;
    int toward;  // +1 to the right.
  } cards[] = {{card_.get(), kMergeLeftX, 1}, {owned_card_.get(), kMergeRightX, -1}};
  for (int i = 0; i < 2; ++i) {
    const auto& [card, x, toward] = cards[i];
    const Point middle = Point(x, kMergeCardTop) + kMergeCardMiddle;
    engine::Sprite* sparkle = LayerAddSprite(layer_.get(), levelup_file_.get(), kSparkle, middle,
                                             {.z = 6, .scale = {kSparkleScale, kSparkleScale}});
    if (sparkle) {
      sparkle->SetOpacity(0);
      sparkle->Run(engine::FadeIn(kMergeGlowSeconds));
    }
    sparkles_[i] = sparkle;
    // By the time the 0.9 s are over, the flight in is finished and no longer competes for the
    // position. The left card then goes from 217 to 417 and away to -383, the right one from 523
    // to 323 and away to 1123.
    card->Run(engine::Sequence(engine::Delay(kPartDelay),
                               engine::MoveBy(0.4f, {static_cast<float>(toward * kPartStep), 0}),
                               engine::MoveBy(0.5f, {static_cast<float>(-toward * kPartAway), 0})));
  }
  state_ = State::MergeAnimations;
}

// The second glow plays once more before the first one ends the merge.
void HeroGetView::_PollMergeGlow(bool tapped) {
  if (tapped) return _EndMerge();
  // Once the replay has ended too, the empty player reports true at each poll; the flag keeps it
  // from starting again.
  if (_PollAnimation(merge_[1], false) && !merge_replayed_) {
    merge_replayed_ = true;
    _Play(merge_[1], levelup_file_.get(), kMergeReplayRow, Middle(), 5);
    PlayEffectSound(EFFECT_SOUND_TYPE::CardCompose2);
  }
  if (_PollAnimation(merge_[0], false)) _EndMerge();
}

// Reached when the glow ends or from a tap in one of four merge states, so it cannot rely on how
// far the merge got: players, sparkles and the owned card may not exist yet.
void HeroGetView::_EndMerge() {
  merge_[0].reset();
  merge_[1].reset();
  main_.reset();
  for (auto& sparkle : sparkles_) sparkle.reset();
  // After a tap, a pending call to _StartMergeGlow could still fire and put the view back into the
  // glow state.
  layer_->StopAllActions();
  if (card_) card_->SetVisible(false);
  const MsgPickResult& result = current();
  // With experience to show, the growth view takes over, and the amount is handed over before that
  // view is created. Otherwise the owned card drops in and the level cap popup follows.
  if (result.add_exp != 0) {
    owned_card_ = nullptr;
    Game().handover.gained_exp = result.add_exp;
    growth_ = std::make_unique<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, layer_.get(),
                                               HeroModel(result.merged_hero), 10);
    state_ = State::Growth;
    return;
  }
  // A tap during the duplicate flourish or the flash comes before the owned card has been made.
  if (!owned_card_) _CreateOwnedCard();
  owned_card_->StopAllActions();
  // The tap may have caught the card halfway through its fade, at a small scale or on its way out,
  // so opacity, scale and position are all set anew.
  owned_card_->SetOpacity(255);
  owned_card_->SetScale(kDropScale);
  owned_card_->SetPosition(ToEngine(Point(kScreenCenterX, -ScreenHeight())));
  // The card starts one screen height above the top and bounces into the middle in 0.5 s. The
  // popup is opened by an action on this card, so the card must stay alive until then.
  owned_card_->Run(engine::Sequence(engine::EaseBounceOut(engine::MoveTo(0.5f, ToEngine(Middle()))),
                                    engine::Call([this] { _OpenLevelCap(); })));
  state_ = State::MergeEnd;
}

// A duplicate that brought no experience still raised the level cap: the merged hero is stored
// when the popup closes, as after a growth.
void HeroGetView::_OpenLevelCap() {
  // Built from the drawn and the merged hero together, so the text can compare the two.
  popup_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = pick_card_file_.get(), .frame = kLevelCapPicture},
      LevelCapText(current().picked_hero, current().merged_hero));
  state_ = State::LevelCapPopup;
}

void HeroGetView::_StartResults() {
  // The door used the same counter; without the reset its count would shorten the wait.
  frames_ = 0;
  state_ = State::ResultsWait;
}

void HeroGetView::_OpenResultList() {
  main_.reset();
  // The stars were placed on the card, so they are released before it.
  stars_.clear();
  door_.reset();
  card_ = nullptr;  // Nothing of the reveal stays behind the list.
  owned_card_ = nullptr;
  list_ = std::make_unique<HeroGetResultCtrl>(kind_, pick_card_file_.get(), layer_->GetParent(),
                                              results_, z_);
  state_ = State::ResultList;
}

void HeroGetView::_SendSelection() {
  // The index and the hero's id are taken before the list goes, since nothing else holds the
  // choice.
  chosen_ = list_->chosen();
  const std::string hero_id = results_[chosen_].picked_hero.id;
  list_.reset();
  // Set before the request goes out. OnSelect moves on to another state, so remaining in Selecting
  // after the request has ended means that no result came.
  state_ = State::Selecting;
  SvNetAPI::Create().hero_select({.type_pick = "PREMIUM_PLATINUM", .hero_id = hero_id},
                                 requests_.Await(this, &HeroGetView::OnSelect));
}

// A refusal or a failure is shown over this scene; with no animation left to wait for, the scene
// is left once the player has read it, rather than kept without a way out.
void HeroGetView::OnSelect(const MsgHeroSelectResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  Game().handover.picks = reply.picks;
  Game().handover.event_picks = reply.event_picks;
  // From here the reply is revealed like an ordinary draw, without the door. The new kind also
  // lets _AfterMark store the hero and keeps _PollResultList from sending a second choice.
  results_ = reply.pick_results;
  kind_ = HEROCARD_PICK;
  // The candidates' reveal left the index on the last of them, which may lie beyond the new
  // results.
  index_ = 0;
  if (results_.empty()) return _StartResults();
  StopEffects();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardShowUp);
  card_ = nullptr;
  _StartCard();
}

// ---- Polling ----

int HeroGetView::ProcLogic() {
  // Read once for the whole poll, so one tap cannot act in two states.
  const bool tapped = PolledTouch().TouchPress();
  switch (state_) {
    case State::Door: _PollDoor(tapped); break;
    // This state, Mark and MergeEnd have nothing to poll: a queued callback moves them on.
    case State::CardEntering: break;
    case State::Hold: _PollHold(tapped); break;
    case State::Star: _PollStars(tapped); break;
    case State::Mark: break;
    case State::NewHero:
      if (_PollAnimation(main_, tapped)) _AfterNewHero();
      break;
    case State::NextCard:
      if (_PollAnimation(main_, tapped)) _StartNextCard();
      break;
    case State::Merge: _PollDuplicate(tapped); break;
    case State::MergeTwo: _PollMergeFlash(tapped); break;
    case State::MergeCards:
      if (tapped) _EndMerge();
      break;
    case State::MergeAnimations: _PollMergeGlow(tapped); break;
    case State::MergeEnd: break;
    case State::LevelCapPopup:
      if (PollDialog(popup_)) _AfterLevelCap();
      break;
    case State::Growth:
      if (PollDialog(growth_)) _AfterGrowth();
      break;
    case State::ResultsWait: return _PollResultsWait(tapped);
    case State::ResultList: return _PollResultList();
    // Still here with the answer in: the choice was refused or its transfer failed.
    case State::Selecting:
      if (!requests_.busy()) state_ = State::Refused;
      break;
    // The view stays while the message is up and finishes at the first poll without one.
    case State::Refused: return IsMessageShown() ? 0 : 1;
  }
  return 0;
}

// The door opens, quicker now and then, or at once at a tap.
void HeroGetView::_PollDoor(bool tapped) {
  // The counter is raised on each poll, and the 4th, 8th and so on take the extra tick: 8 polls
  // advance the door by 10.
  if (!_PollAnimation(door_, tapped, ++frames_ % kDoorQuickenEvery == 0)) return;
  // Cuts the door's sound, which may still be playing after a tap. It must come first or it would
  // silence the sound started next.
  StopEffects();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardShowUp);
  _StartCard();
}

void HeroGetView::_PollHold(bool tapped) {
  if (tapped) return _SkipStars();
  if (_PollAnimation(main_, false)) state_ = State::Star;
}

// One star after another, and then the mark.
void HeroGetView::_PollStars(bool tapped) {
  // Earlier stars go on being drawn, but only the latest one is waited for. At the first poll
  // there is none, so the first star appears at once.
  for (auto& star : stars_) star->AniDraw();
  if (tapped) return _SkipStars();
  if (!stars_.empty() && stars_.back()->IsAniPlay()) return;
  if (stars_shown_ < stars_wanted_) return _ShowStar();
  _ShowMark();
}

// A tap shows every star and the mark at once.
void HeroGetView::_SkipStars() {
  // The stars come first because _ShowMark can move straight on to the next card, which clears
  // them.
  _ShowAllStars();
  _ShowMark();
}

void HeroGetView::_AfterNewHero() {
  // Stored before _NextOrResults moves index_, or the next card's hero would be stored in its
  // place.
  Game().ChangeHeroModel(current().picked_hero);
  _NextOrResults(true);
}

void HeroGetView::_StartNextCard() {
  card_ = nullptr;
  _StartCard();
}

// A tap skips the merge to its end wherever it is: here, and in the flash and glows that follow.
void HeroGetView::_PollDuplicate(bool tapped) {
  if (tapped) return _EndMerge();
  // The flourish is followed by the flash in the same player, and after that the two cards fly in.
  if (!_PollAnimation(main_, false)) return;
  _Play(main_, pick_card_file_.get(), kMergeGlowRow, Middle(), 4);
  state_ = State::MergeTwo;
}

void HeroGetView::_PollMergeFlash(bool tapped) {
  if (tapped) return _EndMerge();
  if (_PollAnimation(main_, false)) _StartMergeCards();
}

void HeroGetView::_AfterLevelCap() {
  // Until now Game() held the hero as it was before the merge, which _CreateOwnedCard relied on.
  Game().ChangeHeroModel(current().merged_hero);
  owned_card_ = nullptr;
  _NextOrResults(false);
}

void HeroGetView::_AfterGrowth() {
  owned_card_ = nullptr;
  _NextOrResults(false);
}

// With nothing won there is nothing to list; else the list opens at a tap, or after a while.
int HeroGetView::_PollResultsWait(bool tapped) {
  if (results_.empty()) return 1;
  // frames_ must exceed 200, so without a tap the list opens at the 201st poll.
  if (tapped || ++frames_ > kResultsWaitFrames) _OpenResultList();
  return 0;
}

// The list ends the view, unless a hero is to be chosen from it.
int HeroGetView::_PollResultList() {
  if (!list_->ProcLogic()) return 0;
  // A selection left without a choice has -1 here and ends the view as the plain list does. Only a
  // confirmed index goes on to the request, and the view then keeps running.
  if (kind_ != HEROCARD_SELECT || list_->chosen() < 0) return 1;
  _SendSelection();
  return 0;
}
