// The shared controls that most screens fill: a 4 x 25 grid filled from 100 owned
// items through its delegate (each tile's picture, border and label asked of the
// record displays), and 200 rich-text lines of three runs (a picture and two text
// runs). Each is timed beside making the same pictures and stroked labels
// directly, and reports "ratio_to_direct": how many times the direct way its time
// would buy; there the controls work off the screen, as a screen fills them before
// it shows. Each iteration also times the same work on the screen (DrawnChanges.h:
// "budget_ratio" undrawn, "drawn_budget_ratio" what it adds to the 960 x 640 frame
// drawn after it, "frame_drawn_ratio" that frame without it): the grid shown
// filled again, the 200 lines made into a column of the running scene (and taken
// off again untimed), "drawn_line_ratio" the drawn figure of one of them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "DrawnChanges.h"
#include "ItemScreen.h"
#include "Models/JsonAdapter.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "TempGameDB.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/extensions/BYGraySprite.h"
#include "engine/Engine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileDelegate.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 25;
constexpr int kColumns = 4;
constexpr int kItems = kRows * kColumns;
constexpr int kLines = 200;
// The fixture's definitions the bag holds, round and round.
const int kArticleIds[] = {1001, 1003, 1004, 1201, 1202, 501, 2001};
const char* const kIcons[] = {"sword_01", "cap_01", "boots_01", "trump_fire", "ore_01", "potion_red"};

void addFrame(const std::string& name, float width, float height) {
    Texture* texture = Texture::createWithPixelSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, width, height)),
                                                    name);
}

void addFrames() {
    for (const char* name : {"tile_bg_001.png", "tile_selected_001.png", "tile_unknown.png", "tile_fg_000.png",
                             "tile_fg_001.png", "tile_fg_002.png", "tile_fg_003.png", "tile_fg_004.png"}) {
        addFrame(name, 36, 36);
    }
    for (const char* icon : kIcons) addFrame(std::string("icons.bundle/") + icon, 32, 32);
    addFrame("icon_gold.png", 16, 16);
}

// 100 owned items of the fixture's definitions: stacks of several, enhanced pieces.
Array* ownedItems() {
    Array* items = Array::create();
    for (int i = 0; i < kItems; ++i) {
        const int articleId = kArticleIds[i % (sizeof kArticleIds / sizeof kArticleIds[0])];
        const std::string json = formatString(R"({"id": %d, "articleId": %d, "count": %d, "enhancementLevel": %d})",
                                              9000 + i, articleId, 1 + i % 5, i % 4);
        Json::Value value;
        json::parse(json, value);
        ActorArticleVO* item = articleId < 1000 || articleId > 2000
                                   ? static_cast<ActorArticleVO*>(ActorPropertyVO::createWithJsonValue(value))
                                   : static_cast<ActorArticleVO*>(ActorEquipmentVO::createWithJsonValue(value));
        if (item) items->addObject(item);
    }
    return items;
}

// What the tiles show, made directly: a grey-capable picture, a border and a
// stroked label per item.
void makeTilePartsDirectly(const Array* items) {
    for (ActorArticleVO* item : each<ActorArticleVO>(items)) {
        Node* holder = Node::create();
        holder->addChild(BYGraySprite::createWithSpriteFrame(addition::article::getContentSF(item)));
        holder->addChild(Sprite::createWithSpriteFrame(addition::article::getBorderSF(item)));
        holder->addChild(ce::CELabelTTFStroke::create(addition::article::getLabel(item), "ArialRoundedMTBold", 10,
                                                      Rgb(0, 255, 0)));
        benchmark::DoNotOptimize(holder);
    }
}

std::string line(int i) {
    return formatString("<img src='icon_gold.png' type='2' /><font color='0xddbe06' size='12'>Gold %d</font>"
                        "<font> x%d</font>",
                        1000 + 37 * i, i % 9 + 1);
}

