/*
 * Checks the rules of the base layer that other code leans on: reference counts and the
 * autorelease pool, deep copies, the containers, string conversions and the assertion macro.
 * Lifetimes are observed through an object that counts its destructions into an int of the test.
 * Log and assertion counter are shared by the whole process, so tests that read them reset them
 * first. Objects from the create functions need a PoolScope around them to be let go at its end.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Counts destructions so tests can see when the last reference went.
class Tracked : public Object {
public:
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    // The copy counts into the same int as the original, so a test sees the deaths of both in one
    // number.
    Object* copyWithZone(Zone*) override { return new Tracked(deaths_); }

private:
    int* deaths_;
};

}  // namespace

TEST(ObjectModel, PoolReleasesOncePerAutorelease) {
    int deaths = 0;
    Tracked* t = new Tracked(&deaths);
    {
        PoolScope scope;
        // The count goes from 1 to 2 here, and the two autoreleases leave it at 2 until the scope
        // closes. Then the pool releases twice, 2 to 0, which makes one death.
        t->retain();
        t->autorelease();
        t->autorelease();
        EXPECT_EQ(t->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(ObjectModel, DeepCopyOfArrayCopiesEachElement) {
    PoolScope scope;
    int deaths = 0;
    Array* a = Array::create();
    Tracked* t = new Tracked(&deaths);
    a->addObject(t);
    // The array holds its own reference, so giving up the one from new leaves the array as sole
    // owner.
    t->release();
    Array* copy = static_cast<Array*>(a->copy());
    ASSERT_EQ(copy->count(), 1u);
    EXPECT_NE(copy->objectAtIndex(0), a->objectAtIndex(0));
    // The caller owns what copy returns. Releasing it takes the copied element along, giving one
    // death, while the original still sits in the first array.
    copy->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Containers, ArrayRefusesNoneAndBadIndices) {
    PoolScope scope;
    LogSink::clear();
    AssertState::reset();
    Array* a = Array::create();
    a->addObject(nullptr);
    EXPECT_EQ(a->count(), 0u);
    EXPECT_EQ(a->objectAtIndex(3), nullptr);
    EXPECT_EQ(a->lastObject(), nullptr);
    a->removeObjectAtIndex(0);
    EXPECT_TRUE(LogSink::contains("cannot hold none"));
    // Bad arguments are refused with a log line or a null result; they do not count as failed
    // assertions.
    EXPECT_EQ(AssertState::count(), 0);
}

TEST(Containers, DictionaryKeepsInsertionOrderAndPlaceOnReplace) {
    PoolScope scope;
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("1"), "zeta");
    d->setObject(String::create("2"), "alpha");
    d->setObject(String::create("3"), "mid");
    d->setObject(String::create("4"), "zeta");  // replaced in place
    d->removeObjectForKey("alpha");
    std::vector<std::string> keys, values;
    for (const auto& e : *d) {
        keys.push_back(e.key);
        values.push_back(static_cast<String*>(e.object)->str());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_EQ(values, (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(d->objectForKey("alpha"), nullptr);
    // objectForKey answers null for a missing key, but valueForKey gives an empty string object,
    // so its result can be used without a check.
    EXPECT_EQ(d->valueForKey("alpha")->str(), "");

    IntDictionary* ints = IntDictionary::create();
    ints->setObject(String::create("x"), 42);
    ints->setObject(String::create("y"), -7);
    Array* intKeys = ints->allKeys();
    ASSERT_EQ(intKeys->count(), 2u);
    // Integer keys come back boxed as objects, in insertion order, so index 1 is the second key
    // added.
    EXPECT_EQ(static_cast<Integer*>(intKeys->objectAtIndex(1))->getValue(), -7);
}

TEST(Containers, StringConversions) {
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
    };
    // Only the empty text, "0" and "false" are false in this table. The two conversions can
    // disagree: "00" and "true" are true but have the integer value 0.
    const Case cases[] = {
        {"", 0, false},     {"0", 0, false},     {"false", 0, false}, {"12abc", 12, true},
        {"-3", -3, true},   {"true", 0, true},   {"00", 0, true},     {" 7", 7, true},
    };
    PoolScope scope;
    for (const Case& c : cases) {
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.asInt) << c.text;
        EXPECT_EQ(s->boolValue(), c.asBool) << c.text;
    }
    // 3000 letters, a dash and one digit make 3002, which shows that long output is not cut. The
    // temporary string lives until the full expression ends, so its c_str stays valid during the
    // call.
    EXPECT_EQ(String::createWithFormat("%s-%d", std::string(3000, 'a').c_str(), 5)->length(), 3002u);
}

TEST(Diagnostics, AssertionLogsAndContinues) {
    AssertState::reset();
    LogSink::clear();
    bool reached = false;
    ENGINE_ASSERT(1 == 2, "numbers differ");
    reached = true;
    EXPECT_TRUE(reached);
    EXPECT_EQ(AssertState::count(), 1);
    ASSERT_FALSE(LogSink::lines().empty());
    const LogLine& line = LogSink::lines().back();
    EXPECT_EQ(line.level, kLogError);
    EXPECT_NE(line.text.find("Assert failed: numbers differ"), std::string::npos);
    // The line names the source file of the failed assertion, so renaming this file means changing
    // the text here.
    EXPECT_NE(line.text.find("BaseTest.cpp"), std::string::npos);
    EXPECT_NE(line.text.find("line"), std::string::npos);
}
