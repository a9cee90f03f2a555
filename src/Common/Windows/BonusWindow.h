// The popup that shows what the player has just received. It opens on the scene layer, and closes
// at a tap or after three seconds; its owner polls it and drops it.
//
//   bonus_ = std::make_unique<BonusWindow>(XeLocalizedString("VIP_REWARD_INFO"));
//   bonus_ = std::make_unique<BonusWindow>("ITEM", text, item.type);
//   bonus_ = std::make_unique<BonusWindow>(reply.reward, BonusWindow::Added::Show);
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Common/Widgets/RewardIcons.h"
#include "Common/Windows/PopupChrome.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

// A frame of an animation file that pops up on the panel.
struct BonusPicture {
  enum class Panel { Standard = 1, Tallest = 2, Tall = 3 };

  AniFileData* file = nullptr;
  Frame frame{};
  int y = 0;  // Both are from the panel's top; 0 takes the usual place.
  int text_y = 0;
  Panel panel = Panel::Standard;
  Size fit{580, 200};  // Of the text.
};

class BonusWindow {
 public:
  enum class Added { Hide, Show };  // The word "ADDED" under the reward.
  enum class Sparkle { No, Yes };
  enum class Stay { Normal, Short };

  static constexpr Size kTextFit{580, 160};

  // A text alone.
  explicit BonusWindow(std::string_view text);
  // The icon of a kind of reward above a text.
  BonusWindow(std::string_view kind, std::string_view text, std::string_view id = {});
  // One reward with its name, or else its kind's, and its count.
  BonusWindow(const RewardLook& reward, Sparkle sparkle);
  BonusWindow(const MsgReward& reward, Added added);
  // A row for each. `title` takes the place of the usual words after each reward.
  explicit BonusWindow(std::span<const MsgReward> rewards, std::string_view title = {});
  explicit BonusWindow(std::span<const MsgRewardGain> gains);
  // A picture, to which the caller adds the rest, and a picture above a text.
  explicit BonusWindow(const BonusPicture& picture);
  BonusWindow(const BonusPicture& picture, std::string_view text);
  // What a party found on a field of the world map.
  BonusWindow(const MsgPioneerGain& gain, Stay stay);
  ~BonusWindow();

  // Adds the popup's text, centred 90 above `y`, and starts the opening anew.
  void InitOpen(std::string_view text, int y, Size fit = kTextFit);
  // Centred on a point of the canvas.
  void AddSprite(std::string_view image, Point at);
  void AddSprite(engine::RefPtr<engine::Sprite> sprite, Point at);
  // `at` has its y measured from the middle of the screen.
  void AddLabel(std::string_view text, Point at, const TextStyle& style);
  // These have `y` measured from the panel's top. The first is an icon and a text, side by side.
  void AddData(std::string_view image, std::string_view text, int y = 0);
  void AddReward(const MsgReward& reward, int y);

  // Once a frame; non-zero once the popup has gone.
  int ProcLogic();

 private:
  enum class State { Opening, Showing, Closing, Finished };

  void InitBase(Frame panel);
  void _Open();
  void _Close();
  void _AddPicture(const BonusPicture& picture, int usual_y);
  void _CreateReward(int index, int count, const RewardLook& reward, std::string_view heading,
                     std::string_view title);
  void _CreateRewardEft();
  // These return the y of the message, from the middle of the screen.
  int _AddFieldGain(const MsgPioneerGain& gain);
  int _AddGoblinGain(const MsgPioneerGain& gain);
  static void PlaySound(std::string_view kind);
  static void PlaySoundSpwan(std::string_view gain_kind);

  State state_ = State::Opening;
  Stay stay_ = Stay::Normal;
  int ticks_ = 0;
  int frame_top_ = 0;
  static PopupChrome _MakeChrome();
  PopupChrome chrome_ = _MakeChrome();
};
