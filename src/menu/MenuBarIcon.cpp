/*
 * Draws one menu icon with its lock cover, backdrop and mail badge, and answers touches on it. The
 * lock is not the icon's own state: it is read from the lord's shared button list each time it is
 * needed, with the icon's id as the index. A locked icon still has its button, hidden beneath the
 * cover until UnLock shows it. Touch polling also keeps the mail badge up to date.
 */
#include "menu/MenuBarIcon.h"

#include "Common/Models/GameController.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/TriggerObjects.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr ButtonFrames kToCity{0, 2, 3};
constexpr int kMapIconZ = 10;
constexpr ColorWord kLockedTint = 0x775555FF;
// AniFile::WindowCommon.
constexpr ButtonFrames kWorldBoss{87, 3, 4};
constexpr Frame kBackdrop{111, 0};
// AniFile::MenuCommon.
constexpr Frame kBadge{26, 0};
constexpr Frame kBadgeZero{27, 0};
constexpr Point kBadgeOffset{30, -30};

// An id beyond the end of the list gives null, which IsMenuIconLocked takes as unlocked.
MsgButton* FindLock(MenuIconId id) {
  std::vector<MsgButton>& locks = Game().lord().buttons;
  const auto index = static_cast<size_t>(id);
  return index < locks.size() ? &locks[index] : nullptr;
}

int CountNewMail() {
  if (IsMenuIconLocked(MenuIconId::Mail)) return 0;
  const MsgAlert& alert = Game().lord().alert;
  // Each flag adds one, so a new deposit and a new report make 2, however many of each are
  // waiting.
  return alert.has_new_deposit + alert.has_new_report + alert.has_new_exchange +
         alert.has_new_notice;
}

TriggerOBJId::Enum TutorialId(MenuIconId id, MenuBarKind kind) {
  switch (id) {
    case MenuIconId::Map:
      if (kind == MenuBarKind::City) return TriggerOBJId::MAINMENU_PIONEER_BTN;
      return kind == MenuBarKind::WorldMap ? TriggerOBJId::CITY_BTN : TriggerOBJId::NONE;
    case MenuIconId::Heroes: return TriggerOBJId::MAINMENU_HERO_BTN;
    case MenuIconId::Legion: return TriggerOBJId::MAINMENU_MENU_LEGION_BTN;
    case MenuIconId::Mail: return TriggerOBJId::MAINMENU_MAIL_BTN;
    case MenuIconId::BattleField: return TriggerOBJId::MAINMENU_LEGION_BTN;
    default: return TriggerOBJId::NONE;
  }
}

}  // namespace

bool IsMenuIconLocked(MenuIconId id) {
  // These two can be pressed whatever the list holds for them; UnLock still clears the flag stored
  // for Legion.
  if (id == MenuIconId::Legion || id == MenuIconId::Back) return false;
  const MsgButton* lock = FindLock(id);
  return lock && lock->is_locked;
}

MenuBarIcon::MenuBarIcon(engine::Node* layer, MenuIconId id, Point at, MenuBarKind kind)
    : layer_(layer), id_(id), at_(at) {
  _CreateButton(kind);
  CheckAlert();

  const bool in_new_world = kind == MenuBarKind::NewWorld;
  // In the new world the map icon gets neither backdrop nor lock cover.
  if (in_new_world && id == MenuIconId::Map) return;
  if (in_new_world)
    backdrop_ = LayerAddSprite(layer, GetAniFile(AniFile::WindowCommon), kBackdrop, at);
  if (!IsMenuIconLocked(id)) return;
  button_->SetVisible(false);
  lock_ = LayerAddSprite(layer, GetAniFile(AniFile::MenuLanguage), {row(), 0}, at,
                         {.z = z(), .color = kLockedTint});
}

void MenuBarIcon::_CreateButton(MenuBarKind kind) {
  const MsgAlert& alert = Game().lord().alert;
  AniFile file = AniFile::MenuLanguage;
  ButtonFrames frames{row(), 0, 1};
  if (id_ == MenuIconId::Map && kind != MenuBarKind::City) frames = kToCity;
  // File and frames change together, since frame numbers mean something only within their own
  // file. The choice is made once, when the icon is built.
  if (id_ == MenuIconId::BattleField && !IsMenuIconLocked(id_) &&
      (alert.has_world_boss || alert.has_world_boss_reward)) {
    file = AniFile::WindowCommon;
    frames = kWorldBoss;
  }

  const bool back = id_ == MenuIconId::Back;
  const ButtonOptions options{.z = id_ == MenuIconId::Map ? kMapIconZ : z(),
                              .sound = back ? EFFECT_SOUND_TYPE::Cancel : EFFECT_SOUND_TYPE::Click};
  button_ = std::make_unique<CommonBtnText>(layer_, GetAniFile(file), frames, at_, options);
  // The bar reports the back icon's clicks itself, since the back key is not to count as one.
  if (back) return RegisterTriggerObject(button_->GetSprite(), TriggerOBJId::BACK_BTN);
  button_->SetTutorialId(TutorialId(id_, kind));
}

bool MenuBarIcon::ProcTouch(bool* held) {
  if (!visible_) return false;
  CheckAlert();
  // For a hidden or locked icon the button is not asked, so `held` is left as the caller set it.
  return !IsMenuIconLocked(id_) && button_->TouchCheck(true, held);
}

void MenuBarIcon::CheckAlert() {
  if (id_ != MenuIconId::Mail) return;
  const int count = CountNewMail();
  // The new count is stored and compared with the old in one step, so frequent polling redraws the
  // badge only on a change.
  if (std::exchange(badge_count_, count) != count) _DrawBadgeCount();
}

// There are only four kinds of mail, so the count is a single digit.
void MenuBarIcon::_DrawBadgeCount() {
  // The old badge goes first, so a count of zero leaves none.
  badge_.reset();
  if (badge_count_ == 0) return;
  const AniFileData* file = GetAniFile(AniFile::MenuCommon);
  badge_ = PulseBadge(LayerAddSprite(layer_, file, kBadge, at_ + kBadgeOffset, {.z = z()}));
  SpriteAddSprite(badge_.get(), file, kBadgeZero + badge_count_, {});
}

void MenuBarIcon::UnLock() {
  // Cleared before CheckAlert below, which counts no mail while the mail icon is locked.
  if (MsgButton* lock = FindLock(id_)) lock->is_locked = false;
  lock_.reset();
  // An icon unlocked while hidden stays hidden until SetVisible shows it.
  button_->SetVisible(visible_);
  CheckAlert();
}

void MenuBarIcon::SetVisible(bool visible) {
  visible_ = visible;
  button_->SetVisible(visible);
  // The cover is gone once the icon has been unlocked.
  if (lock_) lock_->SetVisible(visible);
}
