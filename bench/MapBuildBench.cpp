// What building a map costs: the map layer made from the largest description file
// that the path finder's table takes (its file read and checked, the cell grid,
// both path grids and the hot cells filled) with 100 contents (exits, NPCs,
// monster groups, articles and other players). The game builds a map in one
// frame, when its description arrives (and the first map when the game scene is
// made), so the build is reported as "frame_ratio", its share of the 16.7 ms a
// frame has at 60 frames a second; "teardown_frame_ratio" is the layer's end when
// it leaves the scene, as the last map's does when the next one comes.
//
// - BM_BuildLargestMap/pictures:0: no pictures at all (every figure a missing
//   picture), drawing off.
// - BM_BuildLargestMap/pictures:1: the stand-in world's built pictures, drawing
//   on into the host's 960 x 640 frame: the town's background sheet under the map,
//   the interface and role sheets loaded and decoded as the game keeps them from
//   the login on. Beside the build, "first_frame_ratio" is the frame after the
//   first build, which draws the map and decodes its background sheet (2048 x 3389
//   pixels); the sheet stays decoded while its frames stay cached, so later builds
//   of the map find it decoded.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/JsonObject.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "platform/VisibleRect.h"
#include "game/util/GameData.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/GameLayer.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Size {
    int columns = 0;
    int rows = 0;
};

// The map of most cells whose every cell fits the path finder's table.
Size largestMap() {
    Size best;
    for (int columns = 1; columns <= AStarPath::kGridSize; ++columns) {
        for (int rows = 1; rows <= 2 * AStarPath::kGridSize; ++rows) {
            if (AStarPath::fitsGrid(columns, rows) && columns * rows > best.columns * best.rows) best = {columns, rows};
        }
    }
    return best;
}

// With pictures, the town's background sheet under the map.
std::string descriptionFile(const Size& size, bool pictures) {
    std::string data;
    for (int i = 0; i < size.columns * size.rows; ++i) data += i == 0 ? "0" : (i % 97 == 0 ? ",9" : (i % 13 == 0 ? ",1" : ",0"));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>maparray</key><dict>"
           "<key>w</key><string>" + std::to_string(size.columns * 64 + 32) + "</string>"
           "<key>h</key><string>" + std::to_string((size.rows + 1) * 16) + "</string>"
           "<key>bname</key><string>" + std::string(pictures ? "chaoge" : "big") + "</string>"
           "<key>col</key><string>" + std::to_string(size.columns) + "</string>"
           "<key>row</key><string>" + std::to_string(size.rows) + "</string>"
           "<key>tw</key><string>64</string><key>th</key><string>32</string>"
           // With pictures, the start where the background lies (the bottom left
           // of the map), so that the first frame shows it.
           "<key>sptx</key><string>" + std::to_string(pictures ? 15 : 1) + "</string>"
           "<key>spty</key><string>" + std::to_string(pictures ? size.rows - 30 : 2) + "</string>"
           "<key>data</key><string>" + data + "</string></dict>" +
           (pictures ? "<key>mapsrc</key><array><string>chaoge_bg</string></array>" : "") + "</dict></plist>";
}

// 20 exits, 30 NPCs, 20 monster groups, 10 articles and 20 other players.
void setContents(const Size& size) {
    auto cell = [&size](int i) {
        return std::to_string(1 + i * 7 % (size.columns - 1)) + "," + std::to_string(1 + i * 11 % (size.rows - 1));
    };
    std::string links, npcs, monsters, articles, players;
    for (int i = 0; i < 20; ++i) {
        links += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"sourceX":)" +
                 std::to_string(1 + i % (size.columns - 1)) + R"(,"sourceY":)" + std::to_string(3 + i) + "}";
        monsters += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(100 + i) + R"(,"name":"Wolves","location":")" +
                    (i % 2 ? cell(i) : std::string("random_position")) + "\"}";
        players += (i ? "," : "") + std::string(R"({"actorId":)") + std::to_string(1000 + i) + R"(,"x":)" +
                   std::to_string(2 + i) + R"(,"y":)" + std::to_string(4 + i) + R"(,"actor":{"id":)" +
                   std::to_string(1000 + i) + R"(,"name":"Player","image":"hero"}})";
    }
    for (int i = 0; i < 30; ++i) {
        npcs += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"position":")" + cell(i + 40) +
                R"(","npc":{"id":)" + std::to_string(200 + i) +
                R"(,"mapName":"Elder","acceptableTasks":[{"status":1},{"status":2}]}})";
    }
    for (int i = 0; i < 10; ++i) {
        articles += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(300 + i) + R"(,"name":"Herb","location":")" +
                    cell(i + 80) + R"(","articles":[{"articleId":901}]})";
    }
    Json::Value map, list;
    JsonObject::JsonToValue((R"({"mapId":"big","open":true,"links":[)" + links + R"(],"npcs":[)" + npcs +
                             R"(],"monsters":[)" + monsters + R"(],"articles":[)" + articles + "]}")
                                .c_str(),
                            map);
    JsonObject::JsonToValue(("[" + players + "]").c_str(), list);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setMapInfo(MapInfoVO::createWithJsonValue(map));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(list));
    hub->setCurrentMapID("big");
    hub->setStPtx(-1);
    hub->setStPty(-1);
    Json::Value bean;
    JsonObject::JsonToValue(R"({"actor":{"id":1,"name":"Nezha","originalImage":"hero"}})", bean);
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(bean));
}

