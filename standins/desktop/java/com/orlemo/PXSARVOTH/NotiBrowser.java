package com.orlemo.PXSARVOTH;

import org.sarvoth.desktop.App;

/** Stands in for the browser that shows notice pages. */
public final class NotiBrowser {
  private NotiBrowser() {}

  private static native void nativeCloseNotiWeb(String pageId, boolean forOneDay);

  /** The player closes a page. */
  public static void close(String pageId, boolean forOneDay) {
    App.runOnUiThread(() -> nativeCloseNotiWeb(pageId, forOneDay));
  }
}
