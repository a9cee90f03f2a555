/*
 * Chooses and places the artwork for a reward from its kind, id, grade and count. There are three
 * routes: CreateRewardSpr returns an unattached sprite, the functions that take a kind and an id
 * put a bare icon on a layer or sprite through CreateSimpleIcon, and FullIcon draws an icon with
 * its caption. The routes can pick different art for one kind, so a new kind has to be considered
 * in each of them. Texts are held as views into the caller's record, which has to stay alive
 * during the call.
 */
#include "Common/Widgets/RewardIcons.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"

using engine::Node;
using engine::RefPtr;
using engine::Sprite;

namespace {

constexpr Frame kRaidMedal{reward_frames::kIconRow, 13};
constexpr int kBigRuneCount = 7000;
constexpr float kThumbOnSpriteScale = 0.75f;

using KindFrame = std::pair<std::string_view, int>;

// Scans in table order, so a kind listed twice would give its first frame. A kind that is not
// listed gives kNoFrame, which has to be tested before drawing.
int FrameOfKind(std::span<const KindFrame> table, std::string_view kind) {
  const auto found = std::ranges::find(table, kind, &KindFrame::first);
  return found == table.end() ? kNoFrame : found->second;
}

bool IsRunes(std::string_view kind) {
  return kind == g_api_constants.REWARD_RUNE || kind == g_api_constants.REWARD_RUNE_PRESENT;
}

bool IsBox(std::string_view kind) {
  return kind == g_api_constants.REWARD_HERO_BOX || kind == g_api_constants.REWARD_EQUIP_BOX;
}

// Null for anything but gold, food, runes, quest points and raid medals.
RefPtr<Sprite> CreateCurrencyTile(std::string_view kind) {
  const auto& api = g_api_constants;
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  if (kind == api.REWARD_GOLD) return file->CreateSprite(window_frames::kGoldTile);
  if (kind == api.REWARD_FOOD) return file->CreateSprite(window_frames::kFoodTile);
  if (IsRunes(kind)) return file->CreateSprite(window_frames::kRuneTile);
  if (kind == api.REWARD_QP) return file->CreateSprite(window_frames::kQuestPointTile);
  if (kind == api.REWARD_MEDAL_RAID) {
    return GetAniFile(AniFile::RewardPopup)->CreateSprite(kRaidMedal);
  }
  return nullptr;
}

RefPtr<Sprite> CreateBoxPicture(const RewardLook& box) {
  // A box id without a picture of its own resolves to kNotFoundImage; the general picture of its
  // kind is then used instead of that placeholder.
  const bool has_own = SvPathGetter::Get()->GetItemIconFileName(box.id) != kNotFoundImage;
  return CreateItemIcon(has_own ? box.id : box.kind);
}

RefPtr<Sprite> CreateEquipPicture(const RewardLook& reward, bool special) {
  EquipLook look{.kind = reward.id, .special = special};
  // An empty grade leaves EquipLook's own default in place instead of overwriting it with an empty
  // text.
  if (!reward.grade.empty()) look.grade = reward.grade;
  return CreateEquipIcon(look);
}

RefPtr<Sprite> CreatePicture(const RewardLook& reward) {
  const auto& api = g_api_constants;
  // This has to come before the tile lookup, which accepts runes of any count: 6999 runes get the
  // tile, 7000 get BIGRUNE.
  if (IsRunes(reward.kind) && reward.count >= kBigRuneCount) return CreateItemIcon("BIGRUNE");
  if (auto tile = CreateCurrencyTile(reward.kind)) return tile;
  if (reward.kind == api.REWARD_ITEM) return CreateItemIcon(reward.id);
  if (reward.kind == api.REWARD_CARD) return CreateHeroCard_face({reward.id, reward.grade});
  if (IsBox(reward.kind)) return CreateBoxPicture(reward);
  if (reward.kind == api.REWARD_EQUIP) {
    // This route tells special equipment by a mark in the id, whereas _DrawEquip goes by
    // reward_.special.
    const auto id_has = [&](std::string_view mark) {
      return reward.id.find(mark) != reward.id.npos;
    };
    return CreateEquipPicture(reward, id_has("UNIQ") || id_has("CHAOS"));
  }
  // Kinds without a case above, such as a season frame, are looked up as an item icon under the
  // kind's own text.
  return CreateItemIcon(reward.kind);
}

// Draws a box by its kind alone and a card as its thumbnail, where CreatePicture looks at the
// box's id and makes the card's full face. The result is null for a kind that reaches
// CreateCurrencyTile and has no tile, equipment among them, so callers have to allow for that.
RefPtr<Sprite> CreateSimpleIcon(std::string_view kind, std::string_view id) {
  if (IsBox(kind)) return CreateItemIcon(kind);
  if (kind == g_api_constants.REWARD_ITEM) return CreateItemIcon(id);
  if (kind == g_api_constants.REWARD_CARD) {
    return Sprite::FromFile(SvPathGetter::Get()->GetCardFileName_Thumb(id));
  }
  return CreateCurrencyTile(kind);
}

Sprite* Place(Node* layer, const RefPtr<Sprite>& icon, Point at, float scale) {
  // Callers pass in whatever a Create function gave them, so a kind without an icon ends here and
  // adds nothing to the layer.
  if (!icon) return nullptr;
  icon->SetPosition(ToEngine(at));
  icon->SetScale(scale);
  return layer->AddChild(icon);
}

// Draws one reward with its caption, in the popups' layout or in the tutorial's wider one.
class FullIcon {
 public:
  enum class Layout { Popup, Tutorial };

