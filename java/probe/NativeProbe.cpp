// The test-only natives of com.orva.zelk.test.NativeProbe, built into the shared
// library only together with the tests. They call the bridge operations as the
// game does and expose the engine state that the Java test checks.

#include <jni.h>

#include <map>
#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Jni.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/PaymentController.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/NativeEntry.h"
#include "platform/PlatformUtil.h"
#include "scenes/login/HelloViewScene.h"

namespace {

// One sixty-fourth of a second, 0.015625, is exact in binary floating point, so summed frames pick
// up no rounding error: 64 of them make exactly 1.0.
constexpr float kFrame = 1.0f / 64;
// Where the success, failure and information messages sit on the running scene.
constexpr int kResultMessageTag = 61;

std::string text(JNIEnv* env, jstring value) { return engine::Jni::toUtf8(env, value); }

// Copies a Java string array in order. A null array gives an empty vector, and a null element
// still takes its place, so later texts keep the index that zip pairs them by.
std::vector<std::string> texts(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    const jsize n = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        jstring item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(text(env, item));
        // Local references otherwise live until the native method returns, and a long array could
        // fill the limited local reference table.
        if (item) env->DeleteLocalRef(item);
    }
    return out;
}

// Copies a Java long array; a null or empty one gives an empty vector, and the region call is then
// skipped.
std::vector<long long> numbers(JNIEnv* env, jlongArray array) {
    const jsize n = array ? env->GetArrayLength(array) : 0;
    std::vector<jlong> values(static_cast<size_t>(n));
    // The region call copies into our own buffer, so there are no pinned elements to release
    // afterwards.
    if (n) env->GetLongArrayRegion(array, 0, n, values.data());
    // Copied element by element because jlong need not be the same C++ type as long long, even
    // where both have 64 bits; zip takes its key type from this vector.
    return {values.begin(), values.end()};
}

// Pairs up two parallel arrays; the shorter one decides.
template <class Key>
std::map<Key, std::string> zip(const std::vector<Key>& keys, const std::vector<std::string>& values) {
    std::map<Key, std::string> out;
    // A repeated key keeps its last value, and surplus keys or values are dropped: keys 5, 5, 9
    // with values "a", "b" give the single entry 5 to "b".
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) out[keys[i]] = values[i];
    return out;
}