// The director on the host's view: 480 x 320 points on 960 x 640 pixels, HD
// pictures; the stand-in world's built resources and the town's package found.
// The interface and role sheets stay loaded and decoded, as the game keeps them
// from the login on; the map's own sheet comes and goes with the map.
std::vector<engine::Texture*> usePictures(const std::string& folder) {
    engine::GlView* view = engine::GlView::getInstance();
    view->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
    engine::Director::getInstance()->setContentScaleFactor(2);
    VisibleRect::reset();
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(STANDIN_RESOURCE_ROOT);
    files->addSearchPath(folder);
    files->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<engine::Texture*> kept;
    for (const char* sheet : {"hd/ui", "hd/Xrole_1_2", "hd/Xrole_3_4", "hd/Xrole_5_6"}) {
        frames->addSheet(std::string(sheet) + ".plist");
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(std::string(sheet) + ".png");
        if (!texture) continue;
        texture->retain();
        texture->getImage();
        kept.push_back(texture);
    }
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    return kept;
}

void BM_BuildLargestMap(benchmark::State& state) {
    const bool pictures = state.range(0) != 0;
    char pattern[] = "/tmp/zelk-bench-XXXXXX";
    const std::string folder = std::string(::mkdtemp(pattern)) + "/";
    engine::Director* director = bench_support::startDirector();
    engine::LogSink::setEcho(false);
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(folder);
    files->setWritablePath(folder);
    const std::vector<engine::Texture*> kept = pictures ? usePictures(folder) : std::vector<engine::Texture*>();
    const Size size = largestMap();
    std::ofstream(folder + "big.plist") << descriptionFile(size, pictures);
    setContents(size);
    engine::Scene* scene = bench_support::runScene(engine::Scene::create());

    using Clock = std::chrono::steady_clock;
    auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // The first build's first frame draws the map and decodes its sheet, which
    // stays decoded while the sheet's frames are cached.
    double decodingSeconds = 0;
    if (pictures) {
        engine::PoolScope pool;
        GameLayer* layer = GameLayer::create();
        scene->addChild(layer);
        const Clock::time_point start = Clock::now();
        director->mainLoop(kFrameSeconds);
        decodingSeconds = secondsSince(start);
        const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
        // A skipped benchmark runs no iteration.
        if (frame.pixel(frame.width() / 2, frame.height() / 2) == engine::Rgba(0, 0, 0, 255)) {
            state.SkipWithError("the first frame did not show the map's background");
        } else if (const char* saved = std::getenv("ZELK_SCREENSHOT_DIR")) {
            // As the tests keep their pictures: the frame drawn, to be looked at.
            engine::Renderer::getInstance()->saveFrame(std::string(saved) + "/bench-largest-map.png");
        }
        layer->removeFromParent();
    }
    double seconds = 0, teardownSeconds = 0;
    for (auto _ : state) {
        Clock::time_point teardownStart;
        {
            engine::PoolScope pool;
            const Clock::time_point start = Clock::now();
            GameLayer* layer = GameLayer::create();
            benchmark::DoNotOptimize(layer);
            seconds += secondsSince(start);
            if (!layer || layer->isMapRefused() || layer->getBulidList()->count() != 100 ||
                (pictures && !layer->getBackground())) {
                state.SkipWithError("the map was not built with its 100 contents and its background");
                break;
            }
            engine::LogSink::clear();
            // As the layer's removal from the scene does: its scheduled calls let
            // it go, and it dies with the pool.
            teardownStart = Clock::now();
            layer->cleanup();
        }
        teardownSeconds += secondsSince(teardownStart);
    }
    const double builds = static_cast<double>(state.iterations());
    state.counters["cells"] = size.columns * size.rows;
    state.counters["frame_ratio"] = builds > 0 ? seconds / builds / kFrameSeconds : 0;
    state.counters["teardown_frame_ratio"] = builds > 0 ? teardownSeconds / builds / kFrameSeconds : 0;
    if (pictures) state.counters["first_frame_ratio"] = decodingSeconds / kFrameSeconds;
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    ZQPublicCtrl::getInstance()->setMapRoleList(nullptr);
    GameData::getInstance()->setInitialBean(nullptr);
    for (engine::Texture* texture : kept) texture->release();
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_BuildLargestMap)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