  FullIcon(Node* layer, const RewardLook& reward, Point at, RewardIconStyle style, Layout layout)
      : layer_(layer), reward_(reward), at_(at), style_(style), wide_(layout == Layout::Tutorial) {}

  void Draw() const {
    const auto& api = g_api_constants;
    const std::string_view kind = reward_.kind;
    if (kind == api.REWARD_EQUIP) return _DrawEquip();
    if (kind == api.REWARD_ITEM) return _DrawItem();
    if (kind == api.REWARD_CARD) return _DrawCard();
    if (kind == api.REWARD_PRISONER) return _DrawPrisoner();
    // The empty name makes _DrawBox caption the box with the localised name of its kind.
    if (kind == api.REWARD_PRISONER_BOX) return _DrawBox(CreateItemIcon(kind), {});
    if (IsBox(kind)) return _DrawBox(CreateBoxPicture(reward_), reward_.name);
    if (kind == api.REWARD_SEASON_FRAME) return _DrawSeasonFrame();
    // What is left needs a frame in the reward file; a kind without one draws nothing at all.
    if (const int frame = GetRewardIconAniNo(kind); frame != kNoFrame) _DrawAmount(frame);
  }

 private:
  static constexpr int kTutorialDrop = 13;

  Sprite* _Place(const RefPtr<Sprite>& icon, Point offset = {}) const {
    return Place(layer_, icon, at_ + offset, style_.scale);
  }
  Sprite* _PlaceFace() const {
    return _Place(CreateHeroCard_face({reward_.id, reward_.grade}), {-60, -60});
  }
  TextStyle _Plain() const { return {.size = style_.text_size}; }
  TextStyle _Centered() const {
    return {.size = style_.text_size, .valign = VAlign::Center, .fit = {wide_ ? 350 : 300, 100}};
  }
  // The caption's y beside an icon. If kIconSize were 100, a text size of 31 would give 50 in the
  // popups and 13 + 34 = 47 in the tutorial.
  int _MiddleOfIcon() const {
    return wide_ ? kTutorialDrop + (kIconSize - style_.text_size) / 2 : kIconSize / 2;
  }

  void _DrawEquip() const {
    Sprite* icon = _Place(CreateEquipPicture(reward_, reward_.special), {-80, -40});
    // From here on the position stands for the icon's top-left corner, which is what the offset of
    // (-80, -40) is measured for.
    if (icon) icon->SetAnchor(engine::anchor::kTopLeft);
    SpriteAddSvLabeTTF(icon, reward_.name, {130, _MiddleOfIcon()}, _Centered());
  }

  void _DrawItem() const {
    const bool counted = reward_.count != 0;
    // Only a counted item in the popup layout moves 40 to the left. A count of 3 adds " x3" to the
    // name; a count of 0 adds neither shift nor suffix.
    Sprite* icon = _Place(CreateItemIcon(reward_.id), {counted && !wide_ ? -40 : 0, 0});
    std::string text(reward_.name);
    if (counted) text += " x" + std::to_string(reward_.count);
    SpriteAddSvLabeTTF(icon, text, {120, _MiddleOfIcon()}, _Centered());
  }

  void _DrawCard() const {
    SpriteAddSvLabeTTF(_PlaceFace(), reward_.name, {160, 50},
                       wide_ ? _Plain() : _Plain().Fitted({320, 60}));
  }

  void _DrawPrisoner() const {
    Sprite* face = _PlaceFace();
    SpriteAddSvLabeTTF(face, reward_.name, {160, wide_ ? 50 + kTutorialDrop : 50},
                       wide_ ? _Centered() : _Plain().Fitted(_Centered().fit));
    SpriteAddSprite(face, CreateItemIcon(g_api_constants.REWARD_PRISONER_BOX, {}, 0.5f), {32, 111});
  }

