package com.orva.zelk;

import java.util.ArrayList;
import java.util.List;

/**
 * The game's Java bridge class, in the form the tests give it: every static method
 * that the library calls records its call and answers the values the test set; the
 * natives are the library's.
 */
public final class KQInterface {
    private KQInterface() {}

    // ---- What the test sets
    public static String macAddress = "";
    public static String deviceDescription = "";
    public static int apnType = 0;
    /** The next bridge call throws instead of answering. */
    public static boolean throwOnNextCall = false;

    // ---- What the library did
    public static final List<String> calls = new ArrayList<>();
    public static Object lastMap;

    public static void reset() {
        calls.clear();
        lastMap = null;
        throwOnNextCall = false;
    }

    private static void record(String call) {
        calls.add(call);
        if (throwOnNextCall) {
            throwOnNextCall = false;
            throw new IllegalStateException("bridge failure asked for by the test");
        }
    }

    public static int count(String call) {
        int n = 0;
        for (String c : calls) {
            if (c.equals(call)) ++n;
        }
        return n;
    }

    // ---- Device facts
    public static String getLocalMacAddress() {
        record("getLocalMacAddress");
        return macAddress;
    }

    public static String getDeviceDescription() {
        record("getDeviceDescription");
        return deviceDescription;
    }

    public static int getAPNType() {
        record("getAPNType");
        return apnType;
    }

    // ---- Notifications, pages and links
    public static void registerLocalNotification(Object table) {
        record("registerLocalNotification");
        lastMap = table;
    }

    public static void openWebView(String url) {
        record("openWebView " + url);
    }

    public static void openUrl(String url) {
        record("openUrl " + url);
    }

    // ---- The store SDK
    public static void tpSDKInit(int value) {
        record("tpSDKInit " + value);
    }

    public static void openTPLogin() {
        record("openTPLogin");
    }

    public static void openTPSwitchAccount() {
        record("openTPSwitchAccount");
    }

    public static void openTPPayment(Object fields) {
        record("openTPPayment");
        lastMap = fields;
    }

    public static void logout() {
        record("logout");
    }

    public static void showToolBar(boolean flag) {
        record("showToolBar " + flag);
    }

    // ---- The library's natives
    public static native void nativeInitSDKFinished();

    public static native void loginCancel();

    /** The store's result code: 0 when the payment succeeded. */
    public static native void nativePaymentFinished(int resultCode);
}
