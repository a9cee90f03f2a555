/*
 * Lays out up to a set number of tactic icons around the screen's middle and answers which one was
 * pressed. Drawing and touch both take their places from Middle, which depends on the number of
 * icons, so Build has to run before Select or Pressed can find anything. The marker is created
 * once, by the first valid selection, and only moved after that.
 */
#include "Battle/TacticRow.h"

#include <algorithm>
#include <string>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"

namespace {

// The icons stand this far apart, centred on the screen.
constexpr int kRowMiddle = kScreenCenterX + 65;
constexpr int kPitch = 130;
constexpr Size kTouchBox{106, 106};
constexpr Point kBoosterCount{90, 62};
constexpr TextStyle kCount{.size = 23, .align = Align::Right};

}  // namespace

TacticRow::TacticRow(engine::Node* layer, int middle_y, const AniFileData* file, Frame marker,
                     int z, int most)
    : layer_(layer), middle_y_(middle_y), file_(file), marker_frame_(marker), z_(z), most_(most) {}

Point TacticRow::Middle(int index) const {
  // The row shifts left by half a pitch for each icon. With 3 icons the middles lie at -130, 0 and
  // 130 from the screen's centre; with 2 they lie at -65 and 65.
  return {kRowMiddle - 65 * size() + kPitch * index, middle_y_};
}

void TacticRow::Build(const std::vector<MsgTactic>& tactics) {
  icons_.clear();
  const int count = std::min<int>(tactics.size(), most_);
  // Sized before the loop because Middle reads the size; adding icons one by one would place each
  // as if it were the last of a shorter row.
  icons_.resize(count);
  for (int index = 0; index < count; ++index) {
    const MsgTactic& tactic = tactics[index];
    auto icon = CreateIconPicture(SvPathGetter::Get()->GetTacticsIcon(tactic.type_tactic));
    // The sprite is placed by its top left corner, hence half an icon back from the middle.
    LayerAddSprite(layer_, icon, Middle(index) - Point(kIconSize / 2, kIconSize / 2), z_);
    const int boosters = Game().GetBoostAmount(tactic.type_tactic);
    SpriteAddText(icon.get(), std::to_string(boosters), kBoosterCount, kCount);
    if (boosters > 0) EffectShineRepeatCreate(icon.get());
    icons_[index] = icon;
  }
}

void TacticRow::Select(int index) {
  // An index outside the row, which includes any index while the row is empty, leaves the marker
  // as it is.
  if (index < 0 || index >= size()) return;
  if (!marker_) {
    marker_ = LayerAddSprite(layer_, file_, marker_frame_, {}, {.z = z_ + 1});
    if (marker_) EffectShineRepeatCreate(marker_.get());
  }
  if (marker_) {
    // Node coordinates grow upward, so half an icon right and half an icon down leads from the
    // icon's corner to its middle.
    marker_->SetPosition(icons_[index]->GetPosition() +
                         engine::Vec2(kIconSize / 2.0f, -kIconSize / 2.0f));
  }
}

std::optional<int> TacticRow::Pressed() const {
  if (!PolledTouch().TouchPress()) return std::nullopt;
  const Point touch = PolledTouch().TouchPos();
  for (int index = 0; index < size(); ++index) {
    // Boxes of 106 at a pitch of 130 leave gaps of 24, so a touch falls into one box at most and a
    // touch between icons gives nothing.
    if (Rect::Around(Middle(index), kTouchBox).Contains(touch)) return index;
  }
  return std::nullopt;
}
