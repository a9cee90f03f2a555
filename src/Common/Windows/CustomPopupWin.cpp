/*
 * Creates notice popups and hands them to the director as custom render nodes. The single kind
 * goes under a fixed tag, by which it is found and replaced. The caption and message are drawn at
 * construction, and the close function runs after the base class has finished closing.
 */
#include "Common/Windows/CustomPopupWin.h"

#include "Common/Widgets/Labels.h"
#include "Table/CommonTextTable.h"
#include "engine/core/Director.h"

namespace {

constexpr int kSingleTag = 21;
constexpr TextStyle kCaption{.size = 40, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kMessage{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .box = {600, 600}};

}  // namespace

CustomPopupWin* CustomPopupWin::AutoCreateCustomPopupWin(std::string message) {
  auto* popup = engine::Create<CustomPopupWin>(std::move(message));
  engine::Director::Get().AddCustomRenderNode(popup);
  return popup;
}

CustomPopupWin* CustomPopupWin::AutoCreateCustomPopupWinSingle(std::string message) {
  engine::Director& director = engine::Director::Get();
  // Removed before the new one is added, so the tag never stands for two popups.
  director.DelCustomRenderNodeByTag(kSingleTag);
  auto* popup = engine::Create<CustomPopupWin>(std::move(message));
  director.AddCustomRenderNodeByTag(popup, kSingleTag, 0);
  return popup;
}

bool CustomPopupWin::IsExistSinglePopUp() {
  return engine::Director::Get().IsCustomRenderNode(kSingleTag) != nullptr;
}

CustomPopupWin::CustomPopupWin(std::string message) : message_(std::move(message)) {
  SetBackKeyEnabled(true);
  _CreateCaption();
  _CreateMessage();
}

void CustomPopupWin::_CreateCaption() {
  const auto* table = CommonTextTable::Get();
  // Without the table or its entry the popup simply has no caption.
  if (!table || !table->Find("Notify")) return;
  CreateSvLabelEx(content(), CommonText("Notify"), {kScreenCenterX, frame().y + 52}, kCaption);
}

void CustomPopupWin::_CreateMessage() {
  CreateSvLabelEx(content(), message_, {kScreenCenterX, frame().center().y - 20}, kMessage);
}

// The function is moved to a local first, so it runs at most once and no member is touched after
// the base call.
void CustomPopupWin::OnCompleteClose() {
  // The removal may destroy this popup.
  const auto function = std::exchange(close_function_, nullptr);
  PopupWindow::OnCompleteClose();
  if (function) function();
}
