/*
 * Draws a scrolling tree of one kind of unit, with tabs for the kind above it and the selected
 * unit's values below. _ShowKind rebuilds the tabs, icons and touch areas for a kind and then
 * selects a place; _Select replaces the values and moves the cursor. Both work with positions,
 * which are indexes into UnitTree(), and _UnitAt combines a position with kind_ to find the unit.
 * ProcLogic turns touches into calls of these two. The tree's background and cursor are made once
 * and outlast a change of kind.
 */
#include "Hero/UnitInfoView.h"

#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Fx/ShineEffects.h"
#include "Hero/UnitKinds.h"
#include "Hero/UnitPictures.h"
#include "animation/AniFileResourceManager.h"

using engine::Sprite;

namespace {

constexpr char kFile[] = "Common/Popup_Unit";
constexpr Frame kWindow{0, 0};
constexpr Frame kCursor{0, 1};
constexpr Frame kFiveTierTree{0, 3};
constexpr Frame kSixTierTree{0, 4};
constexpr Frame kKindPlate{window_frames::kCurrentTab.row, window_frames::kCurrentTab.normal};

// From the frame's top.
constexpr Rect kTreeView{30, 180, 660, 540};
constexpr int kTabY = 146;
constexpr Point kValuesCorner{30, 734};

constexpr int kTabPitch = 170;
constexpr int kTierWidth = 130;
constexpr Size kUnitTouch{93, 93};
constexpr float kTreeIconScale = 0.5f;
constexpr Color kOutOfLine{85, 85, 85};

constexpr TextStyle kKindName{
    .size = 27, .align = Align::Center, .valign = VAlign::Center, .fit = {136, 48}};
constexpr TextStyle kTreeName{
    .size = 18, .color = palette::kBody, .align = Align::Center, .fit = {120, 30}};
constexpr TextStyle kName{.size = 29, .color = palette::kGold, .fit = {460, 44}};
constexpr TextStyle kCaption{.size = 23, .color = palette::kTan, .fit = {150, 34}};
constexpr TextStyle kValue{.size = 23, .fit = {300, 34}};
constexpr TextStyle kOption{.size = 21, .color = kUnitOptionColor, .fit = {460, 32}};

// The second argument is the width of the range, not its upper end: 100 with 20 gives "100 ~ 120".
std::string RangeText(int value, int random_max) {
  if (random_max <= 0) return std::to_string(value);
  return StringFormat("%d ~ %d", value, int64_t{value} + random_max);
}

}  // namespace

UnitInfoView::UnitInfoView(Mode mode, const HeroModel* hero, engine::Node* parent, int z)
    : mode_(mode),
      hero_unit_id_(hero ? hero->unit_id : ""),
      file_(AniFileResourceManager::Get()->GetAnifileData(kFile)) {
  Init(parent, kWindow, z, {.file = file_.get()});
  SetExitTutorialId(TriggerOBJId::HERODETAILVIEW_ARMY_WIN_CLOSE_BTN);
  CreateTitle(XeLocalizedString("DRAFT_INFO"));
  _CreateTreeView();
  const MsgUnit* own = GetUnitData(hero_unit_id_);
  // Without a hero, or with a unit id that is not known, the window starts at kind 0.
  _ShowKind(own ? UnitKindIndex(own->type_unit) : 0);
  OpenWindow();
}

UnitInfoView::~UnitInfoView() = default;

void UnitInfoView::_CreateTreeView() {
  const int tiers = GetUnitMaxTier();
  tree_ = std::make_unique<ScrollViewEx>(content(), 1,
                                         ScrollBars{.vertical = false, .horizontal = true});
  tree_->SetScrollSpeeds(kListScrollSpeeds);
  // Half a tier is added as a margin: six tiers make 6 * 130 + 65 = 845, so the last column,
  // centred at 715, fits with its touch areas.
  tree_->SetSize(tiers * kTierWidth + kTierWidth / 2, kScreenWidth - kTreeView.width,
                 kTreeView.height, ScreenHeight() - kTreeView.height);
  tree_->ScrollViewInitSizeW(kTreeView.Moved({0, frame_top()}));

  const auto root = engine::MakeRef<Sprite>();
  tree_->AddSprite(root, {}, 0, 0);
  // A plain pointer: root ends with this function, so the sprite is kept alive by the tree and
  // must not be used after it.
  background_ = root.get();
  SpriteAddSprite(background_, file_.get(), tiers < kTopUnitTier ? kFiveTierTree : kSixTierTree,
                  {});
  cursor_ = SpriteAddSprite(background_, file_.get(), kCursor, {}, {.z = 2, .scale = 0.9f});
}

