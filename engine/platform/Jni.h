#pragma once
// The bridge to the Java side. The library's load hook hands over the Java VM;
// without one (unit tests, the host) every look-up finds no method, and the game
// takes its missing-method path.
//
// Texts cross as UTF-16 both ways: the VM's own UTF-8 entry points speak the
// modified form, in which characters beyond the BMP (chat has them) are spelt as
// surrogate pairs of three bytes each.

#include <jni.h>
#include <string>
#include <string_view>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

class Jni {
public:
    // None forgets the VM (the harness resets between tests).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when it is not yet
    // (and detaching it when it ends); none without a VM.
    static JNIEnv* getEnv();

    // Fill `info` and give true, or give false with a log line (and any pending
    // Java exception cleared).
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Proper UTF-8; "" for none.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // A new local string reference; none without an environment.
    static jstring newStringUtf8(JNIEnv* env, const std::string& text);
};

// UTF-8 to UTF-16: characters beyond the BMP become surrogate pairs; every maximal
// ill-formed subsequence (stray continuation, truncated, overlong, surrogate or
// beyond U+10FFFF) becomes one U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine
