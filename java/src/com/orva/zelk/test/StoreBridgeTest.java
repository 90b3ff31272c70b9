package com.orva.zelk.test;

import static com.orva.zelk.test.TestSupport.check;
import static com.orva.zelk.test.TestSupport.checkEquals;

import com.orva.zelk.KQInterface;
import com.orva.zelk.thirdparty.TPAnzhi;
import com.orva.zelk.thirdparty.TPBaidu;
import com.orva.zelk.thirdparty.TPNdCom91;
import com.orva.zelk.thirdparty.TPPada;
import com.orva.zelk.thirdparty.TPQihoo360;
import com.orva.zelk.thirdparty.TPWandoujia;
import com.orva.zelk.thirdparty.TPXiaomi;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;
import org.zelk.engine.EngineRenderer;

/**
 * Drives the store classes' natives and the bridge class's store natives through a
 * real Java VM, with the login scene running: their effects reach the game loop
 * 0.1 s after the frame that takes the call over, and a cancelled login takes the
 * login panel off in that frame already.
 *
 * Usage: StoreBridgeTest RESOURCES. Exits with 1 when any check failed.
 */
public final class StoreBridgeTest {
    /** The frame that takes a native's call over. */
    private static final int HAND_OVER = 1;
    /** Frames of 1/64 s counted after it before 0.1 s has passed. */
    private static final int BEFORE_DUE = 6;
    /** The success message's 1.0 s and 1.5 s, and a frame beyond. */
    private static final int PAST_LONGEST_MESSAGE = 100;
    private static final String NO_STORE_SDK = "请确认配置了正确的SDK（ANDROID_TARGET_TPSDK）。";

    private StoreBridgeTest() {}

    public static void main(String[] args) throws Exception {
        if (args.length != 1) {
            System.err.println("usage: StoreBridgeTest RESOURCES");
            System.exit(2);
        }
        System.loadLibrary("zelk");
        Path writable = Files.createTempDirectory("zelk-store-");
        try {
            NativeProbe.useFolders(args[0], writable.toString());
            // The login layer is known only when it starts with a network.
            KQInterface.apnType = 1;
            EngineRenderer.nativeInit(960, 640);
            NativeProbe.step(1);
            check(NativeProbe.sceneDump().contains("HelloViewScene"), "the login scene runs");

            loginResults();
            cancelledLogins();
            finishedPayments();
            ndComPayments();
            nativesFromAnotherThread();
            NativeProbe.shutdown();
        } finally {
            TestSupport.deleteTree(writable);
        }
        TestSupport.finish("JavaStoreBridge");
    }

    // Whether the message shown holds the text.
    private static boolean shows(String text) {
        return NativeProbe.resultMessage().contains("text=\"" + text + "\"");
    }

    // Steps to the frame before a deferred effect is due.
    private static void stepToDue() {
        NativeProbe.step(HAND_OVER + BEFORE_DUE);
    }

    private static void loginResults() {
        int before = NativeProbe.logCount(NO_STORE_SDK);
        TPBaidu.loginResult("baidu-uid", "b", "c", "d");
        TPWandoujia.loginResultByWDJ("wdj-uid", "b", null);
        TPXiaomi.loginResult("xiaomi-uid", null, null);
        TPQihoo360.loginResult("qihoo-uid");
        TPNdCom91.loginResultBy91("nd-uid", "b", "c");
        TPAnzhi.loginResult(null, null, null);
        TPPada.loginResultByPada("pada-uid", "b", "c");
        NativeProbe.step(HAND_OVER);
        checkEquals(7, NativeProbe.logCount(NO_STORE_SDK) - before, "each store login result logs the SDK line");
        NativeProbe.step(BEFORE_DUE + 1);
        check(NativeProbe.sceneDump().contains("HelloViewScene"), "a store login changes no scene");
        checkEquals("", NativeProbe.resultMessage(), "a store login shows nothing");
        for (String uid : new String[] {"baidu-uid", "wdj-uid", "xiaomi-uid", "qihoo-uid", "nd-uid", "pada-uid"}) {
            check(!NativeProbe.logContains(uid, null), "the store user id " + uid + " stays out of the log");
        }
    }

