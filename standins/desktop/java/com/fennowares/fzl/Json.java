package com.fennowares.fzl;

/** The little JSON that the stand-in services write. The JDK has no writer of its own. */
final class Json {
  private Json() {}

  static String quote(String text) {
    return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"") + '"';
  }
}
