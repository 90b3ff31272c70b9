package com.orva.zelk.thirdparty;

/** The Qihoo 360 store's SDK glue, as far as it reaches the library: its natives. */
public final class TPQihoo360 {
    private TPQihoo360() {}

    public static native void loginResult(String a);

    public static native void loginCancel();
}
