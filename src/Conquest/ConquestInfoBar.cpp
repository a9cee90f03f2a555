/*
 * Draws the head of the conquest map on a layer of its own and runs the countdown of the current
 * phase. The constructor lays out the fixed parts, then calls Update, which makes the labels on
 * its first run and rewrites them on later ones. Update also remakes the gauge, and replaces the
 * phase bar when the record names another phase. The countdown is touched when a restart is asked
 * for, and Proc, polled by the owner, reports its end. The record comes in with each call and is
 * not kept, apart from the phase the bar was drawn for.
 */
#include "Conquest/ConquestInfoBar.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeDigits.h"
#include "Conquest/ConquestRules.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kBackground{32, 0};
constexpr Frame kTroops{33, 3};  // Of the menu's file.
constexpr Point kAllyTroops{46, 82};
constexpr Point kEnemyTroops{574, 82};
constexpr int kBackgroundTop = 140;

constexpr LegionBanner kOwnBanner{
    .emblem = {300, 175}, .name = {160, 160}, .name_size = 26, .scale = 0.6f};
constexpr LegionBanner kOtherBanner{
    .emblem = {420, 175}, .name = {560, 160}, .name_size = 26, .scale = 0.6f};

constexpr int kPhaseBarRow = 33;
constexpr int kPhaseBarTop = 100;
constexpr int kPhaseBarInset = 15;
constexpr int kPhaseNameY = 7;
// Measured within the bar's sprite, as the names are its children.
constexpr int kPhaseNameX[] = {100, 285, 480};
constexpr const char* kPhaseNames[] = {"CTF_PHASE_1", "CTF_PHASE_2", "CTF_PHASE_3"};
constexpr TextStyle kPhaseName{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {145, 30}};

constexpr int kGaugeRow = 31;
constexpr int kGaugeEmpty = 5;
constexpr int kGaugeTrack = 6;
constexpr int kGaugeFill = 7;
constexpr Point kGaugeAt{120, 206};
constexpr int kGaugeZ = 1;  // Under the counts, though it is made anew after them.
constexpr Point kAllyUnitsAt{140, 208};
constexpr Point kEnemyUnitsAt{584, 208};
constexpr TextStyle kUnits{.size = 18, .fit = {110, 30}};

constexpr Point kPhaseWordAt{305, 258};
constexpr TextStyle kPhaseWord{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {110, 30}};
constexpr Point kCountdownAt{350, 270};
constexpr Point kNoCountdownAt{425, 258};
constexpr TextStyle kNoCountdown{.size = 21, .align = Align::Center, .fit = {130, 36}};

AniFileData* LegionFile() { return GetAniFile(AniFile::LegionCommon); }

}  // namespace

ConquestInfoBar::ConquestInfoBar(engine::Node* parent, const MsgCtf& ctf, int z)
    : layer_(engine::MakeRef<engine::Layer>()) {
  parent->AddChild(layer_.get(), z);
  CreateInfoBar(ctf);
  Update(ctf, true);
}

void ConquestInfoBar::CreateInfoBar(const MsgCtf& ctf) {
  AniFileData* file = LegionFile();
  // Centres the background: a frame 600 wide on a screen of 640 would begin at 20, and the phase
  // bar, which repeats this sum with its inset of 15, at 35.
  const int left = (kScreenWidth - GetFrameWidth(file, kBackground)) / 2;
  background_ = LayerAddSprite(layer_.get(), file, kBackground, {left, kBackgroundTop});
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  // The swords begin at their points, right of where the other side's count ends; their frame
  // may stand about its middle.
  const Point begins{-GetFrameLeft(menu, kTroops), 0};
  SpriteAddSprite(background_, menu, kTroops, kAllyTroops + begins);
  SpriteAddSprite(background_, menu, kTroops, kEnemyTroops + begins);
  // The first legion of the record is drawn as the player's own and the second as the other. A
  // record with fewer legions leaves the missing banner out.
  if (!ctf.legions.empty()) CreateConquestLegionEmblem(layer_.get(), ctf.legions[0], kOwnBanner);
  if (ctf.legions.size() > 1)
    CreateConquestLegionEmblem(layer_.get(), ctf.legions[1], kOtherBanner);
  // This also notes the phase in phase_bar_for_, so the Update that follows in the constructor
  // does not build the same bar again.
  CreatePhaseBar(ctf);
}

