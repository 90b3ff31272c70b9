// The natives of the shared library, under the names the Java side looks them up
// by. Each is a thin wrapper; the work lies in platform/.

#include <jni.h>

#include "engine/platform/Jni.h"
#include "platform/NativeEntry.h"

namespace {

// Stands both for a null Java text and for a login text that a store does not supply; the bridge
// receives the same value in either case.
const native_entry::JavaText kNone;

// A Java text as UTF-8, copied for the hand-over; a null stays none.
native_entry::JavaText javaText(JNIEnv* env, jstring text) {
    // Only a null reference becomes none; an empty Java string is not null and goes through the
    // conversion.
    if (!text) return kNone;
    // Converted while the native is still running, because a jstring argument is a local reference
    // that ends when the native returns to Java.
    return engine::Jni::toUtf8(env, text);
}

}  // namespace

extern "C" {

// The Java VM calls this when it loads the library, before any other native here can run. The
// result must be a JNI version that the VM supports, otherwise loading fails; onLoad supplies it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    return native_entry::onLoad(vm);
}

// The engine's Java renderer, each time its GL surface is created.
JNIEXPORT void JNICALL Java_org_zelk_engine_EngineRenderer_nativeInit(JNIEnv* env, jclass type, jint width,
                                                                       jint height) {
    rendererInit(width, height);
}

// The Java bridge class com.orva.zelk.KQInterface.
JNIEXPORT void JNICALL Java_com_orva_zelk_KQInterface_nativeInitSDKFinished(JNIEnv* env, jclass type) {
    native_entry::sdkInitFinished();
}

// The exported name encodes package, class and method, so renaming either side alone makes the
// Java call fail with an UnsatisfiedLinkError. The jclass parameter goes with a static Java
// method; an instance method would pass its object instead.
JNIEXPORT void JNICALL Java_com_orva_zelk_KQInterface_loginCancel(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_KQInterface_nativePaymentFinished(JNIEnv* env, jclass type,
                                                                            jint resultCode) {
    // The code is passed on as received, with no translation here.
    native_entry::paymentFinished(resultCode);
}

// The store classes of package com.orva.zelk.thirdparty. Each store passes its
// login texts in its own order; the bridge takes them in one.

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPBaidu_loginResult(JNIEnv* env, jclass type, jstring a,
                                                                         jstring b, jstring c, jstring d) {
    // Four texts in their Java order; only the fifth place is none.
    native_entry::loginResult(javaText(env, a), javaText(env, b), javaText(env, c), javaText(env, d), kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPBaidu_paymentResult(JNIEnv* env, jclass type,
                                                                           jint resultCode) {
    // Ends in the same entry as the general bridge class and passes nothing but the code, so the
    // receiver cannot tell which of the two reported it.
    native_entry::paymentFinished(resultCode);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPWandoujia_loginResultByWDJ(JNIEnv* env, jclass type,
                                                                                  jstring a, jstring b,
                                                                                  jstring c) {
    // The first two texts change places: a call with ("x", "y", "z") hands on "y", "x", "z".
    // Putting them back in Java order would give the bridge each in the other's place.
    native_entry::loginResult(javaText(env, b), javaText(env, a), javaText(env, c), kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPWandoujia_loginCancelByWDJ(JNIEnv* env, jclass type) {
    // Cancelling carries no text and no store name; the cancel natives of the stores all end in
    // this one entry.
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPXiaomi_loginResult(JNIEnv* env, jclass type, jstring a,
                                                                          jstring b, jstring c) {
    // Already in the bridge's order, so the three pass straight through and the last two places
    // are none.
    native_entry::loginResult(javaText(env, a), javaText(env, b), javaText(env, c), kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPXiaomi_loginCancel(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPQihoo360_loginResult(JNIEnv* env, jclass type,
                                                                            jstring a) {
    // This store hands over a single text; it takes the first place and the other four are none.
    native_entry::loginResult(javaText(env, a), kNone, kNone, kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPQihoo360_loginCancel(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPNdCom91_loginResultBy91(JNIEnv* env, jclass type,
                                                                               jstring a, jstring b, jstring c) {
    // Same order as in Java, with the fourth and fifth places none.
    native_entry::loginResult(javaText(env, a), javaText(env, b), javaText(env, c), kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPNdCom91_loginCancel(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPNdCom91_paymentResultBy91(JNIEnv* env, jclass type,
                                                                                 jstring payCode,
                                                                                 jstring orderId, jstring uid) {
    // This store reports a payment by three texts and not by a result code, hence an entry of its
    // own. They are converted directly, without the step that turns a null into none.
    native_entry::paymentResultBy91(engine::Jni::toUtf8(env, payCode), engine::Jni::toUtf8(env, orderId),
                                    engine::Jni::toUtf8(env, uid));
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPAnzhi_loginResult(JNIEnv* env, jclass type, jstring a,
                                                                         jstring b, jstring c) {
    // No reordering here: a, b and c fill the first three places.
    native_entry::loginResult(javaText(env, a), javaText(env, b), javaText(env, c), kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPPada_loginResultByPada(JNIEnv* env, jclass type,
                                                                              jstring a, jstring b, jstring c) {
    // Here too the second Java text goes first and the first one second, while the third keeps its
    // place.
    native_entry::loginResult(javaText(env, b), javaText(env, a), javaText(env, c), kNone, kNone);
}

JNIEXPORT void JNICALL Java_com_orva_zelk_thirdparty_TPPada_loginCancelByPada(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

}  // extern "C"
