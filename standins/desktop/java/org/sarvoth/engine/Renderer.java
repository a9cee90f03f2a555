package org.sarvoth.engine;

/** The app's GL surface, through which the library is started. */
public final class Renderer {
  private Renderer() {}

  /** The first call launches the game; a later one says that the GL context was made anew. */
  static void onSurfaceCreated(int width, int height) {
    nativeInit(width, height);
  }

  private static native void nativeInit(int width, int height);
}
