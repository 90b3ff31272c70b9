package com.orva.zelk.test;

import static com.orva.zelk.test.TestSupport.check;
import static com.orva.zelk.test.TestSupport.checkEquals;

import com.orva.zelk.KQInterface;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.lang.management.ManagementFactory;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.zelk.engine.EngineRenderer;

/**
 * Drives the library through a real Java VM: the load hook, the bridge operations
 * against the recording KQInterface (names, signatures, texts and the HashMap
 * contents), the renderer's init, the bridge class's natives, and the background
 * handler with and without network (the latter in a child VM, as it ends the process).
 *
 * Usage: BridgeTest RESOURCES. Exits with 1 when any check failed.
 */
public final class BridgeTest {
    private static final String CHILD_MODE = "--background-without-network";
    private static final String SURVIVED = "still running after the background";

    private BridgeTest() {}

    public static void main(String[] args) throws Exception {
        if (args.length == 3 && args[0].equals(CHILD_MODE)) {
            backgroundWithoutNetwork(args[1], args[2]);
            return;
        }
        if (args.length != 1) {
            System.err.println("usage: BridgeTest RESOURCES");
            System.exit(2);
        }
        String resources = args[0];

        System.loadLibrary("zelk");
        check(NativeProbe.hasJavaVM(), "the load hook hands the VM to the engine");

        Path writable = Files.createTempDirectory("zelk-java-");
        try {
            NativeProbe.useFolders(resources, writable.toString());
            deviceTexts();
            networkType();
            localNotifications();
            links();
            storeMethods();
            hashMaps();
            throwingBridge();
            check(NativeProbe.logCount("can't find") == 0, "every bridge method is found");
            launch();
            bridgeNatives();
            backgroundWithNetwork();
            NativeProbe.shutdown();
            childEndsWithoutNetwork(resources, Files.createDirectory(writable.resolve("child")));
        } finally {
            TestSupport.deleteTree(writable);
        }

        TestSupport.finish("JavaBridge");
    }

    // ---- The bridge operations -----------------------------------------------------

    private static void deviceTexts() {
        KQInterface.reset();
        // An empty answer is not kept: the next call asks again.
        KQInterface.macAddress = "";
        checkEquals("", NativeProbe.macAddress(), "an empty MAC address");
        KQInterface.macAddress = "02:00:5e:10:00:01";
        checkEquals("02:00:5e:10:00:01", NativeProbe.macAddress(), "the MAC address");
        KQInterface.macAddress = "02:00:5e:10:00:02";
        checkEquals("02:00:5e:10:00:01", NativeProbe.macAddress(), "the MAC address, cached");
        checkEquals(2, KQInterface.count("getLocalMacAddress"), "calls of getLocalMacAddress");
        check(NativeProbe.logContains("jni-mac:<redacted>", null), "the MAC address is logged redacted");
        check(!NativeProbe.logContains("02:00:5e", null), "the MAC address stays out of the log");

        // Texts beyond the BMP cross both ways intact.
        String description = "Pixel 7 \u4e2d\u6587 \uD83D\uDE00";
        KQInterface.deviceDescription = description;
        checkEquals(description, NativeProbe.deviceType(), "the device description");
        KQInterface.deviceDescription = "other";
        checkEquals(description, NativeProbe.deviceType(), "the device description, cached");
        checkEquals(1, KQInterface.count("getDeviceDescription"), "calls of getDeviceDescription");
        check(NativeProbe.logContains("jni-device:Pixel 7", null), "the device description is logged");
    }

    private static void networkType() {
        KQInterface.reset();
        for (int type : new int[] {3, 0, 1}) {
            KQInterface.apnType = type;
            checkEquals(type, NativeProbe.networkStatus(), "the network type");
        }
        checkEquals(3, KQInterface.count("getAPNType"), "the network type is asked on every call");
    }

    private static void localNotifications() {
        KQInterface.reset();
        NativeProbe.registerNotifications(new long[] {78600, 32400, 64800},
                                          new String[] {"night", "morning", "evening"});
        checkEquals(1, KQInterface.count("registerLocalNotification"), "registerLocalNotification calls");
        Map<Object, Object> expected = new HashMap<>();
        expected.put(32400L, "morning");
        expected.put(64800L, "evening");
        expected.put(78600L, "night");
        checkEquals(expected, KQInterface.lastMap, "the notification table");
        checkEquals(HashMap.class, classOf(KQInterface.lastMap), "the table's class");
    }

    private static void links() {
        KQInterface.reset();
        NativeProbe.openWebView("https://example.org/event?id=7", 42);
        NativeProbe.openUrl("http://example.org/");
        NativeProbe.openWebView("javascript:alert(1)", 0);
        NativeProbe.openUrl("market://details?id=x");
        checkEquals(Arrays.asList("openWebView https://example.org/event?id=7", "openUrl http://example.org/"),
                    KQInterface.calls, "only web addresses are opened, the number is not passed");
    }

    private static void storeMethods() {
        KQInterface.reset();
        NativeProbe.initTPSDK();
        NativeProbe.showTPLoginUI();
        NativeProbe.showTPSwitchAccount();
        NativeProbe.showTPPaymentUI(new String[] {"orderId", "amount"}, new String[] {"123", "6"});
        Object payment = KQInterface.lastMap;
        NativeProbe.logout();
        NativeProbe.showToolBar(true);
        NativeProbe.showToolBar(false);
        checkEquals(Arrays.asList("tpSDKInit 0", "openTPLogin", "openTPSwitchAccount", "openTPPayment", "logout",
                                  "showToolBar true", "showToolBar false"),
                    KQInterface.calls, "the store methods");
        Map<String, String> fields = new HashMap<>();
        fields.put("orderId", "123");
        fields.put("amount", "6");
        checkEquals(fields, payment, "the payment fields");
    }

