/*
 * Checks both halves of the Java bridge: conversion between UTF-8 and UTF-16, and finding methods
 * and passing strings through JNI. Conversion is tested on plain values, then the look-ups are
 * tried with no VM set, and last against a fake VM made of function tables. The fake keeps its
 * state in one global, which its entries write and the tests read back, so the fixture zeroes the
 * counters before each test. Which thread counts as attached is kept per thread, outside that
 * reset. The VM pointer held by Jni is shared too, and each fixture test sets it and clears it
 * again.
 */
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"

using namespace engine;

// ---- UTF-8 and UTF-16 ---------------------------------------------------------

TEST(JniText, Utf8BecomesUtf16WithSurrogatePairsAndReplacements) {
    // The number of U+FFFD follows one rule: a valid beginning cut short gives one for the whole
    // piece, while a byte that cannot continue what came before gives one of its own. F0 9F 98 is
    // a proper start of a 4-byte character, hence one. In ED A0 80 the A0 may not follow ED, so ED
    // fails alone and A0 and 80 are then strays, hence three.
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"empty", "", u""},
        {"ASCII", "Hi 0~", u"Hi 0~"},
        {"2-byte", "\xC3\xA9", u"\u00E9"},
        {"3-byte", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
        {"4-byte", "a\xF0\x9F\x98\x80" "b", u"a\xD83D\xDE00" "b"},
        {"highest", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"stray continuation", "a\x80" "b", u"a\xFFFD" "b"},
        {"truncated at end", "a\xC3", u"a\xFFFD"},
        {"truncated before ASCII", "\xE4\xB8" "x", u"\xFFFD" "x"},
        {"truncated 4-byte", "\xF0\x9F\x98", u"\xFFFD"},
        {"overlong 2-byte", "\xC0\xAF", u"\xFFFD\xFFFD"},
        {"overlong 3-byte", "\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"never a lead", "\xFF\xFE", u"\xFFFD\xFFFD"},
        {"lead after lead", "\xC3\xC3\xA9", u"\xFFFD\u00E9"},
        {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;
}

// Valid text has to survive the round trip byte for byte. An unpaired surrogate has no UTF-8 form,
// so each one turns into EF BF BD, which is U+FFFD; a reversed pair counts as two unpaired units
// and gives six bytes.
TEST(JniText, Utf16BecomesUtf8AndUnpairedSurrogatesAreReplaced) {
    const std::string valid = "Zelk \xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(valid)), valid);
    struct Case {
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {u"\xD800" "x", "\xEF\xBF\xBD" "x"},              // high alone
        {u"\xDC00", "\xEF\xBF\xBD"},                      // low alone
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},    // pair reversed
        {u"\xD83D", "\xEF\xBF\xBD"},                      // high at the end
    };
    for (const Case& c : cases) EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
}

// ---- Without a VM -------------------------------------------------------------

TEST(JniWithoutVm, EveryLookUpFindsNoMethod) {
    // The VM pointer is static and outlives a test, so it is cleared here rather than assumed to
    // be null.
    Jni::setJavaVM(nullptr);
    // Emptied first, so that the line naming getAPNType can only come from the look-up below.
    LogSink::clear();
    EXPECT_EQ(Jni::getJavaVM(), nullptr);
    EXPECT_EQ(Jni::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(Jni::getStaticMethodInfo(info, "com/orva/zelk/KQInterface", "getAPNType", "()I"));
    EXPECT_TRUE(LogSink::contains("getAPNType"));
    EXPECT_FALSE(Jni::getMethodInfo(info, "java/util/HashMap", "put",
                                    "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"));
    // Both look-ups used the same info, and after a failure it holds no env, class or method that
    // a caller could go on to use by mistake.
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_FALSE(Jni::getStaticMethodInfo(info, nullptr, "m", "()V"));
    // With neither env nor string the text helpers give an empty result instead of calling through
    // a null env.
    EXPECT_EQ(Jni::toUtf8(nullptr, nullptr), "");
    EXPECT_EQ(Jni::newStringUtf8(nullptr, "x"), nullptr);
}

// ---- Against a stand-in VM ----------------------------------------------------
// A function table with only the entries the bridge uses: one class with one
// static and one instance method, strings kept as UTF-16, and pending exceptions.

namespace {

// Deriving from _jstring lets the address of a FakeString travel as a jstring; the table entries
// cast it back to reach the units.
struct FakeString : _jstring {
    std::u16string units;
};

// The tables start zeroed, so an entry that installFake() does not fill is a null function
// pointer. If the bridge comes to use another JNI function, it needs an entry there first.
struct FakeJava {
    JNINativeInterface_ table{};
    JNIEnv env{};
    JNIInvokeInterface_ invoke{};
    JavaVM vm{};
    _jclass bridgeClass;
    // Only the addresses of these two ints matter: they serve as distinct, recognisable method
    // IDs, and their values are not read.
    int staticMethod = 0;
    int instanceMethod = 0;
    bool exceptionPending = false;
    int deletedLocalRefs = 0;
    int attaches = 0;
    int detaches = 0;
    // The single string that NewString hands out. A second call overwrites the first one's text
    // and returns the same pointer, so a test can look at one string at a time.
    FakeString lastString;
};

// Global because the table entries are plain C function pointers: the lambdas assigned to them
// cannot capture, and so must reach the state by name.
FakeJava fake;
// One flag per thread, false at first, so a new std::thread starts out detached whatever the test
// thread has done.
thread_local bool threadAttached = false;

bool isBridge(const char* name) { return std::strcmp(name, "com/orva/zelk/KQInterface") == 0; }

void installFake() {
    fake.table.FindClass = [](JNIEnv*, const char* name) -> jclass {
        if (isBridge(name)) return &fake.bridgeClass;
        // As in a real VM, a failed look-up returns null and also leaves an exception pending,
        // which the bridge has to clear.
        fake.exceptionPending = true;
        return nullptr;
    };
    // Name and signature must both match, so the right name with another signature is a miss as
    // well.
    fake.table.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char* sig) -> jmethodID {
        if (std::strcmp(name, "getAPNType") == 0 && std::strcmp(sig, "()I") == 0) {
            return reinterpret_cast<jmethodID>(&fake.staticMethod);
        }
        fake.exceptionPending = true;
        return nullptr;
    };
    // Matches by name alone; the signature passed for toString is not checked here.
    fake.table.GetMethodID = [](JNIEnv*, jclass, const char* name, const char*) -> jmethodID {
        if (std::strcmp(name, "toString") == 0) return reinterpret_cast<jmethodID>(&fake.instanceMethod);
        fake.exceptionPending = true;
        return nullptr;
    };
    fake.table.ExceptionCheck = [](JNIEnv*) -> jboolean { return fake.exceptionPending ? JNI_TRUE : JNI_FALSE; };
    fake.table.ExceptionClear = [](JNIEnv*) { fake.exceptionPending = false; };
    fake.table.DeleteLocalRef = [](JNIEnv*, jobject) { ++fake.deletedLocalRefs; };
    fake.table.NewString = [](JNIEnv*, const jchar* units, jsize length) -> jstring {
        fake.lastString.units.assign(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
        return &fake.lastString;
    };
    fake.table.GetStringLength = [](JNIEnv*, jstring s) -> jsize {
        return static_cast<jsize>(static_cast<FakeString*>(s)->units.size());
    };
    // Hands out the string's own storage, not a copy, which is why ReleaseStringChars has nothing
    // to do. The pointer holds only until the units are next assigned.
    fake.table.GetStringChars = [](JNIEnv*, jstring s, jboolean*) -> const jchar* {
        return reinterpret_cast<const jchar*>(static_cast<FakeString*>(s)->units.data());
    };
    fake.table.ReleaseStringChars = [](JNIEnv*, jstring, const jchar*) {};
    fake.env.functions = &fake.table;

    fake.invoke.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        // JNI_EDETACHED is the answer that tells the bridge to attach; env is left unwritten in
        // that case.
        if (!threadAttached) return JNI_EDETACHED;
        *env = &fake.env;
        return JNI_OK;
    };
    fake.invoke.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
        threadAttached = true;
        ++fake.attaches;
        *env = &fake.env;
        return JNI_OK;
    };
    fake.invoke.DetachCurrentThread = [](JavaVM*) -> jint {
        threadAttached = false;
        ++fake.detaches;
        return JNI_OK;
    };
    fake.vm.functions = &fake.invoke;
}

class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
        installFake();
        // threadAttached is not among the things reset, so a test thread attached in one test can
        // still be attached in the next.
        fake.exceptionPending = false;
        fake.deletedLocalRefs = fake.attaches = fake.detaches = 0;
        Jni::setJavaVM(&fake.vm);
        LogSink::clear();
    }
    // Forgetting the VM first keeps the test thread from detaching at exit.
    void TearDown() override { Jni::setJavaVM(nullptr); }
};

}  // namespace

