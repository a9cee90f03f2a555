package org.sarvoth.sdk;

import org.sarvoth.desktop.Calls;

/** Stands in for the analytics SDK, and only records what it is told. */
public final class Analytics {
  private Analytics() {}

  public static void trackEvent(String category, String action, String label, String detail) {
    Calls.record("trackEvent", category, action, label, detail);
  }

  public static void trackEvent(
      String category, String action, String label, String detail, long value) {
    Calls.record("trackEvent", category, action, label, detail, value);
  }

  public static void trackPurchase(String product, String currency, double price, String campaign) {
    Calls.record("trackPurchase", product, currency, price, campaign);
  }

  public static void setUserLevel(int level) {
    Calls.record("setUserLevel", level);
  }

  public static void setUserCohortVariable(int index, String value) {
    Calls.record("setUserCohortVariable", index, value);
  }
}
