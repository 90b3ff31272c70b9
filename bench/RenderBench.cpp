// What drawing costs: the busy scene of SceneFrameBench (500 sprites, 100 labels,
// every one moving) stepped and drawn into the 960 x 640 frame.
//
// - BM_DrawnFrame: frames with drawing on; "budget_ratio" is a frame's time over
//   the 16.7 ms a frame has at 60 frames a second.
// - BM_FrameWithDrawingOff: frames with drawing switched off again, timed against
//   the same scene where nothing was ever drawn (no renderer at all, as a headless
//   run has it); "ratio_to_headless" is what the off switch costs, 1 for nothing.
//
// The sprites show frames of a real 1024 x 96 sheet, decoded from a PNG.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BusyScene.h"
#include "engine/Engine.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/TextureCache.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr float kFrame = 1.0f / 60;

// A sheet of 32 × 96 pixel cells in a few colours, half of each cell transparent
// at its edges, so that sprites blend as game art does.
std::string writeSheet() {
    Image sheet(1024, 96);
    for (int y = 0; y < sheet.height(); ++y) {
        uint8_t* row = sheet.row(y);
        for (int x = 0; x < sheet.width(); ++x) {
            const int cell = x / 64;
            const bool edge = x % 64 < 8 || x % 64 >= 56 || y < 8 || y >= 88;
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>(cell * 16);
            p[1] = static_cast<uint8_t>(255 - cell * 16);
            p[2] = static_cast<uint8_t>(y * 2);
            p[3] = edge ? 0 : 255;
        }
    }
    const std::string path = "/tmp/render-bench-sheet-" + std::to_string(getpid()) + ".png";
    writePng(path, sheet, true);
    return path;
}

Director* runScene(const std::string& sheet) {
    bench_support::runBusyScene(TextureCache::getInstance()->addImage(sheet));
    return Director::getInstance();
}

void BM_DrawnFrame(benchmark::State& state) {
    const std::string sheet = writeSheet();
    Renderer::getInstance()->setDrawingEnabled(true);
    Director* director = runScene(sheet);
    director->mainLoop(kFrame);  // textures decoded, labels drawn, buffers grown
    const Clock::time_point start = Clock::now();
    for (auto _ : state) director->mainLoop(kFrame);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["budget_ratio"] = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_pixels"] = 960 * 640;
    shutdownEngine();
    std::remove(sheet.c_str());
}

void BM_FrameWithDrawingOff(benchmark::State& state) {
    const std::string sheet = writeSheet();
    Director* director = runScene(sheet);
    double offSeconds = 0, headlessSeconds = 0;
    for (auto _ : state) {
        // Headless: the renderer does not exist.
        Renderer::destroyInstance();
        Clock::time_point start = Clock::now();
        director->mainLoop(kFrame);
        headlessSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        // Drawing switched on and off again: the switch alone is left.
        Renderer::getInstance()->setDrawingEnabled(true);
        Renderer::getInstance()->setDrawingEnabled(false);
        start = Clock::now();
        director->mainLoop(kFrame);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        offSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio_to_headless"] = headlessSeconds > 0 ? offSeconds / headlessSeconds : 0;
    shutdownEngine();
    std::remove(sheet.c_str());
}

}  // namespace

BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithDrawingOff)->UseManualTime()->Unit(benchmark::kMicrosecond);
