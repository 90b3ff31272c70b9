package com.orva.zelk.test;

/**
 * Test-only natives of the library (built into it only with the tests): they call
 * the library's bridge operations the way the game does, and let the test look at
 * the engine (frames, scene dump, log) that it cannot reach otherwise.
 */
public final class NativeProbe {
    private NativeProbe() {}

    /** Whether the load hook handed the VM to the engine. */
    public static native boolean hasJavaVM();

    /** The packaged resources and the writable folder, before the first surface. */
    public static native void useFolders(String resources, String writable);

    // ---- The bridge operations
    public static native String macAddress();
    public static native String deviceType();
    public static native int networkStatus();
    public static native void registerNotifications(long[] seconds, String[] texts);
    public static native void openWebView(String url, int number);
    public static native void openUrl(String url);
    public static native void initTPSDK();
    public static native void showTPLoginUI();
    public static native void showTPSwitchAccount();
    public static native void showTPPaymentUI(String[] keys, String[] values);
    public static native void logout();
    public static native void showToolBar(boolean flag);
    public static native Object stringMap(String[] keys, String[] values);
    public static native Object int64Map(long[] keys, String[] values);

    // ---- The engine
    public static native void step(int frames);
    public static native String frameSize();
    public static native String sceneDump();
    public static native boolean isAnimating();
    public static native void enterBackground();
    public static native void enterForeground();
    public static native boolean logContains(String text, String tag);
    public static native int logCount(String text);
    /** The text of a localization key. */
    public static native String localized(String key);

    // ---- The login layer and the store bridge's effects
    /** Puts the login layer's account panel up; false without a login layer. */
    public static native boolean showLoginPanel();
    public static native boolean loginPanelShown();
    /** The dump of the success, failure or information message shown, or "". */
    public static native String resultMessage();
    /** The 91 orders the top-up screen's controller holds, oldest first, as "orderId userId". */
    public static native String[] pendingStoreOrders();

    /** Destroys the application object and shuts the engine down. */
    public static native void shutdown();
}
