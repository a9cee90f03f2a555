// Turns a reward, by its kind and id, into an icon or an icon with a caption.
// Kinds are the protocol's texts: "GOLD", "ITEM", "CARD" and so on.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Common/Widgets/TextStyle.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

// What there is to show of a reward. It points into the record that it was made from.
struct RewardLook {
  std::string_view kind;
  std::string_view id{};
  std::string_view grade{};
  std::string_view name{};
  int count = 0;
  bool special = false;  // Unique or chaos equipment.

  static RewardLook Of(const MsgReward& reward);
  static RewardLook Of(const MsgRewardGain& gain);
};

struct RewardIconStyle {
  float scale = 1;
  int text_size = 31;
};

// The localised name of a kind, or the kind itself when it has none.
std::string RewardKindName(std::string_view kind);

// Frames of row 1 of the reward file; kNoFrame for a kind without one.
int GetRewardIconAniNo(std::string_view kind);
int GetSpwanRewardIconAniNo(std::string_view gain_kind);

// The first reward of the kind, or null.
const MsgReward* GetReward(std::span<const MsgReward> rewards, std::string_view kind);
const MsgReward* GetRewardTitle(std::span<const MsgReward> rewards, std::string_view kind);

// "name x value" on a sprite; fitted when `width` is not 0.
void CreateRewardInfoText(engine::Node* sprite, const MsgReward& reward, Point at, Color color,
                          int width = 0);

struct RewardPicture {
  engine::RefPtr<engine::Sprite> sprite;  // Not yet attached; null when none could be made.
  int offset = 0;  // To add to both coordinates, to centre a picture that hangs from its corner.
  float scale = 1;
};

// Any reward's picture, scaled to a width of `size`.
RewardPicture CreateRewardSpr(const RewardLook& reward, int size);

// The icon alone, around a point of the canvas. Some kinds have none; false only for "NONE".
bool CreateRewardIcon(engine::Node* layer, std::string_view kind, std::string_view id, Point at,
                      float scale = 1);
// The same on a sprite, measured from its top-left corner. Null when the kind has none.
engine::Sprite* CreateRewardIcon_Spr(engine::Node* parent, std::string_view kind,
                                     std::string_view id, Point at, float scale = 1);

// The icon with the name and count to its right. The second has the tutorial's wider layout.
void CreateRewardIcon(engine::Node* layer, const RewardLook& reward, Point at,
                      const RewardIconStyle& style = {});
void CreateRewardIcon2(engine::Node* layer, const RewardLook& reward, Point at,
                       const RewardIconStyle& style = {});
