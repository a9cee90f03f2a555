package clipboardtest.Main;

import org.sarvoth.desktop.App;

/** Stands in for the phone's clipboard. */
public final class CopyPaste {
  private static volatile String clipboard = "";

  private CopyPaste() {}

  private static native void NativePaste(String text);

  public static void copy(String text) {
    clipboard = text;
  }

  /** The player pastes. */
  public static void paste() {
    App.runOnUiThread(() -> NativePaste(clipboard));
  }
}
