// What drawing costs: the busy scene of SceneFrameBench (500 sprites, 100 labels,
// every one moving) stepped and drawn into the 960 x 640 frame, and the town a run
// of the host enters.
//
// - BM_DrawnFrame: frames with drawing on; "budget_ratio" is a frame's time over
//   the 16.7 ms a frame has at 60 frames a second.
// - BM_TownFrame/<width>/<scrolling>: the host's town (the stand-in world's
//   "chaoge" from its built package and the servers' own map record, Cato and Dora
//   on it, the game scene's whole interface over it) drawn into a frame of
//   960 x 640 or 1920 x 1280 pixels showing 480 x 320 points of HD pictures, frames
//   back to back; "budget_ratio" as above. Standing, a frame draws again only what
//   changed since the last; scrolling, the map moves by a point every frame, as
//   it does under a walk, and the whole frame is drawn. With ZELK_SCREENSHOT_DIR
//   set, the last frame is saved there as "bench-town-<width>.png".
// - BM_TownFramePaced/<width>/<scrolling>: the same town as the host runs it, each
//   frame after the wait for the next tick of 60 a second: the figure the player
//   sees (targets, standing: 0.15 at 960 x 640, 0.5 at 1920 x 1280). Runs of paced
//   frames alternate with runs of frames back to back ("back_to_back_ratio"), so
//   that "paced_to_back_to_back" compares the two under one load of the machine.
// - BM_FrameWithDrawingOff: frames with drawing switched off again, timed against
//   the same scene where nothing was ever drawn (no renderer at all, as a headless
//   run has it); "ratio_to_headless" is what the off switch costs, 1 for nothing.
//
// The sprites show frames of a real 1024 x 96 sheet, decoded from a PNG.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <json/value.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BusyScene.h"
#include "PacedFrames.h"
#include "Models/JsonObject.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"
#include "game/util/GameData.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "server/Records.h"
#include "server/State.h"
#include "server/World.h"
#include "session/ZQPublicCtrl.h"
#include "standin/TownStand.h"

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

// The town as a run stands in it, with the world's own map record for it.
void enterTown() {
    const standin::World world = standin::World::load(STANDIN_WORLD_DIR);
    const standin::GameMap* map = world.map("chaoge");
    standin::Role cato;
    for (const standin::RoleSeed& seed : world.roles) {
        if (seed.id == 103) static_cast<standin::RoleSeed&>(cato) = seed;
    }
    standin_testing::standInTown(standin::records::mapInfo(world, *map, cato));
}

// The town standing in a frame of `width` x width·2/3 pixels, entered and drawn
// a few times (its pictures decoded); its leave shuts the engine down.
class TownStage {
public:
    explicit TownStage(int width) : width_(width) {
        char pattern[] = "/tmp/zelk-bench-town-XXXXXX";
        writable_ = std::string(::mkdtemp(pattern)) + "/";
        LogSink::setEcho(false);
        Files* files = Files::getInstance();
        files->setResourceRoot(STANDIN_RESOURCE_ROOT);
        files->setWritablePath(writable_);
        GlView* view = GlView::getInstance();
        view->setFrameSize(static_cast<float>(width), static_cast<float>(width * 2 / 3));
        Director* director = Director::getInstance();
        director->setOpenGLView(view);
        view->setDesignResolutionSize(480, 320, kResolutionNoBorder);
        director->setContentScaleFactor(2);
        VisibleRect::reset();
        files->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge");
        if (!SpriteFrameCache::getInstance()->addSheet("hd/ui.plist")) {
            error_ = "the built interface sheet hd/ui.plist is missing";
            return;
        }
        {
            PoolScope pool;
            enterTown();
            Renderer::getInstance()->setDrawingEnabled(true);
            director->runWithScene(MultiLayerScene::scene());
            for (int i = 0; i < 3; ++i) director->mainLoop(kFrame);  // entered, pictures decoded
        }
        if (!MultiLayerScene::instance() || !MultiLayerScene::instance()->getGameLayer()->getBackground()) {
            error_ = "the town did not stand with its background";
        }
    }

