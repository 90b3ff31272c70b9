/*
 * Runs an HTTP server on a background thread in front of one world and its state. Form posts go
 * through answerForm, which parses the body, locks the state's mutex and hands the fields to the
 * answer function of the path; GET requests for pictures, packages and the status page do without
 * that lock. start() must register the routes and bind before it listens, and stop() must wake
 * held polls before it joins the thread. Two further mutexes guard the commands to lose and the
 * journal, which tests set and read while requests are being answered.
 */
#include "server/StandinServer.h"

#include <httplib.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "server/Answers.h"
#include "server/Form.h"
#include "server/Packages.h"
#include "server/Plist.h"

namespace standin {

namespace {

// Used both for the GET routes and for the RES_SERVER_URL given to the client, so the two cannot
// drift apart.
const char* const kResourcePrefix = "/res";
// How many game commands the journal keeps for tests to read.
constexpr size_t kJournalLength = 256;

// Binary mode keeps the bytes as they are. False means the file could not be opened, and `body` is
// then untouched; an empty file gives true and an empty body.
bool readPicture(const std::string& path, std::string& body) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    body = content.str();
    return true;
}

}  // namespace

// Members are initialised in the order they are declared: `world` reads `options`, and `state` is
// built from both, so these declarations must keep their order.
struct StandinServer::Impl {
    ServerOptions options;
    World world;
    State state;
    Packages packages;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    // Set once the listening call has returned, which lets start() tell a failed start from a slow
    // one.
    std::atomic<bool> listenEnded{false};
    // -1 until start() has bound, so url() gives a usable address only after that.
    int port = -1;
    // Game commands whose next requests are lost, and how many of them.
    std::mutex lostMutex;
    // An entry is erased when its count runs out, so an empty map means nothing is to be lost.
    std::map<std::string, int> lost;
    // The game commands received, lost ones too (name, fields), the last
    // kJournalLength of them.
    std::mutex journalMutex;
    std::deque<std::pair<std::string, FormFields>> journal;

    // `given` is moved from first, so the later initialisers have to read `options`. A throw in
    // here comes before any thread exists.
    explicit Impl(ServerOptions given)
        : options(std::move(given)),
          world(World::load(options.worldDir)),
          state(world, options.clock ? options.clock : [] { return Clock::now(); }, options.sessionIdle),
          packages(Packages::load(options.packagesDir)) {}

    std::string url(const std::string& path) const {
        return "http://" + options.host + ":" + std::to_string(port) + path;
    }

    // The lock is passed by reference so that an answer can let go of it while waiting; only the
    // poll's answer takes it up.
    typedef std::function<Json::Value(std::unique_lock<std::mutex>&, const FormFields&)> Answer;

    // Decodes the form, answers it with the state locked, writes the JSON reply.
    void answerForm(const httplib::Request& request, httplib::Response& response, const Answer& answer) {
        FormFields fields;
        std::string error;
        if (!FormFields::parse(request.body, fields, error)) {
            response.status = 400;
            response.set_content(error + "\n", "text/plain");
            return;
        }
        try {
            Json::Value reply;
            {
                // The lock ends with this block, so turning the reply into text does not hold up
                // other requests. If the answer throws, the lock is released before the catch
                // below runs.
                std::unique_lock<std::mutex> lock(state.mutex());
                reply = answer(lock, fields);
            }
            response.set_content(writeJson(reply), "application/json");
        } catch (const std::exception& e) {
            // A fault of the servers themselves; the request is not to blame.
            response.status = 500;
            response.set_content(std::string("internal error: ") + e.what() + "\n", "text/plain");
        }
    }

    // Keeps a game command's fields in the journal.
    void remember(const FormFields& fields) {
        // Called with either the lost-commands mutex or the state's mutex held, so neither may be
        // taken while holding journalMutex. A form without "cmd" is kept under an empty name.
        const std::string* cmd = fields.find("cmd");
        std::lock_guard<std::mutex> lock(journalMutex);
        journal.emplace_back(cmd ? *cmd : std::string(), fields);
        if (journal.size() > kJournalLength) journal.pop_front();
    }

