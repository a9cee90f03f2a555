package com.fennowares.fzl;

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.stream.Collectors;
import org.sarvoth.desktop.App;
import org.sarvoth.desktop.Calls;

/**
 * Plays the phone's sign-in, store and games services: a sign-in succeeds, a purchase completes.
 *
 * <p>The three calls that answer know the outcomes "fail" and "silent" (no answer at all). A
 * purchase also knows "cancel", and a sign-in "as NAME" for somebody other than "player".
 */
public final class FZLibrary {
  private static final FZLibrary instance = new FZLibrary();

  private FZLibrary() {}

  public static FZLibrary getInstance() {
    return instance;
  }

  public String getAndroidID() {
    return Calls.record("getAndroidID").equals("fail") ? null : "desktop";
  }

  public String getBundleVersion() {
    return Calls.record("getBundleVersion").equals("fail") ? null : "1.0.0";
  }

  public void beginUserInitiatedSignIn() {
    String outcome = Calls.record("beginUserInitiatedSignIn");
    String user = outcome.startsWith("as ") ? outcome.substring("as ".length()) : "player";
    switch (outcome) {
      case "silent" -> {}
      case "fail" -> answer(FZCppBridge::onSignInFail, "The sign-in failed.");
      default -> answer(
          FZCppBridge::onSignInComplete,
          // The development server reads the user out of the token.
          "{\"token\":" + Json.quote("token-of:" + user) + ",\"user_id\":" + Json.quote(user) + "}");
    }
  }

  public void signOut() {
    Calls.record("signOut");
  }

  /** Like a real store, delivers again whatever was paid for and never consumed. */
  public void iabBegin(String storeKey) {
    Calls.record("iabBegin", storeKey);
    for (String receipt : Purchases.unconsumed()) answer(FZCppBridge::onPurchaseComplete, receipt);
  }

  public void iabEnd() {
    Calls.record("iabEnd");
  }

  public void iabProducts(String[] productIds) {
    switch (Calls.record("iabProducts", new Object[] {productIds})) {
      case "silent" -> {}
      case "fail" -> answer(FZCppBridge::onProductsFail, "The store is closed.");
      default -> answer(
          FZCppBridge::onProductsComplete,
          Arrays.stream(productIds)
              .map(id -> "{\"productId\":" + Json.quote(id) + ",\"price\":\"$0.00\"}")
              .collect(Collectors.joining(",", "[", "]")));
    }
  }

  public void iabPurchase(String productId) {
    switch (Calls.record("iabPurchase", productId)) {
      case "silent" -> {}
      case "fail" -> answer(FZCppBridge::onPurchaseFail, "The payment was declined.");
      case "cancel" -> answer(FZCppBridge::onPurchaseCancel, "The purchase was cancelled.");
      default -> answer(FZCppBridge::onPurchaseComplete, Purchases.pay(productId));
    }
  }

  public void iabConsume(String paymentId) {
    if (!Calls.record("iabConsume", paymentId).equals("fail")) Purchases.consume(paymentId);
  }

  public void registerLocalNotification(int seconds, String text) {
    Calls.record("registerLocalNotification", seconds, text);
  }

  public void cancelLocalNotifications() {
    Calls.record("cancelLocalNotifications");
  }

  public void reportLeaderboard(String leaderboardId, long score) {
    Calls.record("reportLeaderboard", leaderboardId, score);
  }

  public void showLeaderboard(String leaderboardId) {
    Calls.record("showLeaderboard", leaderboardId);
  }

  public void unlockAchievement(String achievementId) {
    Calls.record("unlockAchievement", achievementId);
  }

  public void showAchievements() {
    Calls.record("showAchievements");
  }

  private static void answer(Consumer<String> callback, String text) {
    App.runOnUiThread(() -> callback.accept(text));
  }
}
