/*
 * Shows the rewards of a beaten dungeon boss and lets the player pick, collect or retry them.
 * ViewInit draws one of two views by the dungeon's status: three closed chests to choose from, or
 * the opened boxes, which CreateBtns later completes with the OK and retry buttons. ProcLogic is
 * polled by the owner and turns taps into requests; the choice and retry replies replace the
 * dungeon, clear the screen and run ViewInit again, so the server's status decides what comes
 * next. The reward reply starts the closing, and ProcLogic returns 1 once that is done.
 */
#include "World/DungeonBonusWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxBase.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kFrame{0, 3};   // Of the reward popup's file.
constexpr Frame kStrip{17, 3};  // Of the city's common file: under the line at the head.
constexpr ButtonFrames kChest{0, 0, 1};
constexpr int kChestSpacing = 236;
constexpr int kPanelAAbove = 220;
constexpr int kInfoY = -30;  // Below the frame's top, in its head.
constexpr int kOkBelow = 272;
constexpr int kRetryTextAbove = 370;
constexpr int kRetryBelow = 420;
constexpr Point kRuneOnRetry{-60, -18};  // Both hang from their top-left corners.
constexpr Point kPriceOnRetry{-16, -17};
constexpr float kOpenSeconds = 0.2f;
constexpr float kPanelSeconds = 0.1f;
constexpr float kButtonsAfter = 1.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kDimOpacity = 200;
constexpr int kPanelZ = 50;
constexpr int kEffectNode = 1;
constexpr int kRewardNode = 2;
constexpr float kEffectScale = 0.8f;
constexpr float kIconScale = 1.5f;
constexpr int kNameBelowIcon = 125;

constexpr std::string_view kOpenChosen = "Effect/ui_treasurechest_open/ui_treasurechest_open.tln";
constexpr std::string_view kOpenEmit = "Effect/ui_treasurechest_open/ui_treasurechest_emit.tln";
constexpr std::string_view kOpenOther =
    "Effect/ui_treasurechest_open/ui_treasurechest_open_unsel.tln";

constexpr Color kGreen{142, 255, 184};
constexpr Color kGrey{104, 104, 104};
constexpr TextStyle kInfo{.size = 40, .color = kGreen, .align = Align::Center, .fit = {660, 56}};
constexpr TextStyle kReward{.size = 31, .color = kGreen, .align = Align::Center, .fit = {660, 44}};
constexpr TextStyle kOtherName{
    .size = 31, .color = kGrey, .align = Align::Center, .fit = {220, 90}};
constexpr TextStyle kRetryText{.size = 25, .align = Align::Center, .fit = {640, 40}};
constexpr TextStyle kPrice{.size = 25, .align = Align::Left};

// Index 1 is the middle of the screen; 0 and 2 lie 236 to its left and right.
int ChestX(int index) { return kScreenWidth / 2 - kChestSpacing + kChestSpacing * index; }

// Without a parent the layer is still made, only unattached, so the constructor can go on using it
// when there is no scene.
engine::RefPtr<engine::Layer> NewLayer(engine::Node* parent, int z) {
  auto layer = engine::MakeRef<engine::Layer>();
  if (parent) parent->AddChild(layer.get(), z);
  return layer;
}

}  // namespace

// "Gold" and 5 give "Gold X 5", or "Gold" with " X 5" on a second line when line_break is set. An
// empty name gives an empty text, which _OpenBox takes as nothing to show.
std::string DungeonRewardText(std::string_view name, int count, bool line_break) {
  if (name.empty()) return {};
  return StringFormat("%s%s%d", name, line_break ? "\n X " : " X ", count);
}

