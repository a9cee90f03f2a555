/*
 * Shows the traits offered to a hero and, where choosing is allowed, carries one pick through a
 * confirmation to the server. ProcLogic drives this by state_: Idle polls the exit and the select
 * buttons, and Confirming polls the dialog. The picked index waits in chosen_, which both the
 * dialog and the request read. A successful reply is what closes the window after a pick; sending
 * the request does not.
 */
#include "Hero/SkillWindow.h"

#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindow{33, 0};
constexpr Frame kOfferPanel{25, 0};
constexpr ButtonFrames kSelectButton{22, 11, 12};

constexpr int kFirstPanelY = 200;
constexpr int kPanelPitch = 220;
constexpr int kPanelX = 27;
constexpr int kSelectX = 620;
constexpr int kSelectDrop = 60;
constexpr int kHintY = 117;
constexpr Point kIconAt{70, 80};
constexpr Point kTitleAt{140, 30};
constexpr Point kDescAt{140, 70};
constexpr int kBesideTitle = 150;
constexpr int kTurnGap = 4;

constexpr Color kTitleColor{255, 168, 73};
constexpr Color kDescColor{217, 198, 173};
constexpr Color kHintColor{255, 186, 0};
constexpr Color kMarkedTurn{0, 255, 0};

// Leaves the turn after it clear of the select button.
constexpr TextStyle kTitle{.size = 31, .color = kTitleColor, .fit = {240, 44}};
constexpr TextStyle kNote{.size = 25};
constexpr TextStyle kMarkedNote{.size = 31, .color = kMarkedTurn};
constexpr TextStyle kDesc{.size = 25, .color = kDescColor, .fit = {400, 120}};
constexpr TextStyle kHint{.size = 25, .color = kHintColor, .align = Align::Center};
constexpr TextStyle kAskText{.size = 25, .color = kDescColor, .fit = {520, 250}};
constexpr TextStyle kAskName{.size = 27, .color = kTitleColor, .fit = {380, 40}};
constexpr CaptionStyle kSelectCaption{.size = 21, .color = palette::kBlack};

std::string TitleOf(const MsgTrait& trait) {
  return trait.name + StringFormat(" Lv.%d", trait.level);
}

}  // namespace

SkillWindow::SkillWindow(engine::Node* parent, HeroModel& hero, std::vector<MsgTrait> offers,
                         std::string slot_id, Choice choice, int z)
    : hero_(hero), offers_(std::move(offers)), slot_id_(std::move(slot_id)), choice_(choice) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("SKILL_GET2"));
  CreateSvLabelEx(content(), XeLocalizedString("SKILL_SEL_TEXT"),
                  BelowFrameTop({kScreenCenterX, kHintY}), kHint);
  // Panels stop at kMaxOffers, the same bound that _PollIdle uses for the buttons; offers beyond
  // it are not shown.
  for (int index = 0; index < std::min<int>(offers_.size(), kMaxOffers); ++index) {
    _CreateOffer(index);
  }
  OpenWindow();
}

SkillWindow::~SkillWindow() = default;

void SkillWindow::_CreateOffer(int index) {
  const MsgTrait& trait = offers_[index];
  // Offer 2 starts 200 + 2 * 220 = 640 points below the frame's top.
  const int top = frame_top() + kFirstPanelY + kPanelPitch * index;
  engine::Sprite* panel =
      LayerAddSprite(content(), window_file(), kOfferPanel, {frame_left() + kPanelX, top});
  SpriteAddSprite(panel, CreateSkillIcon(trait.id), kIconAt);
  // The title starts at 140 and its written width is added to 150, so the note begins 10 points
  // after it: a title 200 wide puts the note at 350.
  const int x = kBesideTitle + SpriteAddSvLabeTTF(panel, TitleOf(trait), kTitleAt, kTitle);
  if (!trait.is_active) {
    SpriteAddText(panel, XeLocalizedString("PASSIVE"), {x, kTitleAt.y + 4}, kNote);
  } else if (hero_.has_P && hero_.has_I && hero_.has_L) {
    // With all three flags set the turn is written larger and in green, as two labels; the word
    // starts 4 points after the number's width.
    const int turn =
        SpriteAddText(panel, StringFormat("%d", trait.turn), {x, kTitleAt.y}, kMarkedNote);
    SpriteAddText(panel, XeLocalizedString("ACTIVE_TURN"), {x + turn + kTurnGap, kTitleAt.y},
                  kMarkedNote);
  } else {
    SpriteAddText(panel, StringFormat("%d %s", trait.turn, XeLocalizedString("ACTIVE_TURN")),
                  {x, kTitleAt.y + 4}, kNote);
  }
  SpriteAddSvLabeTTF(panel, trait.desc, kDescAt, kDesc);
  // The button hangs on the window's content and not on the panel, so its place needs the panel's
  // `top` added. It is made even when choosing is not allowed.
  select_[index] = MakeButton(content(), {kSelectX, top + kSelectDrop}, XeLocalizedString("SELECT"),
                              kSelectButton, kSelectCaption);
}

int SkillWindow::ProcLogic() {
  // During a transition neither the buttons nor the dialog are polled, and the result turns
  // nonzero only once the window is closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Confirming: _PollConfirmation(); break;
  }
  return 0;
}

void SkillWindow::_PollIdle() {
  if (TouchExit()) return;
  // Comes after the exit test, so a window that allows no choice can still be closed.
  if (choice_ != Choice::Allowed) return;
  for (int index = 0; index < kMaxOffers; ++index) {
    if (!Clicked(select_[index])) continue;
    // Set before the dialog is made, which reads the trait through it.
    chosen_ = index;
    return _AskConfirmation();
  }
}

void SkillWindow::_AskConfirmation() {
  const MsgTrait& trait = offers_[chosen_];
  confirmation_ =
      std::make_unique<SelectWindow>(SelectOptions{.title = XeLocalizedString("SKILL_GET2"),
                                                   .left = XeLocalizedString("CANCEL"),
                                                   .right = XeLocalizedString("OK")});
  confirmation_->AddLabel2(XeLocalizedString("SKILL_GET_MSG"), {68, 170}, kAskText);
  confirmation_->AddSprite(CreateSkillIcon(trait.id), {120, 260});
  confirmation_->AddLabel2(TitleOf(trait), {200, 250}, kAskName);
  state_ = State::Confirming;
}

void SkillWindow::_PollConfirmation() {
  const auto answer = PollDialog(confirmation_);
  if (!answer) return;
  // Done for either answer, so that after a cancel another offer can be picked.
  state_ = State::Idle;
  if (answer->confirmed()) SendNet_Trait();
}

void SkillWindow::SendNet_Trait() {
  SvNetAPI::Create().hero_trait(
      {.hero_id = hero_.id, .trait_id = offers_[chosen_].id, .slot_id = slot_id_},
      Await(&SkillWindow::OnSuccess_Trait));
}

void SkillWindow::OnSuccess_Trait(const MsgHeroTraitResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  // Set before the window starts to close, so the flag already stands when ProcLogic reports it
  // closed.
  refresh_ = true;
  CloseWindow();
}
