// 1,000 HTTP requests to a loopback server: through the engine's client (queued to
// its worker, delivered one per frame step on the GL thread) against the same
// requests made with plain libcurl in a loop on one reused handle. The ratio is
// what the client's queueing, hand-over and frame-paced delivery cost; there the
// frames are stepped back to back, so a frame costs nothing but its work.
//
// BM_EngineClientPaced steps the frames at 60 a second of wall time, as the game
// does, and sends a batch of requests at once (1: one request alone; 30: a burst):
// it reports the replies delivered a second and the mean latency of a request,
// from its sending to its callback.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "PacedFrames.h"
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
        deliveredAt.push_back(std::chrono::steady_clock::now());
    }
    int delivered = 0;
    int failed = 0;
    std::vector<std::chrono::steady_clock::time_point> deliveredAt;
};

void sendPing(engine::HttpClient* client, const std::string& url, Tally* tally) {
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(url.c_str());
    request->setResponseCallback(tally, HTTP_FN(Tally::onResponse));
    client->send(request);
    request->release();
}

void BM_EngineClient1000Requests(benchmark::State& state) {
    PingServer server;
    const std::string url = server.url();
    engine::Director* director = engine::Director::getInstance();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    Tally* tally = new Tally;
    long frames = 0;
    for (auto _ : state) {
        tally->delivered = 0;
        tally->deliveredAt.clear();
        for (int i = 0; i < kRequests; ++i) sendPing(client, url, tally);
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

// Argument: the requests sent at once.
void BM_EngineClientPaced(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int batch = static_cast<int>(state.range(0));
    PingServer server;
    const std::string url = server.url();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    Tally* tally = new Tally;
    bench_support::PacedFrames frames;
    frames.step();
    double seconds = 0;
    double latencySeconds = 0;
    for (auto _ : state) {
        tally->delivered = 0;
        tally->deliveredAt.clear();
        const Clock::time_point sent = Clock::now();
        for (int i = 0; i < batch; ++i) sendPing(client, url, tally);
        frames.until([&] { return tally->delivered >= batch; });
        seconds += std::chrono::duration<double>(Clock::now() - sent).count();
        for (const Clock::time_point& at : tally->deliveredAt) {
            latencySeconds += std::chrono::duration<double>(at - sent).count();
        }
    }
    const double replies = static_cast<double>(state.iterations()) * batch;
    state.SetItemsProcessed(static_cast<int64_t>(replies));
    state.counters["failed"] = tally->failed;
    state.counters["replies_per_second"] = seconds > 0 ? replies / seconds : 0;
    state.counters["latency_ms"] = replies > 0 ? 1000 * latencySeconds / replies : 0;
    engine::HttpClient::destroyInstance();
    tally->release();
    engine::Director::destroyInstance();
}
// A paced frame takes 1/60 s: the runs are held to a second or two.
BENCHMARK(BM_EngineClientPaced)->ArgName("batch")->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineClientPaced)->ArgName("batch")->Arg(30)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCurl1000Requests(benchmark::State& state) {
    PingServer server;
    bench_support::PlainCurl curl(server.url());
    int failed = 0;
    for (auto _ : state) failed += curl.batch(kRequests);
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_PlainCurl1000Requests)->Unit(benchmark::kMillisecond)->UseRealTime();

// One reply of `size` bytes (the first argument), its length announced or not
// (the second: 1 chunked): what the transfer costs, and how much buffer the reply
// took for its bytes (1.0 when it was sized once from the announced length).
class LargeServer : public bench_support::LoopbackServer {
public:
    explicit LargeServer(size_t size)
        : LoopbackServer([size](httplib::Server& server) {
              auto piece = [size](size_t offset, httplib::DataSink& sink) {
                  static const std::string block(64 * 1024, 'x');
                  return offset < size && sink.write(block.data(), std::min(block.size(), size - offset));
              };
              server.Get("/announced", [size, piece](const httplib::Request&, httplib::Response& response) {
                  response.set_content_provider(size, "text/plain",
                                                [piece](size_t offset, size_t, httplib::DataSink& sink) {
                                                    return piece(offset, sink);
                                                });
              });
              server.Get("/chunked", [size, piece](const httplib::Request&, httplib::Response& response) {
                  auto sent = std::make_shared<size_t>(0);
                  response.set_chunked_content_provider("text/plain", [size, sent, piece](size_t, httplib::DataSink& sink) {
                      if (*sent >= size) {
                          sink.done();
                          return true;
                      }
                      const size_t at = *sent;
                      *sent += std::min<size_t>(64 * 1024, size - at);
                      return piece(at, sink);
                  });
              });
          }) {}
};

class BufferTally : public engine::Object {
public:
    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        done = true;
        failed = !response->isSuccess();
        size = response->getResponseData()->size();
        capacity = response->getResponseData()->capacity();
    }
    bool done = false;
    bool failed = false;
    size_t size = 0;
    size_t capacity = 0;
};

void BM_EngineClientLargeReply(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    LargeServer server(size);
    const std::string url = server.url(state.range(1) ? "/chunked" : "/announced");
    engine::Director* director = engine::Director::getInstance();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setMaxResponseSize(size);
    BufferTally* tally = new BufferTally;
    for (auto _ : state) {
        tally->done = false;
        engine::HttpRequest* request = new engine::HttpRequest();
        request->setUrl(url.c_str());
        request->setResponseCallback(tally, HTTP_FN(BufferTally::onResponse));
        client->send(request);
        request->release();
        while (!tally->done) director->mainLoop(kFrameDt);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["failed"] = tally->failed;
    state.counters["buffer/body"] = tally->size ? static_cast<double>(tally->capacity) / tally->size : 0;
    engine::HttpClient::destroyInstance();
    tally->release();
    engine::Director::destroyInstance();
}
BENCHMARK(BM_EngineClientLargeReply)
    ->ArgsProduct({{64 << 10, 1 << 20, 4 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
