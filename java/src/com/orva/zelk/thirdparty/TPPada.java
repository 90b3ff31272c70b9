package com.orva.zelk.thirdparty;

/** The Pada store's SDK glue, as far as it reaches the library: its natives. */
public final class TPPada {
    private TPPada() {}

    public static native void loginResultByPada(String a, String b, String c);

    public static native void loginCancelByPada();
}
