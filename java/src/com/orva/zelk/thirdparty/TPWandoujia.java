package com.orva.zelk.thirdparty;

/** The Wandoujia store's SDK glue, as far as it reaches the library: its natives. */
public final class TPWandoujia {
    private TPWandoujia() {}

    public static native void loginResultByWDJ(String a, String b, String c);

    public static native void loginCancelByWDJ();
}
