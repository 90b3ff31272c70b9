#pragma once
// Shared by the HTTP benchmarks: a cpp-httplib server on loopback, configured as
// the tests' stand-in server is (no Nagle delay, connections kept alive), with
// the routes its benchmark gives, listening from construction until destruction.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace bench_support {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1000000);
        addRoutes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const char* path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace bench_support