// The same runs made directly: the picture and the two labels, placed side by side.
void makeLineDirectly(int i) {
    Node* holder = Node::create();
    Sprite* icon = Sprite::createWithSpriteFrameName("icon_gold.png");
    ce::CELabelTTFStroke* gold = ce::CELabelTTFStroke::create("Gold " + std::to_string(1000 + 37 * i), "Arial", 12,
                                                              Rgb(221, 190, 6));
    ce::CELabelTTFStroke* count =
        ce::CELabelTTFStroke::create(" x" + std::to_string(i % 9 + 1), "Arial", 10, Rgb(255, 255, 255));
    float x = 0;
    for (Node* part : {static_cast<Node*>(icon), static_cast<Node*>(gold), static_cast<Node*>(count)}) {
        part->setAnchorPoint(Point(0, 0));
        part->setPosition(Point(x, 0));
        holder->addChild(part);
        x += part->getContentSize().width;
    }
    benchmark::DoNotOptimize(holder);
}

// Each iteration times `direct` and then `control`, then does `onScreen` (which
// times itself); the benchmark's time is the control's.
template <class Direct, class Control, class OnScreen>
void ratioLoop(benchmark::State& state, Direct direct, Control control, OnScreen onScreen) {
    double directSeconds = 0;
    double controlSeconds = 0;
    for (auto _ : state) {
        {
            PoolScope pool;
            onScreen();
        }
        PoolScope pool;
        const Clock::time_point directStart = Clock::now();
        direct();
        directSeconds += std::chrono::duration<double>(Clock::now() - directStart).count();
        const Clock::time_point controlStart = Clock::now();
        control();
        const double seconds = std::chrono::duration<double>(Clock::now() - controlStart).count();
        controlSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio_to_direct"] = directSeconds > 0 ? controlSeconds / directSeconds : 0;
}

void BM_GridFillHundredOwnedItems(benchmark::State& state) {
    bench_support::startDirector(2);
    bench_support::TempGameDB database(
        [](const std::string& path) { bench_support::fillFromFixture(path, "game.sql"); });
    {
        PoolScope setUp;
        addFrames();
        bench_support::ItemScreen screen;
        Array* items = ownedItems();
        items->retain();
        GridTile* grid = GridTile::create(&screen, kRows, kColumns, 4, 4);
        grid->retain();
        // The same grid kind on the screen, filled once before timing.
        Scene* scene = bench_support::runScene(Scene::create());
        GridTile* shown = GridTile::create(&screen, kRows, kColumns, 4, 4);
        shown->setPosition(Point(20, 20));
        scene->addChild(shown);
        shown->setGridData(items);
        bench_support::DrawnChanges frames;
        auto fillShown = [shown, items] { shown->setGridData(items); };
        ratioLoop(
            state, [items] { makeTilePartsDirectly(items); }, [grid, items] { grid->setGridData(items); },
            [&frames, &fillShown] {
                frames.undrawn(fillShown);
                frames.drawn(fillShown);
            });
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items->count());
        frames.report(state);
        shown->removeFromParent();
        grid->release();
        items->release();
    }
    shutdownEngine();
}

void BM_RichTextTwoHundredLines(benchmark::State& state) {
    bench_support::startDirector(2);
    {
        PoolScope setUp;
        addFrames();
        std::vector<std::string> lines;
        for (int i = 0; i < kLines; ++i) lines.push_back(line(i));
        Scene* scene = bench_support::runScene(Scene::create());
        Node* column = Node::create();
        scene->addChild(column);
        // The lines one under the other from the top of the 480 x 320 design screen.
        auto showLines = [&lines, column] {
            float y = 320;
            for (const std::string& markup : lines) {
                RTLabel* label = RTLabel::create(markup);
                y -= label->getContentSize().height;
                label->setAnchorPoint(Point(0, 0));
                label->setPosition(Point(10, y));
                column->addChild(label);
            }
        };
        bench_support::DrawnChanges frames;
        ratioLoop(
            state,
            [] {
                for (int i = 0; i < kLines; ++i) makeLineDirectly(i);
            },
            [&lines] {
                for (const std::string& markup : lines) benchmark::DoNotOptimize(RTLabel::create(markup));
            },
            [&frames, &showLines, column] {
                frames.undrawn(showLines);
                column->removeAllChildren();
                frames.drawn(showLines);
                column->removeAllChildren();
            });
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLines);
        frames.report(state);
        state.counters["drawn_line_ratio"] = state.counters["drawn_budget_ratio"] / kLines;
        column->removeFromParent();
    }
    shutdownEngine();
}

BENCHMARK(BM_GridFillHundredOwnedItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichTextTwoHundredLines)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