DungeonBonusWindow::DungeonBonusWindow(AniFileData* chest_file, MsgDungeon& dungeon)
    : chest_file_(chest_file), dungeon_(dungeon) {
  WindowCensus::Count(*this);
  engine::Node* scene = Game().views.scene_layer;
  AniFileData* window = GetAniFile(AniFile::WindowCommon);
  if (scene && window) {
    if (engine::Sprite* dim =
            LayerAddSprite(scene, window, window_frames::kDim, {0, 0}, {.z = kPanelZ - 2})) {
      dim_ = dim;
      // The floor of 1 keeps an empty sprite from dividing by zero, and the added 1 makes the dim
      // overshoot the screen: a height of 960 over a sprite of 96 gives a scale of 11.
      dim->SetScale(
          static_cast<float>(ScreenHeight()) / std::max(1.0f, dim->GetContentSize().height) + 1);
      // The dim is a frame, which fades by its parts.
      SpriteChangeAlpha(dim, 0);
      SpriteChangeAlphaTo(dim, kDimOpacity, {.duration = kFadeSeconds});
    }
  }
  // The content grows from the middle of the screen; what it holds is placed on the canvas.
  content_ = NewLayer(scene, kPanelZ - 1);
  content_->SetPosition(ToEngine(ScreenCenter()));
  content_->SetScale(0);
  content_->Run(engine::ScaleTo(kOpenSeconds, 1));
  body_ = engine::MakeRef<engine::Node>();
  // Cancels the offset of content_, so at full scale a child placed at a canvas point lands on
  // that very point, while the scaling still runs about the middle of the screen.
  body_->SetPosition(-ToEngine(ScreenCenter()));
  content_->AddChild(body_.get());
  // A sibling of content_, not a child: it doesn't grow or shrink with it and has to be hidden
  // separately on closing.
  panel_b_ = NewLayer(scene, kPanelZ);
  const Size frame = GetFrameRect(GetAniFile(AniFile::RewardPopup), kFrame).size();
  // Must be set before ViewInit, which places the frame by it. A frame 600 high on a screen of 960
  // starts at 180.
  frame_top_ = (ScreenHeight() - frame.height) / 2;
  ViewInit();
  if (auto* sound = SvSoundManager::Get()) sound->StopBGM();
}

int DungeonBonusWindow::dim_opacity() const { return dim_ ? GetSpriteAlpha(dim_.get()) : 0; }

DungeonBonusWindow::~DungeonBonusWindow() {
  ClearScreen();
  if (auto* sound = SvSoundManager::Get()) sound->PlayBackBGM();
}

// Empties the window but keeps its layers, the dim and the state, so that ViewInit can fill it
// again. Resetting ok_ and retry_ also matters to CreateBtns, which builds only the buttons that
// are null.
void DungeonBonusWindow::ClearScreen() {
  for (auto& chest : chests_) chest.reset();
  ok_.reset();
  retry_.reset();
  if (body_) body_->RemoveAllChildren();
  if (panel_b_) panel_b_->RemoveAllChildren();
}

void DungeonBonusWindow::ViewInit() {
  const int middle = ScreenHeight() / 2;
  LayerAddSprite(body_.get(), GetAniFile(AniFile::RewardPopup), kFrame, {0, frame_top_});
  // Only this status offers a choice. The branch returns without setting buttons_at_, so ProcLogic
  // polls the chests straight away.
  if (dungeon_.status_dungeon == g_api_constants.DUNGEON_STATUS_REWARD) {
    for (int i = 0; i < 3; ++i) {
      chests_[static_cast<size_t>(i)] = std::make_unique<CommonBtnText>(
          body_.get(), chest_file_, kChest, Point{ChestX(i), middle},
          ButtonOptions{.z = 10, .sound = EFFECT_SOUND_TYPE::Click});
    }
    _AddStrip();
    CreateSvLabelEx(body_.get(), XeLocalizedString("DUNGEON_REWARD_INFO"),
                    {kScreenWidth / 2, middle - kPanelAAbove + kInfoY}, kInfo);
    return;
  }
  if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(EFFECT_SOUND_TYPE::DungeonOpenBox);
  // A reward_index that matches no reward leaves all the boxes in the small, unchosen form.
  for (int i = 0; i < std::ssize(dungeon_.boss_rewards); ++i)
    _OpenBox(i == dungeon_.reward_index, i, dungeon_.boss_rewards[static_cast<size_t>(i)]);
  // Non-zero means that the buttons are still to come. The 1.5 seconds outlast the other rewards'
  // names, which are fully out after 1.1.
  buttons_at_ = engine::Clock::MonotonicSeconds() + kButtonsAfter;
}