    // Whether this game request is one to lose (it is counted off then).
    bool loses(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(lostMutex);
        if (lost.empty()) return false;
        FormFields fields;
        std::string error;
        // A body that does not parse is not lost; it goes on to answerForm, which refuses it with
        // 400.
        const std::string* cmd = FormFields::parse(request.body, fields, error) ? fields.find("cmd") : nullptr;
        auto found = cmd ? lost.find(*cmd) : lost.end();
        if (found == lost.end()) return false;
        // With a count of 2, the first request leaves 1, the second reaches 0 and erases the
        // entry, and the third is answered normally.
        if (--found->second <= 0) lost.erase(found);
        remember(fields);
        return true;
    }

    void route() {
        server.Post(kGamePath, [this](const httplib::Request& request, httplib::Response& response) {
            // Tested before answerForm, so a lost command enters the journal once, through
            // loses(), and leaves the state alone.
            if (loses(request)) {
                response.status = 503;
                return;
            }
            answerForm(request, response, [this](std::unique_lock<std::mutex>&, const FormFields& fields) {
                remember(fields);
                return answerGame(state, fields, url(""));
            });
        });
        server.Post(kPollPath, [this](const httplib::Request& request, httplib::Response& response) {
            answerForm(request, response, [this](std::unique_lock<std::mutex>& lock, const FormFields& fields) {
                return answerPoll(state, lock, fields, options.pollHold, stopping);
            });
        });
        server.Post(kUserPath, [this](const httplib::Request& request, httplib::Response& response) {
            answerForm(request, response,
                       [this](std::unique_lock<std::mutex>&, const FormFields& fields) { return answerUser(state, fields); });
        });
        for (const char* path : kMasterPaths) {
            // `path` is captured by value because the handler runs long after the loop variable is
            // gone.
            server.Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
                answerForm(request, response, [this, path](std::unique_lock<std::mutex>&, const FormFields& fields) {
                    return answerMaster(state, path, fields, url(""));
                });
            });
        }
        // The online events' pictures, files of picturesDir by their plain names.
        server.Get(std::string(kResourcePrefix) + "/pictures/([A-Za-z0-9_-]+\\.png)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       std::string body;
                       // Without the test for an empty directory, the name would be looked up in
                       // the file system's root.
                       if (options.picturesDir.empty() ||
                           !readPicture(options.picturesDir + "/" + request.matches[1].str(), body)) {
                           response.status = 404;
                           return;
                       }
                       response.set_content(body, "image/png");
                   });
        // Must be registered after the pictures: httplib takes the first pattern that matches, and
        // this one matches their paths too.
        server.Get(std::string(kResourcePrefix) + "/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string* body = packages.file(request.matches[1].str());
            if (!body) {
                response.status = 404;
                return;
            }
            // The length test comes first because `size() - 4` would wrap around for a shorter
            // name and make compare throw.
            const bool zip = request.matches[1].str().size() > 4 &&
                             request.matches[1].str().compare(request.matches[1].str().size() - 4, 4, ".zip") == 0;
            response.set_content(*body, zip ? "application/zip" : "text/html");
        });
        // The server-status page the login scene reads before anything else: no notice.
        server.Get("/servers_status.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{}", "text/html");
        });
        // The servers' commands are form posts only.
        const auto onlyPost = [](const httplib::Request&, httplib::Response& response) {
            response.status = 405;
            response.set_header("Allow", "POST");
        };
        for (const char* path : {kGamePath, kPollPath, kUserPath}) server.Get(path, onlyPost);
        for (const char* path : kMasterPaths) server.Get(path, onlyPost);
    }

    void start() {
        // A reply written to a connection the client already closed must fail, not
        // end the process.
        std::signal(SIGPIPE, SIG_IGN);
        server.set_tcp_nodelay(true);
        server.set_payload_max_length(options.maxBody);
        server.set_keep_alive_max_count(1000000);
        // An idle connection is let go soon, so that stopping does not wait on it.
        server.set_keep_alive_timeout(1);
        const int threads = options.threads > 0 ? options.threads : 8;
        server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
        // Routes are in place before the listening thread starts, so the handler lists do not
        // change while requests read them.
        route();
        // Both ways of binding end in -1 on failure; any port setting of 0 or below asks for a
        // free port.
        port = options.port > 0 ? (server.bind_to_port(options.host, options.port) ? options.port : -1)
                                : server.bind_to_any_port(options.host);
        if (port < 0) throw std::runtime_error("stand-in server: cannot bind " + options.host);
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
        // `stop` has no effect until the accept loop runs, so wait for it.
        while (!server.is_running() && !listenEnded) std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (listenEnded) {
            // Destroying a thread that is still joinable ends the process, so it is joined before
            // the throw.
            thread.join();
            throw std::runtime_error("stand-in server: cannot listen on " + url(""));
        }
    }

    void stop() {
        {
            // The flag is set under the state's mutex so that a poll cannot check it, miss the
            // notification and then sleep on.
            std::lock_guard<std::mutex> lock(state.mutex());
            stopping = true;
        }
        state.changed().notify_all();
        server.stop();
        if (thread.joinable()) thread.join();
    }
};