  void _DrawBox(const RefPtr<Sprite>& picture, std::string_view name) const {
    // When the name is empty, the chosen text is a view into the temporary string from
    // RewardKindName. It lives until this statement ends, so the choice can't be moved into a
    // string_view variable beforehand.
    SpriteAddSvLabeTTF(_Place(picture), name.empty() ? RewardKindName(reward_.kind) : name,
                       {150, wide_ ? _MiddleOfIcon() : style_.text_size / 2},
                       wide_ ? _Centered() : _Plain().Fitted(_Centered().fit));
  }

  void _DrawSeasonFrame() const {
    // Only the tutorial layout adds the player's lord card, 70 to the left of the frame, with a
    // grade worked out from the card id. Neither layout has a caption.
    if (wide_) {
      const std::string& card = Game().lord().card_id;
      _Place(CreateHeroCard_face({card, GetGradeFromCardId(card)}), {50, -60});
    }
    _Place(CreateHeroCard_SeasonFrame(reward_.id), {wide_ ? 120 : 100, 10});
  }

  void _DrawAmount(int frame) const {
    const auto icon =
        GetAniFile(AniFile::RewardPopup)->CreateSprite({reward_frames::kIconRow, frame});
    // Without a count there is no caption, and the icon stands 80 further right.
    _Place(icon, {reward_.count == 0 ? 80 : 0, 0});
    if (reward_.count == 0) return;
    // At the default text size of 31 the caption's y is 0 - 15 = -15 in the popups and 13 - 15 =
    // -2 in the tutorial.
    SpriteAddSvLabeTTF(icon.get(), StringFormat("%s +%d", reward_.name, reward_.count),
                       {70, (wide_ ? kTutorialDrop : 0) - style_.text_size / 2},
                       wide_ ? _Centered() : _Plain().Fitted(_Centered().fit));
  }

  Node* layer_;
  RewardLook reward_;
  Point at_;
  RewardIconStyle style_;
  bool wide_;
};

}  // namespace

// The views point into `reward`, so a look made from a temporary message must not be kept past
// that statement.
RewardLook RewardLook::Of(const MsgReward& reward) {
  return {.kind = reward.type_reward,
          .id = reward.id,
          .grade = reward.grade,
          .name = reward.name,
          .count = reward.value,
          .special = reward.is_unique || reward.is_chaos};
}

// Grade and the special mark come from the nested equip record whatever the gain's kind is; the
// other fields come from the gain itself.
RewardLook RewardLook::Of(const MsgRewardGain& gain) {
  return {.kind = gain.type_reward,
          .id = gain.reward_id,
          .grade = gain.equip.grade,
          .name = gain.reward_name,
          .count = gain.amount,
          .special = gain.equip.is_unique || gain.equip.is_chaos};
}

std::string RewardKindName(std::string_view kind) {
  return FindLocalizedString(kind).value_or(std::string(kind));
}

// Both rune kinds share frame 2. A kind that FullIcon should draw with an amount needs an entry
// here, since kNoFrame makes Draw skip it.
int GetRewardIconAniNo(std::string_view kind) {
  const auto& api = g_api_constants;
  const KindFrame frames[] = {{api.REWARD_GOLD, 0},         {api.REWARD_FOOD, 1},
                              {api.REWARD_RUNE, 2},         {api.REWARD_RUNE_PRESENT, 2},
                              {api.REWARD_ACTION_POINT, 4}, {api.REWARD_MORALE, 7},
                              {api.REWARD_FAME, 11},        {api.REWARD_QP, 20}};
  return FrameOfKind(frames, kind);
}

