#pragma once
// The stand-in game, master, user and resource servers as one HTTP server on
// loopback, serving one world. The client's configuration names the same
// address for all of them (`clientConfiguration`):
//
//   game      POST /session/jsoncontr, /session/jsonPoll  (the server list's "url" of every game server)
//   master    POST /session/main, /public/version, /payment/payment, /addorder.jsp
//   user      POST /siteuser/user
//   resource  GET  /res/versions.html, /res/<package>.html, /res/<package>.zip, /res/<package>_hd.zip,
//                  /res/pictures/<name>.png (the online events' pictures)
//   status    GET  /servers_status.html (the page read before login: no notice)
//
// A test runs it in its own process on a free port; the run script runs it as a
// program (main.cpp). It listens from construction until destruction and answers
// on its own threads.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/State.h"
#include "server/World.h"

namespace standin {

struct ServerOptions {
    std::string worldDir;     // the world's data files
    std::string packagesDir;  // the resource package tree; empty: no packages
    std::string picturesDir;  // the online events' pictures; empty: none
    std::string host = "127.0.0.1";
    int port = 0;             // 0: a free port
    // How long a long poll is held when there is nothing to answer; below the
    // client's total time-out of a minute.
    std::chrono::milliseconds pollHold{25000};
    // A game session not heard of for this long ends, and its role leaves its map.
    std::chrono::milliseconds sessionIdle{std::chrono::minutes(30)};
    // Bodies above this size are refused with HTTP 413 unread.
    size_t maxBody = 64 * 1024;
    int threads = 32;
    // The clock of session idleness; a test may turn it.
    std::function<Clock::time_point()> clock;
};

// The client's "data/cfg.plist" for the world served at `baseUrl` (every server
// under it): the game's identity and every server address.
std::string clientConfiguration(const World& world, const std::string& baseUrl);

class StandinServer {
public:
    // Reads and checks the world (a WorldError lists its faults), packs the
    // resource packages, binds and starts listening before it returns (a
    // runtime_error when it cannot bind).
    explicit StandinServer(ServerOptions options);
    // Ends held polls, stops and joins the server's threads.
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    int port() const;
    // "http://<host>:<port>" followed by `path`.
    std::string url(const std::string& path = std::string()) const;

    // The client's "data/cfg.plist" for this server and world: the game's
    // identity and every server address.
    std::string clientConfiguration() const;

    // Runs `look` with the state locked, between whole commands: for tests that
    // check what the world holds.
    void inspect(const std::function<void(State&)>& look);

    // For tests of what the client makes of a connection that fails: the next
    // `times` requests of the game command `cmd` are lost on the way, answered
    // with HTTP status 503 and no envelope before the world sees them.
    void loseNext(const std::string& cmd, int times = 1);

    const World& world() const;

    // The fields of the game commands named `cmd` received so far, lost ones too,
    // oldest first, as they came (name and value pairs); the last 256 commands
    // are kept.
    std::vector<std::vector<std::pair<std::string, std::string>>> receivedCommands(const std::string& cmd) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