    ~TownStage() {
        // As the tests keep their pictures: the frame drawn, to be looked at.
        if (const char* folder = std::getenv("ZELK_SCREENSHOT_DIR"); folder && error_.empty()) {
            Renderer::getInstance()->saveFrame(std::string(folder) + "/bench-town-" + std::to_string(width_) + ".png");
        }
        ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
        ZQPublicCtrl::getInstance()->setMapRoleList(nullptr);
        GameData::getInstance()->setInitialBean(nullptr);
        shutdownEngine();
        std::filesystem::remove_all(writable_);
    }

    // Empty when the town stands.
    const std::string& error() const { return error_; }

    // The map a point to the side, and back the next time, as the camera moves
    // under a walk.
    void scroll() {
        GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
        const Point at = layer->getPosition();
        layer->setPosition(Point(at.x + (scrolledLeft_ ? 1.0f : -1.0f), at.y));
        scrolledLeft_ = !scrolledLeft_;
    }

    static double framePixels() {
        const Image& frame = Renderer::getInstance()->getFrame();
        return static_cast<double>(frame.width()) * frame.height();
    }

private:
    int width_;
    std::string writable_;
    std::string error_;
    bool scrolledLeft_ = false;
};

// The town of the benchmark's width on the given clock; none, the benchmark
// skipped, where it does not stand.
std::unique_ptr<TownStage> standTown(benchmark::State& state, engine::Clock::Mode clock) {
    engine::Clock::getInstance().setMode(clock);
    auto town = std::make_unique<TownStage>(static_cast<int>(state.range(0)));
    if (town->error().empty()) return town;
    state.SkipWithError(town->error().c_str());
    return nullptr;
}

void BM_TownFrame(benchmark::State& state) {
    const std::unique_ptr<TownStage> town = standTown(state, engine::Clock::Mode::Manual);
    if (!town) return;
    const bool scrolling = state.range(1) != 0;
    Director* director = Director::getInstance();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        PoolScope pool;
        if (scrolling) town->scroll();
        director->mainLoop(kFrame);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["budget_ratio"] = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_pixels"] = TownStage::framePixels();
}

// An iteration is a run of kPacedRun paced frames (the benchmark's time is theirs,
// per frame) followed by as many frames back to back; 30 of them, as the
// benchmark's own choice of iterations would go by the paced frames' time alone
// and wait for minutes.
constexpr int kPacedRun = 10;

void BM_TownFramePaced(benchmark::State& state) {
    // The host's clock.
    const std::unique_ptr<TownStage> town = standTown(state, engine::Clock::Mode::System);
    if (!town) return;
    const bool scrolling = state.range(1) != 0;
    Director* director = Director::getInstance();
    bench_support::PacedFrames paced;
    double pacedSeconds = 0, backToBackSeconds = 0;
    for (auto _ : state) {
        paced.restart();
        double run = 0;
        for (int i = 0; i < kPacedRun; ++i) {
            if (scrolling) town->scroll();
            run += paced.step();
        }
        pacedSeconds += run;
        state.SetIterationTime(run / kPacedRun);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kPacedRun; ++i) {
            if (scrolling) town->scroll();
            director->mainLoop(kFrame);
        }
        backToBackSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations()) * kPacedRun;
    state.counters["budget_ratio"] = pacedSeconds / frames / kFrameBudgetSeconds;
    state.counters["back_to_back_ratio"] = backToBackSeconds / frames / kFrameBudgetSeconds;
    state.counters["paced_to_back_to_back"] = backToBackSeconds > 0 ? pacedSeconds / backToBackSeconds : 0;
    state.counters["frame_pixels"] = TownStage::framePixels();
}

}  // namespace

BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrame)
    ->ArgNames({"width", "scrolling"})
    ->ArgsProduct({{960, 1920}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFramePaced)
    ->ArgNames({"width", "scrolling"})
    ->ArgsProduct({{960, 1920}, {0, 1}})
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithDrawingOff)->UseManualTime()->Unit(benchmark::kMicrosecond);
