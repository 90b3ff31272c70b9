#pragma once
// What the game asks of the Android side, one static operation per static method of
// the Java bridge class com/orva/zelk/KQInterface. Calls go through the engine's
// JNI bridge; a method that cannot be found (always so without a Java VM) never
// stops the game: the operation logs where it has a message for it and answers
// from the engine's device stand-in (engine::Device), which tests and the host
// set: no network, no MAC address and no description unless told, and addresses
// to open recorded there. GL thread only.

#include <jni.h>

#include <map>
#include <string>

class PlatformUtil {
public:
    // Nothing fills it: always empty.
    static std::string getUUID();
    // Asked of the Java side until it gives a non-empty answer, then cached.
    static std::string getMacAddress();
    static std::string getDeviceType();
    // Back to a fresh start: both are asked for again. The game never needs it (the
    // device stays the same); the test harness calls it between tests.
    static void forgetDeviceTexts();
    // Asked on every call; 0 means no network.
    static int networkStatus();

    // Seconds after local midnight to the text to show then.
    static void registerGameLocalNotification(const std::map<long long, std::string>& table);
    // Whether the text starts with "http://" or "https://" (in any case): links
    // from servers and files are opened or fetched only then, since another scheme
    // could start any app on the device or read its files.
    static bool isWebAddress(const std::string& url);
    // Only http and https addresses are opened. The number is not passed on.
    static void openWebView(const std::string& url, int number);
    static void openURL(const std::string& url);

    // The store-SDK methods: wrapped for the Java side, unused by the game's flows.
    static void initTPSDK();
    static void showTPLoginUI();
    static void showTPSwitchAccount();
    static void showTPPaymentUI(const std::map<std::string, std::string>& fields);
    static void logout();
    static void showToolBar(bool flag);

    // Whether screens are to be purged after battles to save memory: never.
    static bool memoryLimited();

    // New java.util.HashMap objects (local references of `env`) with the entries put
    // in ascending key order; none when the class or its methods cannot be had.
    static jobject new_string_string_jmap(JNIEnv* env, const std::map<std::string, std::string>& map);
    // Keys become java.lang.Long objects.
    static jobject new_int64_string_jmap(JNIEnv* env, const std::map<long long, std::string>& map);

    PlatformUtil() = delete;

private:
    static std::string _uuid;
    static std::string _macAddress;
    static std::string _deviceType;
};
