#pragma once
// The master and user servers of the account services, stood in for by one server
// on loopback. The configuration that the session state reads is written per test
// with the stand-in's address (under the base paths "/master" and "/user", so that
// a test sees the base URL and the command path joined) and a game version that
// needs encoding. A listener keeps what each handler heard, in order.

#include <gtest/gtest.h>
#include <json/writer.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/JsonValue.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerListVO.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/TopupOption.h"
#include "Models/model/TopupOrder.h"
#include "Models/model/Version.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "game/util/GameData.h"
#include "services/BaseService.h"
#include "services/ServiceTesting.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"

namespace account_server_testing {

using testing_support::ReceivedRequest;
using testing_support::StandInReply;
using testing_support::StandInServer;

// The configured game version: a blank shows that it travels encoded ("1.4+beta").
const char* const kGameVersion = "1.4 beta";

// A payload in a few words: its class and the value that shows it was read from
// "message" ("none" without payload).
inline std::string describePayload(engine::Object* payload) {
    if (!payload) return "none";
    if (auto* text = dynamic_cast<engine::String*>(payload)) return "text \"" + text->str() + "\"";
    if (auto* data = dynamic_cast<MSGameUserInitDataVO*>(payload)) {
        return "MSGameUserInitDataVO gameId " + std::to_string(data->getGameId());
    }
    if (auto* list = dynamic_cast<MSServerListVO*>(payload)) {
        return "MSServerListVO servers " + std::to_string(list->getServers() ? list->getServers()->count() : 0);
    }
    if (auto* player = dynamic_cast<MSPlayerVO*>(payload)) return "MSPlayerVO " + player->getName();
    if (auto* version = dynamic_cast<Version*>(payload)) return "Version " + version->getCurrentVersion();
    if (auto* board = dynamic_cast<TopupOptionBoard*>(payload)) {
        return "TopupOptionBoard status " + std::to_string(board->getStatus());
    }
    if (auto* order = dynamic_cast<TopupOrder*>(payload)) return "TopupOrder " + std::to_string(order->getId());
    if (auto* value = dynamic_cast<JsonValue*>(payload)) {
        Json::StreamWriterBuilder oneLine;
        oneLine["indentation"] = "";
        return "JsonValue " + Json::writeString(oneLine, value->value);
    }
    return "another object";
}

// What one handler call brought.
struct Heard {
    std::string handler;              // "result" or "fault"
    engine::Object* reply = nullptr;  // retained by the listener
};

class ReplyListener : public engine::Object {
public:
    ~ReplyListener() override { clear(); }

    void onResult(engine::Object* reply) { keep("result", reply); }
    void onFault(engine::Object* reply) { keep("fault", reply); }

    void clear() {
        for (Heard& h : heard) engine::safeRelease(h.reply);
        heard.clear();
    }

    std::vector<Heard> heard;

private:
    void keep(const char* handler, engine::Object* reply) {
        if (reply) reply->retain();
        heard.push_back({handler, reply});
    }
};

class AccountServerFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        writeFile("config/data/cfg.plist", testing_support::loopbackConfiguration(server_, kGameVersion));
        engine::Files::getInstance()->setResourceRoot(writablePath() + "config");
        GameData::getInstance()->loadConfiguration();
        listener_ = new ReplyListener();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::safeRelease(listener_);
        destroyServices();
        engine::PoolManager::getInstance().drainAll();
    }

    // Destroys the singletons under test.
    virtual void destroyServices() = 0;

    // Registers the listener with `service`, lets `send` post one command and steps
    // frames until its reply is dispatched; false when it never was.
    bool sendAndWait(BaseService* service, const std::function<void()>& send) {
        listener_->clear();
        service->addCurrentListener(listener_, SERVICE_FN(ReplyListener::onResult),
                                    SERVICE_FN(ReplyListener::onFault));
        send();
        return testing_support::runFramesUntilReply([service] { return service->getParkedCount() == 0; },
                                                    service_testing::kMaxFrames);
    }

    ReceivedRequest lastRequest() const {
        const std::vector<ReceivedRequest> requests = server_.requests();
        return requests.empty() ? ReceivedRequest() : requests.back();
    }

    // The one call the listener heard, or an empty record (and a failure).
    Heard onlyCall() const {
        EXPECT_EQ(1u, listener_->heard.size());
        return listener_->heard.size() == 1 ? listener_->heard[0] : Heard();
    }

    // The envelope the result handler got, or none (and a failure).
    ServiceVO* resultEnvelope() const {
        const Heard call = onlyCall();
        EXPECT_EQ("result", call.handler);
        ServiceVO* envelope = dynamic_cast<ServiceVO*>(call.reply);
        EXPECT_NE(nullptr, envelope) << "the result is no ServiceVO";
        return call.handler == "result" ? envelope : nullptr;
    }

    StandInServer server_;
    ReplyListener* listener_ = nullptr;
};

}  // namespace account_server_testing