StandinServer::StandinServer(ServerOptions options) : impl_(new Impl(std::move(options))) {
    impl_->start();
}

StandinServer::~StandinServer() {
    // The handlers hold a pointer to the Impl, so the server has to be stopped before the Impl is
    // freed.
    impl_->stop();
}

int StandinServer::port() const {
    return impl_->port;
}

std::string StandinServer::url(const std::string& path) const {
    return impl_->url(path);
}

const World& StandinServer::world() const {
    return impl_->world;
}

void StandinServer::inspect(const std::function<void(State&)>& look) {
    // The mutex is not recursive: `look` must not call inspect again, nor wait for a form request
    // to this server, as either would deadlock.
    std::lock_guard<std::mutex> lock(impl_->state.mutex());
    look(impl_->state);
}

void StandinServer::loseNext(const std::string& cmd, int times) {
    if (times < 1) return;
    std::lock_guard<std::mutex> lock(impl_->lostMutex);
    // Counts add up: a call with 1 and then one with 2 lose the next three requests.
    impl_->lost[cmd] += times;
}

std::vector<std::vector<std::pair<std::string, std::string>>> StandinServer::receivedCommands(
    const std::string& cmd) const {
    std::lock_guard<std::mutex> lock(impl_->journalMutex);
    std::vector<std::vector<std::pair<std::string, std::string>>> found;
    for (const auto& [name, fields] : impl_->journal) {
        if (name == cmd) found.push_back(fields.pairs());
    }
    return found;
}

std::string StandinServer::clientConfiguration() const {
    // Qualified because the plain name would find this member function instead of the free one.
    return standin::clientConfiguration(impl_->world, url(""));
}

std::string clientConfiguration(const World& world, const std::string& baseUrl) {
    Json::Value config;
    config["GAME_ID"] = std::to_string(world.gameId());
    config["GAME_NAME"] = world.game["name"].asString();
    config["GAME_VERSION"] = world.clientVersion;
    config["SHOW_VERSION"] = world.showVersion;
    config["CHANNEL_SOURCE"] = world.channel;
    config["MASTER_SERVER"] = baseUrl;
    config["USER_SERVER"] = baseUrl;
    config["RES_SERVER_URL"] = baseUrl + kResourcePrefix;
    config["SERVER_STATUS_URL"] = baseUrl + "/servers_status.html";
    config["FORUM_URL"] = baseUrl + "/forum.php?FORUMLIST=1&MOBILE=2";
    config["FORUM_URL_6"] = baseUrl + "/6/forum.php?FORUMLIST=1&MOBILE=2";
    return plistText(config);
}

}  // namespace standin