// Spawn gains have their own constants, but the frames agree with the table above where both name
// the same thing: gold is 0 and fame is 11 in each. Some kinds share a frame, such as TOLMERO and
// TRADER at 14.
int GetSpwanRewardIconAniNo(std::string_view gain_kind) {
  const auto& api = g_api_constants;
  const KindFrame frames[] = {{api.SPAWN_GAIN_GOLD, 0},
                              {api.SPAWN_GAIN_FOOD, 1},
                              {api.SPAWN_GAIN_RUNE, 2},
                              {api.SPAWN_GAIN_CITYGUARDS, 3},
                              {api.SPAWN_GAIN_ACTION_POINT, 4},
                              {api.SPAWN_GAIN_HERO, 5},
                              {api.SPAWN_GAIN_UNIT, 6},
                              {api.SPAWN_GAIN_UNIT_TRANSFER, 6},
                              {api.SPAWN_GAIN_MORALE, 7},
                              {api.SPAWN_GAIN_STAT_POW, 8},
                              {api.SPAWN_GAIN_STAT_INT, 9},
                              {api.SPAWN_GAIN_STAT_LDS, 10},
                              {api.SPAWN_GAIN_FAME, 11},
                              {api.SPAWN_GAIN_DEVAN_INVADER, 12},
                              {api.SPAWN_GAIN_DEVAN_ELITE_MEDAL, 13},
                              {api.SPAWN_GAIN_TOLMERO, 14},
                              {api.SPAWN_GAIN_TRADER, 14},
                              {api.SPAWN_GAIN_THIEFGUILD, 15},
                              {api.SPAWN_GAIN_ENVOY, 15},
                              {api.SPAWN_GAIN_HERO_EXP, 21}};
  return FrameOfKind(frames, gain_kind);
}

const MsgReward* GetReward(std::span<const MsgReward> rewards, std::string_view kind) {
  const auto found = std::ranges::find(rewards, kind, &MsgReward::type_reward);
  // The pointer leads into the caller's array and holds only as long as that array is neither
  // destroyed nor reallocated.
  return found == rewards.end() ? nullptr : &*found;
}

const MsgReward* GetRewardTitle(std::span<const MsgReward> rewards, std::string_view kind) {
  return GetReward(rewards, kind);
}

void CreateRewardInfoText(Node* sprite, const MsgReward& reward, Point at, Color color, int width) {
  TextStyle style{.size = 25, .color = color};
  // A width of 0 keeps the style's default alignment and fit; another width centres the text
  // vertically and fits it to that width and a height of 40.
  if (width != 0) {
    style.valign = VAlign::Center;
    style.fit = {width, 40};
  }
  SpriteAddSvLabeTTF(sprite, StringFormat("%s x %d", reward.name, reward.value), at, style);
}

RewardPicture CreateRewardSpr(const RewardLook& reward, int size) {
  RewardPicture picture{.sprite = CreatePicture(reward)};
  if (!picture.sprite) return picture;
  // A picture's children are its stars, which say nothing of its size.
  const int width = picture.sprite->GetTexture() ? kIconSize : GetSpriteChildWidth(picture.sprite);
  // The cast avoids whole-number division: a size of 60 over a width of 120 gives 0.5, not 0. A
  // width of 0 leaves the scale at 1.
  if (width > 0) picture.scale = static_cast<float>(size) / width;
  // Whole-number division drops the half: a size of 75 gives an offset of -37.
  if (reward.kind == g_api_constants.REWARD_CARD) picture.offset = -size / 2;
  picture.sprite->SetScale(picture.scale);
  return picture;
}

bool CreateRewardIcon(Node* layer, std::string_view kind, std::string_view id, Point at,
                      float scale) {
  const auto& api = g_api_constants;
  if (kind == api.REWARD_NONE) return false;
  // These two have a tile on a sprite, but none on a layer.
  if (kind == api.REWARD_QP || kind == api.REWARD_MEDAL_RAID) return true;
  // A card's thumbnail asked for at (100, 200) is placed at (60, 160); other kinds keep the given
  // point.
  Place(layer, CreateSimpleIcon(kind, id), kind == api.REWARD_CARD ? at - Point(40, 40) : at,
        scale);
  return true;
}

Sprite* CreateRewardIcon_Spr(Node* parent, std::string_view kind, std::string_view id, Point at,
                             float scale) {
  const auto& api = g_api_constants;
  // A seal has no case in CreateSimpleIcon, which would return null for it, so it is made from its
  // id here.
  const auto icon = kind == api.REWARD_SEAL ? CreateItemIcon(id) : CreateSimpleIcon(kind, id);
  if (!parent || !icon) return nullptr;
  // Card thumbnails are reduced on top of the requested scale: 2 becomes 1.5.
  icon->SetScale(kind == api.REWARD_CARD ? kThumbOnSpriteScale * scale : scale);
  SpriteAddSprite(parent, icon, at);
  return icon.get();
}

void CreateRewardIcon(Node* layer, const RewardLook& reward, Point at,
                      const RewardIconStyle& style) {
  FullIcon(layer, reward, at, style, FullIcon::Layout::Popup).Draw();
}

void CreateRewardIcon2(Node* layer, const RewardLook& reward, Point at,
                       const RewardIconStyle& style) {
  FullIcon(layer, reward, at, style, FullIcon::Layout::Tutorial).Draw();
}
