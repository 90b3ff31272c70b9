// Arbitrary requests to the stand-in servers' answers: the first byte picks the
// path (game commands, the long poll, the four master paths, the user server),
// the rest is the form body. "TOKEN", "MSID" and "STOKEN" in a body stand for a
// live game session, master session and login, so that the commands of a session
// are reached. Nothing may crash, leak or hit undefined behaviour, and a body
// that is no form must be told apart from one that is.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "server/Answers.h"
#include "server/Form.h"
#include "server/State.h"
#include "server/World.h"

namespace {

const char* const kMasterPaths[] = {"/session/main", "/public/version", "/payment/payment", "/addorder.jsp"};
const char* const kUrl = "http://127.0.0.1:1";
// A fresh state now and then, so that what the inputs make does not pile up.
const int kRunsPerState = 2000;

struct Sessions {
    std::unique_ptr<standin::State> state;
    std::string token, msid, loginToken;
    int runs = 0;
};

const standin::World& world() {
    static const standin::World loaded = standin::World::load(STANDIN_WORLD_DIR);
    return loaded;
}

Json::Value answer(standin::State& state, std::unique_lock<std::mutex>& lock, unsigned route,
                   const standin::FormFields& fields) {
    static const std::atomic<bool> stopping{false};
    switch (route % 7) {
        case 0: return standin::answerGame(state, fields, kUrl);
        case 1: return standin::answerPoll(state, lock, fields, standin::Clock::duration::zero(), stopping);
        case 6: return standin::answerUser(state, fields);
        default: return standin::answerMaster(state, kMasterPaths[route % 7 - 2], fields, kUrl);
    }
}

// Opens a login, a master session and a game session of the world's guest role.
void open(Sessions& s) {
    s.state.reset(new standin::State(world(), [] { return standin::Clock::now(); }, std::chrono::minutes(30)));
    standin::LiveAccount* guest = s.state->account(2);
    s.loginToken = s.state->openLogin(guest->account.id);
    s.msid = s.state->openMasterSession(*guest);
    s.token = s.state->openGameSession(*s.state->role(103)).token;
    s.runs = 0;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sessions sessions;
    if (!sessions.state || ++sessions.runs > kRunsPerState) open(sessions);
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    replaceAll(body, "STOKEN", sessions.loginToken);
    replaceAll(body, "TOKEN", sessions.token);
    replaceAll(body, "MSID", sessions.msid);

    standin::FormFields fields;
    std::string error;
    if (!standin::FormFields::parse(body, fields, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    std::unique_lock<std::mutex> lock(sessions.state->mutex());
    const Json::Value reply = answer(*sessions.state, lock, data[0], fields);
    // Every answer is an envelope of its server.
    if (!reply.isObject() || (!reply.isMember("status") && !reply.isMember("ok"))) __builtin_trap();
    standin::writeJson(reply);
    return 0;
}
