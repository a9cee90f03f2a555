package com.orlemo.PXSARVOTH;

import clipboardtest.Main.CopyPaste;
import org.sarvoth.desktop.App;
import org.sarvoth.desktop.Browser;
import org.sarvoth.desktop.Calls;

/** Stands in for the app's activity, through which the library reaches the phone. */
public final class Sarvoth {
  private static final Sarvoth activity = new Sarvoth();

  private Sarvoth() {}

  private static native void nativeSoundPause();

  private static native void nativeSoundResume();

  private static native AlarmParam nativeGetAlarm();

  public static Object getJavaActivity() {
    return activity;
  }

  /** The player leaves the app: sound stops, and the next local notification is set. */
  public static void onPause() {
    App.runOnUiThread(
        () -> {
          nativeSoundPause();
          AlarmParam alarm = nativeGetAlarm();
          if (alarm != null) Calls.record("setAlarm", alarm.title(), alarm.message(), alarm.delay());
        });
  }

  public static void onResume() {
    App.runOnUiThread(Sarvoth::nativeSoundResume);
  }

  public static void TrackEventLevel(int level) {
    Calls.record("TrackEventLevel", level);
  }

  public static void TrackEventPurchase(
      String product, String currency, String server, double price) {
    Calls.record("TrackEventPurchase", product, currency, server, price);
  }

  public void displayWebView(int x, int y, int width, int height, String close, String back) {
    Calls.record("displayWebView", x, y, width, height, close, back);
  }

  /** The page is shown in the desktop's browser, where there is one, and closed here at once. */
  public void updateURL(String address) {
    Calls.record("updateURL", address);
    Browser.open(address);
  }

  /**
   * The notice's page is shown in the desktop's browser, where there is one, and closed here at
   * once. Outcomes: "day" closes it for a day, "open" leaves it open.
   */
  public void createNotiWebview(
      String picture, String link, String pageId, String first, String second, boolean flag) {
    String outcome = Calls.record("createNotiWebview", picture, link, pageId, first, second, flag);
    Browser.open(link);
    if (!outcome.equals("open")) NotiBrowser.close(pageId, outcome.equals("day"));
  }

  public void Copy(String text) {
    Calls.record("Copy", text);
    CopyPaste.copy(text);
  }

  /** Like the next two, this has the outcome "fail". */
  public void FacebookFriend() {
    SvFacebook.listFriends(false, Calls.record("FacebookFriend").isEmpty());
  }

  public void FacebookFriend_invitable() {
    SvFacebook.listFriends(true, Calls.record("FacebookFriend_invitable").isEmpty());
  }

  public void SendMessageFriend(String title, String text, String[] friendIds) {
    SvFacebook.send(Calls.record("SendMessageFriend", title, text, friendIds).isEmpty());
  }

  public void KRPLaunchPromotion() {
    Calls.record("KRPLaunchPromotion");
  }
}