void UnitInfoView::_ShowKind(int kind) {
  // Set before anything else, because both _CreateKindTabs and _UnitAt read it.
  kind_ = kind;
  _CreateKindTabs();
  // The touch areas hang on the scroll view, not under units_, so they have to be cleared
  // separately from the icons.
  unit_buttons_.Clear();
  units_ = background_->AddChild(engine::MakeRef<Sprite>(), 1);
  // Stays 0 when the hero's unit is not of this kind, so the first place gets selected.
  int own_position = 0;
  for (int position = 0; position < std::ssize(UnitTree()); ++position) {
    const MsgUnit* unit = _UnitAt(position);
    if (!unit) continue;
    _CreateUnit(position, *unit);
    if (unit->unit_id == hero_unit_id_) own_position = position;
  }
  _Select(own_position);
}

void UnitInfoView::_CreateKindTabs() {
  kind_buttons_.Clear();
  for (int kind = 0; kind < std::ssize(kUnitKinds); ++kind) {
    // With all kinds the tabs stand at -170, 0 and +170 from the centre; otherwise the one plate
    // that is drawn stands in the middle.
    const int shift = mode_ == Mode::AllKinds ? (kind - 1) * kTabPitch : 0;
    const Point at = BelowFrameTop({kScreenCenterX + shift, kTabY});
    const std::string name = XeLocalizedString(kUnitKinds[kind]);
    // The current kind is a plate and not a button, so it cannot be clicked again.
    if (kind == kind_) {
      kind_label_ = LayerAddSprite(content(), window_file(), kKindPlate, at, {.z = 1});
      SpriteAddSvLabeTTF(kind_label_.get(), name, {}, kKindName);
    } else if (mode_ == Mode::AllKinds) {
      kind_buttons_.AddBtn(
          MakeButton(content(), at, name, window_frames::kOtherTab, {.size = kKindName.size}),
          kind);
    }
  }
}

void UnitInfoView::_CreateUnit(int position, const MsgUnit& unit) {
  const Point center = UnitTree()[position].center;
  Sprite* icon = AddUnitIcon(units_.get(), &unit, center, kTreeIconScale);
  if (unit.unit_id == hero_unit_id_) {
    // The shine is put on a second copy of the icon, laid over the plain one.
    EffectShineRepeatCreate(AddUnitIcon(units_.get(), &unit, center, kTreeIconScale));
  } else if (!hero_unit_id_.empty() && !CheckSameGradeLine(&unit, GetUnitData(hero_unit_id_))) {
    SpriteChangeColor(icon, kOutOfLine);
  }
  SpriteAddSvLabeTTF(units_.get(), unit.name, center + Point(0, 40), kTreeName);

  // The button has no file and no frames of its own; it only adds a touch area over the icon drawn
  // above.
  auto button = std::make_unique<CommonBtnText>(tree_->GetScrollview(), nullptr, ButtonFrames{},
                                                tree_->ContentPoint(center),
                                                ButtonOptions{.coords = Coords::Engine});
  // The key is the position in the tree, not the number of the button, since places without a unit
  // are skipped.
  unit_buttons_.AddBtn(std::move(button), position).SetTouchSize(kUnitTouch);
}

void UnitInfoView::_Select(int position) {
  selected_ = position;
  values_.reset();
  const MsgUnit* unit = _UnitAt(position);
  // A place without a unit shows no values, and the cursor is hidden below.
  if (unit) _ShowValues(*unit);
  if (!cursor_) return;
  cursor_->SetVisible(unit != nullptr);
  cursor_->SetPosition(ToEngine(*background_, UnitTree()[position].center));
}

void UnitInfoView::_ShowValues(const MsgUnit& unit) {
  const auto page = engine::MakeRef<Sprite>();
  LayerAddSprite(content(), page, BelowFrameTop(kValuesCorner), 1);
  values_ = page;
  AddUnitIcon(page.get(), &unit, {86, 96}, 0.85f);
  SpriteAddSvLabeTTF(page.get(), unit.name, {180, 8}, kName);

  const std::pair<std::string_view, std::string> rows[] = {
      {"NEED_SUPPLY", std::to_string(unit.supply_cost)},
      {"ATK", RangeText(unit.atk, unit.atk_random_max)},
      {"HP", RangeText(unit.hp, unit.hp_random_max)},
  };
  int y = 54;
  for (const auto& [key, value] : rows) {
    SpriteAddSvLabeTTF(page.get(), XeLocalizedString(key), {180, y}, kCaption);
    SpriteAddSvLabeTTF(page.get(), value, {340, y}, kValue);
    y += 33;
  }
  // After three rows y is 54 + 3 * 33 = 153, so the option follows as a fourth line.
  SpriteAddSvLabeTTF(page.get(), unit.option_desc, {180, y}, kOption);
}

const MsgUnit* UnitInfoView::_UnitAt(int position) const {
  return GetUnitData(UnitTree()[position].unit_ids[kind_]);
}

int UnitInfoView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (const std::optional<int> kind = kind_buttons_.Clicked()) {
    // The kind is held by value, so _ShowKind may clear the very tabs it came from.
    _ShowKind(*kind);
  } else if (int position = 0; unit_buttons_.TouchBtnScrollW(tree_->Band()) &&
                               unit_buttons_.ProcBtn(position) && position != selected_) {
    _Select(position);
  }
  return 0;
}
