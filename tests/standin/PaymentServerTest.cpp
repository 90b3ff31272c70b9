// The stand-in servers' side of top-up: the option board of two gateways, an order
// per payment method (a web payment's page, none for a store), the promotions
// counting down from the servers' start, the 91 store's confirmation by order id
// and the gold balance it credits.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

class PaymentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ServerOptions options = standin_testing::testOptions();
        options.clock = [this] { return standin::Clock::time_point(std::chrono::seconds(seconds_.load())); };
        server_.reset(new standin::StandinServer(options));
        player_.reset(new ScriptedPlayer(*server_));
        // Ada's Aldric (101) on server 1.
        ASSERT_TRUE(player_->enterGameWithAccount("ada@example.com", "lovelace", 101));
    }

    // The balance is parsed from text into 64 bits; text that is no number makes stoll throw,
    // which fails the test.
    int64_t gold() {
        const Json::Value reply = player_->command("syncGold");
        EXPECT_EQ(reply["status"].asInt(), 0);
        EXPECT_TRUE(reply["resultData"].isString()) << "the balance comes as text";
        return std::stoll(reply["resultData"].asString());
    }

    // The body is joined without any encoding, so uin must come percent-encoded already:
    // 91%26user%3D7 stands for 91&user=7, whose bare & would otherwise begin a new field.
    Json::Value recall(const std::string& orderId, const std::string& uin) {
        return player_->post("/91recall.jsp", "orderId=" + orderId + "&uin=" + uin + "&sourceId=8");
    }

    std::atomic<long> seconds_{1000};
    std::unique_ptr<standin::StandinServer> server_;
    // Built on *server_ and declared after it, so it is destroyed before the server.
    std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(PaymentServerTest, TheBoardListsTwoGatewaysAndEachMethodGetsItsOrder) {
    const Json::Value list = player_->post("/payment/payment", "cmd=topupOptionsEx&gateway=&game=1&mac=x&uid=1");
    ASSERT_TRUE(list["ok"].asBool());
    EXPECT_EQ(list["message"]["options"]["alipayMobile"].size(), 4u);
    EXPECT_EQ(list["message"]["options"]["91MOBILE"].size(), 2u);

    struct Case {
        int option;
        const char* method;
        bool page;
    };
    for (const Case& c : {Case{2, "alipayMobile", true}, Case{11, "91MOBILE", false}}) {
        SCOPED_TRACE(c.method);
        const Json::Value order = player_->post(
            "/addorder.jsp", "gameId=1&userId=1&serviceId=" + std::to_string(c.option) +
                                 "&playerId=101&serverId=1&msid=" + player_->msid + "&channel=standin&mac=x");
        ASSERT_TRUE(order["ok"].asBool()) << order.toStyledString();
        EXPECT_EQ(order["message"]["paymentMethod"].asString(), c.method);
        const std::string page = order["message"]["data"].asString();
        if (c.page) {
            EXPECT_EQ(page, "https://pay.standin.invalid/alipay?order=" +
                                std::to_string(order["message"]["id"].asInt64()));
        } else {
            // asString turns a null into empty text, so this holds whether data is null, absent or
            // empty.
            EXPECT_TRUE(page.empty());
        }
    }
}

TEST_F(PaymentServerTest, PromotionsCountDownFromTheServersStartAndEndedOnesLeave) {
    Json::Value reply = player_->command("topupOptionPromotion");
    ASSERT_EQ(reply["status"].asInt(), 0);
    ASSERT_EQ(reply["resultData"].size(), 2u);
    EXPECT_EQ(reply["resultData"][0]["optionId"].asInt(), 75);
    EXPECT_EQ(reply["resultData"][0]["remainTime"].asInt64(), 7200000);
    EXPECT_EQ(reply["resultData"][1]["remainTime"].asInt64(), 600000);
    // 600 seconds are the 600000 ms the second promotion had left, so the list is read exactly at
    // its end: a promotion with 0 ms left is no longer listed.
    seconds_ += 600;
    reply = player_->command("topupOptionPromotion");
    ASSERT_EQ(reply["resultData"].size(), 1u) << "the ten-minute one ran out";
    EXPECT_EQ(reply["resultData"][0]["remainTime"].asInt64(), 7200000 - 600000);
}

TEST_F(PaymentServerTest, TheStoreConfirmationAnswersByOrderIdAndCreditsTheGoldOnce) {
    const int64_t before = gold();
    struct Case {
        const char* what;
        const char* orderId;
        const char* uin;
        int errorCode;  // 0: confirmed
    };
    // The rows run in order on one server: the second is refused because the first used up the
    // order. 4294967297 is 2^32 + 1, which would shrink to 1 if the id were cut to 32 bits.
    const Case cases[] = {
        {"confirmed, an id above 32 bits", "4294967297", "91%26user%3D7", 0},
        {"a second confirmation", "4294967297", "91%26user%3D7", standin::payment_error::kStoreOrderUsed},
        {"settled by the store", "5001", "91user8", standin::payment_error::kStoreOrderUsed},
        {"refused by the store", "5002", "91user8", standin::status::kRefused},
        {"another store user", "4294967298", "91user8", standin::status::kRefused},
        {"an unknown order", "77", "91user8", standin::status::kRefused},
        {"no number", "12ab", "91user8", standin::status::kBadRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json::Value reply = recall(c.orderId, c.uin);
        EXPECT_EQ(reply["ok"].asBool(), c.errorCode == 0) << reply.toStyledString();
        if (c.errorCode) {
            EXPECT_EQ(reply["error"]["errorCode"].asInt(), c.errorCode);
        }
    }
    // Seven confirmations add 75 in total, so the repeated and refused ones credit nothing.
    EXPECT_EQ(gold(), before + 75);
}

}  // namespace
