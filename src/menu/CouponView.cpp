#include "menu/CouponView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/AuthMessages.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr ButtonFrames kEntryField{52, 0, 1};
constexpr Point kText{360, 210};
constexpr Point kInput{360, 330};
constexpr int kMaxLength = 16;

constexpr TextStyle kTextStyle{.size = 23,
                               .color = palette::kBody,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {540, 120}};
// Above the field's button, which would otherwise draw over it at the same level.
constexpr TextStyle kInputStyle{.size = 25,
                                .color = palette::kGrey,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {400, 50},
                                .z = ButtonOptions{}.z + 1};

struct CouponAnswer {
  const char* result;
  const char* title;
  const char* text;
};
// The redeemed coupon's answer, after which the window closes.
constexpr CouponAnswer kRedeemed{"SUCCESS", "SUCCESS", "COUPON_SUCCESS"};
// By the reply's result, after which the player may try another number; any other is a failure.
constexpr CouponAnswer kNotRedeemed[] = {
    {"USED", "USED", "COUPON_USED"},
    {"MULTIPLE_USE", "FAIL", "COUPON_MULTIPLE_USE"},
    {"EXPIRED", "FAIL", "COUPON_EXPIRED"},
};
static_assert(std::size(kNotRedeemed) == 3);
constexpr CouponAnswer kFailure{"", "FAIL", "COUPON_FAIL"};

}  // namespace

CouponView::CouponView(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  // A tap beside the frame leaves it open: only the exit button and the back key close it.
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  CreateTitle(XeLocalizedString("COUPON_INPUT"));
  _CreateText(XeLocalizedString("COUPON_WINDOW_TEXT"), kText, kTextStyle);
  SvLabelTTF* label =
      CreateSvLabelEx(content(), XeLocalizedString("COUPON_INPUT"), InFrame(kInput), kInputStyle);
  labels().AddLabel(label, *kInputStyle.z);
  Button ok = MakeOkButton(content(), ButtonSpot());
  ok->SetUnVisibleSprite(window_frames::kDisabledButton);
  _SetField(TypedField(MakeButton(content(), InFrame(kInput), {}, kEntryField), label,
                       XeLocalizedString("COUPON_INPUT"), kMaxLength),
            std::move(ok), {.layer = parent, .z = z + 1});
  OpenWindow();
}

CouponView::~CouponView() = default;

int CouponView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (_PollField()) SendNet_Coupon();
  return 0;
}

// A refusal shows the server's message, and the player may try again; a failed call is the
// request's own, back to the title.
void CouponView::SendNet_Coupon() {
  SvNetAPI::Create().auth_coupon({.coupon_number = typed()}, Await(&CouponView::OnSuccess_Coupon));
}

void CouponView::OnSuccess_Coupon(const MsgAuthCouponResponse& reply) {
  if (reply.is_set.alert) Game().lord().alert = reply.alert;
  const bool redeemed = reply.type_coupon_result == kRedeemed.result;
  const CouponAnswer* answer = redeemed ? &kRedeemed : &kFailure;
  for (const CouponAnswer& known : kNotRedeemed) {
    if (reply.type_coupon_result == known.result) answer = &known;
  }
  _ShowAnswer(
      CreateSysytemWindow(XeLocalizedString(answer->title), XeLocalizedString(answer->text)),
      redeemed ? AfterAnswer::Close : AfterAnswer::TryAgain);
}