jstring javaText(JNIEnv* env, const std::string& value) { return engine::Jni::newStringUtf8(env, value); }

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_orva_zelk_test_NativeProbe_hasJavaVM(JNIEnv*, jclass) {
    return engine::Jni::getJavaVM() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_useFolders(JNIEnv* env, jclass, jstring resources,
                                                                       jstring writable) {
    engine::Files::getInstance()->setResourceRoot(text(env, resources));
    engine::Files::getInstance()->setWritablePath(text(env, writable));
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_macAddress(JNIEnv* env, jclass) {
    return javaText(env, PlatformUtil::getMacAddress());
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_deviceType(JNIEnv* env, jclass) {
    return javaText(env, PlatformUtil::getDeviceType());
}

JNIEXPORT jint JNICALL Java_com_orva_zelk_test_NativeProbe_networkStatus(JNIEnv*, jclass) {
    return PlatformUtil::networkStatus();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_registerNotifications(JNIEnv* env, jclass,
                                                                                  jlongArray seconds,
                                                                                  jobjectArray values) {
    // The numbers become the map's keys, so two texts given for the same number leave only the
    // later one, and the bridge gets the entries in ascending order of number, not in the order of
    // the arrays.
    PlatformUtil::registerGameLocalNotification(zip(numbers(env, seconds), texts(env, values)));
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_openWebView(JNIEnv* env, jclass, jstring url,
                                                                        jint number) {
    PlatformUtil::openWebView(text(env, url), number);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_openUrl(JNIEnv* env, jclass, jstring url) {
    PlatformUtil::openURL(text(env, url));
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_initTPSDK(JNIEnv*, jclass) {
    PlatformUtil::initTPSDK();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_showTPLoginUI(JNIEnv*, jclass) {
    PlatformUtil::showTPLoginUI();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_showTPSwitchAccount(JNIEnv*, jclass) {
    PlatformUtil::showTPSwitchAccount();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_showTPPaymentUI(JNIEnv* env, jclass, jobjectArray keys,
                                                                            jobjectArray values) {
    PlatformUtil::showTPPaymentUI(zip(texts(env, keys), texts(env, values)));
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_logout(JNIEnv*, jclass) {
    PlatformUtil::logout();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_showToolBar(JNIEnv*, jclass, jboolean flag) {
    // Turns the JNI byte into a C++ bool; only the value JNI_TRUE counts as set.
    PlatformUtil::showToolBar(flag == JNI_TRUE);
}

// Returns the bridge's own Java map directly, so the conversion can be checked apart from the
// calls that make use of it.
JNIEXPORT jobject JNICALL Java_com_orva_zelk_test_NativeProbe_stringMap(JNIEnv* env, jclass, jobjectArray keys,
                                                                         jobjectArray values) {
    return PlatformUtil::new_string_string_jmap(env, zip(texts(env, keys), texts(env, values)));
}

JNIEXPORT jobject JNICALL Java_com_orva_zelk_test_NativeProbe_int64Map(JNIEnv* env, jclass, jlongArray keys,
                                                                        jobjectArray values) {
    // Keys stay 64 bits wide all the way from the Java array, so one beyond the int range, such as
    // 3000000000, is not cut on its way into the map.
    return PlatformUtil::new_int64_string_jmap(env, zip(numbers(env, keys), texts(env, values)));
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_step(JNIEnv*, jclass, jint frames) {
    // Runs the frames one after another on the calling thread and returns when the last is done,
    // without waiting for real time: 128 frames pass 2.0 seconds of engine time. Zero or a
    // negative count runs none.
    for (jint i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_frameSize(JNIEnv* env, jclass) {
    // The casts cut fractions toward zero, so a frame of 1280.0 by 720.5 reads "1280x720".
    const engine::Size frame = engine::GlView::getInstance()->getFrameSize();
    return javaText(env, std::to_string(static_cast<int>(frame.width)) + "x" +
                             std::to_string(static_cast<int>(frame.height)));
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_sceneDump(JNIEnv* env, jclass) {
    return javaText(env, engine::Director::getInstance()->dumpRunningScene());
}

JNIEXPORT jboolean JNICALL Java_com_orva_zelk_test_NativeProbe_isAnimating(JNIEnv*, jclass) {
    return engine::Director::getInstance()->isAnimating() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_enterBackground(JNIEnv*, jclass) {
    // Does nothing when there is no application instance, so the call is harmless before one
    // exists.
    if (engine::Application* application = engine::Application::getInstance()) application->enterBackground();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_enterForeground(JNIEnv*, jclass) {
    if (engine::Application* application = engine::Application::getInstance()) application->enterForeground();
}

JNIEXPORT jboolean JNICALL Java_com_orva_zelk_test_NativeProbe_logContains(JNIEnv* env, jclass, jstring needle,
                                                                            jstring tag) {
    // Kept in a named variable so that the pointer from c_str() stays valid during the call below.
    // A null tag is passed on as a null pointer, which keeps it distinct from an empty tag.
    const std::string tagText = text(env, tag);
    return engine::LogSink::contains(text(env, needle), tag ? tagText.c_str() : nullptr) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_orva_zelk_test_NativeProbe_logCount(JNIEnv* env, jclass, jstring needle) {
    return static_cast<jint>(engine::LogSink::count(text(env, needle)));
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_localized(JNIEnv* env, jclass, jstring key) {
    return javaText(env, LOC_TEXT(text(env, key)));
}

JNIEXPORT jboolean JNICALL Java_com_orva_zelk_test_NativeProbe_showLoginPanel(JNIEnv*, jclass) {
    HelloViewScene* layer = HelloViewScene::instance();
    // False tells the test that there was no scene instance to open the panel on, so nothing was
    // done.
    if (!layer) return JNI_FALSE;
    layer->openLoginTile(3);
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_orva_zelk_test_NativeProbe_loginPanelShown(JNIEnv*, jclass) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    bool shown = false;
    // Looks through the nodes by type, so a class derived from LoginTile counts too. The callback
    // cannot end the walk; once a match is found, the remaining visits merely skip the cast.
    // Without a running scene the answer is false.
    if (scene) scene->walk([&shown](engine::Node* node) { shown = shown || dynamic_cast<LoginTile*>(node); });
    return shown ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_orva_zelk_test_NativeProbe_resultMessage(JNIEnv* env, jclass) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // No running scene and no message under the tag give the same answer, an empty string rather
    // than null.
    engine::Node* message = scene ? scene->getChildByTag(kResultMessageTag) : nullptr;
    return javaText(env, message ? engine::dumpTree(message) : std::string());
}

JNIEXPORT jobjectArray JNICALL Java_com_orva_zelk_test_NativeProbe_pendingStoreOrders(JNIEnv* env, jclass) {
    PaymentController* screen = ViewManager::getInstance()->getPaymentController();
    // An empty queue for when there is no payment controller, so Java gets an array of length
    // zero, not null. It is declared ahead of the reference below, which may bind to it, and so
    // outlives it.
    const std::deque<PaymentController::StoreOrder> none;
    const auto& orders = screen ? screen->getPendingStoreOrders() : none;
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(orders.size()), stringClass, nullptr);
    for (size_t i = 0; i < orders.size(); ++i) {
        // One text per order, from the front of the queue to its back, with a space between the
        // two parts: order 7 of user "u1" becomes "7 u1".
        jstring item = javaText(env, std::to_string(orders[i].orderId) + " " + orders[i].userId);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), item);
        // The array holds its own reference to the string, so the local one can go at once and the
        // loop's use of references does not grow with the queue.
        env->DeleteLocalRef(item);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

JNIEXPORT void JNICALL Java_com_orva_zelk_test_NativeProbe_shutdown(JNIEnv*, jclass) {
    // The application is released first, while the engine is still up; the engine is shut down
    // after it.
    native_entry::releaseApplication();
    engine::shutdownEngine();
}

}  // extern "C"