    private static void hashMaps() {
        Object empty = NativeProbe.stringMap(new String[0], new String[0]);
        checkEquals(new HashMap<>(), empty, "an empty map gives an empty HashMap");
        checkEquals(HashMap.class, classOf(empty), "the empty map's class");

        Object texts = NativeProbe.stringMap(new String[] {"b", "a", "\u540d"}, new String[] {"2", "1", "\uD83D\uDE00"});
        Map<String, String> expectedTexts = new HashMap<>();
        expectedTexts.put("a", "1");
        expectedTexts.put("b", "2");
        expectedTexts.put("\u540d", "\uD83D\uDE00");
        checkEquals(expectedTexts, texts, "a map of texts");

        Object numbers = NativeProbe.int64Map(new long[] {5000000000L, -1L, 0L}, new String[] {"big", "minus", "zero"});
        Map<Long, String> expectedNumbers = new HashMap<>();
        expectedNumbers.put(5000000000L, "big");
        expectedNumbers.put(-1L, "minus");
        expectedNumbers.put(0L, "zero");
        checkEquals(expectedNumbers, numbers, "a map of 64-bit keys");
    }

    // A method that throws leaves no Java exception pending: the game goes on with
    // the neutral answer.
    private static void throwingBridge() {
        KQInterface.reset();
        KQInterface.apnType = 2;
        KQInterface.throwOnNextCall = true;
        checkEquals(0, NativeProbe.networkStatus(), "the network type when the bridge throws");
        check(NativeProbe.logContains("getAPNType threw", null), "a throwing bridge method is logged");
        checkEquals(2, NativeProbe.networkStatus(), "the network type after a throw");
    }

    // ---- The renderer and the natives ---------------------------------------------

    private static void launch() {
        EngineRenderer.nativeInit(960, 640);
        NativeProbe.step(1);
        check(NativeProbe.sceneDump().contains("HelloViewScene"), "the first scene runs");
        EngineRenderer.nativeInit(1280, 720);
        NativeProbe.step(1);
        checkEquals("960x640", NativeProbe.frameSize(), "a second surface changes nothing");
    }

    private static void bridgeNatives() {
        KQInterface.nativeInitSDKFinished();
        check(NativeProbe.logContains("nativeInitSDKFinished", "JNIMSG"), "nativeInitSDKFinished is logged");
        check(!NativeProbe.logContains("_initTPSDKFinished:0", null), "the first scene does not start at once");
        NativeProbe.step(10);
        check(NativeProbe.logContains("_initTPSDKFinished:0", null), "the first scene starts 0.1 s later");
        check(NativeProbe.sceneDump().contains("HelloViewScene"), "the first scene runs again");

        KQInterface.nativePaymentFinished(0);
        check(NativeProbe.logContains("nativePaymentFinished", "JNIMSG"), "nativePaymentFinished is logged");
        KQInterface.loginCancel();
        NativeProbe.step(10);
    }

    private static void backgroundWithNetwork() {
        KQInterface.apnType = 1;
        // Without a network type the handler would end this VM with status 0, which
        // would pass for success.
        if (NativeProbe.networkStatus() != 1) {
            check(false, "the network type reaches the library before the background");
            return;
        }
        KQInterface.reset();
        NativeProbe.enterBackground();
        checkEquals(1, KQInterface.count("getAPNType"), "the background handler asks for the network");
        check(!NativeProbe.isAnimating(), "the animation stops in the background");
        NativeProbe.enterForeground();
        check(NativeProbe.isAnimating(), "the animation runs again in the foreground");
    }

    // ---- Without network, in a child VM ---------------------------------------------

    private static void childEndsWithoutNetwork(String resources, Path writable)
            throws IOException, InterruptedException {
        String java = System.getProperty("java.home") + File.separator + "bin" + File.separator + "java";
        List<String> command = new ArrayList<>();
        command.add(java);
        // The same VM options (the library path, the JNI checks).
        command.addAll(ManagementFactory.getRuntimeMXBean().getInputArguments());
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add(BridgeTest.class.getName());
        command.add(CHILD_MODE);
        command.add(resources);
        command.add(writable.toString());
        Process child = new ProcessBuilder(command).redirectErrorStream(true).start();
        String output = readAll(child.getInputStream());
        int status = child.waitFor();
        checkEquals(0, status, "the process ends with status 0 in the background without network");
        check(!output.contains(SURVIVED), "the process ends in the background handler");
        check(output.contains("APP-EnterBackground"), "the child went to the background");
        check(!output.contains("in native method"), "the child's JNI calls pass the VM's checks");
        if (TestSupport.failures() > 0) System.err.println("child output:\n" + output);
    }

    // The parent removes the writable folder: this process does not get to.
    private static void backgroundWithoutNetwork(String resources, String writable) {
        System.loadLibrary("zelk");
        NativeProbe.useFolders(resources, writable);
        EngineRenderer.nativeInit(960, 640);
        NativeProbe.step(1);
        KQInterface.apnType = 0;
        NativeProbe.enterBackground();
        System.out.println(SURVIVED);
        System.exit(3);
    }

    // ---- Helpers ---------------------------------------------------------------------

    private static Class<?> classOf(Object value) {
        return value == null ? null : value.getClass();
    }

    private static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        in.transferTo(out);
        return out.toString(StandardCharsets.UTF_8);
    }
}
