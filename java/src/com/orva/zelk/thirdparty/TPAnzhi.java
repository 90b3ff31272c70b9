package com.orva.zelk.thirdparty;

/** The Anzhi store's SDK glue, as far as it reaches the library: its natives. */
public final class TPAnzhi {
    private TPAnzhi() {}

    public static native void loginResult(String a, String b, String c);
}
