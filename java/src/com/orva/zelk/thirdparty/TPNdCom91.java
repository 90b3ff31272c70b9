package com.orva.zelk.thirdparty;

/** The 91 store's SDK glue, as far as it reaches the library: its natives. */
public final class TPNdCom91 {
    private TPNdCom91() {}

    public static native void loginResultBy91(String a, String b, String c);

    public static native void loginCancel();

    /** The store's pay code, the order id (a 64-bit number as text) and the store user id. */
    public static native void paymentResultBy91(String payCode, String orderId, String uid);
}
