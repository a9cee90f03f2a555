/*
 * Builds a popup of rewards and steps it through opening, showing, closing and finished.
 * Construction does most of the drawing: InitBase puts the panel on the chrome's content layer and
 * starts the opening, then the constructor adds icons, rows or a picture, and InitOpen adds a text
 * and starts the opening again. Whatever is placed from the panel's top relies on frame_top_, so
 * InitBase has to come first. From then on ProcLogic, called once a frame, moves state_ along by
 * asking the chrome whether it is open or closed and by counting ticks_.
 */
#include "Common/Windows/BonusWindow.h"

#include <algorithm>
#include <string>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "Fx/SvFileCreator.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"

namespace {

constexpr int kZ = 50;
constexpr Timing kDimFade{.duration = 0.3f};
constexpr float kUnfoldSeconds = 0.1f;

// In frames.
constexpr int kStay = 180;
constexpr int kShortStay = 30;
// Keeps a tap meant for the screen beneath from closing the popup as soon as it has opened.
constexpr int kDeafToTaps = 10;

constexpr Frame kStandardPanel{0, 0};
constexpr Frame kLongListPanel{0, 5};
constexpr int kRowHeight = 180;
// The usual `y` of InitOpen, from the middle of the screen.
constexpr int kTextUnderIcon = 180;
constexpr int kTextAlone = 100;

constexpr TextStyle kMessage{
    .size = 29, .align = Align::Center, .valign = VAlign::Center, .box = {640, 0}, .z = 1};
constexpr TextStyle kRowText{.size = 31, .align = Align::Center, .box = {500, 280}};
constexpr TextStyle kDataText{.size = 25, .valign = VAlign::Center};
constexpr TextStyle kGainAmount{.size = 40, .align = Align::Center};
constexpr TextStyle kGoblinAmount{.size = 31};

int MiddleY() { return ScreenHeight() / 2; }
Point IconSpot(int x = kScreenCenterX) { return {x, MiddleY() - 30}; }

// Up to three rows, the panel's frame is the standard one plus the row count, so two rows take {0,
// 0} + 2. Four rows or more share the long panel.
Frame PanelForRows(size_t rows) {
  return rows <= 3 ? kStandardPanel + static_cast<int>(rows) : kLongListPanel;
}

// The enum's own numbers are not frame offsets: Tall is 3 but takes the panel for two rows, and
// Tallest is 2 but takes the one for three.
Frame PanelOf(BonusPicture::Panel panel) {
  switch (panel) {
    case BonusPicture::Panel::Tall: return PanelForRows(2);
    case BonusPicture::Panel::Tallest: return PanelForRows(3);
    case BonusPicture::Panel::Standard: break;
  }
  return kStandardPanel;
}

bool IsCurrency(std::string_view kind) {
  const auto& api = g_api_constants;
  return kind == api.REWARD_GOLD || kind == api.REWARD_FOOD || kind == api.REWARD_RUNE;
}

// Leaves the icon and its caption about centred.
int RewardIconX(const MsgReward& reward) {
  if (IsCurrency(reward.type_reward) || reward.type_reward == g_api_constants.REWARD_RUNE_PRESENT) {
    const int digits = static_cast<int>(std::to_string(reward.value).size());
    // Each digit moves the icon left by a third of the text size. At a text size of 30, an amount
    // of 1500 has four digits and gives 320 - 4 * 30 / 3 = 280.
    return 320 - digits * RewardIconStyle().text_size / 3;
  }
  return reward.type_reward == g_api_constants.REWARD_CARD ? 200 : 260;
}

// Only equipment and transferred units can come up empty, as they are shown by their lists. Other
// kinds always get a window, even when nothing was counted.
bool HasNothingToShow(const MsgPioneerGain& gain) {
  const auto& api = g_api_constants;
  const std::string& kind = gain.type_spawn_gain;
  if (kind == api.SPAWN_GAIN_EQUIP || kind == api.SPAWN_GAIN_EQUIP_BOX) return gain.equips.empty();
  return kind == api.SPAWN_GAIN_UNIT_TRANSFER && gain.party_heroes.empty();
}

std::string GainText(const MsgPioneerGain& gain) {
  // Widened before subtracting, so that two distant 32-bit totals cannot overflow. From 100 to 250
  // it reads "+ 150".
  return "+ " + std::to_string(int64_t{gain.after_gain} - gain.before_gain);
}

}  // namespace

