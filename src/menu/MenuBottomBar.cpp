/*
 * Builds the row of icons for one kind of bar and hangs the legion's badges on the battlefield and
 * back icons. The icons live in a map by id, and making one again replaces the old one, badges
 * included. Back and battlefield share one corner spot, and SetBackMode shows the one and hides
 * the other. Badges are read from the lord's alerts at the moment they are made, so
 * CreateRaidAndBackBtn has to run again before a change in the alerts shows.
 */
#include "menu/MenuBottomBar.h"

#include <span>

#include "Common/Models/GameController.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kPlate{18, 0};
constexpr Frame kMedalPlate{42, 0};
constexpr Frame kFirstBadge{11, 0};  // AniFile::MenuLanguage.

// Above the bottom of the screen.
constexpr int kLargeIconRise = 126;
constexpr int kSmallIconRise = 100;

constexpr Point kBadgeAt{0, -60};
constexpr Point kMedalPlateAt{0, -84};
constexpr Point kMedalCountAt{19, -3};
constexpr TextStyle kMedalCount{
    .color = palette::kOrange, .align = Align::Center, .valign = VAlign::Center};

Point CornerSpot() { return {kScreenWidth - 70, ScreenHeight() - kLargeIconRise}; }

void TakeTurns(engine::Sprite& badge, int turn, int turns) {
  using namespace engine;
  constexpr float kBeat = 0.5f;
  constexpr float kTurnSeconds = 3 * kBeat;
  // Starts at nothing, so a badge is unseen until its first turn.
  badge.SetScale(0);
  // Each turn lasts 1.5 seconds: grow, stay, shrink. The waits before and after fill up the
  // others' turns, so all loops have the same length and never drift apart. With three badges, the
  // second waits 1.5, shows for 1.5 and waits 1.5, in a round of 4.5 seconds.
  badge.Run(RepeatForever(Sequence(Delay(kTurnSeconds * turn), ScaleTo(kBeat, 1), Delay(kBeat),
                                   ScaleTo(kBeat, 0), Delay(kTurnSeconds * (turns - 1 - turn)))));
}

void AddBadges(const MenuBarIcon& icon, std::span<const LegionBadge> badges) {
  const int turns = static_cast<int>(badges.size());
  for (int turn = 0; turn < turns; ++turn) {
    // The enum's value is the offset from the first badge's frame, so its numbers must follow the
    // order of the frames.
    engine::Sprite* badge =
        SpriteAddSprite(icon.button().GetSprite(), GetAniFile(AniFile::MenuLanguage),
                        kFirstBadge + static_cast<int>(badges[turn]), kBadgeAt);
    if (turns == 1) {
      PulseBadge(badge);
    } else if (badge) {
      TakeTurns(*badge, turn, turns);
    }
  }
}

void _CreateMedalAlert(const MenuBarIcon& icon) {
  const int medals = Game().lord().medal_remains;
  engine::Sprite* plate = SpriteAddSprite(
      icon.button().GetSprite(), GetAniFile(AniFile::MenuCommon), kMedalPlate, kMedalPlateAt);
  // The text shrinks by 2 for each digit to stay on the plate: 24 for a two-digit count, 22 for
  // three digits.
  SpriteAddSvLabeTTF(plate, std::to_string(medals), kMedalCountAt,
                     kMedalCount.Sized(28 - 2 * SZ_GetNumberOfDigit(medals)));
}

}  // namespace

std::vector<LegionBadge> PendingLegionBadges(const MsgAlert& alert, bool conquest_enabled) {
  const bool raid = alert.has_raid || alert.has_raid_reward;
  // The setup phase counts only while the conquest content is switched on.
  const bool conquest = alert.is_ctf_setup_phase && conquest_enabled;
  const bool boss = alert.has_world_boss || alert.has_world_boss_reward;
  // The one case in which the boss goes before the raid. With a conquest as well, the order is
  // conquest, raid, boss.
  if (raid && boss && !conquest) return {LegionBadge::WorldBoss, LegionBadge::Raid};

  std::vector<LegionBadge> badges;
  if (conquest) badges.push_back(LegionBadge::Conquest);
  if (raid) badges.push_back(LegionBadge::Raid);
  if (boss) badges.push_back(LegionBadge::WorldBoss);
  return badges;
}

