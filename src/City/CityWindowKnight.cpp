/*
 * Shows the training hall as idle, training or finished, drawn from train_, the server's record of
 * the training. The info reply fills it and opens the window; after that _PollFlow moves its
 * status on as flow_ reports. ChangeInfo redraws the whole window, as a new hero or a change to or
 * from idle needs, while CreateKnightStatus redraws only what depends on the status. A training
 * starts in the hero picker, whose choice is kept in ingredients_ and food_spent_ until the reply
 * to SendNet_RunGrow uses them.
 */
#include "City/CityWindowKnight.h"

#include "City/CityFrames.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCard.h"
#include "Fx/ShineEffects.h"
#include "Fx/SvFileCreator.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

constexpr Frame kIdleFrame{23, 0};
constexpr Frame kTrainingFrame{23, 1};
constexpr Frame kGrowPlate{23, 5};
constexpr ButtonFrames kGrowButton{23, 5, 6};

// From the frame's top, across the screen.
constexpr Point kTitleAt{90, 50};
constexpr int kGrowY = 350;
constexpr Point kCardAt{250, 230};
constexpr float kCardScale = 1 / 3.0f;
constexpr Point kTimeAt{265, 630};
constexpr Point kButtonAt{360, 820};
constexpr int kCardZ = 2;
constexpr int kEffectsZ = 4;
constexpr int kEffectZ = 10;
constexpr int kFlashZ = 100;

constexpr float kFlashSeconds = 1.0f;

constexpr TextStyle kTitle{.size = 27, .color = palette::kSand};
constexpr CaptionStyle kGrowCaption{.size = 25, .fit = {220, 120}};
constexpr BuildingFlow::CaptionLooks kButtonLooks{
    .size = 32, .in_progress = palette::kViolet, .can_complete = {66, 75, 34}};

constexpr const char* kTrainingEffects[] = {
    "sys_grow1/sprit_up.plist", "sys_grow1/sprit_up02.plist", "sys_grow1/sys_grow_01.plist"};
constexpr const char* kTrainedEffects[] = {"sys_grow2/amplify01.plist", "sys_grow2/amplify02.plist",
                                           "sys_grow2/sparkle.plist", "sys_grow2/sys_grow.plist"};

}  // namespace

CityWindowKnight::CityWindowKnight(const CityWindowPlace& place)
    : CityWindow(place),
      effects_(place.parent->AddChild(engine::MakeRef<engine::Layer>(), kEffectsZ)) {
  engine::Log::Debug("------START KNIGHT------");
  InitWindowBg(kIdleFrame, FramePlace::BelowMiddle);
  SendNet_Info();
}

CityWindowKnight::~CityWindowKnight() { engine::Log::Debug("------END KNIGHT------"); }

bool CityWindowKnight::_IsIdle() const {
  return train_.status_task == g_api_constants.TASK_STATUS_NORMAL;
}

// ---- Requests and replies ----

void CityWindowKnight::SendNet_Info() {
  // A refusal is the server's warning, and closes the window that it leaves without a page.
  SvNetAPI::Create({.warn_of_refusal = true})
      .building_knighthall(Await(&CityWindowKnight::OnSuccess_Info));
}

void CityWindowKnight::OnSuccess_Info(const MsgBuildingKnighthallResponse& reply) {
  train_ = reply.train;
  // Set before ChangeInfo, since CreateCard draws trainee_ and makes no card when it is null.
  trainee_ = Game().GetHero(train_.hero_id);
  ChangeInfo();
  OpenWindow();
}

void CityWindowKnight::SendNet_RunGrow(const std::string& hero_id) {
  SvNetAPI::Create().hero_train({.hero_id = hero_id, .ingredients = ingredients_},
                                Await(&CityWindowKnight::OnSuccess_RunGrow));
}

// The heroes fed to the training are gone.
void CityWindowKnight::OnSuccess_RunGrow(const MsgHeroTrainResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  train_ = reply.train;
  // The training counts as running whatever status the reply carried.
  train_.status_task = g_api_constants.TASK_STATUS_INPROGRESS;
  trainee_ = Game().GetHero(reply.hero.id);
  // The exchange empties ingredients_ while its old list is walked, so a later reply cannot delete
  // the same heroes a second time.
  for (const std::string& id : std::exchange(ingredients_, {})) {
    Game().DelHero(id);
  }
  ChangeInfo();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGrowth);
  AnalysisUseRes("GROW", 0, food_spent_, 0);
}

// ---- Input ----

int CityWindowKnight::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  _PollFlow();
  return 0;
}

