// The sheet of a lord, as the palace's lord tab and the new world's lord window both show it: the
// head hero's card, the name, level, fame, legion, medals, rank and might, and the ways to a new
// head hero and a new name. A sheet adds its own rows, what its bottom button does and its states.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "City/CityWindow.h"
#include "City/LordNameWindow.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/RequestLife.h"
#include "messages/Records.h"

class HeroView;

// What the two sheets do differently.
struct LordSheetOptions {
  Size legion_caption_fit;
  int name_x = 364;  // On the screen.
  // Rows below the legion's, y from the frame's top.
  int raid_y = 0;
  int pvp_y = 0;
  int rank_y = 0;
  int might_y = 0;
  bool medals_to_spend_grouped = false;  // Written with thousands separators.
  bool card_face_without_hero = false;   // The lord's card, when the player lacks his head hero.
  AwaitOptions head_hero_request;
  int sub_window_z = 0;  // Of the hero picker and the rename window.
};

class LordSheet : public CityWindow {
 protected:
  LordSheet(const CityWindowPlace& place, const LordSheetOptions& options);
  ~LordSheet() override;

  // The lord shown: the player's own unless a sheet says otherwise.
  virtual const MsgLord& _Lord() const;
  virtual bool _Own() const { return true; }

  // The title, the head hero, the shared rows and the buttons; the bottom one reads `bottom_key`,
  // the one under the card `card_key`, and the player's own lord may be renamed.
  void CreateSheet(std::string_view bottom_key, std::string_view card_key);
  void CreateHeadHero();

  CommonBtnText& bottom() { return *bottom_; }
  CommonBtnText& card() { return *card_; }
  // Null on another lord's sheet.
  CommonBtnText* name_change() { return name_change_.get(); }

  // The sheet stays out of sight while either is open.
  void _OpenPicker();
  void _OpenRename();
  // True while the picker or the rename window is open: it polls it, and once it has gone the
  // sheet is back in sight, or waits for the head hero that was chosen.
  bool _PollSheetDialogs();

 private:
  void _CreateRows(const MsgLord& lord);
  void _CreateFame(const MsgLord& lord);
  void _CreateMedals(const MsgLord& lord);
  void _CreateRank(const MsgLord& lord);
  void _CreateButtons(std::string_view bottom_key, std::string_view card_key);
  void _PollPicker();
  void _PollRename();
  void SendNet_MainCardSelect(const std::string& hero_id);
  void OnSuccess_CardSelect(const messages::None& reply);

  const LordSheetOptions options_;
  std::string head_hero_id_;
  Button bottom_;
  Button card_;
  Button name_change_;
  std::unique_ptr<PercentBar> fame_gauge_;
  AniSpriteArr head_hero_;
  SvLabelTTF* name_label_ = nullptr;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<LordNameWindow> rename_;
};
