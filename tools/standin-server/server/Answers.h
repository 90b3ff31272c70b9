#pragma once
// The answers of the three servers to one decoded request, each run with the
// state's mutex held (`lock`): a command either runs whole or changes nothing.

#include <json/value.h>

#include <atomic>
#include <mutex>
#include <string>

#include "server/Form.h"
#include "server/State.h"

namespace standin {

// The paths the three servers take their forms on.
inline constexpr const char* kGamePath = "/session/jsoncontr";
inline constexpr const char* kPollPath = "/session/jsonPoll";
inline constexpr const char* kUserPath = "/siteuser/user";
inline constexpr const char* kMasterPaths[] = {"/session/main", "/public/version", "/payment/payment",
                                                "/addorder.jsp", "/91recall.jsp"};

// "/siteuser/user".
Json::Value answerUser(State& state, const FormFields& fields);

// "/session/main", "/public/version", "/payment/payment", "/addorder.jsp",
// "/91recall.jsp".
// `gameUrl` is the base address the server list gives for every game server.
Json::Value answerMaster(State& state, const std::string& path, const FormFields& fields, const std::string& gameUrl);

// "/session/jsoncontr".
Json::Value answerGame(State& state, const FormFields& fields, const std::string& gameUrl);

// "/session/jsonPoll": waits (releasing `lock`) up to `hold` for a message of the
// session's topics, and answers what is queued then. A newer poll of the same
// session, the session's end or `stopping` cut the wait short.
Json::Value answerPoll(State& state, std::unique_lock<std::mutex>& lock, const FormFields& fields,
                       Clock::duration hold, const std::atomic<bool>& stopping);

}  // namespace standin