MenuBottomBar::MenuBottomBar(engine::Node* layer, MenuBarKind kind) : layer_(layer), kind_(kind) {
  if (kind == MenuBarKind::NewWorld) {
    CreateBottombBar_NewWorld();
  } else {
    CreateBottombBar();
  }
}

MenuBarIcon& MenuBottomBar::_CreateIcon(MenuIconId id, Point at) {
  // try_emplace keeps an entry that exists, so without this a rebuild would hand back the old
  // icon. Pointers to the old icon are dead from here on.
  icons_.erase(id);
  return icons_.try_emplace(id, layer_, id, at, kind_).first->second;
}

MenuBarIcon* MenuBottomBar::Find(MenuIconId id) {
  const auto found = icons_.find(id);
  return found == icons_.end() ? nullptr : &found->second;
}

void MenuBottomBar::CreateBottombBar() {
  using enum MenuIconId;
  const int bottom = ScreenHeight();
  LayerAddSprite(layer_, GetAniFile(AniFile::MenuCommon), kPlate, {0, bottom}, {.z = -1});
  _CreateIcon(Map, {70, bottom - kLargeIconRise});
  // The id sets the place: Heroes at 195, Legion at 305, Mail at 415, Storage at 525. A change to
  // these ids would move the icons.
  for (const MenuIconId id : {Heroes, Legion, Mail, Storage})
    _CreateIcon(id, {85 + 110 * static_cast<int>(id), bottom - kSmallIconRise});

  const bool at_home = kind_ == MenuBarKind::City || kind_ == MenuBarKind::WorldMap;
  // Back is made at home too, only hidden, so that SetBackMode can bring it up later.
  _CreateIcon(Back, CornerSpot()).SetVisible(!at_home);
  if (at_home) _CreateIcon(BattleField, CornerSpot());
  // Needs both corner icons in place, as it looks them up.
  _CreateBadges();
}

// This bar has neither corner icon, so SetBackMode and the rebuilding of the corner find nothing
// to do here.
void MenuBottomBar::CreateBottombBar_NewWorld() {
  const int row = ScreenHeight() - kSmallIconRise;
  _CreateIcon(MenuIconId::Heroes, {kScreenCenterX - 260, row});
  _CreateIcon(MenuIconId::Storage, {kScreenCenterX - 140, row});
  _CreateIcon(MenuIconId::Map, {kScreenCenterX, ScreenHeight() - kLargeIconRise});
  _CreateIcon(MenuIconId::Mail, {kScreenCenterX + 140, row});
  _CreateIcon(MenuIconId::Legion, {kScreenCenterX + 260, row});
}

void MenuBottomBar::CreateRaidAndBackBtn() {
  _RebuildCornerIcon(MenuIconId::Back);
  _RebuildCornerIcon(MenuIconId::BattleField);
  // Both icons are fresh at this point, so badges are not added on top of earlier ones.
  _CreateBadges();
}

void MenuBottomBar::_RebuildCornerIcon(MenuIconId id) {
  const MenuBarIcon* old = Find(id);
  if (!old) return;
  // Read before the icon is made anew, which destroys the one that old points to.
  const bool visible = old->GetVisible();
  _CreateIcon(id, CornerSpot()).SetVisible(visible);
}

void MenuBottomBar::_CreateBadges() {
  if (kind_ == MenuBarKind::Conquest || IsMenuIconLocked(MenuIconId::BattleField)) return;
  const std::vector<LegionBadge> badges =
      PendingLegionBadges(Game().lord().alert, Game().setting().event_switch.enable_ctf_content);
  if (const MenuBarIcon* battlefield = Find(MenuIconId::BattleField)) {
    AddBadges(*battlefield, badges);
    // The medal count takes the badges' place when nothing is waiting.
    if (badges.empty()) _CreateMedalAlert(*battlefield);
  }
  const MenuBarIcon* back = Find(MenuIconId::Back);
  // In the city the back icon goes without badges; the battlefield icon carries them there.
  if (back && kind_ != MenuBarKind::City) AddBadges(*back, badges);
}

void MenuBottomBar::SetBackMode(bool on) {
  if (MenuBarIcon* battlefield = Find(MenuIconId::BattleField)) battlefield->SetVisible(!on);
  if (MenuBarIcon* back = Find(MenuIconId::Back)) back->SetVisible(on);
}