// The chosen box opens large with a burst; the others open small, their rewards named in grey.
void DungeonBonusWindow::_OpenBox(bool chosen, int index, const MsgReward& reward) {
  const Point at{ChestX(index) + 3, ScreenHeight() / 2 + 11};
  auto box = engine::MakeRef<engine::Node>();
  box->SetPosition(ToEngine(at));
  body_->AddChild(box.get(), 10);
  SvFxBase* effect = SvFileCreator::CreateFx(chosen ? kOpenChosen : kOpenOther);
  if (effect) {
    effect->SetScale(kEffectScale);
    box->AddChild(effect);
    if (chosen) {
      // The burst hangs from the tagged node of the opening effect, or from the effect itself if
      // the file has no such node.
      engine::Node* under = FindNodeByTag(effect, kEffectNode);
      if (SvFxBase* emit = SvFileCreator::CreateFx(kOpenEmit))
        (under ? under : effect)->AddChild(emit);
    }
  }
  // The icon goes into the effect's reward node, else into the effect, else into the bare box, so
  // a missing effect file doesn't hide the reward.
  engine::Node* holder = effect ? FindNodeByTag(effect, kRewardNode) : nullptr;
  if (!holder) holder = effect ? static_cast<engine::Node*>(effect) : box.get();
  CreateRewardIcon_Spr(holder, reward.type_reward, reward.id, {0, 0}, kIconScale);
  box->SetScale(0.5f);
  // This multiplies with the effect's own 0.8: the chosen effect ends at 0.96, the others at 0.64.
  box->Run(engine::ScaleTo(kPanelSeconds, chosen ? 1.2f : 0.8f));
  // The chosen reward gets no name here; CreateBtns writes it at the head of the frame.
  if (chosen) return;
  const std::string text = DungeonRewardText(reward.name, reward.value, true);
  if (text.empty()) return;
  // The name is a child of body_, not of the box, so the box's shrinking leaves its size alone.
  SvLabelTTF* name = CreateSvLabelEx(body_.get(), text, at + Point(0, kNameBelowIcon), kOtherName);
  if (!name) return;
  // Zero width hides the name through the one second delay, after which it unfolds sideways.
  name->SetScaleX(0);
  name->Run(engine::Sequence(engine::Delay(1), engine::ScaleTo(kPanelSeconds, 1)));
}

void DungeonBonusWindow::_AddStrip() {
  LayerAddSprite(body_.get(), GetAniFile(AniFile::CityCommon), kStrip,
                 {kScreenWidth / 2, ScreenHeight() / 2 - kPanelAAbove});
}

void DungeonBonusWindow::CreateBtns() {
  const int middle = ScreenHeight() / 2;
  AniFileData* window = GetAniFile(AniFile::WindowCommon);
  if (!ok_) {
    ok_ = std::make_unique<CommonBtnText>(body_.get(), window, window_frames::kRewardButton,
                                          Point{kScreenWidth / 2, middle + kOkBelow},
                                          ButtonOptions{.z = 20});
    ok_->SetText(XeLocalizedString("OK"), {.size = 25});
    _AddStrip();
    const size_t chosen = static_cast<size_t>(dungeon_.reward_index);
    // Both ends are checked before indexing: with three rewards 0 to 2 pass, while -1 or 3 leaves
    // the head without text.
    if (dungeon_.reward_index >= 0 && chosen < dungeon_.boss_rewards.size()) {
      const MsgReward& reward = dungeon_.boss_rewards[chosen];
      CreateSvLabelEx(body_.get(),
                      DungeonRewardText(reward.name, reward.value, false) + " " +
                          XeLocalizedString("DUNGEON_REWARD"),
                      {kScreenWidth / 2, middle - kPanelAAbove + kInfoY}, kReward);
    }
  }
  if (!retry_) {
    CreateSvLabelEx(panel_b_.get(), XeLocalizedString("DUNGEON_REWARD_RETRY"),
                    {kScreenWidth / 2, middle - kRetryTextAbove}, kRetryText);
    retry_ = std::make_unique<CommonBtnText>(panel_b_.get(), window, window_frames::kBuyButton,
                                             Point{kScreenWidth / 2, middle + kRetryBelow},
                                             ButtonOptions{.z = 20});
    if (engine::Sprite* face = retry_->GetSprite()) {
      SpriteAddSprite(face, GetAniFile(AniFile::MenuCommon), menu_frames::kRuneIcon, kRuneOnRetry,
                      {.scale = 0.8f});
      // The price is read as the button is built, so after a retry the rebuilt button shows the
      // one in the new dungeon data.
      SpriteAddText(face, StringFormat("%d", dungeon_.reward_refresh_rune), kPriceOnRetry, kPrice);
    }
  }
}

