package org.sarvoth.desktop;

import java.nio.file.Path;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** What a phone gives the app's classes: the loaded library, private storage and a UI thread. */
public final class App {
  private static Path profile;
  private static ExecutorService uiThread;
  private static boolean settled = true;
  private static boolean opensPages;

  private App() {}

  /** The player's writable directory. What a stand-in keeps across restarts goes here. */
  public static Path profile() {
    return profile;
  }

  /** Runs the task on the app's own thread, from which a phone's answers reach the library too. */
  public static synchronized void runOnUiThread(Runnable task) {
    if (uiThread == null) {
      uiThread =
          Executors.newSingleThreadExecutor(
              body -> {
                Thread thread = new Thread(body, "ui");
                thread.setDaemon(true);
                return thread;
              });
    }
    settled = false;
    uiThread.execute(task);
  }

  static void load() {
    System.loadLibrary("sarvoth");
  }

  static void start(String profileDirectory, boolean opensPagesOnTheDesktop) {
    profile = Path.of(profileDirectory);
    opensPages = opensPagesOnTheDesktop;
  }

  /** Whether the pages that the game opens go to the desktop's browser: in play, not in a test. */
  public static boolean opensPages() {
    return opensPages;
  }

  /** Returns once the UI thread has run everything it was given. */
  static void settle() throws InterruptedException, ExecutionException {
    ExecutorService thread;
    synchronized (App.class) {
      if (settled) return;
      settled = true;
      thread = uiThread;
    }
    thread.submit(() -> {}).get();
  }
}
