package com.fennowares.fzl;

/** The platform library's natives: how the sign-in, store and push services answer it. */
public final class FZCppBridge {
  private FZCppBridge() {}

  public static native void onGcmRegister(String pushToken);

  public static native void onSignInComplete(String json);

  public static native void onSignInFail(String reason);

  public static native void onProductsComplete(String json);

  public static native void onProductsFail(String reason);

  public static native void onPurchaseComplete(String receipt);

  public static native void onPurchaseFail(String reason);

  public static native void onPurchaseCancel(String reason);
}
