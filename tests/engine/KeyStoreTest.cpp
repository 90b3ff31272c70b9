// The key store of this platform: one private file per key in the writable folder.

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "support/EngineFixture.h"

using engine::KeyStore;
using platform_test::TempFolder;

namespace {

class KeyStoreTest : public ::testing::Test {
protected:
    // Files is a singleton, so any earlier instance goes first; the new one then writes its keys
    // into this test's own folder.
    void SetUp() override {
        engine::Files::destroyInstance();
        engine::Files::getInstance()->setWritablePath(temp_.path());
    }
    void TearDown() override { engine::Files::destroyInstance(); }

    TempFolder temp_;
};

TEST_F(KeyStoreTest, AKeyIsMadeOnceKeptPrivateAndReadBackAlike) {
    std::string key;
    EXPECT_FALSE(KeyStore::getKey("login", 32, false, key)) << "no key is made unless asked";
    // Permissions of 0 stand for no file here: the refused request must leave nothing on disk.
    EXPECT_EQ(testing_support::permissions(KeyStore::keyPath("login")), 0u);

    ASSERT_TRUE(KeyStore::getKey("login", 32, true, key));
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(KeyStore::keyPath("login"), temp_.path() + "login.key");
    EXPECT_EQ(testing_support::permissions(KeyStore::keyPath("login")), 0600u);

    std::string again;
    // Passing false shows the key was read from its file, since this call may not make one.
    ASSERT_TRUE(KeyStore::getKey("login", 32, false, again));
    EXPECT_EQ(again, key);
    std::string other;
    ASSERT_TRUE(KeyStore::getKey("other", 32, true, other));
    EXPECT_NE(other, key) << "each alias has a random key of its own";
}

TEST_F(KeyStoreTest, AKeyOfTheWrongLengthCountsAsNoneAndIsReplacedOnlyWhenAsked) {
    // Five bytes where 32 are asked for: the stored length decides whether a key counts.
    temp_.write("login.key", "short");
    std::string key;
    EXPECT_FALSE(KeyStore::getKey("login", 32, false, key));
    EXPECT_TRUE(key.empty());
    ASSERT_TRUE(KeyStore::getKey("login", 32, true, key));
    EXPECT_EQ(key.size(), 32u);
    // The planted file was not written by the key store, so the replacement has to end up with
    // owner-only access whatever mode that file had.
    EXPECT_EQ(testing_support::permissions(KeyStore::keyPath("login")), 0600u);
}

}  // namespace
