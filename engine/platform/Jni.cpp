/*
 * Holds the VM pointer for the whole process, finds Java methods for native callers and converts
 * text between UTF-8 and UTF-16. Both public look-ups go through `findMethod`, which gets the
 * calling thread's environment from `getEnv` before it resolves the class and the method ID.
 * `getEnv` attaches a thread that the VM does not know yet and marks it in a thread-local, whose
 * destructor detaches it at thread end. The Java string calls pass UTF-16 units to and from the VM
 * and leave the conversion to the two free functions. Until a VM is set, the look-ups fail.
 */
#include "engine/platform/Jni.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// Detaches, when its thread ends, a thread that `getEnv` attached, unless the VM has
// changed since (the old one may be gone).
struct AttachedThread {
    // Stays null for a thread that was attached by other means: detaching such a thread here would
    // pull the environment from under its owner.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm && vm == javaVM.load()) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

constexpr char32_t kReplacement = 0xFFFD;

// Code points from U+10000 up are split into two halves of ten bits. U+1F600 less 0x10000 is
// 0xF600: the top bits 0x3D give 0xD83D, the low bits 0x200 give 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// The lead byte tells the length and holds the top bits; each further byte carries six bits under
// the mark 0x80. U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// How a UTF-8 sequence starting with `lead` goes on: its continuation bytes, the
// value bits of the lead, and the allowed range of the second byte, which is what
// rules out overlong forms, surrogates and values past U+10FFFF.
struct Utf8Lead {
    int continuations;  // -1: not a lead byte
    char32_t bits;
    unsigned char secondLow;
    unsigned char secondHigh;
};

// 0xED must be tested before the range 0xE1 to 0xEF that contains it, or surrogates would pass:
// U+D800 would be ED A0 80, so its second byte may not exceed 0x9F. After 0xE0 the second byte
// starts at 0xA0, as lower ones spell values under U+0800. 0xC0, 0xC1 and 0xF5 upwards match no
// case, since no well-formed text contains them.
Utf8Lead describeLead(unsigned char lead) {
    const char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) return {1, c & 0x1F, 0x80, 0xBF};
    if (lead == 0xE0) return {2, 0x0, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0xD, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {2, c & 0x0F, 0x80, 0xBF};
    if (lead == 0xF0) return {3, 0x0, 0x90, 0xBF};
    if (lead == 0xF4) return {3, 0x4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3) return {3, c & 0x07, 0x80, 0xBF};
    return {-1, 0, 0, 0};
}

// `GetStaticMethodID` and `GetMethodID` have the same parameters and result, so a pointer to
// either lets one function serve both look-ups.
typedef jmethodID (JNIEnv::*MethodLookup)(jclass, const char*, const char*);

// A failed look-up leaves a Java exception pending, and most JNI calls are not allowed until it is
// cleared.
void clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// `info` is written only once everything has been found, so a failed call leaves it as the caller
// passed it. On success the local class reference passes to the caller with it.
bool findMethod(JniMethodInfo& info, const char* kind, MethodLookup lookup, const char* className,
                const char* methodName, const char* signature) {
    if (!className || !methodName || !signature) {
        warn("Jni: a %s method look-up needs a class, a name and a signature", kind);
        return false;
    }
    JNIEnv* env = Jni::getEnv();
    if (!env) {
        log("Jni: no Java VM; %s method %s.%s%s not found", kind, className, methodName, signature);
        return false;
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        clearException(env);
        log("Jni: class %s not found", className);
        return false;
    }
    jmethodID methodID = (env->*lookup)(classID, methodName, signature);
    if (!methodID) {
        clearException(env);
        // The caller gets no `info` on this path, so the class reference is released here;
        // otherwise it would hold a slot among the thread's local references.
        env->DeleteLocalRef(classID);
        log("Jni: %s method %s.%s%s not found", kind, className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // One unit per byte is always enough: a four-byte sequence makes two units, and a replacement
    // stands for at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        const Utf8Lead form = describeLead(lead);
        char32_t c = form.bits;
        bool complete = form.continuations > 0;
        for (int k = 0; complete && k < form.continuations; ++k) {
            const unsigned char low = k == 0 ? form.secondLow : 0x80;
            const unsigned char high = k == 0 ? form.secondHigh : 0xBF;
            // Past the end the byte counts as 0, which lies below every allowed range, so a
            // truncated sequence ends as incomplete without a read beyond the text.
            const unsigned char next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            complete = next >= low && next <= high;
            if (complete) {
                // For E2 82 AC, `c` goes from 0x2 to 0x82 and then to 0x20AC. For E2 82 41 the
                // loop stops at 41 with `i` still on it, so the result is U+FFFD followed by "A".
                c = (c << 6) | (next & 0x3F);
                ++i;
            }
        }
        // The byte that broke a sequence is not eaten: it may start the next one.
        appendUtf16(out, complete ? c : kReplacement);
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t c = unit;
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Reverses the split in `appendUtf16`: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The increment consumes the low half, which the loop would otherwise meet
            // again as an unpaired surrogate.
            c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

void Jni::setJavaVM(JavaVM* vm) { javaVM.store(vm); }

JavaVM* Jni::getJavaVM() { return javaVM.load(); }

JNIEnv* Jni::getEnv() {
    JavaVM* vm = javaVM.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            warn("Jni: cannot attach the thread to the Java VM");
            return nullptr;
        }
        // Reached only when this call did the attaching; later calls on the thread get JNI_OK from
        // `GetEnv` and skip this branch.
        attachedThread.vm = vm;
    } else if (status != JNI_OK) {
        warn("Jni: the Java VM gives no environment (status %d)", static_cast<int>(status));
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool Jni::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return findMethod(info, "static", &JNIEnv::GetStaticMethodID, className, methodName, signature);
}

bool Jni::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                        const char* signature) {
    return findMethod(info, "instance", &JNIEnv::GetMethodID, className, methodName, signature);
}

std::string Jni::toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env);
        return std::string();
    }
    // The length is passed along because the units from `GetStringChars` need not end in a zero,
    // and a Java string may contain zeros itself.
    std::string out = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units), length));
    // The conversion has to be finished by now: the units may be the VM's own memory or a copy,
    // and are invalid after the release.
    env->ReleaseStringChars(text, units);
    return out;
}

jstring Jni::newStringUtf8(JNIEnv* env, const std::string& text) {
    if (!env) {
        warn("Jni: no environment to make a Java string in");
        return nullptr;
    }
    const std::u16string units = utf8ToUtf16(text);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    // A null string comes with a pending exception; clearing it leaves the null result as the only
    // sign of failure.
    if (!string) clearException(env);
    return string;
}

}  // namespace engine