BonusWindow::BonusWindow(std::string_view text) : BonusWindow(g_api_constants.REWARD_NONE, text) {}

BonusWindow::BonusWindow(std::string_view kind, std::string_view text, std::string_view id) {
  InitBase(kStandardPanel);
  const bool has_icon = CreateRewardIcon(chrome_.content(), kind, id, IconSpot());
  PlaySound(kind);
  // The text sits lower when an icon was really made, so a kind without one gets the same layout
  // as a text alone.
  InitOpen(text, MiddleY() + (has_icon ? kTextUnderIcon : kTextAlone));
}

BonusWindow::BonusWindow(const RewardLook& reward, Sparkle sparkle) {
  InitBase(kStandardPanel);
  const std::string kind_name = RewardKindName(reward.kind);
  RewardLook named = reward;
  // Works on a copy, since the caller's reward is const and an empty name has to be filled in with
  // that of its kind.
  if (named.name.empty()) named.name = kind_name;
  CreateRewardIcon(chrome_.content(), named, IconSpot(280));
  PlaySound(reward.kind);
  InitOpen(XeLocalizedString("ADDED"), MiddleY() + kTextUnderIcon);
  if (sparkle == Sparkle::Yes) _CreateRewardEft();
}

BonusWindow::BonusWindow(const MsgReward& reward, Added added) {
  InitBase(kStandardPanel);
  AddReward(reward, 120);
  PlaySound(reward.type_reward);
  // InitBase has already started the opening, so the window still unfolds and closes as usual
  // without the text.
  if (added == Added::Hide) return;
  const bool tall = reward.type_reward == g_api_constants.REWARD_SEASON_FRAME;
  InitOpen(XeLocalizedString("ADDED"), MiddleY() + (tall ? 230 : 200));
}

BonusWindow::BonusWindow(std::span<const MsgReward> rewards, std::string_view title) {
  // Lists never call InitOpen. The opening begun by InitBase is enough, because the rows are added
  // to the same content layer within this constructor and unfold with the panel.
  InitBase(PanelForRows(rewards.size()));
  const int count = static_cast<int>(rewards.size());
  for (int i = 0; i < count; ++i) {
    _CreateReward(i, count, RewardLook::Of(rewards[i]), rewards[i].title, title);
  }
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
}

BonusWindow::BonusWindow(std::span<const MsgRewardGain> gains) {
  InitBase(PanelForRows(gains.size()));
  const int count = static_cast<int>(gains.size());
  for (int i = 0; i < count; ++i) {
    _CreateReward(i, count, RewardLook::Of(gains[i]), gains[i].reward_name, {});
  }
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
}

BonusWindow::BonusWindow(const BonusPicture& picture) {
  InitBase(kStandardPanel);
  _AddPicture(picture, 70);
}

BonusWindow::BonusWindow(const BonusPicture& picture, std::string_view text) {
  InitBase(PanelOf(picture.panel));
  _AddPicture(picture, 100);
  // A text_y of 0 means the usual 290 from the panel's top. InitOpen wants a screen position,
  // hence the added frame_top_.
  InitOpen(text, frame_top_ + (picture.text_y != 0 ? picture.text_y : 290), picture.fit);
}

BonusWindow::BonusWindow(const MsgPioneerGain& gain, Stay stay) : stay_(stay) {
  if (HasNothingToShow(gain)) {
    // The first ProcLogic then returns 1 and the owner drops the window. InitBase is skipped, so
    // there is no panel, sound or census count.
    state_ = State::Finished;
    return;
  }
  InitBase(kStandardPanel);
  // The gain is drawn first because its layout decides where the message goes: lower under an
  // icon, higher when it stands alone.
  const int message_y = _AddFieldGain(gain);
  PlaySoundSpwan(gain.type_spawn_gain);
  InitOpen(gain.message, MiddleY() + message_y);
}

// Even a window with nothing to show has it, and counts as open until it is dropped.
PopupChrome BonusWindow::_MakeChrome() {
  return {Game().views.scene_layer,
          kZ,
          {.dim_fade = kDimFade, .zoom_seconds = kUnfoldSeconds, .unfolds = true}};
}

