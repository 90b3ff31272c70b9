package com.orva.zelk.thirdparty;

/** The Baidu store's SDK glue, as far as it reaches the library: its natives. */
public final class TPBaidu {
    private TPBaidu() {}

    public static native void loginResult(String a, String b, String c, String d);

    /** The store's result code: 0 when the payment succeeded. */
    public static native void paymentResult(int resultCode);
}
