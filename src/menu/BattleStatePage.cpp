// The battle state tab: action points and morale as they regenerate, and the peace shield.
#include <optional>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "animation/CommonAniFiles.h"
#include "menu/MenuFrames.h"
#include "menu/ProductPage.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kBackground{11, 13};
constexpr Frame kSlash{17, 11};
// The middle of each block's heading.
constexpr int kActionPointsY = 226;
constexpr int kMoraleY = 476;
constexpr int kShieldY = 726;
// The count ends at the slash, aligned right, and the maximum starts 16 points beyond it, so
// neither moves the other as its digits change.
constexpr int kSlashX = 582;

constexpr TextStyle kHeading{.size = 29, .color = palette::kOrange, .valign = VAlign::Center};
constexpr TextStyle kExplanation{.size = 23, .color = palette::kBody, .fit = {580, 150}};
constexpr NumberStyle kCount{.zero = {20, 0}, .spacing = 16, .align = NumberAlign::Right, .z = 1};

// Points that come back one interval at a time: the bar to the next of them, and their count.
class Regeneration {
 public:
  Regeneration(engine::Node* layer, int y, int interval)
      : interval_(interval),
        bar_(layer, GetAniFile(AniFile::WindowCommon), window_frames::kCountdownGauge,
             {300, y - 24}),
        count_(layer, GetAniFile(AniFile::MenuCommon), 0, {kSlashX, y}, kCount),
        maximum_(layer, GetAniFile(AniFile::MenuCommon), 0, {kSlashX + 16, y},
                 menu_frames::kSmallNumber) {
    LayerAddSprite(layer, GetAniFile(AniFile::MenuCommon), kSlash, {kSlashX, y}, {.z = 1});
    // Starts with no time left, as a placeholder that also fixes where the text stands. The first
    // Update puts in the real time if a point is coming.
    bar_.SetTime(StandardTimeDigits(), {interval, 0}, {300, y - 12});
  }

  // `seconds_left` is 0 while no point is coming. It decides, not the count, since the game's tick
  // may add a point just before or just after the bar has filled.
  void Update(int count, int maximum, int seconds_left) {
    // Proc stands first so that the bar advances on every call, whether or not a point is coming.
    // The bar is set again only when it has run out: with an interval of 300 and 120 seconds left,
    // it restarts with 180 seconds already behind it.
    if (bar_.Proc() && seconds_left > 0)
      bar_.SetTime(StandardTimeDigits(), {interval_, seconds_left});
    count_.SetNumber(count);
    maximum_.SetNumber(maximum);
  }

 private:
  int interval_;
  TimeBar bar_;
  AniNumber count_;
  AniNumber maximum_;
};

// "Every so many minutes, so many points".
std::string RateText(std::string_view key, int interval, std::string_view booster_kind) {
  // Null when no booster of the kind is running, which gives the plain rate of 1 point. A boost
  // rate of 100 makes it 100 / 100 + 1 = 2 points, and 200 makes it 3. An interval of 300 seconds
  // reads as 5 minutes; a remainder under a minute is dropped.
  const MsgBooster* booster = Game().GetNowBooster(booster_kind);
  return StringFormat(XeLocalizedString(key), interval / 60,
                      booster ? booster->boost_rate / 100 + 1 : 1);
}

std::string _CreateAp_Booster() {
  // Only the second line takes the minutes and points; the first is used as it stands.
  return XeLocalizedString("AP_INFO") + "\n" +
         RateText("AP_INFO_2", Game().setting().ap_refresh_time, g_api_constants.BOOSTER_AP_BOOST);
}

std::string _CreateMorale_Booster() {
  // Unlike the action points' text, both lines here are given the rate. The game's values are read
  // while the page is being built, so the text keeps the rate of that moment.
  const auto text = [](std::string_view key) {
    return RateText(key, Game().setting().morale_refresh, g_api_constants.BOOSTER_MORALE_BOOST);
  };
  return text("MORALE_INFO") + "\n" + text("MORALE_INFO_2");
}

class BattleStatePage : public ProductPage {
 public:
  BattleStatePage(engine::Node* parent, int top);

  void Update() override;

 private:
  void _AddBlock(std::string_view heading, std::string_view explanation, int y);

  Regeneration action_points_;
  Regeneration morale_;
  // Empty when the lord had no peace shield as the page was built; Update then skips it.
  std::optional<Timer> shield_;
};

BattleStatePage::BattleStatePage(engine::Node* parent, int top)
    : ProductPage(parent, top),
      action_points_(layer(), kActionPointsY, Game().setting().ap_refresh_time),
      morale_(layer(), kMoraleY, Game().setting().morale_refresh) {
  const bool shielded = Game().lord().is_peace_mode;
  AddBackground(kBackground);
  _AddBlock("AP", _CreateAp_Booster(), kActionPointsY);
  _AddBlock(XeLocalizedString("MORALE"), _CreateMorale_Booster(), kMoraleY);
  _AddBlock(XeLocalizedString(shielded ? "PEACE" : "PEACE_NO"), XeLocalizedString("PEACE_INFO"),
            kShieldY);
  // The same flag chose the heading above, so the timer and the heading agree.
  if (shielded)
    shield_.emplace(layer(), StandardTimeDigits(), Game().GetNextShieldTime(),
                    Point(500, kShieldY - 12));
  // Fills in the counts and the real times at once, instead of leaving the placeholders until the
  // owner's first call.
  Update();
}

void BattleStatePage::_AddBlock(std::string_view heading, std::string_view explanation, int y) {
  // The heading is centred on y and the explanation hangs 48 points below: for morale, at 476 and
  // 524.
  AddText(heading, {124, y}, kHeading);
  AddText(explanation, {70, y + 48}, kExplanation);
}

void BattleStatePage::Update() {
  const LordModel& lord = Game().lord();
  // When the timer runs out it is given the shield time that the game now reports, so a shield
  // renewed meanwhile goes on counting.
  if (shield_ && shield_->Proc()) shield_->SetTime(Game().GetNextShieldTime());
  action_points_.Update(lord.action_point, lord.action_point_max, Game().GetNextAPTime());
  morale_.Update(lord.morale, lord.morale_max, Game().GetNextMoraleTime());
}

}  // namespace

// The page's class is local to this file, so callers get it through this function and know it only
// as a ProductPage.
std::unique_ptr<ProductPage> CreateBattleInfoText(engine::Node* parent, int top) {
  return std::make_unique<BattleStatePage>(parent, top);
}
