/*
 * Lets the player enter a lord's name and sends it to the server as the recommender. The
 * constructor lays out the texts, the field and its OK button, hands the field to the base class
 * and opens the window. After that ProcLogic polls the field, sends the name when the field
 * reports an entry, and the reply updates the lord and shows an answer that ends the window.
 */
#include "menu/RecommendView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/AuthMessages.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr ButtonFrames kEntryField{52, 0, 1};
constexpr Point kCount{360, 150};
constexpr Point kText{360, 250};
constexpr Point kInput{360, 380};
constexpr int kMaxLength = 12;

constexpr TextStyle kCountStyle{.size = 25,
                                .color = palette::kOrange,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {540, 80}};
constexpr TextStyle kTextStyle{.size = 23,
                               .color = palette::kBody,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {540, 110}};
// Above the field's button, which would otherwise draw over it at the same level.
constexpr TextStyle kInputStyle{.size = 25,
                                .color = palette::kGrey,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {400, 50},
                                .z = ButtonOptions{}.z + 1};

}  // namespace

RecommendView::RecommendView(engine::Node* parent, int z) {
  // A tap beside the frame leaves it open: only the exit button and the back key close it.
  Init(parent, kWindow, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("RECOMMEND_INPUT"));
  // The count is taken from the lord model at construction and is not refreshed while the window
  // stays.
  _CreateText(
      StringFormat(XeLocalizedString("RECOMMEND_WINDOW_TEXT1"), Game().lord().recommend_get_count),
      kCount, kCountStyle);
  _CreateText(XeLocalizedString("RECOMMEND_WINDOW_TEXT2"), kText, kTextStyle);
  // Made directly rather than through _CreateText, since the field below needs the pointer to this
  // label as well.
  SvLabelTTF* label = CreateSvLabelEx(content(), XeLocalizedString("RECOMMEND_INPUT"),
                                      InFrame(kInput), kInputStyle);
  labels().AddLabel(label, *kInputStyle.z);
  Button ok = MakeOkButton(content(), ButtonSpot());
  ok->SetUnVisibleSprite(window_frames::kDisabledButton);
  // The layer and z given last are the window's parent and one level above the window, so what is
  // opened there is not covered by it.
  _SetField(TypedField(MakeButton(content(), InFrame(kInput), {}, kEntryField), label,
                       XeLocalizedString("RECOMMEND_INPUT"), kMaxLength),
            std::move(ok), {.layer = parent, .z = z + 1});
  OpenWindow();
}

RecommendView::~RecommendView() = default;

int RecommendView::ProcLogic() {
  // The field is not polled while a transition runs, so no name can be sent then.
  if (ProcTransition()) return IsClosed();
  if (_PollField()) SendNet_Recommend();
  return 0;
}

// A refusal shows the server's message, and the player may try again; a failed call is the
// request's own, back to the title.
void RecommendView::SendNet_Recommend() {
  SvNetAPI::Create().auth_recommender({.lord_name = typed()},
                                      Await(&RecommendView::OnSuccess_Recommend));
}

void RecommendView::OnSuccess_Recommend(const MsgAuthRecommenderResponse& reply) {
  // The model is updated before the answer is shown; dismissing that answer closes this window, as
  // one success ends the entry.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _ShowAnswer(CreateSysytemWindow(XeLocalizedString("SUCCESS"),
                                  XeLocalizedString("RECOMMEND_NAME_SUCCESS")),
              AfterAnswer::Close);
}
