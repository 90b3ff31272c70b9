/*
 * Calls static methods of one Java class, found by name and signature, through a few layered
 * helpers. callBridge does the lookup, clears exceptions and frees the class reference; the
 * helpers above it add a log line, a cached text or a string argument. The public operations
 * choose a helper and mostly supply just the lambda with the typed JNI call. When the lookup
 * fails, the text, network and link operations turn to engine::Device, while the others only log.
 * Maps are first copied into Java HashMap objects, whose local references the calling lambda
 * frees.
 */
#include "platform/PlatformUtil.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Jni.h"

std::string PlatformUtil::_uuid;
// Empty means there is no answer yet, which is what makes askText ask.
std::string PlatformUtil::_macAddress;
std::string PlatformUtil::_deviceType;

void PlatformUtil::forgetDeviceTexts() {
    _macAddress.clear();
    _deviceType.clear();
}

namespace {

constexpr const char* kBridgeClass = "com/orva/zelk/KQInterface";
constexpr const char* kTextSignature = "()Ljava/lang/String;";
// JNI matches the declared parameter type exactly, so the Java methods must declare Object,
// although a HashMap is what they receive.
constexpr const char* kObjectArgSignature = "(Ljava/lang/Object;)V";
constexpr const char* kStringArgSignature = "(Ljava/lang/String;)V";

void deleteLocal(JNIEnv* env, jobject ref) {
    if (ref) env->DeleteLocalRef(ref);
}

// A Java exception left pending would make the next JNI call illegal.
bool clearedException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::warn("PlatformUtil: %s threw; ignored", what);
    return true;
}

// Runs `call` with the bridge's static method when it can be found; false when not.
template <class Call>
bool callBridge(const char* method, const char* signature, Call&& call) {
    engine::JniMethodInfo info;
    // Nothing has been called at this point, so false tells the caller that a fallback cannot
    // repeat work Java has already done.
    if (!engine::Jni::getStaticMethodInfo(info, kBridgeClass, method, signature)) return false;
    call(info.env, info.classID, info.methodID);
    clearedException(info.env, method);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

// The same for a method whose absence the game reports with `missing`.
template <class Call>
void callBridgeOrReport(const char* method, const char* signature, const char* missing, Call&& call) {
    if (!callBridge(method, signature, call)) engine::log("%s", missing);
}

// The same for a method that takes and gives nothing.
void callPlainOrReport(const char* method, const char* missing) {
    callBridgeOrReport(method, "()V", missing,
                       [](JNIEnv* env, jclass type, jmethodID id) { env->CallStaticVoidMethod(type, id); });
}

// Fills an empty cache from a text method and logs what came; without the method
// the device stand-in answers. An empty answer leaves the cache empty, so the next
// call asks again.
void askText(std::string& cache, const char* method, const char* logLabel, bool secret,
             const std::string& (engine::Device::*standIn)() const) {
    if (!cache.empty()) return;
    const bool found = callBridge(method, kTextSignature, [&cache, method](JNIEnv* env, jclass type, jmethodID id) {
        jstring text = static_cast<jstring>(env->CallStaticObjectMethod(type, id));
        if (clearedException(env, method)) return;
        cache = engine::Jni::toUtf8(env, text);
        deleteLocal(env, text);
    });
    if (found) {
        engine::log("%s:%s", logLabel, secret ? "<redacted>" : cache.c_str());
    } else {
        cache = (engine::Device::getInstance()->*standIn)();
    }
}

// Calls a bridge method that takes one string; false when it is missing.
bool passText(const char* method, const std::string& text) {
    return callBridge(method, kStringArgSignature, [&text](JNIEnv* env, jclass type, jmethodID id) {
        jstring string = engine::Jni::newStringUtf8(env, text);
        env->CallStaticVoidMethod(type, id, string);
        deleteLocal(env, string);
    });
}

}  // namespace

