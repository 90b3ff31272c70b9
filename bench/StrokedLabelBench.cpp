// Twenty stroked labels on screen, updated once a second for a minute of engine
// time, as the count-downs of a task or event list are. Half of them count down
// (their text changes every second); the other half are set to the text they
// already show. The counters tell how many pictures were drawn against how many
// updates were made: an equal value must draw nothing. After the minute each
// iteration times one more second's update (DrawnChanges.h: "budget_ratio"
// undrawn, "drawn_budget_ratio" what it adds to the 960 x 640 frame drawn after
// it, "frame_drawn_ratio" that frame without it).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "DrawnChanges.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/Engine.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;
using ce::CELabelTTFStroke;

constexpr int kLabels = 20;
constexpr int kTicking = kLabels / 2;
constexpr int kSeconds = 60;
constexpr int kFramesPerSecond = 64;  // binary-exact frame times
constexpr float kFrame = 1.0f / kFramesPerSecond;

std::string countDown(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The one-second timer of a screen: moves the count-downs on and re-sets the others.
class Ticker : public Node {
public:
    static Ticker* create() {
        Ticker* ticker = new Ticker();
        ticker->init();
        ticker->autorelease();
        return ticker;
    }

    void addLabels() {
        for (int i = 0; i < kLabels; ++i) {
            CELabelTTFStroke* label = CELabelTTFStroke::create(textOf(i), "Arial", 12, colors::white);
            label->setPosition(Point(100, 20.0f + 24 * i));
            addChild(label);
            labels_.push_back(label);
        }
        schedule(SCHEDULE_FN(Ticker::tick), 1.0f);
    }

    void tick(float) {
        ++elapsed_;
        for (int i = 0; i < kLabels; ++i) {
            // Held, so that a new picture cannot be made where the old one was.
            RenderTarget* before = labels_[i]->getCanvas();
            if (before) before->retain();
            labels_[i]->setString(textOf(i));
            ++updates;
            if (labels_[i]->getCanvas() != before) ++redraws;
            safeRelease(before);
        }
    }

    long updates = 0;
    long redraws = 0;

private:
    std::string textOf(int i) const {
        return i < kTicking ? countDown(3600 - 37 * i - elapsed_) : "Lv " + std::to_string(30 + i);
    }

    std::vector<CELabelTTFStroke*> labels_;  // children
    int elapsed_ = 0;
};

void BM_TickingStrokedLabels(benchmark::State& state) {
    Director* director = bench_support::startDirector(2);
    Scene* scene = bench_support::runScene(Scene::create());

    long updates = 0;
    long redraws = 0;
    // Made first: it draws the frame of the empty scene once.
    bench_support::DrawnChanges frames;
    for (auto _ : state) {
        Renderer::getInstance()->setDrawingEnabled(false);
        Ticker* ticker = Ticker::create();
        scene->addChild(ticker);
        ticker->addLabels();
        for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) director->mainLoop(kFrame);
        updates += ticker->updates;
        redraws += ticker->redraws;
        frames.undrawn([ticker] { ticker->tick(1); });
        frames.drawn([ticker] { ticker->tick(1); });
        scene->removeChild(ticker);
    }

    state.counters["updates"] = benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kAvgIterations);
    state.counters["redraws"] = benchmark::Counter(static_cast<double>(redraws), benchmark::Counter::kAvgIterations);
    frames.report(state);
    shutdownEngine();
}

BENCHMARK(BM_TickingStrokedLabels)->Unit(benchmark::kMillisecond);

}  // namespace