BonusWindow::~BonusWindow() = default;

void BonusWindow::InitBase(Frame panel) {
  WindowCensus::Count(*this);
  const AniFileData* file = GetAniFile(AniFile::RewardPopup);
  // Centres the panel: 400 high on a screen of 1000, its top is at 300. _AddPicture, AddData and
  // AddReward all measure from this value.
  frame_top_ = (ScreenHeight() - GetFrameHeight(file, panel)) / 2;
  LayerAddSprite(chrome_.content(), file, panel, {0, frame_top_});
  _Open();
}

void BonusWindow::InitOpen(std::string_view text, int y, Size fit) {
  // The label is centred on its point, so a y of MiddleY() + 180 puts the middle of the text 90
  // below the middle of the screen.
  CreateSvLabelEx(chrome_.content(), text, {kScreenCenterX, y - 90}, kMessage.Fitted(fit));
  _Open();
}

// Again once the message is on: the panel unfolds from nothing with all of it.
void BonusWindow::_Open() {
  chrome_.content()->SetScaleY(0);
  chrome_.Open();
}

void BonusWindow::_Close() {
  // From here ProcLogic no longer looks at touches or the clock, and only waits for the chrome to
  // report that it has closed.
  state_ = State::Closing;
  chrome_.Close();
}

void BonusWindow::_AddPicture(const BonusPicture& picture, int usual_y) {
  // Zero stands for "not set", so a picture cannot be asked for at the very top of the panel.
  const Point at{kScreenCenterX, frame_top_ + (picture.y != 0 ? picture.y : usual_y)};
  SpriteSetScaleTo(LayerAddSprite(chrome_.content(), picture.file, picture.frame, at), 0, 1,
                   {.delay = 0.2f, .duration = 0.2f});
  // The burst is a second copy, which must not show before the picture has.
  constexpr float kShineDelay = 0.3f;
  if (auto* shine =
          EffectShineCreate(chrome_.content(), picture.file, picture.frame, at, kShineDelay)) {
    shine->SetVisible(false);
    shine->Run(Delayed(kShineDelay, engine::Show()));
  }
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
}

void BonusWindow::AddSprite(std::string_view image, Point at) {
  AddSprite(engine::Sprite::FromFile(image), at);
}

void BonusWindow::AddSprite(engine::RefPtr<engine::Sprite> sprite, Point at) {
  // A null sprite is passed over, which lets the overload that loads an image by name hand on its
  // result unchecked.
  if (!sprite) return;
  sprite->SetAnchor(engine::anchor::kCenter);
  sprite->SetPosition(ToEngine(at));
  chrome_.content()->AddChild(sprite, 0);
}

void BonusWindow::AddLabel(std::string_view text, Point at, const TextStyle& style) {
  TextStyle boxed = style;
  // The caller's box is overridden; the rest of its style is kept.
  boxed.box = {700, 0};
  CreateSvLabelEx(chrome_.content(), text, at + Point(0, MiddleY()), boxed);
}

void BonusWindow::AddData(std::string_view image, std::string_view text, int y) {
  constexpr int kCaptionX = kIconSize + 10;
  const auto icon = CreateIconPicture(image);
  const int width =
      kCaptionX + SpriteAddSvLabeTTF(icon.get(), text, {kCaptionX, kIconSize / 2}, kDataText);
  // The icon is placed by its centre, so half its size is added to the left margin. With a screen
  // of 640, an icon of 80 and a text of 200, the width is 90 + 200 = 290 and the centre falls at
  // (640 - 290 + 80) / 2 = 215. That leaves 175 free on either side.
  AddSprite(icon, {(kScreenWidth - width + kIconSize) / 2, frame_top_ + (y != 0 ? y : 200)});
}

void BonusWindow::AddReward(const MsgReward& reward, int y) {
  CreateRewardIcon(chrome_.content(), RewardLook::Of(reward),
                   {RewardIconX(reward), frame_top_ + y});
  _CreateRewardEft();
}

