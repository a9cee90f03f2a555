package com.orlemo.PXSARVOTH;

import org.sarvoth.desktop.App;

/** Stands in for the social login: two friends who play, and one who could be invited. */
public final class SvFacebook {
  private SvFacebook() {}

  private static native void nativeLoginSuccess();

  private static native void nativeFriendListSet(
      boolean invitable, String id, String name, String pictureAddress);

  private static native void nativeEndTry();

  private static native void nativeEndSend(boolean sent);

  static void listFriends(boolean invitable, boolean succeed) {
    String[] names = invitable ? new String[] {"Noor"} : new String[] {"Mira", "Tomas"};
    App.runOnUiThread(
        () -> {
          if (succeed) {
            nativeLoginSuccess();
            for (String name : names) nativeFriendListSet(invitable, "social-" + name, name, "");
          }
          nativeEndTry();
        });
  }

  static void send(boolean succeed) {
    App.runOnUiThread(() -> nativeEndSend(succeed));
  }
}
