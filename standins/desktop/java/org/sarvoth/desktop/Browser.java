package org.sarvoth.desktop;

import java.io.File;
import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;
import java.nio.file.Path;

/**
 * Opens the web pages that the game shows in the desktop's own browser, where it has one. Only a
 * played game opens them: a test reads the recorded call instead.
 */
public final class Browser {
  // What a Linux desktop offers to open an address with, in the order of preference.
  private static final String[] OPENERS = {"xdg-open", "sensible-browser", "x-www-browser"};

  private Browser() {}

  /** Opens an http or https address; anything else, or a desktop without a browser, is logged. */
  public static void open(String address) {
    if (App.opensPages()) open(address, System.getenv("PATH"));
  }

  /** The same, with the browser looked for in the folders of `searchPath`. */
  static void open(String address, String searchPath) {
    if (!isWebAddress(address)) {
      System.err.println("Not a web address, so not opened: " + address);
      return;
    }
    launch(address, address, searchPath);
  }

  /** Opens a page that the desktop has written itself; `what` names it in the log. */
  public static void openFile(Path page, String what) {
    if (App.opensPages()) launch(page.toUri().toString(), what, System.getenv("PATH"));
  }

  private static void launch(String address, String what, String searchPath) {
    File opener = findOpener(searchPath);
    if (opener == null) {
      System.err.println("This desktop has no browser to open " + what);
      return;
    }
    try {
      // The address is one argument of its own: no shell reads it.
      new ProcessBuilder(opener.getPath(), address)
          .redirectErrorStream(true)
          .redirectOutput(ProcessBuilder.Redirect.DISCARD)
          .start();
      System.err.println("Opened " + what + " in the desktop's browser");
    } catch (IOException failure) {
      System.err.println("The desktop's browser did not open " + what + ": " + failure);
    }
  }

  /** Says in the log what the desktop has no place for, such as the support desk's pages. */
  public static void cannotShow(String what) {
    if (App.opensPages()) System.err.println("This desktop cannot show " + what);
  }

  static boolean isWebAddress(String address) {
    try {
      URI uri = new URI(address);
      String scheme = uri.getScheme();
      return uri.getHost() != null
          && scheme != null
          && (scheme.equalsIgnoreCase("http") || scheme.equalsIgnoreCase("https"));
    } catch (URISyntaxException malformed) {
      return false;
    }
  }

  private static File findOpener(String searchPath) {
    if (searchPath == null) return null;
    for (String name : OPENERS) {
      for (String directory : searchPath.split(File.pathSeparator)) {
        if (directory.isEmpty()) continue;
        File candidate = new File(directory, name);
        if (candidate.isFile() && candidate.canExecute()) return candidate;
      }
    }
    return null;
  }
}