void BonusWindow::_CreateRewardEft() {
  for (const char* effect : {"sys_reward/sys_reward_spark.plist", "sys_reward/sys_reward.plist",
                             "sys_reward/sys.plist"}) {
    chrome_.content()->AddChild(CreateParticle(effect, ScreenCenter()), 10);
  }
}

void BonusWindow::_CreateReward(int index, int count, const RewardLook& reward,
                                std::string_view heading, std::string_view title) {
  const auto& api = g_api_constants;
  // Centres the block of rows on the screen. Three rows take 540, so their tops lie 270 above the
  // middle, 90 above it and 90 below it. Everything in a row is then placed from its top.
  const int top = MiddleY() + kRowHeight * index - kRowHeight * count / 2;
  const int icon_y = top + 50;
  const std::string received =
      title.empty() ? XeLocalizedString("GET_REWARDS") : std::string(title);
  const auto add_text = [this](std::string_view text, int y) {
    CreateLabelEx(chrome_.content(), text, {kScreenCenterX, y}, kRowText);
  };

  if (reward.kind == api.REWARD_ITEM) {
    // Items hand over the whole look instead of kind and id alone, and the text below leaves out
    // the heading.
    CreateRewardIcon(chrome_.content(), reward, {260, icon_y});
    add_text(received, icon_y + 80);
  } else if (reward.kind == api.REWARD_EXPAND_HERO || reward.kind == api.REWARD_EXPAND_BAG) {
    // An expansion has no icon. Its sentence comes from the wiki table under the kind's own name,
    // with the count filled in.
    add_text(StringFormat(XeLocalizedString(reward.kind, text_table::kWiki), reward.count), icon_y);
  } else if (reward.kind == api.REWARD_CARD) {
    CreateRewardIcon(chrome_.content(), reward.kind, reward.id, {400, top + 117});
    add_text(StringFormat("%s %s", heading, received), top + 145);
  } else {
    const bool several = reward.count > 1;
    // The icon moves left only for a counted reward that is not a currency; currencies stay
    // centred whatever their count.
    const int x = several && !IsCurrency(reward.kind) ? 280 : kScreenCenterX;
    CreateRewardIcon(chrome_.content(), reward.kind, reward.id, {x, icon_y});
    // A single reward has no number: a count of 3 gives "+3" straight after the heading, a count
    // of 1 gives nothing.
    const std::string amount = several ? "+" + std::to_string(reward.count) : "";
    add_text(StringFormat("%s%s %s", heading, amount, received), icon_y + 80);
  }
}

int BonusWindow::_AddFieldGain(const MsgPioneerGain& gain) {
  const auto& api = g_api_constants;
  const std::string& kind = gain.type_spawn_gain;
  if (kind == api.SPAWN_GAIN_DISMANTLE_GOBLIN || kind == api.SPAWN_GAIN_TRADE_GOBLIN) {
    return _AddGoblinGain(gain);
  }
  if (kind == api.SPAWN_GAIN_DEVAN_INVADER || kind == api.SPAWN_GAIN_DEVAN_ELITE_MEDAL) {
    AddSprite(kind == api.SPAWN_GAIN_DEVAN_INVADER ? "Common/devan.png" : "Common/raid.png",
              ScreenCenter() - Point(0, 100));
    return kTextUnderIcon;
  }

  const int icon = GetSpwanRewardIconAniNo(kind);
  // Equal totals mean that there is no amount to print. Otherwise the icon gives up the centre and
  // stands at 280, with the amount to its right at 440.
  const bool counted = gain.after_gain != gain.before_gain;
  if (icon != kNoFrame) {
    LayerAddSprite(chrome_.content(), GetAniFile(AniFile::RewardPopup),
                   {reward_frames::kIconRow, icon}, counted ? IconSpot(280) : IconSpot());
  }
  if (counted) CreateLabelEx(chrome_.content(), GainText(gain), {440, MiddleY() - 50}, kGainAmount);
  // The message may move up only if neither an icon nor an amount takes the space above it.
  return counted || icon != kNoFrame ? kTextUnderIcon : kTextAlone;
}

