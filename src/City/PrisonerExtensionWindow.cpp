/*
 * Shows the price of keeping a prisoner longer and asks the server for it when OK is tapped.
 * ProcLogic sends the request; the reply then closes the popup, updates the lord and makes the
 * card that ProcLogic waits for before it reports the end. extended_ is set by that success alone,
 * so after a cancel or a refusal it is still false.
 */
#include "City/PrisonerExtensionWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/PrisonMessages.h"

namespace {

constexpr Frame kWindow{13, 11};
constexpr std::string_view kArtifact = "ARTIFACT";

// From the popup's top-left corner.
constexpr Point kDescription{68, 205};
constexpr Point kArtifactCaption{68, 300};
constexpr Point kCostCaption{380, 300};
constexpr Point kArtifactIcon{68, 350};
constexpr Point kNeeded{190, 370};
constexpr Point kHeld{190, 400};
constexpr Point kCostIcon{430, 396};
constexpr Point kCostAmount{500, 380};
constexpr int kCancelX = 200;
constexpr int kOkX = 520;

constexpr TextStyle kDescriptionText{.size = 31, .color = palette::kBody, .fit = {550, 170}};
constexpr TextStyle kCaption{.size = 25, .color = palette::kBody};
constexpr TextStyle kCount{.size = 25};
constexpr CaptionStyle kButtonCaption{.size = 31};

Color Enough(bool enough) { return enough ? palette::kGreen : palette::kRed; }

}  // namespace

PrisonerExtensionWindow::PrisonerExtensionWindow(engine::Node* parent, const MsgPrisoner& prisoner,
                                                 const MsgItem& artifact, int z)
    : prisoner_(prisoner) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("INCARCERATION"));
  _CreateCosts(artifact);
  cancel_ =
      MakeButton(content(), ButtonSpot(kCancelX), XeLocalizedString("CANCEL"),
                 window_frames::kButton, kButtonCaption, {.sound = EFFECT_SOUND_TYPE::Cancel});
  ok_ = MakeButton(content(), ButtonSpot(kOkX), XeLocalizedString("OK"), window_frames::kButton,
                   kButtonCaption);
  OpenWindow();
}

// What is shown is only a guide: the request is sent whatever it says, and the server decides.
void PrisonerExtensionWindow::_CreateCosts(const MsgItem& artifact) {
  const auto& api = g_api_constants;
  const Point corner = frame().corner();
  const std::string& cost_kind = prisoner_.extension_type_cost;
  const int needed = prisoner_.extension_need_artifact;
  _CreateText(artifact.desc, kDescription, kDescriptionText);
  labels().AddLabel(XeLocalizedString("ARTIFACT"), corner + kArtifactCaption, kCaption);
  // The key is put together from the kind of cost, so a kind X looks for USE_X. A kind without
  // such a text is shown by its raw name.
  labels().AddLabel(FindLocalizedString("USE_" + cost_kind).value_or(cost_kind),
                    corner + kCostCaption, kCaption);
  LayerAddSprite(content(), CreateItemIcon(kArtifact), corner + kArtifactIcon);
  labels().AddLabel(XeLocalizedString("NEED") + " " + std::to_string(needed), corner + kNeeded,
                    kCount);
  // Green from the exact number on: 3 held of 3 needed is enough.
  labels().AddLabel(XeLocalizedString("HAVE") + " " + std::to_string(artifact.count),
                    corner + kHeld, kCount.Colored(Enough(artifact.count >= needed)));
  CreateRewardIcon(content(), cost_kind, "", corner + kCostIcon);
  const int cost = prisoner_.extension_need_cost;
  const MsgLord& lord = Game().lord();
  // Gold and food are the kinds compared with the lord's stock here; a cost of another kind has
  // its caption and icon but no amount.
  if (cost_kind == api.COST_GOLD || cost_kind == api.COST_FOOD) {
    const int held = cost_kind == api.COST_GOLD ? lord.gold : lord.food;
    labels().AddLabel(std::to_string(cost), corner + kCostAmount,
                      kCount.Colored(Enough(held >= cost)));
  }
}

void PrisonerExtensionWindow::SendNet_Extension() {
  // Just the hero's id goes out, none of the costs shown.
  SvNetAPI::Create().prison_extension(
      {.prisoner_id = prisoner_.hero.id},
      // Answered either way, the popup has done its work.
      Await(&PrisonerExtensionWindow::OnSuccess_Extension, {.refusal = OnRefusal::Close}));
}

void PrisonerExtensionWindow::OnSuccess_Extension(const MsgPrisonExtensionResponse& reply) {
  CloseWindow();
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The card is given the address of the hero in this window's own copy of the prisoner, so it
  // does not depend on the owner's record. prisoner_ is declared before card_ and therefore
  // outlives it.
  card_ = std::make_unique<CardDialogCtrl>(&prisoner_.hero, reply.message);
  extended_ = true;
}

// Once it has closed, the prisoner's card says what the server said.
int PrisonerExtensionWindow::ProcLogic() {
  // Without a card, as after a cancel, being closed is enough; with one, the card must have ended
  // too. The card is made in the same call that starts the close, so the popup can't report its
  // end between the two.
  if (ProcTransition()) return IsClosed() && (!card_ || card_->EntryEnd());
  if (TouchExit()) return 0;
  if (ok_->Clicked()) {
    SendNet_Extension();
  } else if (cancel_->Clicked()) {
    CloseWindow();
  }
  return 0;
}
