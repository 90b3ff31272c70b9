// 1,000 HTTP requests to a loopback server: through the engine's client (queued to
// its worker, delivered one per frame step on the GL thread) against the same
// requests made with plain libcurl in a loop on one reused handle. The ratio is
// what the client's queueing, hand-over and frame-paced delivery cost.

#include <benchmark/benchmark.h>

#include <string>

#include "LoopbackServer.h"
#include "PlainCurl.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

const int kRequests = 1000;
const float kFrameDt = 1.0f / 64;

// Answers "ok" on "/ping".
class PingServer : public bench_support::LoopbackServer {
public:
    PingServer()
        : LoopbackServer([](httplib::Server& server) {
              server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content("ok", "text/plain");
              });
          }) {}
    std::string url() const { return LoopbackServer::url("/ping"); }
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
    PingServer server;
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

void BM_PlainCurl1000Requests(benchmark::State& state) {
    PingServer server;
    bench_support::PlainCurl curl(server.url());
    int failed = 0;
    for (auto _ : state) failed += curl.batch(kRequests);
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_PlainCurl1000Requests)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