TEST_F(JniTest, GetEnvAttachesAThreadOnceAndDetachesItWhenItEnds) {
    int attachesBefore = fake.attaches;
    // The first getEnv() finds the new thread detached and attaches it; the second finds it
    // attached, so the count rises by one, not two.
    std::thread worker([] {
        EXPECT_EQ(Jni::getEnv(), &fake.env);
        EXPECT_EQ(Jni::getEnv(), &fake.env);
    });
    // The detach comes as the thread ends, so the counters can be read only after the join.
    worker.join();
    EXPECT_EQ(fake.attaches - attachesBefore, 1);
    EXPECT_EQ(fake.detaches, 1);
    EXPECT_EQ(Jni::getJavaVM(), &fake.vm);
}

TEST_F(JniTest, FoundMethodsFillTheInfo) {
    JniMethodInfo info;
    ASSERT_TRUE(Jni::getStaticMethodInfo(info, "com/orva/zelk/KQInterface", "getAPNType", "()I"));
    EXPECT_EQ(info.env, &fake.env);
    EXPECT_EQ(info.classID, &fake.bridgeClass);
    EXPECT_EQ(info.methodID, reinterpret_cast<jmethodID>(&fake.staticMethod));

    JniMethodInfo instance;
    ASSERT_TRUE(Jni::getMethodInfo(instance, "com/orva/zelk/KQInterface", "toString", "()Ljava/lang/String;"));
    EXPECT_EQ(instance.methodID, reinterpret_cast<jmethodID>(&fake.instanceMethod));
    // On success the caller owns the local reference in classID and has to delete it.
    EXPECT_EQ(fake.deletedLocalRefs, 0) << "the class reference is the caller's";
}

