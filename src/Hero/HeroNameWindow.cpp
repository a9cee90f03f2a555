/*
 * Builds the window that renames a hero and carries the rename through. The constructor lays out
 * the texts, the input field and the stone's name and count, hands the field and its button to the
 * base class and opens the window. From then on ProcLogic is polled, and when the field reports an
 * entry the typed nick goes out as a request. The successful reply updates the stored hero, sets
 * what the opener reads, and shows an answer after which the window closes.
 */
#include "Hero/HeroNameWindow.h"

#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindow{11, 10};
constexpr char kPageFile[] = "Common/Big_Card_Page";
constexpr ButtonFrames kFieldFrames{7, 0, 1};
// One id serves three uses: the icon, the localized name and the picture of the success answer.
constexpr char kStone[] = "OBLIVION_STONE";

// From the frame's top-left corner.
constexpr Point kTextAt{40, 120};
constexpr Point kSecondTextAt{40, 200};
constexpr Point kFieldAt{350, 290};
constexpr Point kStoneAt{100, 400};
constexpr Point kStoneNameAt{160, 380};
constexpr Point kHaveAt{160, 420};

constexpr Color kNickColor{255, 168, 73};
constexpr TextStyle kText{.size = 25, .color = palette::kBody, .fit = {620, 70}};
constexpr TextStyle kNick{.size = 27, .color = kNickColor, .fit = {620, 40}};
constexpr TextStyle kField{.size = 27, .align = Align::Center, .fit = {440, 40}};
constexpr TextStyle kStoneName{.size = 25, .fit = {400, 36}};

}  // namespace

HeroNameWindow::HeroNameWindow(engine::Node* parent, const HeroModel& hero, int stones, int z)
    : hero_id_(hero.id), page_file_(AniFileResourceManager::Get()->GetAnifileData(kPageFile)) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("HERO") + " " + XeLocalizedString("NICK_CHANGE"));
  _CreateText(XeLocalizedString("HERO_NAME_WINDOW_TEXT1"), kTextAt, kText);
  // 44 below the first text puts the nick at y 164, above the second text at 200.
  _CreateText(hero.nick, kTextAt + Point(0, 44), kNick);
  _CreateText(XeLocalizedString("HERO_NAME_WINDOW_TEXT2"), kSecondTextAt, kText);

  SvLabelTTF* label =
      CreateSvLabelEx(content(), XeLocalizedString("NICK_INPUT"),
                      frame().corner() + kFieldAt - Point(0, 14), kField.Fitted({440, 40}));
  TypedField field(
      std::make_unique<CommonBtnText>(content(), page_file_.get(), kFieldFrames,
                                      frame().corner() + kFieldAt, ButtonOptions{.z = 2}),
      label, XeLocalizedString("NICK_INPUT"), kMaxNickLength);
  LayerAddSprite(content(), CreateItemIcon(kStone, {}, 0.7f),
                 frame().corner() + kStoneAt - Point(34, 34), 3);
  _CreateText(XeLocalizedString(kStone), kStoneNameAt,
              kStoneName.Colored(stones == 0 ? palette::kRed : palette::kWhite));
  _CreateText(std::to_string(stones) + XeLocalizedString("HAVE"), kHaveAt, kStoneName);

  _SetField(std::move(field), MakeButton(content(), ButtonSpot(), XeLocalizedString("DO_CHANGE")),
            {.layer = content(), .z = z_order() + 10});
  OpenWindow();
}

HeroNameWindow::~HeroNameWindow() = default;

int HeroNameWindow::ProcLogic() {
  // While a transition runs the field is not polled, so no rename can start from it. The result
  // turns to 1 only once the window is closed.
  if (ProcTransition()) return IsClosed();
  if (_PollField()) SendNet_Rename();
  return 0;
}

void HeroNameWindow::SendNet_Rename() {
  SvNetAPI::Create().hero_rename({.hero_id = hero_id_, .new_nick = typed()},
                                 Await(&HeroNameWindow::OnSuccess_Rename));
}

void HeroNameWindow::OnSuccess_Rename(const MsgHeroRenameResponse& reply) {
  SvPacketAdapter::ChangeHeroModel(reply.hero);
  // Taken from the reply and not from typed(), so the opener gets the nick as the server returned
  // it.
  new_nick_ = reply.hero.nick;
  nick_changed_ = true;
  _ShowAnswer(std::make_unique<BonusWindow>("ITEM", XeLocalizedString("HERO_NAME_SUCCESS"), kStone),
              AfterAnswer::Close);
}
