package com.orva.zelk.thirdparty;

/** The Xiaomi store's SDK glue, as far as it reaches the library: its natives. */
public final class TPXiaomi {
    private TPXiaomi() {}

    public static native void loginResult(String a, String b, String c);

    public static native void loginCancel();
}