void ConquestInfoBar::CreatePhaseBar(const MsgCtf& ctf) {
  AniFileData* file = LegionFile();
  const int left = (kScreenWidth - GetFrameWidth(file, kBackground)) / 2 + kPhaseBarInset;
  const PhaseLook look = PhaseLookOf(PhaseOf(ctf));
  phase_bar_ =
      LayerAddSprite(layer_.get(), file, {kPhaseBarRow, look.bar_frame}, {left, kPhaseBarTop});
  // bar_frame picks the picture and, as an index, the name to light: with 1, the second name is
  // white and the other two keep the body colour.
  for (int i = 0; i < std::ssize(kPhaseNames); ++i) {
    const Color color = i == look.bar_frame ? palette::kWhite : palette::kBody;
    SpriteAddSvLabeTTF(phase_bar_.get(), XeLocalizedString(kPhaseNames[i], text_table::kConquest),
                       {kPhaseNameX[i], kPhaseNameY}, kPhaseName.Colored(color));
  }
  phase_bar_for_ = ctf.battle_phase;
}

void ConquestInfoBar::Update(const MsgCtf& ctf, bool restart) {
  // The gauge's frames are fixed when it is made, and the one behind the fill depends on whether
  // either side has units, so the gauge is made anew instead of being changed.
  const int percent = UnitGaugePercent(ctf.ally_unit_count, ctf.enemy_unit_count);
  const bool none = ctf.ally_unit_count == 0 && ctf.enemy_unit_count == 0;
  gauge_ = std::make_unique<PercentBar>(
      layer_.get(), LegionFile(),
      GaugeFrames{kGaugeRow, none ? kGaugeEmpty : kGaugeTrack, kGaugeFill}, kGaugeAt,
      GaugeOptions{.z = kGaugeZ});
  gauge_->SetData(percent);

  const std::string allies = SZ_NumberChangeCommain(ctf.ally_unit_count);
  const std::string enemies = SZ_NumberChangeCommain(ctf.enemy_unit_count);
  const PhaseLook look = PhaseLookOf(PhaseOf(ctf));
  const std::string word = XeLocalizedString(look.word, text_table::kConquest);
  // The three labels are made together, so the first one being null stands for all three.
  if (!ally_units_) {
    ally_units_ = CreateSvLabelEx(layer_.get(), allies, kAllyUnitsAt, kUnits);
    enemy_units_ =
        CreateSvLabelEx(layer_.get(), enemies, kEnemyUnitsAt, kUnits.Aligned(Align::Right));
    phase_word_ = CreateSvLabelEx(layer_.get(), word, kPhaseWordAt, kPhaseWord);
  } else {
    // Each new text is fitted to the box anew, as the first one was: a longer word would wrap
    // past the box's height.
    const auto refit = [](SvLabelTTF& label, const std::string& text, const TextStyle& style) {
      label.SetText(text);
      label.FitRect(style.fit, style.size);
    };
    refit(*ally_units_, allies, kUnits);
    refit(*enemy_units_, enemies, kUnits);
    refit(*phase_word_, word, kPhaseWord);
  }

  // phase_ends_in is the time that was left when the record came. Restarting from an old record
  // would give back the time that has run since, so a caller that merely changed counts passes
  // false.
  if (restart) _RestartCountdown(ctf);
  if (ctf.battle_phase != phase_bar_for_) CreatePhaseBar(ctf);
}

// Without an end there is no countdown, and the phase stands by.
void ConquestInfoBar::_RestartCountdown(const MsgCtf& ctf) {
  // The timer and the stand-by label exclude each other: each branch drops the one before it shows
  // the other.
  if (ctf.phase_ends_in <= 0) {
    countdown_.reset();
    // One label, in the colour of the phase it now stands for.
    const Color color = PhaseLookOf(PhaseOf(ctf)).color;
    if (!no_countdown_) {
      no_countdown_ = CreateSvLabelEx(layer_.get(), XeLocalizedString("STAND_BY"), kNoCountdownAt,
                                      kNoCountdown.Colored(color));
    } else {
      no_countdown_->SetColor(color);
    }
    return;
  }
  no_countdown_.reset();
  // A timer that is still there is set to the new time, so a refresh within timed phases needs no
  // second one.
  if (countdown_) {
    countdown_->SetTime(ctf.phase_ends_in);
  } else {
    countdown_ = std::make_unique<Timer>(layer_.get(), StandardTimeDigits(), ctf.phase_ends_in,
                                         kCountdownAt);
  }
}

bool ConquestInfoBar::Proc() {
  // While the phase stands by there is no timer, and so no end to report.
  if (!countdown_ || !countdown_->Proc()) return false;
  // Stopped at once, so that the owner acts on the end of the phase a single time.
  countdown_->Stop();
  return true;
}
