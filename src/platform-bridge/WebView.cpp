/*
 * Asks the Java side to show a view over the game and then to load a page in it.
 */
#include "platform-bridge/WebView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "engine/platform/Log.h"
#include "platform-bridge/JniUtil.h"

using SARVOTH::JniUtil;

void WebView::createWebView(std::string_view address, engine::Rect area,
                            std::string_view close_caption, std::string_view back_caption) {
  if (!JniUtil::CallVoidFunctionIIIISS("displayWebView", static_cast<int>(area.x),
                                       static_cast<int>(area.y), static_cast<int>(area.width),
                                       static_cast<int>(area.height), close_caption, back_caption))
    engine::Log::Warning("jni:displayWebView 函数不存在");
  // The view is asked for before its page. If the first call fails, it is only logged, and this
  // one is still made.
  if (!JniUtil::CallVoidFunctionS("updateURL", address))
    engine::Log::Warning("jni:updateURL 函数不存在");
}

void WebView::createWebView(std::string_view address) {
  createWebView(address, {0, 0, Game().screen_width(), Game().screen_height()},
                XeLocalizedString("WEBVIEW_CLOSE"), XeLocalizedString("WEBVIEW_BACK"));
}