void CityWindowKnight::_PollFlow() {
  const Outcome outcome = flow_ ? flow_->Poll(train_.status_task) : Outcome::Idle;
  switch (outcome) {
    case Outcome::Idle:
      if (TouchExit()) return;
      // flow_ is set whenever grow_ exists, because ChangeInfo calls Follow before the button is
      // made.
      if (Clicked(grow_)) flow_->OpenHeroWindow();
      return;
    case Outcome::Busy: return;
    case Outcome::HeroChosen:
      // Food and ingredients are taken from the picker now and kept for the reply, which reports
      // the one and deletes the others.
      food_spent_ = flow_->picker()->GetTrainExp().food;
      ingredients_ = flow_->picker()->chosen();
      return SendNet_RunGrow(flow_->picker()->target_hero_id());
    case Outcome::CountdownEnded: return _OnTrainingDue();
    case Outcome::Completed:
      train_.status_task = g_api_constants.TASK_STATUS_NORMAL;
      return ChangeInfo();
    case Outcome::NotCompleted: return ChangeInfo();
  }
}

// The countdown has run out while the window is open: a flash, and the page of a finished one.
void CityWindowKnight::_OnTrainingDue() {
  // Without a scene layer only the flash is left out.
  if (engine::Node* scene = Game().views.scene_layer) {
    EffectScreenShineCreate(scene, kFlashZ, engine::Color(255, 255, 255), kFlashSeconds);
  }
  train_.status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
  // ChangeInfo is not needed: frame, title and card stay the same for a finished training, and
  // CreateCard keeps the card that is there.
  CreateKnightStatus();
}

// ---- The picture ----

void CityWindowKnight::ChangeInfo() {
  // Follow comes first, as CreateKnightStatus uses flow_ without a check. The card is dropped
  // further down so that CreateCard, which keeps an existing one, draws the current trainee.
  BuildingFlow::Follow(flow_, *this,
                       {.task_type = g_api_constants.TASK_TRAIN,
                        .task_target = train_.hero_id,
                        .picker_mode = HEROVIEW_TRAIN_TARGET,
                        .picker_listing = HeroListing::Training});
  ClearFixRes();
  ClearCard();
  CreateGrowUp();
}

void CityWindowKnight::CreateGrowUp() {
  if (!_IsIdle()) {
    // The training frame takes the same shift as the idle frame, so that it lies where that one
    // does: drawn at 100 and put at 130 gives 30.
    const int drop = frame_top() - GetFrameRect(CityFile(), kIdleFrame).y;
    fixed_sprites().AddSprite(content(), CityFile(), kTrainingFrame, {0, drop});
  }
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      BelowFrameTop(kTitleAt), kTitle);
  CreateKnightStatus();
}

void CityWindowKnight::CreateKnightStatus() {
  ClearScreen();
  flow_->Clear();
  grow_.reset();
  const Point plate = BelowFrameTop({kScreenCenterX, kGrowY});
  if (_IsIdle()) {
    grow_ = std::make_unique<CommonBtnText>(content(), CityFile(), kGrowButton, plate);
    grow_->SetText(XeLocalizedString("HERO_SEL_GROW_TEXT"), kGrowCaption);
  } else {
    EffectShineRepeatCreate(
        sprites().AddSprite(content(), CityFile(), kGrowPlate, plate).GetSprite());
    CreateCard();
    CreateKnight_TimeBar();
    CreateKnight_Btn();
  }
  // Comes last, because it measures the card that CreateCard made. On the idle page it only
  // removes the old particles.
  CreateEffect();
}

void CityWindowKnight::CreateCard() {
  if (!trainee_ || card_) return;
  auto card = CreateHeroCard(*trainee_);
  card->SetAnchor(engine::anchor::kTopLeft);
  card->SetScale(kCardScale);
  card->SetPosition(ToEngine(BelowFrameTop(kCardAt)));
  card_ = content()->AddChild(std::move(card), kCardZ);
}

void CityWindowKnight::ClearCard() { card_ = nullptr; }

void CityWindowKnight::CreateKnight_TimeBar() {
  flow_->CreateTimeBar(train_.status_task, train_.need_time, BelowFrameTop(kTimeAt));
}

void CityWindowKnight::CreateKnight_Btn() {
  flow_->CreateBtnInfo(train_.status_task, BelowFrameTop(kButtonAt),
                       {.normal = "HERO_SEL_GROW_TEXT",
                        .in_progress = "DEVELOP_JUMP",
                        .can_complete = "GROWUP_END",
                        .other = "HERO_SEL_GROW_TEXT"},
                       kButtonLooks);
}

void CityWindowKnight::CreateEffect() {
  effects_->RemoveAllChildren();
  if (_IsIdle()) return;
  // This height is unscaled, and the 0.334 below is about kCardScale, so half the product reaches
  // the middle of the card as shown. A height of 600 gives 100, and 230 + 100 = 330 below the
  // frame's top. Without a card the particles start at 230.
  const float card_height = card_ ? card_->GetContentSize().height : 0;
  const Point at =
      BelowFrameTop({kScreenCenterX, static_cast<int>(card_height * 0.334f * 0.5f) + kCardAt.y});
  const bool running = train_.status_task == g_api_constants.TASK_STATUS_INPROGRESS;
  // A generic lambda, because the two lists are arrays of different lengths and so of different
  // types.
  const auto play = [&](const auto& names) {
    for (const char* name : names) effects_->AddChild(CreateParticle(name, at), kEffectZ);
  };
  running ? play(kTrainingEffects) : play(kTrainedEffects);
}
