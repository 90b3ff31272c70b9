// Without a Java VM every bridge method is missing: each operation takes its
// missing-method road. The same operations against a real VM are the java/ tests.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Jni.h"
#include "platform/PlatformUtil.h"

using engine::LogSink;

namespace {

class BridgeWithoutVm : public testing::Test {
protected:
    // The VM pointer and the log outlive a single test, so both are reset; the message counts
    // below rely on starting from an empty log.
    void SetUp() override {
        engine::Jni::setJavaVM(nullptr);
        LogSink::clear();
    }
};

TEST_F(BridgeWithoutVm, EveryOperationGivesItsNeutralAnswerAndItsMessage) {
    // The operations take different arguments, so each is wrapped in a parameterless function and
    // one loop can run them all.
    struct Row {
        const char* operation;
        std::function<void()> call;
        // The game's own line for the missing method; none where it writes none.
        const char* message;
    } rows[] = {
        {"registerGameLocalNotification", [] { PlatformUtil::registerGameLocalNotification({{32400, "morning"}}); },
         "can't find registerLocalNotification method!"},
        {"initTPSDK", [] { PlatformUtil::initTPSDK(); }, "can't find tpSDKInit method!"},
        {"showTPLoginUI", [] { PlatformUtil::showTPLoginUI(); }, "can't find openTPLogin method!"},
        {"showTPSwitchAccount", [] { PlatformUtil::showTPSwitchAccount(); }, "can't find showTPSwitchAccount method!"},
        {"showTPPaymentUI", [] { PlatformUtil::showTPPaymentUI({{"orderId", "1"}}); },
         "can't find openTPPayment method!"},
        {"logout", [] { PlatformUtil::logout(); }, "can't find logout method!"},
        {"showToolBar", [] { PlatformUtil::showToolBar(true); }, "can't find showToolBar method!"},
        {"openWebView", [] { PlatformUtil::openWebView("http://example.org/event", 3); }, nullptr},
        {"openURL", [] { PlatformUtil::openURL("https://example.org/"); }, nullptr},
    };
    // The log is emptied before each call, so a count of one belongs to that operation alone. The
    // rows with a null message check the opposite: the two link operations write no such line.
    for (const Row& row : rows) {
        LogSink::clear();
        row.call();
        if (row.message) {
            EXPECT_EQ(LogSink::count(row.message), 1u) << row.operation;
        } else {
            EXPECT_FALSE(LogSink::contains("can't find")) << row.operation;
        }
    }

    EXPECT_EQ(PlatformUtil::getUUID(), "");
    EXPECT_FALSE(PlatformUtil::memoryLimited());
    // Without a JNI environment the map helpers give null even for a map that has entries.
    EXPECT_EQ(PlatformUtil::new_string_string_jmap(nullptr, {{"a", "b"}}), nullptr);
    EXPECT_EQ(PlatformUtil::new_int64_string_jmap(nullptr, {{1, "b"}}), nullptr);
}

TEST_F(BridgeWithoutVm, DeviceTextsStayEmptyAndAreAskedForAgain) {
    // An empty answer must not be kept as if it were the address: the second call has to ask the
    // bridge again, which the count of 2 below proves.
    EXPECT_EQ(PlatformUtil::getMacAddress(), "");
    EXPECT_EQ(PlatformUtil::getMacAddress(), "");
    EXPECT_EQ(PlatformUtil::getDeviceType(), "");
    // Looked up each time (nothing was cached), and nothing to log when not found.
    EXPECT_EQ(LogSink::count("getLocalMacAddress"), 2u);
    EXPECT_EQ(LogSink::count("getDeviceDescription"), 1u);
    EXPECT_FALSE(LogSink::contains("jni-mac"));
    EXPECT_FALSE(LogSink::contains("jni-device"));
}

// Zero is the answer without a network type, and the message is not held back after the first
// call: two calls, two lines.
TEST_F(BridgeWithoutVm, NetworkTypeIsZeroAndReportedOnEveryCall) {
    EXPECT_EQ(PlatformUtil::networkStatus(), 0);
    EXPECT_EQ(PlatformUtil::networkStatus(), 0);
    EXPECT_EQ(LogSink::count("can't find getAPNType method!"), 2u);
}

TEST_F(BridgeWithoutVm, OnlyWebAddressesAreOpened) {
    // The test is on the start of the address, in any letter case: http or https, then the colon
    // and both slashes. "https:" lacks the slashes and a leading blank shifts the scheme, so both
    // are refused.
    struct Row {
        const char* url;
        bool opened;
    } rows[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org/pay?order=1", true},
        {"Http://x", true},
        {"https:", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/com.orva.zelk/settings.xml", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {" http://example.org/", false},
        {"", false},
    };
    for (const Row& row : rows) {
        // Both ways of opening must follow the same rule, so every row runs through each, with a
        // log of its own.
        for (bool webView : {false, true}) {
            LogSink::clear();
            if (webView) {
                PlatformUtil::openWebView(row.url, 0);
            } else {
                PlatformUtil::openURL(row.url);
            }
            // An address that is let through reaches the bridge, which has no VM here.
            const char* method = webView ? "openWebView(" : "openUrl(";
            // The two checks exclude each other: an address either reaches the bridge or leaves
            // the refusal line, never both and never neither.
            EXPECT_EQ(LogSink::contains(method), row.opened) << row.url;
            EXPECT_EQ(LogSink::contains("refused a link"), !row.opened) << row.url;
            // The refused link itself may carry an order or a token: it is not logged.
            if (!row.opened && *row.url) {
                // The guard skips an empty address, because a search for an empty text would match
                // whatever was logged.
                EXPECT_FALSE(LogSink::contains(row.url)) << row.url;
            }
        }
    }
}

// Last: the MAC address and the description, once answered, stay for the process.
TEST_F(BridgeWithoutVm, TheDeviceStandInAnswersAndRecordsWhatWasOpened) {
    engine::Device* device = engine::Device::getInstance();
    device->setNetworkType(2);
    device->setMacAddress("00:11:22:33:44:55");
    device->setDescription("stand-in phone");

    // The type now comes from the device object, yet the line about the missing method is still
    // written, since there is still no VM.
    EXPECT_EQ(PlatformUtil::networkStatus(), 2);
    EXPECT_EQ(LogSink::count("can't find getAPNType method!"), 1u);
    // From here on the process keeps both texts. DeviceTextsStayEmptyAndAreAskedForAgain expects
    // them empty, so it has to run earlier; gtest's default order of definition gives that, a
    // shuffled run would not.
    EXPECT_EQ(PlatformUtil::getMacAddress(), "00:11:22:33:44:55");
    EXPECT_EQ(PlatformUtil::getDeviceType(), "stand-in phone");
    // A new address on the device tells a kept answer from a fresh one.
    device->setMacAddress("66:77:88:99:aa:bb");
    EXPECT_EQ(PlatformUtil::getMacAddress(), "00:11:22:33:44:55") << "kept after the first answer";
    EXPECT_FALSE(LogSink::contains("00:11:22:33:44:55"));

    // Three addresses go in and two are recorded: the refused one appears in neither list, and
    // browser and web view have separate lists.
    PlatformUtil::openURL("https://example.org/notice");
    PlatformUtil::openURL("javascript:alert(1)");
    PlatformUtil::openWebView("http://example.org/event", 1);
    EXPECT_EQ(device->getOpenedUrls(), std::vector<std::string>{"https://example.org/notice"});
    EXPECT_EQ(device->getOpenedWebViews(), std::vector<std::string>{"http://example.org/event"});

    // Destroying the device drops its network type and its record of opened addresses, so nothing
    // set here reaches a later user of the instance.
    engine::Device::destroyInstance();
    EXPECT_EQ(PlatformUtil::networkStatus(), 0) << "a fresh device has no network";
    EXPECT_TRUE(engine::Device::getInstance()->getOpenedUrls().empty());
}

}  // namespace