int DungeonBonusWindow::ProcLogic() {
  // Nothing is polled while a reply is awaited, so a second tap can't send another request.
  if (life_.busy()) return 0;
  switch (state_) {
    case State::Opening:
      // Taps count only once the opening scale has run out. Later rebuilds stay in Input, as
      // content_ keeps its full size.
      if (content_->GetScaleX() < 1) break;
      state_ = State::Input;
      break;
    case State::Input:
      if (buttons_at_ > 0) {
        if (engine::Clock::MonotonicSeconds() < buttons_at_) break;
        // Cleared first, so that CreateBtns runs once for each opening and a retry that brings
        // back the chests finds no wait left over.
        buttons_at_ = 0;
        CreateBtns();
      }
      for (int i = 0; i < 3; ++i) {
        CommonBtnText* chest = chests_[static_cast<size_t>(i)].get();
        // The comma sends the request and then returns 0, so at most one chest is chosen in a
        // poll. Once the boxes are open these pointers are null and the loop does nothing.
        if (chest && chest->Clicked()) return SendNet_Choice(i), 0;
      }
      if (ok_ && ok_->Clicked()) {
        SendNet_Reward();
      } else if (retry_ && retry_->Clicked()) {
        SendNet_Retry();
      }
      break;
    case State::Closing:
      // Holds the window until the dim has faded; without a dim the first poll in this state ends
      // it.
      if (dim_ && !SpriteChangeAlphaVisible(dim_.get(), 0)) break;
      return 1;
  }
  return 0;
}

void DungeonBonusWindow::SendNet_Choice(int chest) {
  SvNetAPI::Create().land_dungeonchoice({.dungeon_id = dungeon_.dungeon_id, .reward_index = chest},
                                        life_.Await(this, &DungeonBonusWindow::OnSuccess_Choice));
}

void DungeonBonusWindow::SendNet_Reward() {
  SvNetAPI::Create().land_dungeonreceive({.dungeon_id = dungeon_.dungeon_id},
                                         life_.Await(this, &DungeonBonusWindow::OnSuccess_Reward));
}

void DungeonBonusWindow::SendNet_Retry() {
  SvNetAPI::Create().land_dungeonretry({.dungeon_id = dungeon_.dungeon_id},
                                       life_.Await(this, &DungeonBonusWindow::OnSuccess_Retry));
}

void DungeonBonusWindow::OnSuccess_Choice(const MsgLandDungeonchoiceResponse& reply) {
  // A reply without a dungeon leaves the old status, so ViewInit draws the same view again.
  if (reply.is_set.dungeon) dungeon_ = reply.dungeon;
  ClearScreen();
  ViewInit();
}

void DungeonBonusWindow::OnSuccess_Reward(const MsgLandDungeonreceiveResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  if (reply.is_set.dungeon) dungeon_ = reply.dungeon;
  if (dim_) SpriteChangeAlphaTo(dim_.get(), 0, {.duration = kFadeSeconds});
  // Only the height goes to 0; the width stays at 1, so the content folds flat in 0.1 seconds
  // while the dim takes 0.3.
  content_->Run(engine::ScaleTo(kPanelSeconds, 1, 0));
  if (panel_b_) panel_b_->SetVisible(false);
  // From here ProcLogic no longer looks at the buttons, so the reward can't be requested again
  // during the fade.
  state_ = State::Closing;
}

void DungeonBonusWindow::OnSuccess_Retry(const MsgLandDungeonretryResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (reply.is_set.dungeon) dungeon_ = reply.dungeon;
  // The old view has to go before ViewInit, which only adds nodes; otherwise the opened boxes
  // would stay beneath the new view.
  ClearScreen();
  ViewInit();
}
