// The book page of one hero card: whether the player has it, how it is gained, and what players
// say of it, with their likes. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Navigation/SceneData.h"
#include "Common/Windows/WindowView.h"
#include "Hero/HeroRatingRules.h"
#include "Network/Response.h"
#include "messages/Records.h"

class AniFileData;
class BattleFieldView;
class HeroBigCard;
class HeroDetailView;
class HeroGainHelpWindow;
class HeroReplayWindow;
class InputBoxWindow;
class ItemView;
class ScrollViewEx;
struct HeroWikiInfo;
enum class CitySlot;
enum class E_VIEW_BTN_TYPE;

class HeroRatingView : public WindowView {
 public:
  // `card_page` is the detail page's card file when that page opened this one; the page then
  // closes, instead of opening another detail page, when asked for the hero's details.
  HeroRatingView(engine::Node* parent, E_VIEW_BTN_TYPE buttons, const HeroWikiInfo* entry, int z,
                 bool collected, AniFileData* card_page);
  ~HeroRatingView() override;

  int ProcLogic();

 private:
  enum class State {
    Idle,
    DetailPage,
    BigCard,
    Typing,
    GainHelp,
    Replay,
    Shop,
    Battlefield,
    LeavingScene,  // The scene is being replaced, and the page goes with it.
    Closing,
  };

  // Building.
  void _CreatePage();
  void _CreateTopBar();
  void _CreateCardPanel();
  void _CreateGainPanel();
  void _CreateRatingPanel();
  void _Rebuild();
  int _ContentHeight() const;
  Button _ScrolledButton(AniFileData* file, ButtonFrames frames, Point at,
                         std::string_view caption) const;
  void _Slide(bool in);
  void _Leave();

  // Input.
  void _SetState(State state);
  void _PauseOwnLists(bool paused) override;
  void _PollIdle();
  void _OpenDetail();
  void _AnswerGainHelp(HeroGain gain, int answer);
  void _GoToBuilding(CitySlot slot, int tab);
  void _ChangeScene(SCENE_TYPE scene);

  void SendNet_WikiSingle();
  void OnSuccess_WikiSingle(const MsgHeroWikisingleResponse& reply);
  void SendNet_Like(const std::string& comment_id);
  void OnSuccess_Like(const MsgHeroLikecommentResponse& reply);
  void SendNet_More();
  void OnSuccess_More(const MsgHeroCommentpageResponse& reply);
  void SendNet_Comment();
  void OnSuccess_Comment(const MsgHeroCommentResponse& reply);
  void OnFail_Request(const ResponseContainer& response);

  const HeroWikiInfo* entry_;
  bool collected_;
  bool owned_ = false;
  bool given_file_;
  State state_ = State::Idle;
  HeroModel hero_;
  std::vector<MsgHeroComment> comments_;
  std::vector<MsgSceneData> scenes_;
  int next_page_ = 1;
  bool offers_more_ = false;
  std::string typed_;
  HeroGain gain_kind_ = HeroGain::Tavern;

  engine::RefPtr<AniFileData> card_page_;
  std::unique_ptr<ScrollViewEx> scroll_;
  Attached<engine::Sprite> top_bar_;
  Attached<engine::Sprite> panels_;
  std::vector<Button> likes_;
  std::vector<std::pair<Button, HeroGain>> gain_helps_;
  Button detail_button_;
  Button replay_button_;
  Button more_;
  Button card_;
  Button input_;
  Button send_;
  SvLabelTTF* input_label_ = nullptr;
  std::unique_ptr<InputBoxWindow> input_box_;
  std::unique_ptr<HeroDetailView> detail_;
  std::unique_ptr<HeroBigCard> big_card_;
  std::unique_ptr<HeroGainHelpWindow> gain_help_;
  std::unique_ptr<HeroReplayWindow> replay_;
  std::unique_ptr<ItemView> shop_;
  std::unique_ptr<BattleFieldView> battlefield_;
};
