package org.sarvoth.sdk;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import org.sarvoth.desktop.App;
import org.sarvoth.desktop.Browser;
import org.sarvoth.desktop.Calls;

/**
 * Stands in for the customer-support SDK: it records what it is told, and shows the desk's answers
 * that it holds as a page in the desktop's browser.
 */
public final class Support {
  // The desk's answers: entry id, title, and paragraphs.
  private static final String[][] ANSWERS = {
    {
      "42",
      "Terms of service",
      "By playing Sarvoth you agree to these terms. They apply to the game, its servers and"
          + " everything bought in it.",
      "Your realm is yours to play, but the game and everything in it remain ours. Do not cheat,"
          + " use tools that play for you, or sell your account.",
      "Runes and other purchases cannot be exchanged for money, and are not refunded once spent.",
      "We may end the accounts of players who break these terms or harm other players. We keep"
          + " only what the game needs to run, and never share it for advertising.",
      "We may change these terms; the game tells you when it does, and asks you to accept them"
          + " again."
    },
  };

  private Support() {}

  public static void setUserIdentifier(String id) {
    Calls.record("setUserIdentifier", id);
  }

  public static void login(String id, String name, String email) {
    Calls.record("supportLogin", id, name, email);
  }

  public static void logout() {
    Calls.record("supportLogout");
  }

  /** The metadata has one entry, a dictionary of the given keys and values. */
  public static void showFAQs(String entry, String[] keys, String[] values) {
    Calls.record("showFAQs", entry, keys, values);
    show("answers", "the support desk's answers", ANSWERS);
  }

  public static void showSingleFAQ(String entryId) {
    Calls.record("showSingleFAQ", entryId);
    for (String[] answer : ANSWERS) {
      // The page's file is named after the desk's own entry, never after what the game asked.
      if (answer[0].equals(entryId)) {
        show("answer-" + answer[0], "the support desk's answer " + entryId, answer);
        return;
      }
    }
    Browser.cannotShow("the support desk's answer " + entryId + ": the desk has no such answer");
  }

  // Writes the answers into a page of the player's profile, and opens it.
  private static void show(String name, String what, String[]... answers) {
    if (!App.opensPages()) return;
    StringBuilder page = new StringBuilder("<!DOCTYPE html>\n<meta charset=\"utf-8\">\n");
    page.append("<title>Support</title>\n");
    for (String[] answer : answers) {
      page.append("<h1>").append(escaped(answer[1])).append("</h1>\n");
      for (int paragraph = 2; paragraph < answer.length; ++paragraph) {
        page.append("<p>").append(escaped(answer[paragraph])).append("</p>\n");
      }
    }
    try {
      Path file = App.profile().resolve("support").resolve(name + ".html");
      Files.createDirectories(file.getParent());
      Files.writeString(file, page, StandardCharsets.UTF_8);
      Browser.openFile(file, what);
    } catch (IOException failure) {
      System.err.println("The desktop could not write " + what + ": " + failure);
    }
  }

  private static String escaped(String text) {
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
  }
}