int BonusWindow::_AddGoblinGain(const MsgPioneerGain& gain) {
  const bool dismantled = gain.type_spawn_gain == g_api_constants.SPAWN_GAIN_DISMANTLE_GOBLIN;
  // Only dismantling can be critical. It shows gain_amount as a multiple, while a trade shows the
  // difference between the totals before and after.
  const bool critical = dismantled && gain.goblin_huge_success;
  const std::string amount =
      dismantled ? StringFormat(critical ? "x %d CRITICAL" : "x %d", gain.gain_amount)
                 : GainText(gain);
  // The amount is a child of the ticket's icon, so its position is relative to the icon and not to
  // the screen.
  SpriteAddText(chrome_.content()->AddChild(CreateItemIcon(gain.ticket_type, IconSpot(330))),
                amount, {120, 40},
                kGoblinAmount.Colored(critical ? palette::kRed : palette::kWhite));
  if (critical) {
    if (auto* stamp =
            chrome_.content()->AddChild(engine::Sprite::FromFile("Common/txt_critical.png"), 10)) {
      stamp->SetPosition(ToEngine(ScreenCenter() + Point(0, 120)));
      SpriteSetScaleTo(stamp, 2.4f, 1, {.delay = 0.3f, .duration = 0.3f}, /*bounce=*/true);
    }
  }
  // InitOpen takes 90 off, so the message is centred 50 below the middle, which is 40 higher than
  // under other icons.
  return 140;
}

void BonusWindow::PlaySound(std::string_view kind) {
  PlayEffectSound(kind == g_api_constants.REWARD_RUNE ? EFFECT_SOUND_TYPE::StoreBuyingRune
                                                      : EFFECT_SOUND_TYPE::CardGet);
}

void BonusWindow::PlaySoundSpwan(std::string_view gain_kind) {
  using enum EFFECT_SOUND_TYPE;
  using KindSound = std::pair<std::string_view, EFFECT_SOUND_TYPE>;
  const auto& api = g_api_constants;
  // None in this table means silence. A kind that is not listed is a different case and falls back
  // to WorldEarn, so taking out a None row would make that kind audible.
  const KindSound sounds[] = {{api.SPAWN_GAIN_RUNE, StoreBuyingRune},
                              {api.SPAWN_GAIN_NONE, WorldNothing},
                              {api.SPAWN_GAIN_FOOD, WorldFood},
                              {api.SPAWN_GAIN_GOLD, WorldGold},
                              {api.SPAWN_GAIN_DEVAN_INVADER, None},
                              {api.SPAWN_GAIN_DEVAN_ELITE_MEDAL, None},
                              {api.SPAWN_GAIN_HERO_EXP, WorldSoldier},
                              {api.SPAWN_GAIN_MORALE, WorldSoldier},
                              {api.SPAWN_GAIN_HERO, WorldSoldier},
                              {api.SPAWN_GAIN_VISITOR_TOLMERO, WorldSoldier},
                              {api.SPAWN_GAIN_VISITOR_THIEFGUILD, WorldSoldier},
                              {api.SPAWN_GAIN_ITEM, WorldSoldier}};
  const auto* found = std::ranges::find(sounds, gain_kind, &KindSound::first);
  const EFFECT_SOUND_TYPE sound = found == std::end(sounds) ? WorldEarn : found->second;
  if (sound != None) PlayEffectSound(sound);
}

int BonusWindow::ProcLogic() {
  switch (state_) {
    case State::Opening:
      if (!chrome_.IsOpen()) break;
      state_ = State::Showing;
      // The counter also ran during the opening, so it starts again here. The increment below
      // still runs in this call, and the first poll in Showing sees 1.
      ticks_ = 0;
      break;
    case State::Showing:
      // The count is tested first, so an early tap is neither read nor swallowed here. Taps work
      // from the eleventh poll on, and a tap on the last frame wins over the timeout.
      if (ticks_ > kDeafToTaps && PolledTouch().TouchPress()) {
        SwallowTouch();
        _Close();
      } else if (ticks_ > (stay_ == Stay::Short ? kShortStay : kStay)) {
        _Close();
      }
      break;
    case State::Closing:
      if (!chrome_.IsClosed()) break;
      state_ = State::Finished;
      // Done once, on the way into Finished. This call still returns 0; the next one returns 1.
      chrome_.StandDown();
      break;
    case State::Finished: return 1;
  }
  ++ticks_;
  return 0;
}