    private static void cancelledLogins() {
        Map<String, Runnable> cancels = new LinkedHashMap<>();
        cancels.put("KQInterface.loginCancel", KQInterface::loginCancel);
        cancels.put("TPWandoujia.loginCancelByWDJ", TPWandoujia::loginCancelByWDJ);
        cancels.put("TPXiaomi.loginCancel", TPXiaomi::loginCancel);
        cancels.put("TPQihoo360.loginCancel", TPQihoo360::loginCancel);
        cancels.put("TPNdCom91.loginCancel", TPNdCom91::loginCancel);
        cancels.put("TPPada.loginCancelByPada", TPPada::loginCancelByPada);
        String notice = NativeProbe.localized("U_TPSDK_001");
        for (Map.Entry<String, Runnable> cancel : cancels.entrySet()) {
            String name = cancel.getKey();
            check(NativeProbe.showLoginPanel(), name + ": the login layer is there");
            check(NativeProbe.loginPanelShown(), name + ": the login panel is up");
            cancel.getValue().run();
            NativeProbe.step(HAND_OVER);
            check(!NativeProbe.loginPanelShown(), name + ": the login panel goes at once");
            checkEquals("", NativeProbe.resultMessage(), name + ": no notice at once");
            NativeProbe.step(BEFORE_DUE);
            checkEquals("", NativeProbe.resultMessage(), name + ": no notice before 0.1 s");
            NativeProbe.step(1);
            check(shows(notice), name + ": the notice 0.1 s later");
            NativeProbe.step(PAST_LONGEST_MESSAGE);
            checkEquals("", NativeProbe.resultMessage(), name + ": the notice has gone");
        }
    }

    private static void finishedPayments() {
        String succeeded = NativeProbe.localized("U_TPSDK_002");
        Map<String, Runnable> payments = new LinkedHashMap<>();
        payments.put("KQInterface.nativePaymentFinished", () -> KQInterface.nativePaymentFinished(0));
        payments.put("TPBaidu.paymentResult", () -> TPBaidu.paymentResult(0));
        for (Map.Entry<String, Runnable> payment : payments.entrySet()) {
            String name = payment.getKey();
            payment.getValue().run();
            stepToDue();
            checkEquals("", NativeProbe.resultMessage(), name + ": no message before 0.1 s");
            NativeProbe.step(1);
            check(shows(succeeded), name + ": the success message 0.1 s later");
            NativeProbe.step(PAST_LONGEST_MESSAGE);
        }
        KQInterface.nativePaymentFinished(-1);
        TPBaidu.paymentResult(-18003);
        NativeProbe.step(HAND_OVER + BEFORE_DUE + 10);
        checkEquals("", NativeProbe.resultMessage(), "a payment that did not succeed shows no success");
    }

    private static void ndComPayments() {
        int before = NativeProbe.pendingStoreOrders().length;
        TPNdCom91.paymentResultBy91("0", "123", "uin-first");
        TPNdCom91.paymentResultBy91("-18004", "not a number", "uin-second");
        TPNdCom91.paymentResultBy91("0", "4294967297", "uin-third");
        stepToDue();
        checkEquals(before, NativeProbe.pendingStoreOrders().length, "no order is handed on before 0.1 s");
        NativeProbe.step(1);
        String[] orders = NativeProbe.pendingStoreOrders();
        checkEquals(Arrays.asList("123 uin-first", "4294967297 uin-third"),
                    Arrays.asList(orders).subList(Math.min(before, orders.length), orders.length),
                    "every 91 result with an order id reaches the top-up screen, in order");
        check(NativeProbe.logContains("paymentResultBy91: -18004 orderId: <redacted> UID: <redacted>", null),
              "the 91 result is logged with its code");
        check(!NativeProbe.logContains("uin-first", null), "the store user id stays out of the log");
        check(!NativeProbe.logContains("4294967297", null), "the order id stays out of the log");
    }

    // The stores call back on threads of their own; the natives hand over to the
    // game loop, which runs on this one.
    private static void nativesFromAnotherThread() throws InterruptedException {
        int before = NativeProbe.pendingStoreOrders().length;
        check(NativeProbe.showLoginPanel(), "the login layer is there");
        Thread store = new Thread(() -> {
            TPNdCom91.paymentResultBy91("0", "77", "uin-thread");
            TPXiaomi.loginCancel();
        });
        store.start();
        store.join();
        check(NativeProbe.loginPanelShown(), "nothing happens off the game loop");
        NativeProbe.step(HAND_OVER);
        check(!NativeProbe.loginPanelShown(), "the cancel reaches the game loop");
        NativeProbe.step(BEFORE_DUE + 1);
        String[] orders = NativeProbe.pendingStoreOrders();
        checkEquals(before + 1, orders.length, "the payment reaches the game loop");
        if (orders.length > 0) checkEquals("77 uin-thread", orders[orders.length - 1], "the payment from the thread");
        check(shows(NativeProbe.localized("U_TPSDK_001")), "the cancel notice");
    }
}