bool PlatformUtil::isWebAddress(const std::string& url) {
    auto startsWith = [&url](const char* scheme) {
        size_t i = 0;
        for (; scheme[i]; ++i) {
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

namespace {

bool openable(const std::string& url, const char* what) {
    if (PlatformUtil::isWebAddress(url)) return true;
    // The log names the operation but leaves out the refused address.
    engine::log("PlatformUtil::%s: refused a link that is not an http or https address", what);
    return false;
}

// A new HashMap holding every entry of `map` in its (ascending) order, the keys made
// by `makeKey`; none, with any Java exception cleared, when it cannot be built.
template <class Map, class MakeKey>
jobject buildHashMap(JNIEnv* env, const Map& map, MakeKey&& makeKey) {
    jclass mapClass = env->FindClass("java/util/HashMap");
    if (!mapClass) {
        // A failed FindClass leaves an exception pending, which has to go before the caller makes
        // its next JNI call.
        clearedException(env, "FindClass java/util/HashMap");
        return nullptr;
    }
    jobject result = nullptr;
    jmethodID init = env->GetMethodID(mapClass, "<init>", "(I)V");
    // Looked up only when the constructor was found, since GetMethodID may not be called with an
    // exception pending.
    jmethodID put =
        init ? env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;") : nullptr;
    // The 1 is only the initial capacity; the HashMap grows as entries are put. An empty source
    // map gives an empty HashMap, not null.
    if (put) result = env->NewObject(mapClass, init, static_cast<jint>(1));
    for (auto entry = map.begin(); result && entry != map.end(); ++entry) {
        jobject key = makeKey(entry->first);
        // Each step runs only if the one before it worked: no value is made without a key, and
        // nothing is put without a value.
        jstring value = key && !env->ExceptionCheck() ? engine::Jni::newStringUtf8(env, entry->second) : nullptr;
        // put returns the value that was there before, as another local reference, so it is freed
        // too; for a new key it is null, which deleteLocal skips.
        if (value) deleteLocal(env, env->CallObjectMethod(result, put, key, value));
        // Each entry frees its references: the VM's local reference table is small.
        deleteLocal(env, key);
        deleteLocal(env, value);
        // One failed entry discards the whole map and ends the loop through its `result` test, so
        // callers get every entry or null, never a part.
        if (!value || env->ExceptionCheck()) {
            deleteLocal(env, result);
            result = nullptr;
        }
    }
    if (!result) clearedException(env, "building a java.util.HashMap");
    env->DeleteLocalRef(mapClass);
    return result;
}

}  // namespace

std::string PlatformUtil::getUUID() {
    return _uuid;
}

std::string PlatformUtil::getMacAddress() {
    // The address identifies the device: it stays out of the log.
    askText(_macAddress, "getLocalMacAddress", "jni-mac", true, &engine::Device::getMacAddress);
    return _macAddress;
}

std::string PlatformUtil::getDeviceType() {
    askText(_deviceType, "getDeviceDescription", "jni-device", false, &engine::Device::getDescription);
    return _deviceType;
}

int PlatformUtil::networkStatus() {
    int type = 0;
    const bool found = callBridge("getAPNType", "()I", [&type](JNIEnv* env, jclass c, jmethodID m) {
        type = env->CallStaticIntMethod(c, m);
    });
    if (found) return type;
    engine::log("can't find getAPNType method!");
    return engine::Device::getInstance()->getNetworkType();
}

void PlatformUtil::registerGameLocalNotification(const std::map<long long, std::string>& table) {
    callBridgeOrReport("registerLocalNotification", kObjectArgSignature, "can't find registerLocalNotification method!",
                       [&table](JNIEnv* env, jclass c, jmethodID m) {
                           // An empty table still reaches Java as an empty HashMap; null is passed
                           // only when the map could not be built.
                           jobject map = new_int64_string_jmap(env, table);
                           env->CallStaticVoidMethod(c, m, map);
                           deleteLocal(env, map);
                       });
}

void PlatformUtil::openWebView(const std::string& url, int number) {
    (void)number;
    if (openable(url, "openWebView") && !passText("openWebView", url)) engine::Device::getInstance()->openWebView(url);
}

void PlatformUtil::openURL(const std::string& url) {
    if (openable(url, "openURL") && !passText("openUrl", url)) engine::Device::getInstance()->openUrl(url);
}

void PlatformUtil::initTPSDK() {
    // The variadic JNI call checks no types, so the cast keeps the argument in step with the "I"
    // in the signature.
    callBridgeOrReport("tpSDKInit", "(I)V", "can't find tpSDKInit method!",
                       [](JNIEnv* env, jclass c, jmethodID m) { env->CallStaticVoidMethod(c, m, static_cast<jint>(0)); });
}

void PlatformUtil::showTPLoginUI() {
    callPlainOrReport("openTPLogin", "can't find openTPLogin method!");
}

void PlatformUtil::showTPSwitchAccount() {
    callPlainOrReport("openTPSwitchAccount", "can't find showTPSwitchAccount method!");
}

void PlatformUtil::showTPPaymentUI(const std::map<std::string, std::string>& fields) {
    callBridgeOrReport("openTPPayment", kObjectArgSignature, "can't find openTPPayment method!",
                       [&fields](JNIEnv* env, jclass c, jmethodID m) {
                           jobject map = new_string_string_jmap(env, fields);
                           env->CallStaticVoidMethod(c, m, map);
                           deleteLocal(env, map);
                       });
}

void PlatformUtil::logout() {
    callPlainOrReport("logout", "can't find logout method!");
}

void PlatformUtil::showToolBar(bool flag) {
    callBridgeOrReport("showToolBar", "(Z)V", "can't find showToolBar method!", [flag](JNIEnv* env, jclass c, jmethodID m) {
        env->CallStaticVoidMethod(c, m, static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
    });
}

bool PlatformUtil::memoryLimited() {
    return false;
}

jobject PlatformUtil::new_string_string_jmap(JNIEnv* env, const std::map<std::string, std::string>& map) {
    if (!env) return nullptr;
    // The keys are new local references, which buildHashMap frees after each entry.
    return buildHashMap(env, map, [env](const std::string& key) -> jobject {
        return engine::Jni::newStringUtf8(env, key);
    });
}

jobject PlatformUtil::new_int64_string_jmap(JNIEnv* env, const std::map<long long, std::string>& map) {
    if (!env) return nullptr;
    jclass longClass = env->FindClass("java/lang/Long");
    // Skipped when the class was not found, because that exception is still pending; the branch
    // below clears it for both failures.
    jmethodID makeLong = longClass ? env->GetMethodID(longClass, "<init>", "(J)V") : nullptr;
    if (!makeLong) {
        clearedException(env, "looking up java.lang.Long");
        deleteLocal(env, longClass);
        return nullptr;
    }
    jobject result = buildHashMap(env, map, [env, longClass, makeLong](long long key) -> jobject {
        // "J" is a 64-bit Java long, so the key must be passed as exactly a jlong.
        return env->NewObject(longClass, makeLong, static_cast<jlong>(key));
    });
    // Freed only after the map is built, since the key lambda uses the class for every entry.
    env->DeleteLocalRef(longClass);
    return result;
}
