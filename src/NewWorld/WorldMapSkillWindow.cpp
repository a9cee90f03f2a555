/*
 * Shows one skill of the world map, with its present and next effect, above the treasury's level,
 * gold and food. Everything is built in the constructor from the two records, and the texts are
 * not renewed afterwards. ProcLogic then has only the transition and the closing of the window to
 * attend to, and its result tells the caller when the window has closed.
 */
#include "NewWorld/WorldMapSkillWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"

namespace {

constexpr Frame kWindowFrame{114, 8};  // Of the common window file.
constexpr ButtonFrames kOkButton{97, 2, 3};
constexpr Frame kGoldIcon{0, 1};  // Of the menu file.
constexpr Frame kFoodIcon{0, 0};

constexpr float kIconScale = 1.2f;
constexpr Color kUnlearnt{80, 80, 80};
constexpr Color kGoldOrange{255, 186, 0};

// Measured from the frame's top-left corner.
constexpr int kOkFromBottom = 80;
constexpr Point kIcon{106, 210};
constexpr Point kMaxOnIcon{45, 60};  // Its middle, from the icon's top-left corner.
constexpr Point kCurrentCaption{200, 132};
constexpr Point kCurrent{350, 132};
constexpr Point kNextCaption{200, 220};
constexpr Point kNext{350, 218};
constexpr Point kNeedCaption{40, 314};
constexpr int kNeedY = 392;
constexpr Point kNowCaption{40, 454};
constexpr int kRowLabelX = 285;  // The right end of a row's label.
constexpr int kRowValueX = 620;  // The right end of its value.
constexpr int kLevelY = 513;
constexpr int kGoldY = 552;
constexpr int kFoodY = 591;
constexpr int kIconX = 70;
constexpr int kIconDrop = -4;  // From a row's top: the icon's middle is level with its text.
// The rows stand 39 apart: their icons are kept smaller than that, each on its own row.
constexpr float kTreasuryIconScale = 0.7f;

// Captions start at x 200 and are held to 140, so they end at 340, short of the effects at 350.
// Both boxes are 82 high: the upper pair, from y 132, ends at 214, before the lower one begins at
// 218.
constexpr TextStyle kCaption{.size = 25, .color = kGoldOrange, .fit = {140, 82}};
constexpr TextStyle kEffect{.size = 25, .fit = {310, 82}};
constexpr TextStyle kBlockCaption{.size = 25, .color = kGoldOrange, .fit = {400, 32}};
constexpr TextStyle kNeed{.size = 25, .align = Align::Center, .fit = {400, 82}};
constexpr TextStyle kMax{
    .size = 25, .color = palette::kYellow, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kRowLabel{.size = 20, .align = Align::Right, .fit = {120, 24}};
constexpr TextStyle kRowValue{.size = 20, .align = Align::Right};
// Differs from the needed amount in colour alone, so that the two read as one line.
constexpr TextStyle kHeld = kRowValue.Colored(palette::kBody);
constexpr CaptionStyle kOkCaption{.size = 32};

}  // namespace

// Init comes first, as the button and the texts are placed by the frame it sets up; OpenWindow
// comes last, when the content is complete.
WorldMapSkillWindow::WorldMapSkillWindow(engine::Node* parent,
                                         const MsgWorldmapScoreResponse& score,
                                         const MsgWorldMapSkill& skill, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(skill.name);
  ok_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kOkFromBottom},
                   XeLocalizedString("OK"), kOkButton, kOkCaption);
  _CreateSkill(skill);
  _CreateFinancial(score);
  OpenWindow();
}

WorldMapSkillWindow::~WorldMapSkillWindow() = default;

// A policy not yet in force is greyed; one at its highest level says so on its icon.
void WorldMapSkillWindow::_CreateSkill(const MsgWorldMapSkill& skill) {
  // Without an icon the greying and the mark for the highest level are left out with it, but the
  // texts below still appear.
  if (engine::RefPtr<engine::Sprite> icon = CreateSkillIcon(skill.id, InFrame(kIcon), kIconScale)) {
    if (skill.level == 0) SpriteChangeColor(icon.get(), kUnlearnt);
    content()->AddChild(icon, 2);
    if (skill.level == skill.level_max) {
      // The mark is added to the icon, not to the window, so its place is measured on the icon.
      SpriteAddSvLabeTTF(icon.get(), XeLocalizedString("MAX"), kMaxOnIcon, kMax);
    }
  }
  _CreateText(XeLocalizedString("CURRENT_EFFECT"), kCurrentCaption, kCaption);
  _CreateText(skill.desc, kCurrent, kEffect);
  _CreateText(XeLocalizedString("NEXT_EFFECT"), kNextCaption, kCaption);
  _CreateText(skill.desc_next, kNext, kEffect);
  _CreateText(XeLocalizedString("NEED_FINANCIAL_LV"), kNeedCaption, kBlockCaption);
  // The text is centred on x, so it is given the middle of the frame rather than a left edge.
  _CreateText(StringFormat(XeLocalizedString("N_NEED_LV"), skill.next_need_level),
              {frame().width / 2, kNeedY}, kNeed);
}

// The level has one value, while gold and food each set what is held against what the next level
// needs.
void WorldMapSkillWindow::_CreateFinancial(const MsgWorldmapScoreResponse& score) {
  _CreateText(XeLocalizedString("NOW_FINANCIAL"), kNowCaption, kBlockCaption);
  _CreateText(XeLocalizedString("FINANCIAL_LV"), {kRowLabelX, kLevelY}, kRowLabel);
  labels().AddLabel(StringFormat("%d", score.benefit_level), InFrame({kRowValueX, kLevelY}),
                    kRowValue);
  _CreateTreasury(kGoldIcon, "GOLD", score.currnet_gold, score.next_need_gold, kGoldY);
  _CreateTreasury(kFoodIcon, "FOOD", score.current_food, score.next_need_food, kFoodY);
}

// Draws one row as "held / needed", flush with the right end at kRowValueX. The held amount keeps
// its colour even when it is below the needed one.
void WorldMapSkillWindow::_CreateTreasury(Frame icon, std::string_view key, int held, int needed,
                                          int y) {
  sprites().AddSprite(content(), menu_file(), icon, InFrame({kIconX, y + kIconDrop}),
                      {.z = 2, .scale = kTreasuryIconScale});
  _CreateText(XeLocalizedString(key), {kRowLabelX, y}, kRowLabel);
  // The needed amount is drawn first, because its width decides where the held one ends: at a
  // width of 90 that is 620 - 90 - 6 = 524. This keeps the two apart however long the numbers are.
  const int width =
      labels().AddLabel("/ " + SZ_NumberChangeCommain(needed), InFrame({kRowValueX, y}), kRowValue);
  labels().AddLabel(SZ_NumberChangeCommain(held), InFrame({kRowValueX - width - 6, y}), kHeld);
}

// Returns non-zero only once the window has closed. While a transition is under way no button is
// polled, so a touch cannot close the window a second time.
int WorldMapSkillWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // The exit is asked first, and a frame in which it was touched does not look at the OK button.
  // CloseWindow only begins the closing here: this call still returns 0, and a later one reports
  // the end.
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
