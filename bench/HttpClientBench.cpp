// 1,000 HTTP requests to a loopback server: through the engine's client (queued to
// its worker, delivered one per frame step on the GL thread) against the same
// requests made with plain libcurl in a loop on one reused handle. The ratio is
// what the client's queueing, hand-over and frame-paced delivery cost.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

const int kRequests = 1000;
const float kFrameDt = 1.0f / 64;

// Answers "ok" on "/ping", configured as the tests' stand-in server is.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1000000);
        server_.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ping"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

class Tally : public engine::Object {
public:
    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        ++delivered;
        if (!response->isSuccess()) ++failed;
    }
    int delivered = 0;
    int failed = 0;
};

void BM_EngineClient1000Requests(benchmark::State& state) {
    LoopbackServer server;
    const std::string url = server.url();
    engine::Director* director = engine::Director::getInstance();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    Tally* tally = new Tally;
    long frames = 0;
    for (auto _ : state) {
        tally->delivered = 0;
        for (int i = 0; i < kRequests; ++i) {
            engine::HttpRequest* request = new engine::HttpRequest();
            request->setUrl(url.c_str());
            request->setResponseCallback(tally, HTTP_FN(Tally::onResponse));
            client->send(request);
            request->release();
        }
        while (tally->delivered < kRequests) {
            director->mainLoop(kFrameDt);
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failed"] = tally->failed;
    state.counters["frames/batch"] = static_cast<double>(frames) / state.iterations();
    // The client goes first: its kept-alive connection closes before the server stops.
    engine::HttpClient::destroyInstance();
    tally->release();
    engine::Director::destroyInstance();
}
BENCHMARK(BM_EngineClient1000Requests)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void BM_PlainCurl1000Requests(benchmark::State& state) {
    LoopbackServer server;
    const std::string url = server.url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            long status = 0;
            if (curl_easy_perform(easy) != CURLE_OK ||
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
                ++failed;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failed"] = failed;
    curl_easy_cleanup(easy);
}
BENCHMARK(BM_PlainCurl1000Requests)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
