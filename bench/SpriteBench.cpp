// Frame-name look-ups with a battle's worth of frames cached (every fighter asks
// for one per frame), and laying out a chat screen's worth of wrapped labels at
// once (the chat filter toggle).

#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TtfLabel.h"

using namespace engine;

namespace {

constexpr int kFigures = 25;
constexpr int kFacings = 5;
constexpr int kActions = 8;
constexpr int kFramesPerAction = 5;  // 25 × 5 × 8 × 5 = 5,000 frames

void figureFrameName(char* buffer, size_t size, int figure, int facing, int action, int index) {
    std::snprintf(buffer, size, "fighter%02d_%d_%d_%d.png", figure, facing, action, index);
}

// The figure sheets' frames, as the battle scene has them loaded.
void fillFrameCache() {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (cache->count() > 0) return;
    Texture* texture = new Texture();
    texture->initWithPixelSize(2048, 2048, std::string());
    char name[64];
    for (int figure = 0; figure < kFigures; ++figure) {
        for (int facing = 0; facing < kFacings; ++facing) {
            for (int action = 0; action < kActions; ++action) {
                for (int index = 0; index < kFramesPerAction; ++index) {
                    figureFrameName(name, sizeof name, figure, facing, action, index);
                    SpriteFrame* frame = new SpriteFrame();
                    frame->initWithTexture(texture, Rect(float(index * 80), float(action * 100), 80, 100), false,
                                           Point(), Size(80, 100));
                    cache->addSpriteFrame(frame, name);
                    frame->release();
                }
            }
        }
    }
    texture->release();
}

// The name formatted on the stack and looked up, as a fighter does each frame.
void BM_FrameLookupByFormattedName(benchmark::State& state) {
    fillFrameCache();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    char name[64];
    int step = 0;
    for (auto _ : state) {
        figureFrameName(name, sizeof name, step % kFigures, step % kFacings, step % kActions, step % kFramesPerAction);
        benchmark::DoNotOptimize(cache->spriteFrameByName(name));
        ++step;
    }
    state.counters["frames cached"] = static_cast<double>(cache->count());
}
BENCHMARK(BM_FrameLookupByFormattedName);

// Names probed that are not there (frame-exists tests and fallback chains).
void BM_FrameLookupMiss(benchmark::State& state) {
    fillFrameCache();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    const std::string name = "fighter99_9_9_9.png";
    for (auto _ : state) benchmark::DoNotOptimize(cache->spriteFrameByName(name));
}
BENCHMARK(BM_FrameLookupMiss);

const char* const kChatLines[] = {
    "[世界] 小明: 有人一起打副本吗？来两个输出，治疗已有",
    "[Team] Archer: meet at the north gate in five minutes, bring potions",
    "[系统] 恭喜玩家 风之子 获得了传说装备【青龙偃月刀】！",
    "[Guild] Mage: Supercalifragilisticexpialidocious spells need 120 MP",
    "[世界] 路人甲: 收购强化石，价格面议，私聊",
};

// A hundred chat rows, 200 points wide, made at once; the autoreleased labels go
// with their pool after each round.
void BM_LayoutHundredWrappedLabels(benchmark::State& state) {
    Director::getInstance()->setContentScaleFactor(2);
    const int count = sizeof kChatLines / sizeof kChatLines[0];
    float height = 0;
    for (auto _ : state) {
        PoolScope pool;
        height = 0;
        for (int i = 0; i < 100; ++i) {
            TtfLabel* label = TtfLabel::create(kChatLines[i % count], "Arial", 12, Size(200, 0), kAlignLeft);
            height += label->getContentSize().height;
        }
        benchmark::DoNotOptimize(height);
    }
    state.counters["total height"] = height;
}
BENCHMARK(BM_LayoutHundredWrappedLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
