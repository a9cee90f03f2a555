package org.sarvoth.sdk;

import org.sarvoth.desktop.Browser;
import org.sarvoth.desktop.Calls;

/** Stands in for the customer-support SDK: it records what it is told, and has no pages to show. */
public final class Support {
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
    Browser.cannotShow("the support desk's answers: it has no support desk");
  }

  public static void showSingleFAQ(String entryId) {
    Calls.record("showSingleFAQ", entryId);
    Browser.cannotShow("the support desk's answer " + entryId + ": it has no support desk");
  }
}
