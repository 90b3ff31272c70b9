// The natives of the shared library, under the names the Java side looks them up
// by. Each is a thin wrapper; the work lies in platform/.

#include <jni.h>

#include "platform/NativeEntry.h"

extern "C" {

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

JNIEXPORT void JNICALL Java_com_orva_zelk_KQInterface_loginCancel(JNIEnv* env, jclass type) {
    native_entry::loginCancel();
}

JNIEXPORT void JNICALL Java_com_orva_zelk_KQInterface_nativePaymentFinished(JNIEnv* env, jclass type) {
    native_entry::paymentFinished();
}

}  // extern "C"
