package com.orlemo.PXSARVOTH;

import org.sarvoth.desktop.App;
import org.sarvoth.desktop.Calls;

/** Stands in for the film player, which asks the library whether it may make a sound. */
public final class SvMoviePlayer {
  private SvMoviePlayer() {}

  private static native int nativeIsBGM();

  private static native int nativeIsEffect();

  public static void play() {
    App.runOnUiThread(() -> Calls.record("playMovie", nativeIsBGM(), nativeIsEffect()));
  }
}