// A pending exception would upset the next JNI call, so a failed look-up has to clear it as well
// as return false. A missing class never gave a reference, so none is deleted; a missing method
// leaves one to drop.
TEST_F(JniTest, MissingClassOrMethodGivesFalseAndClearsTheJavaException) {
    struct Case {
        const char* className;
        const char* method;
        int deletedRefs;  // the class reference is dropped when only the method is missing
    } cases[] = {
        {"com/orva/zelk/Missing", "getAPNType", 0},
        {"com/orva/zelk/KQInterface", "registerLocalNotification", 1},
    };
    for (const Case& c : cases) {
        fake.deletedLocalRefs = 0;
        LogSink::clear();
        JniMethodInfo info;
        EXPECT_FALSE(Jni::getStaticMethodInfo(info, c.className, c.method, "()I")) << c.method;
        EXPECT_FALSE(fake.exceptionPending) << c.className << "." << c.method;
        EXPECT_EQ(fake.deletedLocalRefs, c.deletedRefs) << c.method;
        EXPECT_EQ(info.env, nullptr);
        EXPECT_FALSE(LogSink::lines().empty()) << c.method;
    }
}

TEST_F(JniTest, StringsCrossAsUtf16) {
    // U+1F600 needs a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits 0x3D give
    // D83D and lower ten bits 0x200 give DE00.
    const std::string chat = "hi \xE4\xBD\xA0\xF0\x9F\x98\x80";
    jstring made = Jni::newStringUtf8(Jni::getEnv(), chat);
    ASSERT_EQ(made, &fake.lastString);
    EXPECT_EQ(fake.lastString.units, u"hi \u4F60\xD83D\xDE00");
    EXPECT_EQ(Jni::toUtf8(Jni::getEnv(), made), chat);
    EXPECT_EQ(Jni::toUtf8(Jni::getEnv(), nullptr), "");
}
